#pragma once
// File helpers that need the platform: existence with its message, the maker's
// settings folder, listings by pattern, sizes, dates and attributes.
#include <QDateTime>
#include <QString>
#include <cstdint>

#include "support/Dialogs.h"

namespace qm {

// Attribute bits, as the program names them.
enum FileAttribute : unsigned {
    AttrReadOnly = 0x01,  // no write permission for anyone
    AttrHidden = 0x02,    // no effect on this platform
    AttrArchive = 0x20,   // a plain writable file
};

// True when the file exists; otherwise shows "File \" path \" Not found." first.
bool FileTest(Dialogs& dialogs, const QString& path);

// The per-user configuration folder + "Mirel/", with a trailing "/"; created
// when asked. Empty when it cannot be had.
QString MakerFolder(bool create);

// The file list over a pattern such as "/x/Templates/*.alm" (see FileListText).
// Names are taken in name order, which keeps the result the same on every run.
QString FileList(const QString& pattern, const QString& exclusion, const QString& separator,
                 bool stripAgain);

std::uint32_t FileSize(const QString& path);  // 0 when the file cannot be opened
QDateTime FileDate(const QString& path);      // invalid when the file has none
bool DeleteSmallFile(const QString& path);    // deleted when below 1000 bytes
bool DeleteFile(const QString& path);
bool IsFolder(const QString& path);

bool IsReadOnly(const QString& path);
// Sets the attributes of one file or folder.
bool SetAttributes(const QString& path, unsigned attributes);

// Sets the attributes (and, with a date text, the modification date) of every
// concerned file below folder, at any depth. ext ".*" concerns every file,
// otherwise only files with that extension (case ignored). The date text is
// day/month/year ("08/02/09"; "." may stand for "/"). Throws
// std::runtime_error when the date text is not a date.
void SetAttributesInTree(const QString& folder, unsigned attributes, const QString& dateText,
                         const QString& ext);

// The program's date-time number (days since 1899-12-30, local time) and back.
double DateTimeNumber(const QDateTime& t);
QDateTime FromDateTimeNumber(double days);

}  // namespace qm
