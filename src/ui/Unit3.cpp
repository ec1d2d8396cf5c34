/*
 * Builds a modal tool dialog that edits one namespace and a list of imports. The constructor
 * creates the widgets and then runs applyLabels, which supplies the language-dependent captions,
 * so the widgets have to exist before it. Callers pass values in and out as plain strings through
 * the getters and setters, and the list widget itself is the only store of the imports.
 */
#include "ui/Unit3.h"

#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace zentaric::ui {

Tcsextra::Tcsextra(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("csextra"));
    setModal(true);

    GroupBox1 = makeGroup(QStringLiteral("GroupBox1"), QStringLiteral("Namespace"), this);
    namespace_ = makeEdit(QStringLiteral("namespace"), GroupBox1);
    namespace_->setAccessibleName(QStringLiteral("Namespace"));
    (new QVBoxLayout(GroupBox1))->addWidget(namespace_);

    GroupBox2 = makeGroup(QStringLiteral("GroupBox2"), QString(), this);
    txtusing = makeEdit(QStringLiteral("txtusing"), GroupBox2);
    btnusing = makeButton(QStringLiteral("btnusing"), QStringLiteral("Hinzufügen"), GroupBox2);
    // The single column starts without a caption; applyLabels fills it in, and the stretched last
    // section lets it take the full width of the list.
    using_ = new TReportList(QStringLiteral("using"), {{QString(), 314}}, GroupBox2);
    using_->horizontalHeader()->setStretchLastSection(true);
    auto* entry = new QHBoxLayout;
    entry->addWidget(txtusing, 1);
    entry->addWidget(btnusing);
    auto* importLayout = new QVBoxLayout(GroupBox2);
    importLayout->addLayout(entry);
    importLayout->addWidget(using_, 1);

    Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("OK"), this);
    Button1->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Button1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2, 1);
    layout->addLayout(bottom);
    resize(404, 360);

    applyLabels(initialNamespaceLabels());
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

QString Tcsextra::namespaceText() const { return namespace_->text(); }
void Tcsextra::setNamespaceText(const QString& text) { namespace_->setText(text); }

// Reads the import names back from the list, top to bottom, so the result keeps the row order and
// is empty for an empty list. Only the first column of a row counts.
QStringList Tcsextra::imports() const
{
    QStringList out;
    for (int row = 0; row < using_->rowCount(); ++row)
        out << using_->rowTexts(row).constFirst();
    return out;
}

// Replaces the whole list; without clearing first, a second call would add its names below the old
// ones.
void Tcsextra::setImports(const QStringList& imports)
{
    using_->clearRows();
    for (const QString& name : imports)
        using_->appendRow({name});
}

void Tcsextra::applyLabels(const TNamespaceLabels& labels)
{
    setWindowTitle(qs(labels.dialogCaption));
    // Hiding the group only takes it out of view: the edit keeps its text, and namespaceText()
    // still returns it.
    GroupBox1->setVisible(labels.namespaceGroupVisible);
    GroupBox2->setTitle(qs(labels.importGroupCaption));
    GroupBox2->setAccessibleName(qs(labels.importGroupCaption));
    using_->setColumnCaption(0, qs(labels.importColumnCaption));
    using_->setAccessibleName(qs(labels.importColumnCaption));
    txtusing->setAccessibleName(qs(labels.importGroupCaption));
}

} // namespace zentaric::ui
