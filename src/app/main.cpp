#include "ui/UserInteraction.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentaric"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));

    const QStringList arguments = QApplication::arguments();
    zentaric::ui::QtUserInteraction interaction;
    const zentaric::ui::TApplicationWindows windows =
        zentaric::ui::createWindows(interaction, arguments.size() > 1 ? arguments.at(1) : QString());
    windows.form1->show();
    return QApplication::exec();
}
