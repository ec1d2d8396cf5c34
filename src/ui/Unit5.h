#pragma once

// The structure dialog: holds the class's structure and generates its declaration into a code pane
// of its own; "Übernehmen" hands that code to the designer.

#include "model/ClassModel.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zentaric::ui {

class CodePane;
class IDesignerLink;
class IUserInteraction;
class TReportList;

class TfrmStruct : public QDialog {
    Q_OBJECT
public:
    TfrmStruct(IUserInteraction& interaction, IDesignerLink& designer, QWidget* parent = nullptr);

    TStructModel structModel() const;
    void setStructModel(const TStructModel& model);
    CodePane* txtCode() const { return txtCode_; }

    // Handlers.
    void FormShow();
    void btnAddClick();
    void btnRemoveClick();
    void btnGenClick();
    void btnAbbrechenClick();
    void btnClearClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    IUserInteraction& ui_;
    IDesignerLink& designer_;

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
    CodePane* txtCode_;
};

} // namespace zentaric::ui
