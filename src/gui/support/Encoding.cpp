#include "support/Encoding.h"

namespace qm {

std::string CutUtf8(const QString& text, int maxBytes) {
    std::string s = text.toStdString();
    if (static_cast<int>(s.size()) <= maxBytes) return s;
    std::size_t n = static_cast<std::size_t>(maxBytes);
    // Back off continuation bytes so the cut lands on a character start.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

}  // namespace qm
