#include "languages/Languages.h"
#include "ui/DesktopConventions.h"
#include "ui/QtText.h"
#include "ui/TerminationWatch.h"
#include "ui/UserInteraction.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>

#ifndef ZENTARIC_VERSION
#error "ZENTARIC_VERSION must be defined by the build"
#endif

namespace {

const char* const kHelp = "Aufruf: zentaric [DOKUMENT]\n"
                          "Der Klassen-Designer Zentaric " ZENTARIC_VERSION
                          ". Ein genanntes Klassendokument (.ztc) wird beim Start geöffnet.\n"
                          "\n"
                          "  -h, --help     zeigt diese Hilfe\n"
                          "  -v, --version  zeigt die Version\n";

} // namespace

int main(int argc, char* argv[])
{
    // Answered before the application exists: they need no display.
    if (argc == 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
        std::fputs("zentaric " ZENTARIC_VERSION "\n", stdout);
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kHelp, stdout);
        return 0;
    }

    zentaric::languages(); // a broken language table stops here, before a window opens
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentaric"));
    QApplication::setApplicationVersion(QStringLiteral(ZENTARIC_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("de.zentaric.Zentaric"));
    if (!zentaric::ui::installGermanQtTexts(app))
        std::fputs("zentaric: Qt's German texts are missing (qt6-translations-l10n); its dialogs stay English\n",
                   stderr);

    // The document's name as the system gave it (Qt's arguments lose bytes that are not UTF-8);
    // QApplication has taken its own options out of argv already.
    zentaric::ui::QtUserInteraction interaction;
    const zentaric::ui::TApplicationWindows windows =
        zentaric::ui::createWindows(interaction, argc > 1 ? zentaric::ui::pathText(argv[1]) : QString());
    new zentaric::ui::TTerminationWatch(*windows.designer); // owned by the designer
    windows.designer->show();
    return QApplication::exec();
}
