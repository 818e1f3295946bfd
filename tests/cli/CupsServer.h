#pragma once
// A CUPS scheduler of the test's own: its configuration, spool and socket in
// a folder of its own, never the system's. Every wait is bounded.
#include <string>

namespace qm::test {

class CupsServer {
public:
    // Why a scheduler cannot run here (not root, cupsd or cups-pdf missing);
    // empty when it can.
    static std::string Unavailable();

    CupsServer();
    ~CupsServer();  // stops the scheduler and removes its folder
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    // Starts cupsd and waits for its socket; clients of this process use it
    // from then on (CUPS_SERVER). False, with the reason in error(), on failure.
    bool start();
    // A queue printing to PDF files through the cups-pdf back end.
    bool addPdfQueue(const std::string& name);
    bool setDefault(const std::string& name);
    // Waits until no job is pending; false after the timeout.
    bool waitIdle(int seconds);

    const std::string& error() const { return error_; }
    const std::string& socket() const { return socket_; }
    std::string log() const;

private:
    bool run(const std::string& command, int seconds);

    std::string dir_;
    std::string socket_;
    std::string error_;
    int pid_ = -1;
};

// The folder where cups-pdf writes the jobs of the user running the tests.
std::string CupsPdfOutputFolder();

}  // namespace qm::test
