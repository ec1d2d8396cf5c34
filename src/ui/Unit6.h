#pragma once

// The enumeration dialog: holds the class's enumeration and generates its declaration into a code
// pane of its own; "Übernehmen" hands that code to the designer.

#include "model/ClassModel.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace zentaric::ui {

class CodePane;
class IDesignerLink;
class IUserInteraction;
class TReportList;

class TfrmEnum : public QDialog {
    Q_OBJECT
public:
    TfrmEnum(IUserInteraction& interaction, IDesignerLink& designer, QWidget* parent = nullptr);

    TEnumModel enumModel() const;
    void setEnumModel(const TEnumModel& model);
    CodePane* txtCode() const { return txtCode_; }

    // Handlers.
    void FormShow();
    void btnAddClick();
    void Eintraglschen1Click();
    void KompletteListelschen1Click();
    void btnGenerateClick();
    void btnGen2Click();
    void Button1Click();
    void Button3Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    IUserInteraction& ui_;
    IDesignerLink& designer_;

    QLineEdit* txtEnumName;
    QComboBox* cboAccessLV;
    QCheckBox* chkFlags;
    TReportList* lvEnums;
    QAction* Eintraglschen1;
    QAction* KompletteListelschen1;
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
