#pragma once
#include <string>
#include <vector>

namespace qm::cli {

using Args = std::vector<std::string>;

int RunConvert(const Args& args);
int RunRender(const Args& args);
int RunPrint(const Args& args);

// Exit code of check when something was repaired.
constexpr int kRepaired = 3;
int RunCheck(const Args& args);
int RunCode(const Args& args);

// Exit code of update --check when a newer program is available.
constexpr int kNewerAvailable = 3;
int RunUpdate(const Args& args);

}  // namespace qm::cli
