#include "ui/Windows.h"

#include "ui/About.h"
#include "ui/DesignerPreview.h"
#include "ui/OKCANCL2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"

#include <QApplication>
#include <QFont>

namespace zentaric::ui {

TApplicationWindows createWindows(IUserInteraction& interaction, const QString& commandLineDocument)
{
    // The windows' font; where Tahoma is missing the system puts its nearest match in its place. No
    // style hint: the code panes' fonts start from the application's and must stay fixed-pitch.
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8));

    TApplicationWindows windows;
    windows.form1 = std::make_unique<TForm1>(interaction);
    TForm1* owner = windows.form1.get();
    windows.dialogs.events = new TOKRightDlg(owner);
    windows.dialogs.about = new TAboutBox(interaction, owner);
    windows.dialogs.namespaces = new Tcsextra(owner);
    windows.dialogs.status = new TStatus(owner);
    windows.dialogs.structure = new TfrmStruct(interaction, *owner, owner);
    windows.dialogs.enumeration = new TfrmEnum(interaction, *owner, owner);
    windows.dialogs.compiler = new TfrmCompiler(interaction, owner);
    owner->attachDialogs(windows.dialogs);
    attachPreview(*owner, windows.dialogs);
    owner->setCommandLineDocument(commandLineDocument);
    return windows;
}

} // namespace zentaric::ui
