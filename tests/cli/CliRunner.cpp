/*
 * Runs the quillmap-cli binary at the path QUILLMAP_CLI through the shell with std::system. Its
 * stdout and stderr go to files in a scratch folder, which are read back into a CliResult.
 * ScratchDir keeps every test folder under one root per process, and a static object removes that
 * root when the process ends.
 */
#include "CliRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace qm::test {

namespace fs = std::filesystem;

namespace {

// Wraps s in single quotes for the shell and turns each quote inside into '\'' (close, escaped
// quote, reopen), so it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

CliResult Run(const std::vector<std::string>& args, const std::string& shellBefore, int timeoutSeconds) {
    std::string dir = ScratchDir("cli_run");
    // exec replaces the shell with the command, so the status system returns is that command's
    // own.
    std::string cmd = shellBefore + " exec ";
    if (timeoutSeconds > 0) cmd += "timeout " + std::to_string(timeoutSeconds) + " ";
    cmd += Quote(QUILLMAP_CLI);
    for (const auto& a : args) cmd += " " + Quote(a);
    // Standard input from /dev/null keeps a program that reads input from waiting on the test's
    // terminal.
    cmd += " >" + Quote(dir + "/out") + " 2>" + Quote(dir + "/err") + " </dev/null";
    int status = std::system(cmd.c_str());
    CliResult r;
    // A process ended by a signal reports 128 plus the signal number, as shells do; SIGKILL (9)
    // gives 137.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = ReadFile(dir + "/out");
    r.err = ReadFile(dir + "/err");
    return r;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args) { return Run(args, "", 0); }

CliResult RunCli(const std::vector<std::string>& args, const std::string& shellBefore) {
    return Run(args, shellBefore, 0);
}

CliResult RunCliWithin(const std::vector<std::string>& args, int timeoutSeconds) {
    return Run(args, "", timeoutSeconds);
}

std::string ScratchDir(const std::string& name) {
    // One folder per process (test runs of other builds on the machine use the
    // same names), removed when the run ends.
    static struct Root {
        fs::path path = fs::path(::testing::TempDir()) / ("qm_cli_" + std::to_string(::getpid()));
        ~Root() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } root;
    fs::path p = root.path / name;
    // Removing first leaves the folder empty even when a name is used twice in one run.
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

bool FileExists(const std::string& path) { return fs::exists(path); }

}  // namespace qm::test
