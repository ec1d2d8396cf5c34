#pragma once

// The events dialog: its list shows the session's events. Additions and deletions take effect at
// once; "OK" and "Abbrechen" only close it.

#include "designer/DesignerSession.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace zentaric::ui {

class TDesignListModel;
class TReportList;

class TEventsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TEventsDialog(TDesignerSession& session, QWidget* parent = nullptr);

    // The rows the live preview marks.
    TDesignListModel* eventModel() const;
    // "Neue Klasse" (the session empties the list): empty name and parameter fields; the access level stays.
    void clearForNewClass();

    // Handlers.
    void Button1Click();
    void Eintraglschen1Click();
    void Alleslschen1Click();

private:
    TDesignerSession& session_;
    QLineEdit* Ereignis;
    QComboBox* Sichtbarkeit;
    QLineEdit* Parameter;
    QPushButton* Button1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    TReportList* Ereignisse;
    QAction* Eintraglschen1;
    QAction* Alleslschen1;
};

} // namespace zentaric::ui
