/*
 * Splits paths into folder, name and extension around the last "/", "\" or ":", and builds a list
 * text from the names a file system gave. ExtractFileName fixes where the folder ends for every
 * other splitter, and FileListText builds on BaseName and the shared lower-casing helper.
 */
#include "support/FileNames.h"

#include "support/Text.h"

namespace qm {

namespace {
std::size_t LastSeparator(const std::string& path) {
    return path.find_last_of("/\\:");
}
}  // namespace

std::string ExtractFileName(const std::string& path) {
    std::size_t at = LastSeparator(path);
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string ExtractFilePath(const std::string& path) {
    std::size_t at = LastSeparator(path);
    return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

std::string ExtractFileExt(const std::string& path) {
    std::string name = ExtractFileName(path);
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string BaseName(const std::string& path) {
    std::string name = ExtractFileName(path);
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
    std::string name = ExtractFileName(path);
    std::size_t dot = name.rfind('.');
    // The folder is the path minus the name's length, so it keeps its trailing separator:
    // "a/b.txt" with ".md" gives "a/" + "b" + ".md".
    std::string folder = path.substr(0, path.size() - name.size());
    return folder + (dot == std::string::npos ? name : name.substr(0, dot)) + ext;
}

std::string FileListText(const std::vector<std::string>& names, const std::string& exclusion,
                         const std::string& separator, bool stripAgain) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i == 0) {
            // The first entry keeps its case and is never checked against the exclusion text.
            out += BaseName(names[0]) + separator;
            continue;
        }
        std::string name = ToLowerAscii(BaseName(names[i]));
        if (stripAgain) name = BaseName(name);
        // The test is a substring search: with separator ";" and the exclusion "xab;", the name
        // "ab" is left out as well.
        if (exclusion.find(name + separator) == std::string::npos) out += name + separator;
    }
    return out;
}

}  // namespace qm
