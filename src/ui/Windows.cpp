#include "ui/Windows.h"

#include "ui/AboutDialog.h"
#include "ui/DesignerPreview.h"
#include "ui/EventsDialog.h"
#include "ui/NamespaceDialog.h"
#include "ui/StatusDialog.h"
#include "ui/StructureDialog.h"
#include "ui/EnumerationDialog.h"
#include "ui/CompilerDialog.h"

#include <QApplication>
#include <QFont>

namespace zentaric::ui {

TApplicationWindows createWindows(IUserInteraction& interaction, const QString& commandLineDocument)
{
    // The windows' font; where Tahoma is missing the system puts its nearest match in its place. No
    // style hint: the code panes' fonts start from the application's and must stay fixed-pitch.
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8));

    TApplicationWindows windows;
    windows.designer = std::make_unique<TDesignerWindow>(interaction);
    TDesignerWindow* owner = windows.designer.get();
    windows.dialogs.events = new TEventsDialog(owner->session(), owner);
    windows.dialogs.about = new TAboutDialog(interaction, owner);
    windows.dialogs.namespaces = new TNamespaceDialog(owner->session(), owner);
    windows.dialogs.status = new TStatusDialog(owner);
    windows.dialogs.structure = new TStructureDialog(owner->session(), owner);
    windows.dialogs.enumeration = new TEnumerationDialog(owner->session(), owner);
    windows.dialogs.compiler = new TCompilerDialog(interaction, owner);
    owner->attachDialogs(windows.dialogs);
    attachPreview(*owner, windows.dialogs);
    owner->setCommandLineDocument(commandLineDocument);
    return windows;
}

} // namespace zentaric::ui
