/*
 * Builds the server paths and local file names of an update and judges downloaded bodies.
 * Resources live under "/telech/msj/", a download waits beside the program with a "_" prefix, and
 * small "_" leftovers in the folder are deleted.
 */
#include "update/DownloadRules.h"

#include <filesystem>

namespace qm::update {

namespace fs = std::filesystem;

std::string ProgramResource(const std::string& updatePath, const std::string& name) {
    return "/telech/msj/" + updatePath + "/" + name;
}

std::string UpdaterResource() { return std::string("/telech/msj/") + kUpdaterName; }

std::string JoinUrl(const std::string& base, const std::string& resource) {
    std::string b = base;
    while (!b.empty() && b.back() == '/') b.pop_back();
    return b + resource;
}

std::string DownloadedPath(const std::string& binFolder, const std::string& name) {
    std::string dir = binFolder;
    // An empty folder gives just "_" + name, a path relative to the working folder.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + "_" + name;
}

BodyVerdict CheckBody(std::int64_t received, std::int64_t announced, std::int64_t minimum) {
    // Size limits are checked first: a body over kMaxBody is TooLarge even when it also differs
    // from the announced length.
    if (received > kMaxBody || announced > kMaxBody) return BodyVerdict::TooLarge;
    if (announced >= 0 && received != announced) return BodyVerdict::LengthMismatch;
    if (received < minimum) return BodyVerdict::TooSmall;
    return BodyVerdict::Ok;
}

int SweepLeftovers(const std::string& binFolder) {
    std::error_code ec;
    int count = 0;
    for (fs::directory_iterator it(binFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] != '_') continue;
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        const auto size = it->file_size(e2);
        // Files of kLeftoverSize bytes or more are kept, so a program download of at least
        // kMinProgramSize is never swept. An error on one entry only skips that entry; an error
        // while iterating ends the sweep.
        if (!e2 && size < static_cast<std::uintmax_t>(kLeftoverSize) && fs::remove(it->path(), e2)) ++count;
    }
    return count;
}

}  // namespace qm::update
