/*
 * Replaces eight accented Windows-1252 letters with plain ones in the name part of a path, leaving
 * any folder part as it is, and can warn once per replaced letter.
 */
#include "support/Accents.h"

namespace qm {

bool StripAccent(char& c) {
    char plain;
    switch (c) {
        case '\xE0': plain = 'a'; break;  // à
        case '\xE7': plain = 'c'; break;  // ç
        case '\xE8':                      // è
        case '\xE9':                      // é
        case '\xEA': plain = 'e'; break;  // ê
        case '\xF4': plain = 'o'; break;  // ô
        case '\xF9':                      // ù
        case '\xFB': plain = 'u'; break;  // û
        default: return false;
    }
    c = plain;
    return true;
}

std::string SuppressAccents(const std::string& path, bool warn, bool hasFolder,
                            Dialogs& dialogs) {
    std::string folder;
    std::string name = path;
    if (hasFolder) {
        // "/" too: folders are never renamed, whatever the platform's separator.
        std::size_t cut = path.find_last_of("\\:/");
        if (cut != std::string::npos) {
            // The separator stays with the folder, so "C:\dir\x.txt" splits into "C:\dir\" and
            // "x.txt"; a path with no separator is all name.
            folder = path.substr(0, cut + 1);
            name = path.substr(cut + 1);
        }
    }
    for (char& c : name) {
        // The warning shows the name at that moment, with later letters not yet replaced, so a
        // name with two accents warns twice.
        if (StripAccent(c) && warn)
            dialogs.message("Accents have been suppressed\rfor networks compatibility :\r\r" + name,
                            MsgWarning);
    }
    return folder + name;
}

}  // namespace qm
