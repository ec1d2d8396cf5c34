/*
 * Shows one path field per compiler setting and moves the paths between those fields and a
 * settings store. The constructor builds rows_ from the language table, and the rest works through
 * rows_: setPaths() and readSettings() fill the fields, paths() reads them, keepFields() writes
 * them to the store. Browsing and detecting change only field texts until keepFields() runs, from
 * OK or from keepDetected(). A row can serve several languages; its first one stands for all of
 * them when a path, a rank or a setting name is needed.
 */
#include "ui/CompilerDialog.h"

#include "compilers/CompilerDetection.h"
#include "languages/ByLanguage.h"
#include "languages/Languages.h"
#include "model/Texts.h"
#include "ui/QtSettingsStore.h"
#include "ui/QtText.h"
#include "ui/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <algorithm>

namespace zentaric::ui {
namespace {

// The object names of a language's field and browse button.
struct TFieldNames {
    QString field;
    QString browse;
};

TFieldNames fieldNames(TTargetLanguage language)
{
    switch (language) {
    case TTargetLanguage::VBNet: return {QStringLiteral("txtVB"), QStringLiteral("VBBrowse")};
    case TTargetLanguage::CSharp: return {QStringLiteral("txtCS"), QStringLiteral("CSBrowse")};
    case TTargetLanguage::Java: return {QStringLiteral("txtJava"), QStringLiteral("JavaBrowse")};
    case TTargetLanguage::Cpp: return {QStringLiteral("txtCpp"), QStringLiteral("CppBrowse")};
    case TTargetLanguage::Delphi7: return {QStringLiteral("txtDelphi"), QStringLiteral("DelphiBrowse")};
    default: break;
    }
    // The other languages are named by their enum value, so value 9 gives txtCompiler9 and
    // CompilerBrowse9; reordering the enum renames these controls.
    const QString index = QString::number(static_cast<int>(language));
    return {QStringLiteral("txtCompiler") + index, QStringLiteral("CompilerBrowse") + index};
}

} // namespace

TCompilerDialog::TCompilerDialog(IUserInteraction& interaction, QWidget* parent, std::unique_ptr<ISettingsStore> store)
    : QDialog(parent), ui_(interaction), store_(store ? std::move(store) : std::make_unique<QtSettingsStore>())
{
    setObjectName(QStringLiteral("frmCompiler"));
    setWindowTitle(qs(kUiCompiler));
    setModal(true);

    // The default detection, which setDetection() can replace; both the detect button and
    // DetectCompilerPath() go through it.
    detect_ = [](TTargetLanguage language) {
        return zentaric::DetectCompilerPath(language, currentDetectionSystem());
    };
    od_.title = qs(kUiCompilerAuswaehlen);
#ifdef Q_OS_WIN
    od_.filter = qs(kUiProgramsFilterWindows);
#else
    // Programs carry no extension here.
    od_.filter = qs(kUiProgramsFilter);
#endif

    auto* grid = new QGridLayout(this);
    for (const TLanguage& language : languages()) {
        if (!language.compiler)
            continue;
        const TCompilerFacts& c = *language.compiler;
        // Languages that keep one setting (the three Delphi variants) share its field.
        const auto shared = std::find_if(rows_.begin(), rows_.end(), [&c](const TCompilerRow& row) {
            // front() is valid because a row is created with its first language and languages are
            // only ever added to it.
            return languageRow(row.languages.front())->compiler->settingName == c.settingName;
        });
        if (shared != rows_.end()) {
            shared->languages.push_back(language.language);
            continue;
        }
        const QString label = qs(std::string(c.label));
        const TFieldNames names = fieldNames(language.language);
        auto* edit = makeEdit(names.field, this);
        edit->setMinimumWidth(360);
        auto* browse = makeButton(names.browse, qs(kUiDurchsuchen), this);
        // The browse buttons share one caption, so the accessible name adds the label to tell them
        // apart.
        browse->setAccessibleName(qs(kUiBrowseFor) + label);
        // Taken before the row is added, so that the grid row equals the index in rows_; the
        // button line then follows at rows_.size().
        const int at = static_cast<int>(rows_.size());
        grid->addWidget(makeLabel(label, edit, this), at, 0);
        grid->addWidget(edit, at, 1);
        grid->addWidget(browse, at, 2);
        rows_.push_back({{language.language}, edit, browse});
        connect(browse, &QPushButton::clicked, this, [this, l = language.language] { browseClick(l); });
    }
    const int buttonRow = static_cast<int>(rows_.size());

    btnAutoDetect = makeButton(QStringLiteral("btnAutoDetect"), qs(kUiAutomatischErmitteln), this);
    btnOK = makeButton(QStringLiteral("btnOK"), qs(kUiOK), this);
    btnOK->setDefault(true);
    btnAbbrechen = makeButton(QStringLiteral("btnAbbrechen"), qs(kUiAbbrechen), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAutoDetect);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAbbrechen);
    grid->addLayout(buttons, buttonRow, 0, 1, 3);
    grid->setRowStretch(buttonRow + 1, 1);

    connect(btnAutoDetect, &QPushButton::clicked, this, &TCompilerDialog::btnAutoDetectClick);
    connect(btnOK, &QPushButton::clicked, this, &TCompilerDialog::btnOKClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

TCompilerDialog::~TCompilerDialog() = default;

// Languages that share a setting get the same field back, and one without a row gets null, which
// callers have to expect.
QLineEdit* TCompilerDialog::field(TTargetLanguage language) const
{
    for (const TCompilerRow& row : rows_) {
        if (std::find(row.languages.begin(), row.languages.end(), language) != row.languages.end())
            return row.field;
    }
    return nullptr;
}

QString TCompilerDialog::path(TTargetLanguage language) const
{
    const QLineEdit* edit = field(language);
    return edit ? edit->text() : QString();
}

// A shared field shows the path of its first language. As paths() writes that one text back to all
// languages of the row, they hold the same path after a round trip.
void TCompilerDialog::setPaths(const TCompilerPaths& paths)
{
    for (const TCompilerRow& row : rows_)
        row.field->setText(qs(compilerPathFor(paths, row.languages.front())));
}

TCompilerPaths TCompilerDialog::paths() const
{
    TCompilerPaths out;
    for (const TCompilerRow& row : rows_)
        for (const TTargetLanguage language : row.languages)
            *compilerPathField(out, language) = ss(row.field->text());
    return out;
}

void TCompilerDialog::readSettings()
{
    const TReadPathsResult read = readCompilerPaths(*store_);
    setPaths(read.paths);
    // The parent owns the message, since the settings are read while this dialog itself need not
    // be open.
    if (read.error)
        ui_.error(parentWidget(), qs(*read.error));
    const TTimeLimitResult limit = readTimeLimit(*store_);
    timeLimitSeconds_ = limit.seconds;
    if (limit.error && limit.error != read.error) // an unreadable store is told once
        ui_.error(parentWidget(), qs(*limit.error));
}

std::string TCompilerDialog::DetectCompilerPath(TTargetLanguage language) const { return detect_(language); }

// A cancelled file dialog leaves the field as it was. The language must have a row here, which
// holds for the buttons, each bound to its row's first language.
void TCompilerDialog::browseClick(TTargetLanguage language)
{
    if (const auto chosen = ui_.openFileName(this, od_))
        field(language)->setText(*chosen);
}

void TCompilerDialog::btnAutoDetectClick()
{
    // Pointers are sorted instead of the rows, since the order of rows_ is also the order in the
    // grid. Equal ranks keep table order, and each result replaces what the field held.
    std::vector<const TCompilerRow*> order;
    for (const TCompilerRow& row : rows_)
        order.push_back(&row);
    const auto rank = [](const TCompilerRow* row) {
        return languageRow(row->languages.front())->compiler->autoDetectRank;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&rank](const TCompilerRow* a, const TCompilerRow* b) { return rank(a) < rank(b); });
    for (const TCompilerRow* row : order)
        row->field->setText(qs(DetectCompilerPath(row->languages.front())));
}

// Stores all fields, not just one, and reports a failure to the given owner. Callers use the
// result to decide whether they may go on.
bool TCompilerDialog::keepFields(QWidget* owner)
{
    if (const TResult<void> written = writeCompilerPaths(*store_, paths()); !written) {
        ui_.error(owner, qs(written.failure().text));
        return false;
    }
    return true;
}

void TCompilerDialog::keepDetected(TTargetLanguage language, const QString& path)
{
    // A language without a compiler has no field, and then nothing is stored either. If the store
    // refuses, the detected path still stays in the field for this run.
    if (QLineEdit* edit = field(language)) {
        edit->setText(path);
        keepFields(parentWidget());
    }
}

void TCompilerDialog::btnOKClick()
{
    // A failed write keeps the dialog open, with the typed paths still there to try again.
    if (keepFields(this))
        accept();
}

} // namespace zentaric::ui
