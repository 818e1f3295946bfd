#pragma once
// Recovery files: an unsaved chart kept on disk until it is saved or the
// user lets it go, so that Quit, a crash or a kill lose nothing. Each running
// editor is a session with a lock of its own; its charts are numbered.
#include <map>
#include <string>
#include <vector>

namespace qm {

// "$XDG_STATE_HOME/quillmap/recovery/", or below "<home>/.local/state" when
// that variable is unset, empty or not absolute. Null arguments count as unset.
std::string RecoveryFolder(const char* stateHome, const char* home);

// "<session>-<chart>.qmr" and "<session>.lock".
std::string RecoveryFileName(const std::string& session, int chart);
std::string RecoveryLockName(const std::string& session);
// The session of a recovery file name; empty for any other name.
std::string RecoverySessionOf(const std::string& fileName);

// The recovery files of the folder's listing grouped by session, leaving out
// the given (running) session.
std::map<std::string, std::vector<std::string>> RecoveryFilesBySession(const std::vector<std::string>& names,
                                                                      const std::string& ownSession);

struct RecoveredChart {
    std::string path;    // the file the chart belongs to; empty for a new chart
    std::string stream;  // the chart stream
};

// One header line, the path's byte count and the path on their own lines,
// then the chart stream: any path survives, whatever bytes it holds.
std::string EncodeRecoveryFile(const RecoveredChart& chart);
bool DecodeRecoveryFile(const std::string& bytes, RecoveredChart& out, std::string* error);

}  // namespace qm
