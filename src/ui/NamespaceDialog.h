#pragma once

// The namespace dialog: the namespace name and the imported namespaces. Its caption and three of
// its labels follow the language profile.

#include "model/LanguageProfile.h"

#include <QDialog>
#include <QStringList>

class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zentaric::ui {

class IDesignerLink;
class TReportList;

class TNamespaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit TNamespaceDialog(IDesignerLink& designer, QWidget* parent = nullptr);

    QString namespaceText() const;
    void setNamespaceText(const QString& text);
    QStringList imports() const;
    void setImports(const QStringList& imports);
    // Caption, namespace group shown or hidden, import group and column captions.
    void applyLabels(const TNamespaceLabels& labels);

    // Handlers.
    void btnusingClick();
    void Eintraglschen1Click();
    void Alleslschen1Click();

private:
    IDesignerLink& designer_;
    QGroupBox* GroupBox1;
    QLineEdit* namespace_;
    QGroupBox* GroupBox2;
    QLineEdit* txtusing;
    QPushButton* btnusing;
    TReportList* using_;
    QAction* Eintraglschen1;
    QAction* Alleslschen1;
    QPushButton* Button1;
};

} // namespace zentaric::ui
