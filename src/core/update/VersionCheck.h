#pragma once
// Is the server's program newer? First by calendar day (the server's
// Last-Modified against the installed file's date), then, once a download is
// verified, by the release stamp its signed bytes carry, so an old signed
// release replayed with a fresh date is still refused.
#include <string>

namespace qm::update {

// Results of the check.
constexpr int kNotNewer = 0;
constexpr int kNewer = 1;
constexpr int kCheckFailed = 2;

// Days are local calendar-day numbers: the same day is never newer, even hours later.
int CompareByDay(long long serverDay, long long localDay);

// Days since 1970-01-01 of a civil date.
long long DayNumber(int year, int month, int day);

// A release stamp is "YYYYMMDDhhmmss", written in a program as
// "quillmap-release=" + stamp + ";". Gives the latest stamp found in bytes,
// "" when there is none.
std::string ReleaseStampIn(const std::string& bytes);
std::string ReleaseMarker(const std::string& stamp);

// A candidate without a stamp is never newer; an installed program without
// one is older than any stamped candidate.
bool IsNewerRelease(const std::string& candidateStamp, const std::string& installedStamp);

// The stamp built into this program.
const char* OwnReleaseStamp();

}  // namespace qm::update
