#pragma once
// Where the update's files are, on the server and beside the program, and
// which received bodies are acceptable.
#include <cstdint>
#include <string>

namespace qm::update {

constexpr const char* kUpdatePath = "Quillmap/en";
constexpr const char* kProgramName = "quillmap";
constexpr const char* kUpdaterName = "quillmap-updater";
constexpr const char* kSignatureSuffix = ".sig";

constexpr std::int64_t kMaxBody = std::int64_t(256) << 20;
constexpr std::int64_t kMinProgramSize = 10000;  // below: a damaged program
constexpr std::int64_t kLeftoverSize = 1000;     // below: a leftover to sweep

// "/telech/msj/" + updatePath + "/" + name, and the updater at "/telech/msj/" + its name.
std::string ProgramResource(const std::string& updatePath, const std::string& name);
std::string UpdaterResource();
// The server's base URL without a trailing "/" + a resource path.
std::string JoinUrl(const std::string& base, const std::string& resource);

// binFolder + "_" + name: the verified download waiting for the updater.
std::string DownloadedPath(const std::string& binFolder, const std::string& name);

enum class BodyVerdict { Ok, TooSmall, TooLarge, LengthMismatch };
// announced < 0: no length was announced.
BodyVerdict CheckBody(std::int64_t received, std::int64_t announced, std::int64_t minimum);

// Deletes every "_*" file of the folder smaller than kLeftoverSize. Gives the count.
int SweepLeftovers(const std::string& binFolder);

}  // namespace qm::update
