#pragma once

// The structure dialog: edits the class's structure and generates its declaration into a code pane
// of its own; "Übernehmen" hands that code to the designer.

#include "ui/CodeBlockDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zentaric::ui {

class TReportList;

class TStructureDialog : public TCodeBlockDialog {
    Q_OBJECT
public:
    TStructureDialog(TDesignerSession& session, QWidget* parent = nullptr);

    // Handlers.
    void FormShow() override;
    void btnAddClick();
    void btnRemoveClick();
    void btnGenClick();
    void btnAbbrechenClick();
    void btnClearClick();

private:
    void handOver() override;
    bool showsField(TDesignField field) const override;
    void showFields() override;

    QLineEdit* txtName;
    QComboBox* cboAccessLevel;
    TReportList* lvContent;
    QComboBox* cboDataTyp;
    QComboBox* cboDTZugriff;
    QLineEdit* txtdtName;
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    QPushButton* btnGen;
    QPushButton* btnAbbrechen;
    QPushButton* btnClear;
};

} // namespace zentaric::ui
