#pragma once

// The enumeration dialog: edits the class's enumeration and generates its declaration into a code
// pane of its own; "Übernehmen" hands that code to the designer.

#include "ui/CodeBlockDialog.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace zentaric::ui {

class TReportList;

class TEnumerationDialog : public TCodeBlockDialog {
    Q_OBJECT
public:
    TEnumerationDialog(TDesignerSession& session, QWidget* parent = nullptr);

    // Handlers.
    void FormShow() override;
    void btnAddClick();
    void Eintraglschen1Click();
    void KompletteListelschen1Click();
    void btnGenerateClick();
    void btnGen2Click();
    void Button1Click();
    void Button3Click();

private:
    void handOver() override;
    bool showsField(TDesignField field) const override;
    void showFields() override;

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
};

} // namespace zentaric::ui
