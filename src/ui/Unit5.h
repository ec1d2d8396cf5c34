#pragma once

// The structure dialog: holds the class's structure and its own code pane.

#include "model/ClassModel.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zentaric::ui {

class CodePane;
class TReportList;

class TfrmStruct : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStruct(QWidget* parent = nullptr);

    TStructModel structModel() const;
    void setStructModel(const TStructModel& model);
    CodePane* txtCode() const { return txtCode_; }

private:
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
