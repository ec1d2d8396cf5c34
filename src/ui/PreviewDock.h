#pragma once

// The live preview: a dock beside the designer that shows what Generate would write into the class
// code pane for the design as it is now, and below it the findings of the name checks. It follows
// every change of the design shortly after it happens, asks nothing, and leaves the designer's own
// panes and page alone.

#include "generators/Generation.h"
#include "model/ClassModel.h"
#include "model/NameChecks.h"

#include <QDockWidget>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLineEdit;
class QListWidget;
class QMainWindow;

namespace zentaric {
class ISettingsStore;
}

namespace zentaric::ui {

class CodePane;
class TReportList;

class TPreviewDock : public QDockWidget {
    Q_OBJECT
public:
    // The controls that hold the design and show its findings.
    struct TDesignControls {
        QList<QObject*> watched; // any change of these changes the design
        QLineEdit* className = nullptr;
        TReportList* properties = nullptr;
        TReportList* methods = nullptr;
        TReportList* events = nullptr;
    };

    // Docks on the right of the window, shown or hidden as the person left it last time.
    TPreviewDock(QMainWindow& window, std::function<const TClassModel&()> design, std::unique_ptr<ISettingsStore> store);
    ~TPreviewDock() override;

    // Starts following the design; the controls may belong to the window's dialogs.
    void watch(const TDesignControls& controls);

    CodePane* pane() const { return pane_; }
    QListWidget* findings() const { return findings_; }
    // "&Vorschau" in the menu "&Ansicht".
    QAction* toggleAction() const { return toggleViewAction(); }

    // Updates at once instead of when the pending update is due.
    void updateNow();
    bool updatePending() const { return timer_.isActive(); }

    // How soon an update follows a change: changes within this time are shown together.
    static constexpr int kDelayMs = 30;

signals:
    // The pane and the findings show the design as it is.
    void updated();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void designChanged();
    void showLines(Lines lines, const TPaneStyle& style);
    void showFindings(const std::vector<TNameFinding>& found);
    void clearMarks();
    void saveWidth();

    std::function<const TClassModel&()> design_;
    std::unique_ptr<ISettingsStore> store_;
    CodePane* pane_;
    QListWidget* findings_;
    QTimer timer_;
    QTimer saveTimer_;
    std::optional<int> restoreWidth_;

    TDesignControls controls_;
    QAction* classNameMark_ = nullptr;
    QList<QPersistentModelIndex> marked_;
    std::optional<Lines> shown_; // what the pane shows; none before the first update
    std::optional<TPaneStyle> shownStyle_;
    std::vector<TNameFinding> shownFindings_;
};

} // namespace zentaric::ui
