// Build helper of the user guide: writes the toolbar pictures, as the
// program draws them, to FOLDER/name.png and, for screens with a device
// pixel ratio of 2, FOLDER/name@2x.png.
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "shell/Icons.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillmap_guide_icons FOLDER\n");
        return 2;
    }
    // Qt's notes about the runtime folder and fonts are noise in a build log.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using qm::IconId;
    const struct {
        IconId id;
        const char* name;
    } icons[] = {
        {IconId::NewChart, "new-chart"}, {IconId::Open, "open"},          {IconId::Save, "save"},
        {IconId::Print, "print"},        {IconId::Cut, "cut"},            {IconId::Copy, "copy"},
        {IconId::Paste, "paste"},        {IconId::Help, "help"},          {IconId::BlackWhite, "black-white"},
        {IconId::Shadow, "shadow"},      {IconId::Bold, "bold"},          {IconId::AutoLink, "auto-link"},
        {IconId::DirectEdit, "direct-edit"}, {IconId::Start, "start"},    {IconId::Sequence, "sequence"},
        {IconId::Decision, "decision"},  {IconId::Terminator, "terminator"}, {IconId::Macro, "macro"},
        {IconId::Comment, "comment"},    {IconId::Prepare, "prepare"},    {IconId::Input, "input"},
        {IconId::Output, "output"},      {IconId::LoopBegin, "loop-begin"}, {IconId::LoopEnd, "loop-end"},
        {IconId::Call, "call"},          {IconId::Manual, "manual"},
    };
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) return 1;
    for (const auto& icon : icons) {
        const QIcon picture = qm::MakeIcon(icon.id);
        const QString name = QString::fromLatin1(icon.name);
        // The toolbars show their icons at 22 pixels.
        if (!picture.pixmap(QSize(22, 22), 1.0).save(folder.filePath(name + QStringLiteral(".png"))) ||
            !picture.pixmap(QSize(22, 22), 2.0).save(folder.filePath(name + QStringLiteral("@2x.png")))) {
            std::fprintf(stderr, "quillmap_guide_icons: cannot write %s\n", icon.name);
            return 1;
        }
    }
    return 0;
}
