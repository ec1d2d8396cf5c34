#include "ui/Unit7.h"

#include "ui/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace zentaric::ui {

TfrmCompiler::TfrmCompiler(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCompiler"));
    setWindowTitle(QStringLiteral("Compiler"));
    setModal(true);

    auto* grid = new QGridLayout(this);
    const auto row = [&](int at, const QString& name, const QString& label, const QString& browseName,
                         QLineEdit*& edit, QPushButton*& browse) {
        edit = makeEdit(name, this);
        edit->setMinimumWidth(360);
        browse = makeButton(browseName, QStringLiteral("Durchsuchen"), this);
        browse->setAccessibleName(QStringLiteral("Durchsuchen: ") + label);
        grid->addWidget(makeLabel(label, edit, this), at, 0);
        grid->addWidget(edit, at, 1);
        grid->addWidget(browse, at, 2);
    };
    row(0, QStringLiteral("txtVB"), QStringLiteral("VB.Net Compiler"), QStringLiteral("VBBrowse"), txtVB, VBBrowse);
    row(1, QStringLiteral("txtCS"), QStringLiteral("C# Compiler"), QStringLiteral("CSBrowse"), txtCS, CSBrowse);
    row(2, QStringLiteral("txtJava"), QStringLiteral("Java Compiler"), QStringLiteral("JavaBrowse"), txtJava,
        JavaBrowse);

    btnAutoDetect = makeButton(QStringLiteral("btnAutoDetect"), QStringLiteral("Automatisch ermitteln"), this);
    btnOK = makeButton(QStringLiteral("btnOK"), QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnAbbrechen = makeButton(QStringLiteral("btnAbbrechen"), QStringLiteral("Abbrechen"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAutoDetect);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAbbrechen);
    grid->addLayout(buttons, 3, 0, 1, 3);
    grid->setRowStretch(4, 1);

    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmCompiler::vbPath() const { return txtVB->text(); }
QString TfrmCompiler::csPath() const { return txtCS->text(); }
QString TfrmCompiler::javaPath() const { return txtJava->text(); }

void TfrmCompiler::setPaths(const QString& vb, const QString& cs, const QString& java)
{
    txtVB->setText(vb);
    txtCS->setText(cs);
    txtJava->setText(java);
}

} // namespace zentaric::ui
