#pragma once

// A started designer with all its dialogs, as the dialog tests drive it: the dialogs read the
// designer's language and comment form and hand their code back to it.

#include "ScriptedInteraction.h"
#include "WindowTestSupport.h"

#include "documents/ClassDocument.h"
#include "ui/DesignerWindow.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWidgetList>

#include <algorithm>
#include <memory>

namespace zentaric::ui {

class TDesignerFixture {
public:
    ScriptedInteraction interaction;

    TDesignerFixture()
    {
        windows_ = std::make_unique<TApplicationWindows>(createWindows(interaction, {}));
        form = windows_->designer.get();
        form->show(); // the first show applies the C# profile
    }

    TDesignerWindow* form = nullptr;
    const TDesignerDialogs& dialogs() const { return windows_->dialogs; }

    template <class T>
    T* designer(const char* name) const
    {
        return control<T>(form, QString::fromLatin1(name));
    }

    void pick(TTargetLanguage language)
    {
        auto* sprache = designer<QComboBox>("Sprache");
        const int index = static_cast<int>(language);
        sprache->setCurrentIndex(index);
        emit sprache->activated(index);
    }

    // The designer's comment form box.
    void comments(TCommentStyle style) { designer<QComboBox>("cboKommentare")->setCurrentIndex(static_cast<int>(style)); }

    // Saves the model as a class document and opens it through the designer's open command.
    void openDocument(const TClassModel& model)
    {
        const QString path = folder_.filePath(QStringLiteral("Klasse.ztc"));
        if (const auto saved = zentaric::SaveClassDocument(model, ss(path)); !saved)
            qFatal("cannot save %s: %s", qPrintable(path), saved.failure().text.c_str());
        interaction.openAnswers.push_back(path);
        designer<QToolButton>("ToolButton4")->click();
    }

private:
    std::unique_ptr<TApplicationWindows> windows_;
    QTemporaryDir folder_;
};

// Runs a command that shows a modal dialog and, while it is open, `inside` with that dialog. A
// dialog that `inside` left open is closed afterwards. Returns the dialog shown, or nullptr.
template <class Command, class Inside>
QWidget* whileModal(QObject* context, Command command, Inside inside)
{
    QWidget* shown = nullptr;
    QTimer::singleShot(0, context, [&] {
        shown = QApplication::activeModalWidget();
        if (!shown)
            return;
        inside(shown);
        if (shown->isVisible())
            shown->close();
    });
    command();
    return shown;
}

// The controls that Tab visits from `first` on, in order, chosen as QWidget::focusNextPrevChild
// chooses them.
inline QWidgetList tabChain(QWidget* first, int count)
{
    QWidgetList chain{first};
    QWidget* window = first->window();
    QWidget* w = first;
    while (chain.size() < count) {
        w = w->nextInFocusChain();
        if (w == first) {
            chain << w; // round again
            break;
        }
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisibleTo(window) &&
            w->isEnabled() && window->isAncestorOf(w))
            chain << w;
    }
    return chain;
}

// Whether `block` stands in `lines` as consecutive lines.
inline bool containsBlock(const Lines& lines, const Lines& block)
{
    return std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end();
}

} // namespace zentaric::ui
