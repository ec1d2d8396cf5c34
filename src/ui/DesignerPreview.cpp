#include "ui/DesignerPreview.h"

#include "ui/CodePane.h"
#include "ui/EventsDialog.h"
#include "ui/PreviewDock.h"
#include "ui/ReportList.h"
#include "ui/DesignerWindow.h"
#include "ui/NamespaceDialog.h"
#include "ui/StructureDialog.h"
#include "ui/EnumerationDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace zentaric::ui {
namespace {

// A control of this window; the dialogs reuse some of the designer's names.
template <class T>
T* named(QWidget* window, const char* name)
{
    for (T* c : window->findChildren<T*>(QString::fromLatin1(name)))
        if (c->window() == window)
            return c;
    qFatal("the preview misses the control %s", name);
}

} // namespace

TPreviewDock* attachPreview(TDesignerWindow& form, const TDesignerDialogs& dialogs)
{
    auto* dock = new TPreviewDock(form, [&form]() -> const TClassModel& { return form.currentDesign(); }, nullptr);

    auto* view = new QMenu(QStringLiteral("&Ansicht"), form.menuBar());
    view->setObjectName(QStringLiteral("Ansicht1"));
    view->addAction(dock->toggleAction());
    QMenu* compiler = form.menuBar()->findChild<QMenu*>(QStringLiteral("Compiler1"));
    form.menuBar()->insertMenu(compiler ? compiler->menuAction() : nullptr, view);

    TPreviewDock::TDesignControls controls;
    controls.className = named<QLineEdit>(&form, "txtKlassenname");
    controls.properties = named<TReportList>(&form, "Eigenschaften");
    controls.methods = named<TReportList>(&form, "Methoden");
    controls.events = named<TReportList>(dialogs.events, "Ereignisse");
    controls.watched = {
        named<QComboBox>(&form, "Sprache"),
        controls.className,
        named<QLineEdit>(&form, "txtErben"),
        named<QComboBox>(&form, "cboModi"),
        named<QComboBox>(&form, "cboKommentare"),
        named<QComboBox>(&form, "cboZugriffebene"),
        named<QCheckBox>(&form, "chkToDo"),
        controls.properties,
        controls.methods,
        named<CodePane>(&form, "memEnum"),
        named<CodePane>(&form, "memStruct"),
        named<QLineEdit>(dialogs.namespaces, "namespace"),
        named<TReportList>(dialogs.namespaces, "using"),
        controls.events,
    };
    // OK in any dialog: whatever it changed is in the design by then.
    for (QWidget* dialog : {static_cast<QWidget*>(dialogs.events), static_cast<QWidget*>(dialogs.namespaces),
                            static_cast<QWidget*>(dialogs.enumeration), static_cast<QWidget*>(dialogs.structure)})
        if (dialog)
            controls.watched << dialog;
    dock->watch(controls);
    return dock;
}

} // namespace zentaric::ui
