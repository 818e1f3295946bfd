/*
 * Fixed English messages and log colours of the update, held as constants with no logic. Texts
 * that span several lines carry their own CR LF breaks.
 */
#pragma once
// What the update says, word for word, and the colours of its log.
namespace qm::update {

// Log colours as $00BBGGRR.
constexpr unsigned kGreen = 0x008000;
// In $00BBGGRR order the low byte is red: $0000FF is pure red and $FF0000 pure blue.
constexpr unsigned kRed = 0x0000FF;
constexpr unsigned kOrange = 0x0070E0;
constexpr unsigned kBlue = 0xFF0000;

constexpr const char* kCaption = "Quick update by web";
constexpr const char* kWaitPlease = "Wait please..";
constexpr const char* kLastVersion = "you already have the last version of execute part of Quillmap";
// The two CR LF pairs at the end leave an empty line before any text that follows.
constexpr const char* kNewVersion = "New version of Quillmap is available \r\n\r\n";
constexpr const char* kOnlyExecutables = "This fast updating only concerns the executable files.";
constexpr const char* kNoDocumentation = "The documentation, help and examples won't be put up to date.";
constexpr const char* kTestingConnection = "Testing the connection";
constexpr const char* kServerNotFound = "Server not found";
constexpr const char* kDownloadInProgress = "Download in progress";
constexpr const char* kAbortedByUser = "Aborted by user";
constexpr const char* kBadFileSize = "Bad file size";
// Its first line is the same text as kTimeOut, and "Cannot continue" stands on a line of its own.
constexpr const char* kCannotContinue = "Connection time out\r\nCannot continue";
constexpr const char* kTimeOut = "Connection time out";
constexpr const char* kConnectionFailed = "Connection failed";
constexpr const char* kNewDownloaded = "New downloaded version";
// The quotes are part of the text, and it ends with a space.
constexpr const char* kClickInstall = "Click on \"Install\" ";
constexpr const char* kWillReopen = "Quillmap will be closed then reopen with the new downloaded version.";
constexpr const char* kConnectionProblem = "Connection problem..";
constexpr const char* kInstallationFailed = "Installation failed";
constexpr const char* kVerifyRights = "Verify your acces rights.";

// Ours: the safe form has failures of its own to name.
constexpr const char* kNoServerAdvice =
    "No update server is set: give its address in the setting Update/Server or in the environment "
    "variable QUILLMAP_UPDATE_URL.";
// 64 hex digits is the length ParsePublicKey accepts for its 32-byte key.
constexpr const char* kNoKey =
    "No public key to check the signature: set Update/PublicKey or QUILLMAP_UPDATE_PUBKEY (64 hex digits).";
constexpr const char* kBadSignature = "Bad signature: the file was deleted";
constexpr const char* kNoSignature = "No signature: the file was deleted";
constexpr const char* kReplayRefused = "The downloaded program is not newer than the installed one: it was deleted";
constexpr const char* kTooLarge = "File too large";
constexpr const char* kLengthMismatch = "Incomplete file";
constexpr const char* kWriteFailed = "Cannot write the downloaded file";
constexpr const char* kInstalledUpdater = "Using the installed updater";

}  // namespace qm::update
