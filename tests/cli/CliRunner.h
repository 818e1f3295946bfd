#pragma once
// Runs quillmap-cli and captures its exit code and output.
#include <string>
#include <vector>

namespace qm::test {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CliResult RunCli(const std::vector<std::string>& args);
// The same after shell commands (for instance "ulimit -f 8;").
CliResult RunCli(const std::vector<std::string>& args, const std::string& shellBefore);
// Stopped when it runs longer than the timeout (seconds); the exit code is then 124.
CliResult RunCliWithin(const std::vector<std::string>& args, int timeoutSeconds);

// A fresh, empty folder for one test.
std::string ScratchDir(const std::string& name);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

}  // namespace qm::test
