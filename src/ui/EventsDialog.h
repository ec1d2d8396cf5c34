#pragma once

// The events dialog: its list is the class's only store of events. Additions and deletions take
// effect at once; "OK" and "Abbrechen" only close it.

#include "model/ClassModel.h"

#include <QDialog>

#include <vector>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace zentaric::ui {

class IDesignerLink;
class TReportList;

class TEventsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TEventsDialog(IDesignerLink& designer, QWidget* parent = nullptr);

    std::vector<TEventEntry> events() const;
    void setEvents(const std::vector<TEventEntry>& events);
    // "Neue Klasse": no events, empty name and parameter fields; the access level stays.
    void clearForNewClass();

    // Handlers.
    void Button1Click();
    void Eintraglschen1Click();
    void Alleslschen1Click();

private:
    IDesignerLink& designer_;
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
