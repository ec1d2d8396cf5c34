/*
 * Edits the paths of four compilers, finds them by browsing or detection, and saves them. The line
 * edits are the working copy that the getters read; readSettings() fills them from the settings
 * store and btnOKClick() writes them back. Browsing and detection change only the fields, so the
 * store stays untouched until OK. Messages and the file chooser go through the IUserInteraction
 * reference, which has to outlive the dialog.
 */
#include "ui/Unit7.h"

#include "compilers/CompilerDetection.h"
#include "platform/QtSettingsStore.h"
#include "ui/QtText.h"
#include "ui/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace zentaric::ui {

// The dialog takes ownership of a store passed in; a null one is replaced by a QtSettingsStore, so
// store_ is set from here on.
TfrmCompiler::TfrmCompiler(IUserInteraction& interaction, QWidget* parent, std::unique_ptr<ISettingsStore> store)
    : QDialog(parent), ui_(interaction), store_(store ? std::move(store) : std::make_unique<QtSettingsStore>())
{
    setObjectName(QStringLiteral("frmCompiler"));
    setWindowTitle(QStringLiteral("Compiler"));
    setModal(true);

    // Default detection, which setDetection() can replace. The qualified name is needed: inside
    // this class the plain name means the member function, which itself calls detect_. The
    // detection system is obtained anew for each call.
    detect_ = [](TTargetLanguage language) {
        return zentaric::DetectCompilerPath(language, currentDetectionSystem());
    };
    od_.title = QStringLiteral("Compiler auswählen");
#ifdef Q_OS_WIN
    od_.filter = QStringLiteral("Anwendungen (*.exe);;Alle Dateien (*.*)");
#else
    // Programs carry no extension here.
    od_.filter = QStringLiteral("Anwendungen (*);;Alle Dateien (*)");
#endif

    auto* grid = new QGridLayout(this);
    // Builds one grid row and stores the new widgets through the two pointer references, so the
    // members passed in are set when the call returns. For example, row(1, ...) sets txtCS and
    // CSBrowse.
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
    row(3, QStringLiteral("txtCpp"), QStringLiteral("C++ Compiler"), QStringLiteral("CppBrowse"), txtCpp, CppBrowse);

    btnAutoDetect = makeButton(QStringLiteral("btnAutoDetect"), QStringLiteral("Automatisch ermitteln"), this);
    btnOK = makeButton(QStringLiteral("btnOK"), QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnAbbrechen = makeButton(QStringLiteral("btnAbbrechen"), QStringLiteral("Abbrechen"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAutoDetect);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAbbrechen);
    grid->addLayout(buttons, 4, 0, 1, 3);
    // Row 5 holds nothing and takes all the spare height, which keeps the fields and buttons
    // together at the top.
    grid->setRowStretch(5, 1);

    connect(VBBrowse, &QPushButton::clicked, this, &TfrmCompiler::VBBrowseClick);
    connect(CSBrowse, &QPushButton::clicked, this, &TfrmCompiler::CSBrowseClick);
    connect(JavaBrowse, &QPushButton::clicked, this, &TfrmCompiler::JavaBrowseClick);
    connect(CppBrowse, &QPushButton::clicked, this, &TfrmCompiler::CppBrowseClick);
    connect(btnAutoDetect, &QPushButton::clicked, this, &TfrmCompiler::btnAutoDetectClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmCompiler::btnOKClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmCompiler::~TfrmCompiler() = default;

QString TfrmCompiler::vbPath() const { return txtVB->text(); }
QString TfrmCompiler::csPath() const { return txtCS->text(); }
QString TfrmCompiler::javaPath() const { return txtJava->text(); }
QString TfrmCompiler::cppPath() const { return txtCpp->text(); }

// Overwrites all four fields. The header gives cpp an empty default, so a call with three
// arguments clears the C++ field.
void TfrmCompiler::setPaths(const QString& vb, const QString& cs, const QString& java, const QString& cpp)
{
    txtVB->setText(vb);
    txtCS->setText(cs);
    txtJava->setText(java);
    txtCpp->setText(cpp);
}

// The values are positional: VB, C#, Java, C++, the same order as in setPaths().
TCompilerPaths TfrmCompiler::paths() const
{
    return {ss(txtVB->text()), ss(txtCS->text()), ss(txtJava->text()), ss(txtCpp->text())};
}

void TfrmCompiler::readSettings()
{
    const TReadPathsResult read = readCompilerPaths(*store_);
    // The fields are set before an error is shown, so they already hold the read result while the
    // message is open. Messages belong to the parent window, not to this dialog.
    setPaths(qs(read.paths.vb), qs(read.paths.cs), qs(read.paths.java), qs(read.paths.cpp));
    if (read.error)
        ui_.error(parentWidget(), qs(*read.error));
    const TTimeLimitResult limit = readTimeLimit(*store_);
    timeLimitSeconds_ = limit.seconds;
    // Both reads use the same store. If they fail with the same message, the second is dropped; a
    // different message, or one after a successful path read, is shown.
    if (limit.error && limit.error != read.error) // an unreadable store is told once
        ui_.error(parentWidget(), qs(*limit.error));
}

std::string TfrmCompiler::DetectCompilerPath(TTargetLanguage language) const { return detect_(language); }

// Shared by the four browse buttons. A cancelled chooser returns no value, and the field then
// keeps its text.
void TfrmCompiler::browse(QLineEdit* field)
{
    if (const auto chosen = ui_.openFileName(this, od_))
        field->setText(*chosen);
}

void TfrmCompiler::VBBrowseClick() { browse(txtVB); }
void TfrmCompiler::CSBrowseClick() { browse(txtCS); }
void TfrmCompiler::JavaBrowseClick() { browse(txtJava); }
void TfrmCompiler::CppBrowseClick() { browse(txtCpp); }

// Puts the detection result into each field unconditionally, so a path typed by hand is replaced
// too, even by an empty result.
void TfrmCompiler::btnAutoDetectClick()
{
    txtCS->setText(qs(DetectCompilerPath(TTargetLanguage::CSharp)));
    txtVB->setText(qs(DetectCompilerPath(TTargetLanguage::VBNet)));
    txtJava->setText(qs(DetectCompilerPath(TTargetLanguage::Java)));
    txtCpp->setText(qs(DetectCompilerPath(TTargetLanguage::Cpp)));
}

void TfrmCompiler::btnOKClick()
{
    // A failed write shows its message and returns before accept(), so the dialog stays open with
    // the entries intact for another try.
    if (const auto error = writeCompilerPaths(*store_, paths())) {
        ui_.error(this, qs(*error));
        return;
    }
    accept();
}

} // namespace zentaric::ui
