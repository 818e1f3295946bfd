#pragma once
// Texts crossing between the core (Windows-1252 bytes) and Qt (Unicode), and
// file names (native UTF-8 bytes in the core).
#include <QString>
#include <string>

#include "support/Cp1252.h"

namespace qm {

inline QString FromCp(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }
inline std::string ToCp(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

inline QString FromNative(const std::string& path) { return QString::fromStdString(path); }
inline std::string ToNative(const QString& path) { return path.toStdString(); }

// UTF-8 bytes of text, cut to at most maxBytes without splitting a character.
std::string CutUtf8(const QString& text, int maxBytes);

}  // namespace qm
