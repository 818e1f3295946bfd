#pragma once
// Accent removal in file names, for file systems shared over a network.
#include <string>

#include "support/Dialogs.h"

namespace qm {

// à ç è é ê ô ù û (Windows-1252) become their plain letter; true when replaced.
bool StripAccent(char& c);

// Strips accents from the file name of path (from the whole text when !hasFolder).
// With warn, every replaced letter shows a warning with the name as it stands.
std::string SuppressAccents(const std::string& path, bool warn, bool hasFolder,
                            Dialogs& dialogs);

}  // namespace qm
