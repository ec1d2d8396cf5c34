/*
 * Builds the preview dock on the window's session, adds a menu with its toggle action, and hands
 * it the field and the list models it can mark.
 */
#include "ui/DesignerPreview.h"

#include "model/Texts.h"
#include "ui/DesignListModel.h"
#include "ui/DesignerWindow.h"
#include "ui/EventsDialog.h"
#include "ui/PreviewDock.h"
#include "ui/QtText.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace zentaric::ui {

TPreviewDock* attachPreview(TDesignerWindow& form, const TDesignerDialogs& dialogs)
{
    auto* dock = new TPreviewDock(form, form.session(), nullptr);

    auto* view = new QMenu(qs(kUiAnsichtEntry), form.menuBar());
    view->setObjectName(QStringLiteral("Ansicht1"));
    view->addAction(dock->toggleAction());
    // Without that menu the new one goes to the end, as insertMenu() appends before a null action.
    QMenu* compiler = form.menuBar()->findChild<QMenu*>(QStringLiteral("Compiler1"));
    form.menuBar()->insertMenu(compiler ? compiler->menuAction() : nullptr, view);

    // The events dialog is optional here.
    dock->mark({form.classNameField(), form.propertyModel(), form.methodModel(),
                dialogs.events ? dialogs.events->eventModel() : nullptr});
    return dock;
}

} // namespace zentaric::ui
