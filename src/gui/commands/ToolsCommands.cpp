/*
 * Builds the about window and the two menu commands that use it. AboutDialog lays out, top to
 * bottom, the product name in a large bold font, the version line, the licence, the system and
 * processor lines and an OK button; every text is computed once, in the constructor. ToolsCommands
 * creates one AboutDialog owned by the window and shows it modally from "A&bout". "Update" goes to
 * UpdateClick, which closes the open charts through the file commands before calling the injected
 * openWebUpdate.
 */
#include "commands/ToolsCommands.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QOperatingSystemVersion>
#include <QSysInfo>
#include <QVBoxLayout>

#include "commands/FileCommands.h"
#include "shell/MainWindow.h"
#include "support/Settings.h"

namespace qm {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About Quillmap"));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(QStringLiteral("Quillmap"), this);
    QFont big = name->font();
    big.setPixelSize(20);
    big.setBold(true);
    name->setFont(big);
    layout->addWidget(name);
    // The version the program announces at first use, and the build's own.
    version_ = new QLabel(QStringLiteral("Version %1 (build %2)")
                              .arg(QString::fromStdString(VersionText(kProgramVersion)), QStringLiteral(QUILLMAP_VERSION)),
                          this);
    version_->setObjectName(QStringLiteral("Version"));
    layout->addWidget(version_);
    licence_ = new QLabel(QStringLiteral("Free software, licensed under the GNU General Public License, "
                                         "version 3 or later. It comes with no warranty."),
                          this);
    licence_->setObjectName(QStringLiteral("Licence"));
    licence_->setWordWrap(true);
    layout->addWidget(licence_);
    // QOperatingSystemVersion gives a negative number for any part it does not know; only those
    // parts are taken from the kernel version instead.
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    // Elsewhere than Windows the kernel version stands in for the system's.
    const QStringList kernel = QSysInfo::kernelVersion().split(QLatin1Char('.'));
    // An index past the split list gives the fallback, and QString::toInt gives 0 for a part that
    // is not a plain number: kernel "5.15.0-91-generic" gives 5, 15 and 0, and kernel "6.1" gives
    // build 0.
    auto part = [&](int i, int fallback) { return i < kernel.size() ? kernel[i].toInt() : fallback; };
    const int major = os.majorVersion() >= 0 ? os.majorVersion() : part(0, 0);
    const int minor = os.minorVersion() >= 0 ? os.minorVersion() : part(1, 0);
    const int build = os.microVersion() >= 0 ? os.microVersion() : part(2, 0);
    // Three lines: the system's name and its numbers from VersionLine, then the processor family.
    system_ = new QLabel(VersionLine(major, minor, build, QSysInfo::prettyProductName()) + QLatin1Char('\n') +
                             ProcessorFamily(QSysInfo::currentCpuArchitecture()),
                         this);
    layout->addWidget(system_);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(ok);
}

QString AboutDialog::VersionLine(int major, int minor, int build, const QString& system) {
    // For example VersionLine(10, 0, 19045, "Windows 10") gives "Windows 10" then "10.0   Build :
    // 19045" on the next line.
    return system + QLatin1Char('\n') + QString::asprintf("%d.%d   Build : %d", major, minor, build);
}

QString AboutDialog::ProcessorFamily(const QString& architecture) {
    // i386 and x86_64 must match exactly, while "mips" and "alpha" match as prefixes, so
    // "mips64el" gives "MIPS R4000". Any other name, such as "arm64", gives "unknown".
    if (architecture == QLatin1String("i386")) return QStringLiteral("Intel 80386");
    if (architecture == QLatin1String("x86_64")) return QStringLiteral("Intel Pentium");
    if (architecture.startsWith(QLatin1String("mips"))) return QStringLiteral("MIPS R4000");
    if (architecture.startsWith(QLatin1String("alpha"))) return QStringLiteral("ALPHA 21064");
    return QStringLiteral("unknown");
}

QString AboutDialog::systemText() const { return system_->text(); }
QString AboutDialog::versionText() const { return version_->text(); }
QString AboutDialog::licenceText() const { return licence_->text(); }

ToolsCommands::ToolsCommands(MainWindow& window) : QObject(&window), window_(window) {
    about_ = new AboutDialog(&window);
    // The same dialog object is executed on each trigger, so its labels keep the values from
    // construction.
    connect(window.actions().about, &QAction::triggered, about_, &QDialog::exec);
    connect(window.actions().update, &QAction::triggered, this, &ToolsCommands::UpdateClick);
}

void ToolsCommands::UpdateClick() {
    // With no tab open, CloseAll is never called. Otherwise a false return, meaning a chart stayed
    // open, ends the command here.
    if (window_.tabCount() > 0 && !window_.files().CloseAll()) return;
    // The update window opens only if some module has set this callback; if it is empty, nothing
    // happens.
    if (openWebUpdate) openWebUpdate();
}

}  // namespace qm
