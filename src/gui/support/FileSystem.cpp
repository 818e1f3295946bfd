/*
 * Wraps Qt's file APIs for the program: an existence test with an error box, the per-user
 * configuration folder, listings by pattern passed to FileListText, sizes, dates, deletion, and
 * attribute bits mapped onto Qt permissions. SetAttributesInTree parses its date text, then walks
 * the folder tree through SetInFolder, dating and setting the attributes of the concerned entries.
 * DateTimeNumber and FromDateTimeNumber convert between QDateTime and a day count from 1899-12-30
 * whose fraction is the time of day.
 */
#include "support/FileSystem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>
#include <vector>

#include "support/Dates.h"
#include "support/Encoding.h"
#include "support/FileNames.h"

namespace qm {

bool FileTest(Dialogs& dialogs, const QString& path) {
    if (QFileInfo::exists(path)) return true;
    // The message is converted with ToCp before it reaches the dialogs.
    dialogs.message(ToCp(QStringLiteral("File \" ") + path + QStringLiteral(" \" Not found.")), MsgError);
    return false;
}

QString MakerFolder(bool create) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) return {};
    QString folder = QDir(base).filePath(QStringLiteral("Mirel")) + QLatin1Char('/');
    // The folder is made only when create is true; a failed mkpath gives an empty text, not a
    // folder that does not exist.
    if (create && !QFileInfo(folder).isDir() && !QDir().mkpath(folder)) return {};
    return folder;
}

QString FileList(const QString& pattern, const QString& exclusion, const QString& separator,
                 bool stripAgain) {
    QFileInfo where(pattern);
    QDir dir(where.path());
    const QStringList found =
        dir.entryList({where.fileName()}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDir::Name | QDir::IgnoreCase);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(found.size()));
    for (const QString& n : found) names.push_back(n.toStdString());
    return QString::fromStdString(
        FileListText(names, exclusion.toStdString(), separator.toStdString(), stripAgain));
}

// Returns 0 when the file cannot be opened; the size is cast to 32 bits.
std::uint32_t FileSize(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return static_cast<std::uint32_t>(f.size());
}

QDateTime FileDate(const QString& path) {
    QFileInfo info(path);
    if (!info.exists()) return {};
    return info.lastModified();
}

// Only regular files under 1000 bytes are removed; folders and larger files are left untouched and
// give false.
bool DeleteSmallFile(const QString& path) {
    QFileInfo info(path);
    if (!info.isFile() || info.size() >= 1000) return false;
    return QFile::remove(path);
}

bool DeleteFile(const QString& path) { return QFile::remove(path); }

bool IsFolder(const QString& path) { return QFileInfo(path).isDir(); }

bool IsReadOnly(const QString& path) {
    QFileInfo info(path);
    // The owner's bit, not the caller's access: the attribute is the file's own.
    return info.exists() && !(info.permissions() & QFile::WriteOwner);
}

// AttrReadOnly clears every write bit. Any other value, AttrArchive or AttrHidden included,
// restores the owner and user write bits only; all other permission bits are kept.
bool SetAttributes(const QString& path, unsigned attributes) {
    QFile::Permissions p = QFile::permissions(path);
    const QFile::Permissions write = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    if (attributes & AttrReadOnly)
        p &= ~write;
    else
        p |= QFile::WriteOwner | QFile::WriteUser;
    return QFile::setPermissions(path, p);
}

namespace {

// Hidden and system entries are included. Folders are handled like files when their names match,
// and recursion follows real subfolders only, not symbolic links.
void SetInFolder(const QString& folder, unsigned attributes, const QDateTime* date, const QString& ext) {
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& e : entries) {
        const QString name = e.fileName();
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        // A name without a dot, or ending in one, has no extension and is never concerned.
        // Example: "A.ALM" with ext ".alm" matches, since ".ALM" and ".alm" are compared in lower
        // case.
        const bool hasExt = dot >= 0 && dot != name.size() - 1;
        const bool concerned = ext == QStringLiteral(".*") || name.mid(dot).toLower() == ext.toLower();
        if (hasExt && concerned) {
            if (date) {
                QFile f(e.filePath());
                // Setting the time needs a writable handle; make it writable first.
                SetAttributes(e.filePath(), AttrArchive);
                if (f.open(QIODevice::ReadWrite)) {
                    f.setFileTime(*date, QFileDevice::FileModificationTime);
                    f.close();
                }
            }
            SetAttributes(e.filePath(), attributes);
        }
        if (e.isDir() && !e.isSymLink()) SetInFolder(e.filePath(), attributes, date, ext);
    }
}

}  // namespace

void SetAttributesInTree(const QString& folder, unsigned attributes, const QString& dateText,
                         const QString& ext) {
    // Dots become slashes ("08.02.09" gives "08/02/09"); ParseDayMonthYear also receives the
    // current year. The date is midnight local time.
    QDateTime date;
    if (!dateText.isEmpty()) {
        QString text = dateText;
        text.replace(QLatin1Char('.'), QLatin1Char('/'));
        DayMonthYear d;
        if (!ParseDayMonthYear(text.toStdString(), QDate::currentDate().year(), d))
            throw std::runtime_error("\"" + text.toStdString() + "\" is not a valid date");
        date = QDateTime(QDate(d.year, d.month, d.day), QTime(0, 0));
    }
    // Trailing separators are trimmed; a path that is not a folder throws before any file is
    // touched.
    QString f = folder;
    while (f.endsWith(QLatin1Char('/')) || f.endsWith(QLatin1Char('\\'))) f.chop(1);
    if (!QFileInfo(f).isDir()) throw std::runtime_error("no folder " + f.toStdString());
    SetInFolder(f, attributes, dateText.isEmpty() ? nullptr : &date, ext);
}

// An invalid date gives 0. Example: 1900-01-01 at 12:00 local time is 2 days after 1899-12-30,
// plus 0.5, giving 2.5.
double DateTimeNumber(const QDateTime& t) {
    if (!t.isValid()) return 0.0;
    const QDateTime local = t.toLocalTime();
    return static_cast<double>(QDate(1899, 12, 30).daysTo(local.date())) +
           local.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime FromDateTimeNumber(double days) {
    const qint64 whole = static_cast<qint64>(days);
    const double frac = days - static_cast<double>(whole);
    return QDateTime(QDate(1899, 12, 30).addDays(whole),
                     QTime(0, 0).addMSecs(static_cast<int>(frac * 86400000.0 + 0.5)));
}

}  // namespace qm
