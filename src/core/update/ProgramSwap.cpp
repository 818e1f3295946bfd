/*
 * Replaces the installed program with its waiting "_" download. SwapInDownload checks both files,
 * keeps the current program as ".old" and renames the download over it; afterwards the caller
 * either puts ".old" back with RestoreOldProgram or deletes it with DropOldProgram. File
 * operations report their failures through std::error_code values, which become the false result
 * and the error text.
 */
#include "update/ProgramSwap.h"

#include <filesystem>

#include "update/DownloadRules.h"

namespace qm::update {

namespace fs = std::filesystem;

std::string WaitingDownload(const std::string& program) {
    const fs::path p(program);
    // "/opt/q/quillmap" gives "/opt/q/_quillmap".
    return (p.parent_path() / ("_" + p.filename().string())).string();
}

std::string OldProgram(const std::string& program) { return program + ".old"; }

bool SwapInDownload(const std::string& program, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::error_code ec;
    const std::string download = WaitingDownload(program);
    const fs::file_status current = fs::status(program, ec);
    if (ec || !fs::is_regular_file(current)) return fail("the installed program " + program + " is not there");
    // symlink_status does not follow links, so a "_" entry that is a symbolic link counts as no
    // download; the installed program is read with status and may be a link.
    const fs::file_status waiting = fs::symlink_status(download, ec);
    if (ec || !fs::is_regular_file(waiting)) return fail("no downloaded program " + download);
    const auto size = fs::file_size(download, ec);
    if (ec || static_cast<std::int64_t>(size) < kMinProgramSize) return fail("the downloaded program is damaged");

    // The download takes the installed program's permission bits, so the program stays executable.
    fs::permissions(download, current.permissions(), ec);
    if (ec) return fail("cannot set the permissions of " + download + ": " + ec.message());
    // The backup is a second name for the installed file, so the program
    // path is never missing: the rename below replaces it in one step.
    const std::string old = OldProgram(program);
    // A stale ".old" is removed first, because create_hard_link fails when its target exists; the
    // error for a missing file is cleared.
    fs::remove(old, ec);
    ec.clear();
    fs::create_hard_link(program, old, ec);
    if (ec) {
        ec.clear();
        // When no hard link can be made, a full copy serves as the backup.
        fs::copy_file(program, old, fs::copy_options::overwrite_existing, ec);
        if (ec) return fail("cannot keep the previous program as " + old + ": " + ec.message());
    }
    // The rename replaces the existing program path, while the ".old" name still reaches the
    // previous file.
    fs::rename(download, program, ec);
    if (ec) {
        std::error_code ignore;
        // After a failed rename the program is unchanged, so the backup is removed.
        fs::remove(old, ignore);
        return fail("cannot replace " + program + ": " + ec.message());
    }
    return true;
}

bool RestoreOldProgram(const std::string& program, std::string* error) {
    std::error_code ec;
    // Renaming ".old" over the program path replaces the new program with the previous one.
    fs::rename(OldProgram(program), program, ec);
    if (ec && error) *error = "cannot put the previous program back: " + ec.message();
    return !ec;
}

void DropOldProgram(const std::string& program) {
    std::error_code ec;
    fs::remove(OldProgram(program), ec);
}

}  // namespace qm::update
