/*
 * Lists, finds and loads macro-structure files of a library folder. LibraryNames filters folder
 * entries by extension, runs them through the file-list text and splits it back at CR.
 * StructureFile maps a listed name to an existing path, and LoadStructureText reads a chart text
 * into the preview, then renames its start and end modules.
 */
#include "macro/MacroLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "canvas/SetZoom.h"
#include "chart/ChartText.h"
#include "chart/OBox.h"
#include "support/FileNames.h"
#include "support/Files.h"
#include "support/Text.h"

namespace qm {

namespace fs = std::filesystem;

namespace {

const char* Extension(bool subroutine) { return subroutine ? ".msp" : ".mac"; }

// Ties are broken by the exact bytes, so names differing only in case keep a fixed order.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
    const std::string la = ToLowerAscii(a), lb = ToLowerAscii(b);
    return la != lb ? la < lb : a < b;
}

// File names in the folder, in name order without regard to case.
std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // Errors end the walk quietly: a missing folder yields an empty list.
    for (fs::directory_iterator it(fs::u8path(folder), ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().u8string());
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

}  // namespace

std::vector<std::string> LibraryNames(const std::string& folder, bool subroutine) {
    const std::string ext = Extension(subroutine);
    std::vector<std::string> matching;
    for (const std::string& n : FolderEntries(folder))
        if (n.size() > ext.size() && ToLowerAscii(LowerExtension(n)) == ext) matching.push_back(n);
    const std::string text = FileListText(matching, std::string(), "\r", false);
    std::vector<std::string> names;
    std::size_t start = 0;
    // Each name ends at a CR; text after the last CR is dropped.
    for (std::size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', start)) {
        names.push_back(text.substr(start, cr - start));
        start = cr + 1;
    }
    // Stable, so names equal without regard to case keep the file list's order.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return ToLowerAscii(a) < ToLowerAscii(b);
    });
    return names;
}

std::string StructureFile(const std::string& folder, const std::string& name, bool subroutine) {
    std::string dir = folder;
    // A separator is added only when the folder lacks one.
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
    const std::string wanted = name + (subroutine ? ".Msp" : ".Mac");
    std::error_code ec;
    // The exact spelling is tried first; otherwise the folder is scanned for a case-insensitive
    // match, in the folder's sorted order.
    if (fs::is_regular_file(fs::u8path(dir + wanted), ec)) return dir + wanted;
    const std::string lower = ToLowerAscii(wanted);
    for (const std::string& n : FolderEntries(dir))
        if (ToLowerAscii(n) == lower && fs::is_regular_file(fs::u8path(dir + n), ec)) return dir + n;
    return std::string();
}

bool LoadStructure(TOBox& preview, const std::string& path, const std::string& subroutineName,
                   std::string* error) {
    std::string text;
    if (!ReadWholeFile(path, text, error)) return false;
    return LoadStructureText(preview, text, subroutineName, error);
}

bool LoadStructureText(TOBox& preview, const std::string& chartText,
                       const std::string& subroutineName, std::string* error) {
    SetZoom(preview, 2);
    if (!ReadChartText(preview, chartText, true, error)) return false;
    for (const auto& m : preview.Modules()) {
        if (m->Typ == TypStart) {
            m->Title = subroutineName;
            m->Symbol = subroutineName + " void";
        } else if (m->Typ == TypEnd) {
            m->Title = subroutineName;
        }
        // Every module, of any type, gets the "P" appended to its File field.
        m->File += "P";
    }
    return true;
}

}  // namespace qm
