/*
 * Reads a whole file after checking that it is a regular file of at most 256 MiB. It writes a file
 * by putting the bytes in a temporary file beside the target, flushing it, renaming it over the
 * target and then flushing the folder. Symbolic links are followed first, so the link itself
 * survives the rename, and temporaries left by killed saves of the same target are removed before
 * each write. Failures come back as plain words, taken from errno where one was set.
 */
#include "support/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "support/Text.h"

namespace qm {

namespace {

constexpr std::size_t kMaxFileBytes = std::size_t(256) << 20;

// errno is cleared before each step that can fail, so 0 here means the stream failed without
// setting it, and a generic text is given instead.
std::string Reason() { return errno ? std::strerror(errno) : "input/output error"; }

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& out, std::string* error) {
    // Only a regular file can hold a chart: a folder is said to be one, and a
    // pipe or a device is never opened (reading a pipe waits for a writer).
    namespace fs = std::filesystem;
    std::error_code ec;
    // A failed status call is not treated as an error: the open below then supplies the reason.
    const fs::file_status st = fs::status(path, ec);
    if (!ec && fs::is_directory(st)) {
        if (error) *error = "it is a folder, not a file";
        return false;
    }
    if (!ec && fs::exists(st) && !fs::is_regular_file(st)) {
        if (error) *error = "it is not a regular file (a pipe, a device or a socket)";
        return false;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = Reason();
        return false;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) {
        if (error) *error = "not a readable file";
        return false;
    }
    if (static_cast<std::size_t>(size) > kMaxFileBytes) {
        if (error) *error = "the file is too large to be a chart";
        return false;
    }
    in.seekg(0, std::ios::beg);
    std::string data(static_cast<std::size_t>(size), '\0');
    if (size > 0 && !in.read(&data[0], size)) {
        if (error) *error = Reason();
        return false;
    }
    out = std::move(data);
    return true;
}

std::string FollowLinks(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path p(path);
    std::error_code ec;
    // The 40-hop cap keeps a loop of links from running forever; a relative link target is
    // resolved against the link's own folder.
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
        fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p.lexically_normal().string();
}

bool IsNoRoomReason(const std::string& reason) {
    // The match compares strerror texts, so it only recognises reasons produced the same way, as
    // Reason produces them.
    for (int e : {EFBIG, ENOSPC, EDQUOT})
        if (reason == std::strerror(e)) return true;
    return false;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

namespace {

bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop advances by what was written; an
        // interrupted call is retried.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The fsync makes the data durable before the rename makes it visible under the target's name.
    return ::fsync(fd) == 0;
}

// NAME.tmp followed by up to six digits: what a save of NAME leaves when it is
// killed between linking its temporary file in and renaming it.
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
    const std::string stem = name + ".tmp";
    // Zero to six digits match, so the plain "NAME.tmp" used with plainTemporaryName counts as
    // well.
    if (entry.size() < stem.size() || entry.size() > stem.size() + 6 || entry.compare(0, stem.size(), stem) != 0)
        return false;
    for (std::size_t i = stem.size(); i < entry.size(); ++i)
        if (entry[i] < '0' || entry[i] > '9') return false;
    return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        std::error_code ignored;
        // symlink_status keeps a link or folder with a matching name from being followed or
        // removed; listing and removal errors are ignored.
        if (IsTemporaryOf(entry, name) && fs::is_regular_file(fs::symlink_status(it->path(), ignored)))
            fs::remove(it->path(), ignored);
    }
}

void SyncFolder(const std::string& folder) {
    // Flushing the folder makes the rename itself durable; a folder that cannot be opened is
    // skipped without error.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error,
                         const AtomicWrite& how) {
    namespace fs = std::filesystem;
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    const fs::path target(FollowLinks(path));
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    const bool replacing = !ec && fs::is_regular_file(status);
    // The rename would go through a read-only file that a write in place could not.
    if (replacing && !how.replaceReadOnly && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return fail("the file is read-only");
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    RemoveStaleTemporaries(target);

    std::random_device rd;
    char digits[8];
    // Six zero-padded digits below 1000000, so 42 gives "000042"; the buffer holds the six digits
    // and the terminating zero.
    std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(rd() % 1000000));
    const std::string tmp = target.string() + ".tmp" + (how.plainTemporaryName ? "" : digits);
    // A replaced file keeps its own permission bits; a new file asks for 0666, which open narrows
    // by the umask.
    const mode_t mode = replacing ? static_cast<mode_t>(status.permissions() & fs::perms::mask) : 0666;

    // First choice: a file with no name until it is whole, so a kill leaves nothing.
    errno = 0;
    // O_TMPFILE creates a file in the folder that has no name; where it is not supported the open
    // fails and the named path below is taken.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    bool named = false;
    if (fd >= 0) {
        if (!WriteAll(fd, bytes)) {
            // The reason is read before close, which could change errno.
            const std::string why = Reason();
            ::close(fd);
            return fail(why);
        }
        // fchmod sets the full mode, since the mode given to open was narrowed by the umask.
        if (replacing) ::fchmod(fd, mode);
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        // Linking through /proc/self/fd with AT_SYMLINK_FOLLOW gives the unnamed file the
        // temporary name.
        named = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW) == 0;
        const bool blocked = !named && errno == EEXIST;  // a folder or the like in the way
        const std::string why = Reason();
        ::close(fd);
        // Any other link failure falls through to the named path, which writes the bytes again
        // into a new file.
        if (blocked) return fail(why);
    }
    if (!named) {
        // No unnamed files here (or no /proc): a named one, removed on failure.
        errno = 0;
        fd = ::open(tmp.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
        if (fd < 0) return fail(Reason());
        const bool written = WriteAll(fd, bytes);
        const std::string why = Reason();
        if (written && replacing) ::fchmod(fd, mode);
        ::close(fd);
        if (!written) {
            ::unlink(tmp.c_str());
            return fail(why);
        }
    }
    // rename replaces the target in one step; if it fails, the temporary is removed so none is
    // left behind.
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const std::string why = Reason();
        ::unlink(tmp.c_str());
        return fail(why);
    }
    SyncFolder(folder);
    return true;
}

std::string BaseNameWithoutExtension(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    // A leading dot belongs to the name: ".profile" stays ".profile", and "a/b.c.d" gives "b.c".
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string LowerExtension(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    std::size_t dot = path.rfind('.');
    // A dot before the last separator lies in a folder name, so "a.b/c" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return ToLowerAscii(path.substr(dot));
}

}  // namespace qm
