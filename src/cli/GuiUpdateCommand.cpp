// quillmap-cli update --check | --download | --install: the web update of
// the editor's window, for scripted installs, with the same steps and log.
#include <QCoreApplication>
#include <cstdio>
#include <memory>

#include "CliChart.h"
#include "Commands.h"
#include "update/UpdateConfig.h"
#include "update/UpdateTexts.h"
#include "update/VersionCheck.h"
#include "update/WebUpdate.h"

namespace qm::cli {

namespace {

void PrintLine(const QString& text, unsigned) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (lines.endsWith(QLatin1Char('\n'))) lines.chop(1);
    std::printf("%s\n", lines.toLocal8Bit().constData());
    std::fflush(stdout);
}

}  // namespace

int RunUpdate(const Args& args) {
    if (args.size() != 1 || (args[0] != "--check" && args[0] != "--download" && args[0] != "--install")) {
        std::fprintf(stderr, "usage: quillmap-cli update --check | --download | --install\n");
        return kUsage;
    }
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "quillmap-cli";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    WebUpdate update(LoadUpdateConfig());
    update.journal = PrintLine;

    if (args[0] == "--install") return update.install() ? kOk : kFailed;
    const int found = update.check();
    if (args[0] == "--check") return found == update::kNotNewer ? kOk : found == update::kNewer ? kNewerAvailable : kFailed;
    // Only a verified newer program ready for --install is a success here.
    if (found != update::kNewer) return kFailed;
    return update.download() ? kOk : kFailed;
}

}  // namespace qm::cli
