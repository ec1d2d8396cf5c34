#pragma once

// The structure dialog: holds the class's structure and generates its declaration into a code pane
// of its own; "Übernehmen" hands that code to the designer.

#include "model/ClassModel.h"
#include "ui/CodeBlockDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zentaric::ui {

class TReportList;

class TStructureDialog : public TCodeBlockDialog {
    Q_OBJECT
public:
    TStructureDialog(IDesignerLink& designer, QWidget* parent = nullptr);

    TStructModel structModel() const;
    void setStructModel(const TStructModel& model);

    // Handlers.
    void FormShow() override;
    void btnAddClick();
    void btnRemoveClick();
    void btnGenClick();
    void btnAbbrechenClick();
    void btnClearClick();

private:
    void handOver() override;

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
