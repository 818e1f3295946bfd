/*
 * Names recovery files and packs a chart's path and stream into one file and back. File names are
 * "<session>-<n>.qmr", and RecoverySessionOf inverts RecoveryFileName so a folder listing can be
 * grouped by session. A file holds a fixed header line, the path's decimal length on its own line,
 * the path and a newline, then the stream. Decoding checks each part before it takes anything.
 */
#include "chart/RecoveryFile.h"

#include <cstdlib>

namespace qm {

namespace {

const char kHeader[] = "Quillmap recovery 1\n";
const char kExtension[] = ".qmr";

bool AllDigits(const std::string& s) {
    // At most 9 digits keeps any accepted length below 10^9, well within what the length parse can
    // hold.
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::string RecoveryFolder(const char* stateHome, const char* home) {
    std::string base = stateHome ? stateHome : "";
    // A missing or relative state home falls back to the home folder: "state" gives
    // "<home>/.local/state", and a null home gives "/.local/state".
    if (base.empty() || base[0] != '/') base = std::string(home ? home : "") + "/.local/state";
    // base is never empty here, because the fallback always yields at least "/.local/state".
    if (base.back() != '/') base += '/';
    return base + "quillmap/recovery/";
}

std::string RecoveryFileName(const std::string& session, int chart) {
    return session + "-" + std::to_string(chart) + kExtension;
}

std::string RecoveryLockName(const std::string& session) { return session + ".lock"; }

std::string RecoverySessionOf(const std::string& fileName) {
    const std::size_t ext = sizeof kExtension - 1;
    if (fileName.size() <= ext || fileName.compare(fileName.size() - ext, ext, kExtension) != 0) return {};
    const std::string stem = fileName.substr(0, fileName.size() - ext);
    // The last dash is taken, so a session name may itself hold dashes: "a-b-3.qmr" gives "a-b". A
    // dash at position 0 would leave an empty session and is refused.
    const std::size_t dash = stem.rfind('-');
    if (dash == std::string::npos || dash == 0 || !AllDigits(stem.substr(dash + 1))) return {};
    return stem.substr(0, dash);
}

std::map<std::string, std::vector<std::string>> RecoveryFilesBySession(const std::vector<std::string>& names,
                                                                      const std::string& ownSession) {
    std::map<std::string, std::vector<std::string>> out;
    for (const std::string& name : names) {
        const std::string session = RecoverySessionOf(name);
        if (!session.empty() && session != ownSession) out[session].push_back(name);
    }
    return out;
}

std::string EncodeRecoveryFile(const RecoveredChart& chart) {
    return kHeader + std::to_string(chart.path.size()) + "\n" + chart.path + "\n" + chart.stream;
}

bool DecodeRecoveryFile(const std::string& bytes, RecoveredChart& out, std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return false;
    };
    const std::size_t header = sizeof kHeader - 1;
    if (bytes.compare(0, header, kHeader) != 0) return fail("not a recovery file");
    const std::size_t eol = bytes.find('\n', header);
    if (eol == std::string::npos || !AllDigits(bytes.substr(header, eol - header)))
        return fail("damaged recovery file");
    // The parse stops at the newline already found, and the digit check has ruled out signs and
    // spaces.
    const std::size_t length = std::strtoul(bytes.c_str() + header, nullptr, 10);
    const std::size_t start = eol + 1;
    // The path must fit in what follows and be followed by its own newline. In "4\n/a/b\nX" the
    // length 4 ends exactly at that newline. The stream after it may be empty.
    if (length > bytes.size() - start || bytes.size() - start - length < 1 || bytes[start + length] != '\n')
        return fail("damaged recovery file");
    out.path = bytes.substr(start, length);
    out.stream = bytes.substr(start + length + 1);
    return true;
}

}  // namespace qm
