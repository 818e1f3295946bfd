#pragma once
// Pure rules on file names and file lists. Both "/" and "\" separate folders.
#include <string>
#include <vector>

namespace qm {

// The part after the last "/", "\" or ":".
std::string ExtractFileName(const std::string& path);
// Everything up to and including the last "/", "\" or ":".
std::string ExtractFilePath(const std::string& path);
// The extension of the file name part, with its ".", or "".
std::string ExtractFileExt(const std::string& path);
// Name without folder and extension: "C:/x/y.tar.gz" gives "y.tar".
std::string BaseName(const std::string& path);
// Replaces (or adds) the extension of the file name part; ext includes the ".".
std::string ChangeFileExt(const std::string& path, const std::string& ext);

// Builds the file list text from the names the file system gave, in its order.
// The first name is kept as it is; each following one is taken as its base name
// in lower case (twice with stripAgain) and left out when name + separator
// occurs anywhere in the exclusion text. Every name is followed by the separator.
std::string FileListText(const std::vector<std::string>& names, const std::string& exclusion,
                         const std::string& separator, bool stripAgain);

}  // namespace qm
