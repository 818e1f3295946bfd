#pragma once
// Whole-file reading and safe writing.
#include <string>

namespace qm {

// Reads a whole file; on failure gives the reason in plain words.
bool ReadWholeFile(const std::string& path, std::string& out, std::string* error);

struct AtomicWrite {
    // A read-only target is replaced all the same (files the program owns,
    // like its settings); by default it is refused as a write in place would be.
    bool replaceReadOnly = false;
    // The temporary name is the target's + ".tmp" (else ".tmp" + six digits).
    bool plainTemporaryName = false;
};

// Writes the bytes to an unnamed temporary file beside the target, flushed to
// disk, then links it in under a temporary name and renames it into place: a
// failed or killed write never damages the file already there and leaves no
// stray file (temporaries left by an older, killed save of the same file are
// removed). A symbolic link is kept: the file it points to is written. A
// target that is replaced keeps its permissions.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error,
                         const AtomicWrite& how = {});

// Where a path's symbolic links lead (the path itself when it is none);
// a link to a missing file gives the file it would create.
std::string FollowLinks(const std::string& path);

// True when a failed write's reason says there was no room: a full disk, a
// used-up quota or the file-size limit ("File too large").
bool IsNoRoomReason(const std::string& reason);

// A write past the file-size limit (ulimit -f) then fails with "File too
// large" instead of killing the program.
void IgnoreFileSizeSignal();

// "C:/dir/name.ext" -> "name" ; both separators are folders.
std::string BaseNameWithoutExtension(const std::string& path);
// Lower-cased extension with its dot, "" when none.
std::string LowerExtension(const std::string& path);

}  // namespace qm
