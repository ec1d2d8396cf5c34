/*
 * Loads German texts for Qt's own dialogs, hands out mnemonic letters and makes Enter in a field
 * press a button. The mnemonics take two passes: first the letters already in use are collected,
 * each with the page it is visible on, then the buttons without one get the first letter that is
 * free among the pages shown together with theirs. The Enter handling is an event filter that
 * belongs to the field.
 */
#include "ui/DesktopConventions.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <vector>

namespace zentaric::ui {
namespace {

// The mnemonic letter of a caption, lower case, or a null QChar.
QChar mnemonicOf(const QString& caption)
{
    // Stops one short of the end, so a trailing ampersand has no letter to give. In "Save &&
    // E&xit" the doubled ampersand is stepped over and x is returned.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        ++i; // "&&" is a literal ampersand
    }
    return {};
}

// A control is visible together with every control of its own page, of the pages around it and of
// the pages inside it; pages are those of tab and stacked widgets.
QWidget* pageOf(QWidget* w, QWidget* window)
{
    // A tab widget keeps its pages in a stacked widget of its own, so this one test finds both
    // kinds. The innermost page wins; a control on no page belongs to the window.
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QStackedWidget*>(p->parentWidget()))
            return p;
    return window;
}

// Two tabs of the same widget are not related and may share a letter. The window is an ancestor of
// each page, so a letter taken there is blocked everywhere.
bool related(QWidget* a, QWidget* b) { return a == b || a->isAncestorOf(b) || b->isAncestorOf(a); }

struct Taken {
    QWidget* page;
    QChar letter;
};

// The field is the parent and deletes the filter with itself; the QPointer turns null if the
// button goes first.
class EnterAdds final : public QObject {
public:
    EnterAdds(QLineEdit* field, QAbstractButton* add) : QObject(field), add_(add) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Key_Enter is the one on the number pad. Returning true ends the key press here; with
            // the button disabled or gone, the key goes its usual way.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && add_ && add_->isEnabled()) {
                add_->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> add_;
};

} // namespace

bool installGermanQtTexts(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    // The locale is fixed, so the system's language plays no part. QTranslator falls back from
    // qt_de_DE to the shorter qt_de.
    if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void assignMnemonics(QWidget* window)
{
    std::vector<Taken> taken;
    std::vector<QAbstractButton*> open;
    if (auto* main = qobject_cast<QMainWindow*>(window))
        for (const QAction* menu : main->menuBar()->actions())
            if (const QChar letter = mnemonicOf(menu->text()); !letter.isNull())
                taken.push_back({window, letter});
    // A label's mnemonic works only through its buddy, so labels without one take no letter.
    // findChildren also reaches into child dialogs, which the window() test leaves out.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->window() == window && label->buddy())
            if (const QChar letter = mnemonicOf(label->text()); !letter.isNull())
                taken.push_back({pageOf(label, window), letter});
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Tool buttons show only their icon; the tab bars' scroll buttons have no caption.
        if (button->window() != window || qobject_cast<QToolButton*>(button) || button->text().isEmpty())
            continue;
        if (const QChar letter = mnemonicOf(button->text()); !letter.isNull())
            taken.push_back({pageOf(button, window), letter});
        else
            open.push_back(button);
    }
    for (QAbstractButton* button : open) {
        QWidget* page = pageOf(button, window);
        const QString caption = button->text();
        // With c taken, "Copy" becomes "C&opy". A caption whose letters and digits are all taken
        // stays without a mnemonic.
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar letter = caption[i].toLower();
            if (!letter.isLetterOrNumber())
                continue;
            const bool used = std::any_of(taken.begin(), taken.end(), [&](const Taken& t) {
                return t.letter == letter && related(t.page, page);
            });
            if (used)
                continue;
            button->setText(caption.left(i) + QLatin1Char('&') + caption.mid(i));
            // Recorded at once, so that the next button in the loop finds the letter taken.
            taken.push_back({page, letter});
            break;
        }
    }
}

void addOnEnter(QLineEdit* field, QAbstractButton* add) { field->installEventFilter(new EnterAdds(field, add)); }

} // namespace zentaric::ui
