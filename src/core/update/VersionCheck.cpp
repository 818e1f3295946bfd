/*
 * Decides whether a server's program is newer in two steps. CompareByDay compares calendar-day
 * numbers that DayNumber derives from civil dates. Once signed bytes are at hand, ReleaseStampIn
 * takes the latest release stamp from them, and IsNewerRelease weighs it against the installed
 * stamp. ReleaseMarker writes a stamp in exactly the form ReleaseStampIn looks for.
 */
#include "update/VersionCheck.h"

#include <cctype>

namespace qm::update {

namespace {
constexpr std::size_t kStampDigits = 14;

// Built from two pieces so the search does not find its own literal as a marker.
std::string MarkerPrefix() { return std::string("quillmap-") + "release="; }
}  // namespace

int CompareByDay(long long serverDay, long long localDay) { return serverDay > localDay ? kNewer : kNotNewer; }

long long DayNumber(int year, int month, int day) {
    // Days from civil (proleptic Gregorian).
    year -= month <= 2;
    // The year now starts in March, so a leap day falls last. For example, 1970-01-01 gives year
    // 1969, era 4, yoe 369, doy 306 and doe 135080, and 4*146097+135080-719468 comes out as 0.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yoe = year - era * 400;
    const long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::string ReleaseMarker(const std::string& stamp) { return MarkerPrefix() + stamp + ";"; }

std::string ReleaseStampIn(const std::string& bytes) {
    const std::string prefix = MarkerPrefix();
    std::string best;
    for (std::size_t at = bytes.find(prefix); at != std::string::npos; at = bytes.find(prefix, at + 1)) {
        const std::size_t start = at + prefix.size();
        if (start + kStampDigits >= bytes.size() || bytes[start + kStampDigits] != ';') continue;
        std::string stamp = bytes.substr(start, kStampDigits);
        bool digits = true;
        for (char c : stamp) digits = digits && std::isdigit(static_cast<unsigned char>(c));
        // Stamps of fixed-width digits compare as text in time order, so the greatest valid stamp
        // wins. A marker with a non-digit, or with no ';' right after 14 characters, is skipped.
        if (digits && stamp > best) best = stamp;
    }
    return best;
}

bool IsNewerRelease(const std::string& candidateStamp, const std::string& installedStamp) {
    return !candidateStamp.empty() && candidateStamp > installedStamp;
}

}  // namespace qm::update
