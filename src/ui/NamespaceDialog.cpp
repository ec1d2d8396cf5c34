/*
 * Edits the session's namespace name and its imports in one modal tool window. The name runs both
 * ways: typing writes it to the session at once, and designChanged brings changes made elsewhere
 * back into the field, with showing_ keeping the two from feeding each other. Imports are added
 * and deleted through the session, whose list the table displays through its model. applyLabels
 * can be called again at any time to change the captions.
 */
#include "ui/NamespaceDialog.h"

#include "model/Texts.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace zentaric::ui {

// The subscription is taken before the controls exist, and designChanged uses namespace_. The
// constructor must therefore not change the session before that field is created.
TNamespaceDialog::TNamespaceDialog(TDesignerSession& session, QWidget* parent)
    : QDialog(parent, Qt::Tool), session_(session), subscription_(session.subscribe(*this))
{
    setObjectName(QStringLiteral("csextra"));
    setModal(true);

    GroupBox1 = makeGroup(QStringLiteral("GroupBox1"), qs(kUiNamespace), this);
    namespace_ = makeEdit(QStringLiteral("namespace"), GroupBox1);
    namespace_->setAccessibleName(qs(kUiNamespace));
    (new QVBoxLayout(GroupBox1))->addWidget(namespace_);

    GroupBox2 = makeGroup(QStringLiteral("GroupBox2"), QString(), this);
    txtusing = makeEdit(QStringLiteral("txtusing"), GroupBox2);
    btnusing = makeButton(QStringLiteral("btnusing"), qs(kUiHinzufuegen), GroupBox2);
    using_ = new TReportList(QStringLiteral("using"), {{QString(), 314}},
                             new TDesignListModel(session_, TDesignList::Imports, nullptr), GroupBox2);
    // The only column fills the list's width, whatever its starting width of 314.
    using_->horizontalHeader()->setStretchLastSection(true);
    Eintraglschen1 = using_->addMenuEntry(QStringLiteral("Eintraglschen1"), qs(kUiEintragLoeschen));
    Alleslschen1 = using_->addMenuEntry(QStringLiteral("Alleslschen1"), qs(kUiAllesLoeschen));
    using_->removeOnDelete(Eintraglschen1);
    using_->addRowCommands();
    auto* entry = new QHBoxLayout;
    entry->addWidget(txtusing, 1);
    entry->addWidget(btnusing);
    auto* importLayout = new QVBoxLayout(GroupBox2);
    importLayout->addLayout(entry);
    importLayout->addWidget(using_, 1);

    // Not the default button: Enter in the import field must not close the dialog.
    Button1 = makeButton(QStringLiteral("Button1"), qs(kUiOK), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Button1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2, 1);
    layout->addLayout(bottom);
    resize(404, 360);

    setTabOrder(namespace_, txtusing);
    setTabOrder(txtusing, btnusing);
    setTabOrder(btnusing, using_);
    setTabOrder(using_, Button1);

    // Needs both groups, the import field and the list to exist; it also supplies the column
    // caption left empty above.
    applyLabels(initialNamespaceLabels());
    // Filled before textChanged is connected, so that opening the dialog does not write the name
    // back to the session.
    namespace_->setText(qs(session_.model().namespaceName));
    connect(namespace_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_)
            session_.setNamespaceName(ss(text));
    });
    connect(btnusing, &QPushButton::clicked, this, [this] { btnusingClick(); });
    connect(Eintraglschen1, &QAction::triggered, this, [this] { Eintraglschen1Click(); });
    connect(Alleslschen1, &QAction::triggered, this, [this] { Alleslschen1Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

// A refused import stays in the field for correction; an accepted one makes room for the next.
void TNamespaceDialog::btnusingClick()
{
    if (session_.addImport(ss(txtusing->text())))
        txtusing->clear();
}

void TNamespaceDialog::Eintraglschen1Click()
{
    if (const int row = using_->selectedRow(); row >= 0)
        session_.removeEntry(TDesignList::Imports, static_cast<std::size_t>(row));
}

void TNamespaceDialog::Alleslschen1Click() { session_.clearList(TDesignList::Imports); }

// Only a reset or a change of the namespace name can touch the field. Typing comes back here as
// well: after "App" is typed, the session already holds "App", the texts match and the method
// returns. Setting the text regardless would move the cursor to the end at each key.
void TNamespaceDialog::designChanged(const TDesignChange& change)
{
    const bool namespaceChanged = change.kind == TDesignChange::Kind::Reset ||
                                  (change.kind == TDesignChange::Kind::Field &&
                                   change.field == TDesignField::NamespaceName);
    const std::string& name = session_.model().namespaceName;
    if (!namespaceChanged || ss(namespace_->text()) == name)
        return;
    // setText emits textChanged at once, while the session is still reporting its change. The flag
    // stops the connected handler from writing the name back; it must be cleared right after, or
    // later typing would no longer reach the session.
    showing_ = true;
    namespace_->setText(qs(name));
    showing_ = false;
}

// Hiding the namespace group leaves its text alone, and the field goes on following the session.
// The import caption also names the import field for screen readers, as that field has no label of
// its own.
void TNamespaceDialog::applyLabels(const TNamespaceLabels& labels)
{
    setWindowTitle(qs(labels.dialogCaption));
    GroupBox1->setVisible(labels.namespaceGroupVisible);
    GroupBox2->setTitle(qs(labels.importGroupCaption));
    GroupBox2->setAccessibleName(qs(labels.importGroupCaption));
    using_->setColumnCaption(0, qs(labels.importColumnCaption));
    using_->setAccessibleName(qs(labels.importColumnCaption));
    txtusing->setAccessibleName(qs(labels.importGroupCaption));
}

} // namespace zentaric::ui
