#pragma once
// Whole-file reading and safe writing.
#include <string>

namespace qm {

// Reads a whole file; on failure gives the reason in plain words.
bool ReadWholeFile(const std::string& path, std::string& out, std::string* error);

// Writes a temporary file beside the target and renames it into place, so a
// failed write never damages the file already there. A target whose owner may
// not write it (read-only) is refused, as a write in place would be; a target
// that is replaced keeps its permissions.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error);

// "C:/dir/name.ext" -> "name" ; both separators are folders.
std::string BaseNameWithoutExtension(const std::string& path);
// Lower-cased extension with its dot, "" when none.
std::string LowerExtension(const std::string& path);

}  // namespace qm
