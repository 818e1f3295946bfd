/*
 * Runs a private CUPS scheduler for printing tests. Its configuration, spool, logs and socket live
 * in one folder under /tmp named after the process number, and CUPS_SERVER points the client tools
 * and the code under test at that socket. Callers ask Unavailable whether to skip, then call
 * start, which creates the log folder that run appends to and sets CUPS_SERVER. After that come
 * addPdfQueue and setDefault, and waitIdle after printing. Helper commands run under timeout with
 * their output appended to log/commands, error_ keeps the last failure's text, and the destructor
 * stops the scheduler and removes the folder.
 */
#include "CupsServer.h"

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "CliRunner.h"

namespace qm::test {

namespace fs = std::filesystem;

namespace {

bool Executable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// Running, not a zombie waiting for a parent that is not ours to reap it.
bool Alive(int pid) {
    if (::kill(pid, 0) != 0) return false;
    const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    const auto paren = stat.rfind(')');
    // In /proc/PID/stat the state letter comes two characters after the ')' that closes the
    // command name, which may itself contain ')', hence the search from the end. An unreadable
    // file gives npos, and the process then counts as alive.
    return paren == std::string::npos || paren + 2 >= stat.size() || stat[paren + 2] != 'Z';
}

std::string Which(const std::string& name) {
    for (const char* dir : {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}) {
        const std::string p = std::string(dir) + "/" + name;
        if (Executable(p)) return p;
    }
    return {};
}

}  // namespace

std::string CupsServer::Unavailable() {
    // Returns the first reason found; an empty string means the scheduler can be started.
    if (::geteuid() != 0) return "the tests do not run as root (cupsd runs its back ends as root)";
    if (Which("cupsd").empty()) return "cupsd is not installed";
    if (Which("lpadmin").empty() || Which("lpstat").empty()) return "the CUPS client tools are not installed";
    if (!fs::exists("/usr/lib/cups/backend/cups-pdf")) return "the cups-pdf back end is not installed";
    return {};
}

// In /tmp, wherever the tests run: the socket's path must stay short (108
// bytes at most), and the filters, which run as the user lp, must reach the
// spool through every folder above it.
CupsServer::CupsServer() : dir_("/tmp/qm-cups-" + std::to_string(::getpid())), socket_(dir_ + "/cups.sock") {
    std::error_code ec;
    fs::remove_all(dir_, ec);  // left by a run that died with the same process number
}

CupsServer::~CupsServer() {
    // pid_ is set only by start; a pid file that could not be read gives 0 through atoi, and
    // nothing is signalled.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        // The scheduler's own end is quick; never wait more than 5 seconds.
        for (int i = 0; i < 50 && Alive(pid_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (Alive(pid_)) ::kill(pid_, SIGKILL);
    }
    std::error_code ec;
    fs::remove_all(dir_, ec);
    ::unsetenv("CUPS_SERVER");
}

std::string CupsServer::log() const { return ReadFile(dir_ + "/log/error_log"); }

bool CupsServer::run(const std::string& command, int seconds) {
    // The command goes into the shell line unquoted. On failure, error_ quotes the whole commands
    // log, which also holds the output of earlier commands.
    const std::string line = "timeout " + std::to_string(seconds) + " " + command + " >>'" + dir_ +
                             "/log/commands' 2>&1 </dev/null";
    if (std::system(line.c_str()) == 0) return true;
    error_ = "\"" + command + "\" failed: " + ReadFile(dir_ + "/log/commands");
    return false;
}

bool CupsServer::start() {
    // The log folder must exist before any run, which appends to log/commands.
    for (const char* sub : {"root", "spool", "cache", "state", "log"}) fs::create_directories(dir_ + "/" + sub);
    // tmp gets mode 01777 (writable by all, sticky) so filters running as lp can write there; the
    // top folder gets 0755 so they can pass through it.
    fs::create_directories(dir_ + "/tmp");
    ::chmod(dir_.c_str(), 0755);
    ::chmod((dir_ + "/tmp").c_str(), 01777);
    {
        std::ofstream files(dir_ + "/root/cups-files.conf");
        files << "ServerRoot " << dir_ << "/root\nRequestRoot " << dir_ << "/spool\nCacheDir " << dir_
              << "/cache\nStateDir " << dir_ << "/state\nTempDir " << dir_ << "/tmp\nErrorLog " << dir_
              << "/log/error_log\nAccessLog " << dir_ << "/log/access_log\nPageLog " << dir_
              << "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n";
    }
    {
        // Only a socket of its own: no port to clash with a system scheduler.
        std::ofstream conf(dir_ + "/root/cupsd.conf");
        conf << "LogLevel info\nListen " << socket_
             << "\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n";
    }
    // "timeout" ends a scheduler left behind by a test that died.
    const std::string pidFile = dir_ + "/cupsd.pid";
    // The scheduler runs in the background, and $! writes the number of that job, the timeout
    // process, to the pid file.
    const std::string line = "timeout 600 cupsd -f -c '" + dir_ + "/root/cupsd.conf' -s '" + dir_ +
                             "/root/cups-files.conf' >'" + dir_ + "/log/stdout' 2>&1 </dev/null & echo $! >'" +
                             pidFile + "'";
    // The shell succeeds as soon as the job is in the background, so a cupsd that fails at once is
    // only noticed by the missing socket below.
    if (std::system(line.c_str()) != 0) {
        error_ = "cannot start cupsd";
        return false;
    }
    pid_ = std::atoi(ReadFile(pidFile).c_str());
    // Up to 100 waits of 100 ms, which is the 10 s named in the error.
    for (int i = 0; i < 100 && !fs::exists(socket_); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!fs::exists(socket_)) {
        error_ = "cupsd made no socket within 10 s: " + ReadFile(dir_ + "/log/stdout") + log();
        return false;
    }
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    // lpstat -r asks the scheduler through the new socket whether it is running, so success means
    // it answers.
    return run("lpstat -r", 10);
}

bool CupsServer::addPdfQueue(const std::string& name) {
    std::string ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
    if (!fs::exists(ppd)) ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";
    // Uses the _opt PPD when present and the _noopt one otherwise; -E enables the queue so it
    // accepts jobs.
    return run("lpadmin -p " + name + " -v cups-pdf:/ -E -P " + ppd, 30);
}

bool CupsServer::setDefault(const std::string& name) { return run("lpadmin -d " + name, 30); }

bool CupsServer::waitIdle(int seconds) {
    const std::string pending = dir_ + "/log/pending";
    // seconds × 5 polls of 200 ms. Empty output from lpstat -o means no job is pending, and a
    // failing lpstat counts as not idle.
    for (int i = 0; i < seconds * 5; ++i) {
        const std::string line = "timeout 10 lpstat -o >'" + pending + "' 2>/dev/null";
        if (std::system(line.c_str()) == 0 && ReadFile(pending).empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    error_ = "jobs still pending after " + std::to_string(seconds) + " s: " + ReadFile(pending);
    return false;
}

std::string CupsPdfOutputFolder() {
    const passwd* pw = ::getpwuid(::geteuid());
    // Falls back to /root when there is no password entry or home folder.
    const std::string home = pw && pw->pw_dir ? pw->pw_dir : "/root";
    // cups-pdf's "Out" setting, ${HOME}/PDF unless the machine changed it.
    std::string out = "${HOME}/PDF";
    std::ifstream conf("/etc/cups/cups-pdf.conf");
    // A later Out line overrides an earlier one, and only the first ${HOME} in the value is
    // replaced.
    for (std::string line; std::getline(conf, line);)
        if (line.rfind("Out ", 0) == 0) out = line.substr(4);
    const std::string var = "${HOME}";
    if (const auto at = out.find(var); at != std::string::npos) out.replace(at, var.size(), home);
    return out;
}

}  // namespace qm::test
