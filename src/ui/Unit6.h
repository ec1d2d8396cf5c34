#pragma once

// The enumeration dialog: holds the class's enumeration and its own code pane.

#include "model/ClassModel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace zentaric::ui {

class CodePane;
class TReportList;

class TfrmEnum : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEnum(QWidget* parent = nullptr);

    TEnumModel enumModel() const;
    void setEnumModel(const TEnumModel& model);
    CodePane* txtCode() const { return txtCode_; }

private:
    QLineEdit* txtEnumName;
    QComboBox* cboAccessLV;
    QCheckBox* chkFlags;
    TReportList* lvEnums;
    QLineEdit* txtMemName;
    QLineEdit* txtMemWert;
    QPushButton* btnAdd;
    QPushButton* btnGenerate;
    QPushButton* btnGen2;
    QPushButton* Button1;
    QPushButton* Button3;
    CodePane* txtCode_;
};

} // namespace zentaric::ui
