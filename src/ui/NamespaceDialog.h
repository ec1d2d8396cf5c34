#pragma once

// The namespace dialog: the session's namespace name and imported namespaces. Its caption and
// three of its labels follow the language profile.

#include "designer/DesignerSession.h"
#include "model/LanguageProfile.h"

#include <QDialog>

class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zentaric::ui {

class TReportList;

class TNamespaceDialog : public QDialog, private IDesignListener {
    Q_OBJECT
public:
    explicit TNamespaceDialog(TDesignerSession& session, QWidget* parent = nullptr);

    // Caption, namespace group shown or hidden, import group and column captions.
    void applyLabels(const TNamespaceLabels& labels);

    // Handlers.
    void btnusingClick();
    void Eintraglschen1Click();
    void Alleslschen1Click();

private:
    void designChanged(const TDesignChange& change) override;

    TDesignerSession& session_;
    TDesignSubscription subscription_;
    bool showing_ = false; // the field is being set from the session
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
