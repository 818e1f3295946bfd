#pragma once
#include <string>
#include <vector>

namespace qm::cli {

using Args = std::vector<std::string>;

int RunConvert(const Args& args);

}  // namespace qm::cli
