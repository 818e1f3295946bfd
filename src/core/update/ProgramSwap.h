#pragma once
// What the updater does to the installed program: the verified "_" file
// takes its place with one rename, the previous program kept as ".old"
// until the new one has started.
#include <string>

namespace qm::update {

// program's folder + "_" + its name, and program + ".old".
std::string WaitingDownload(const std::string& program);
std::string OldProgram(const std::string& program);

// Puts the waiting download in place (taking the program's permissions);
// on failure the installed program is untouched and error says why.
bool SwapInDownload(const std::string& program, std::string* error);
// The new program did not start: the previous one goes back in place.
bool RestoreOldProgram(const std::string& program, std::string* error);
// The new program runs: the previous one is no longer needed.
void DropOldProgram(const std::string& program);

}  // namespace qm::update
