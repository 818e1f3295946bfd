#pragma once
// The macro-structure library: a folder of chart texts, "name.mac" for the
// form placed into a flow and "name.msp" for the subroutine form.
#include <string>
#include <vector>

namespace qm {

class TOBox;

// The list the macro window shows: the names of the library's ".mac" (or, for
// a subroutine, ".msp") files, case ignored in the extension, as the file list
// gives them (the first as found, the others lower-cased), sorted without
// regard to case. Empty when the folder is missing or holds none.
std::vector<std::string> LibraryNames(const std::string& folder, bool subroutine);

// The file of a listed name: folder + name + ".Msp" or ".Mac", matched without
// regard to case (the list lower-cases names the file system keeps in mixed
// case). Empty when no such file exists.
std::string StructureFile(const std::string& folder, const std::string& name, bool subroutine);

// Reads a structure file into the preview as the macro window does: zoom 2,
// chart text without [General], start modules titled with the subroutine name
// (and its " void" symbol), end modules titled with it, "P" after every
// membership code. False, the modules unchanged, when the file cannot be read.
bool LoadStructure(TOBox& preview, const std::string& path, const std::string& subroutineName,
                   std::string* error);

// The same from the chart text itself.
bool LoadStructureText(TOBox& preview, const std::string& chartText,
                       const std::string& subroutineName, std::string* error);

}  // namespace qm
