#pragma once

// Answers in the person's place from queues and records everything the window asked or said.
// An unscripted question is recorded as kind "unscripted" so that a test comparing the messages
// shows it.

#include "ui/UserInteraction.h"

#include <QList>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace zentaric::ui {

struct TShownMessage {
    QString kind; // information, notice, error, input, report
    QString title;
    QString text;
    QString details = {}; // what a report shows besides its text
    bool operator==(const TShownMessage&) const = default;
};

inline char* toString(const TShownMessage& m)
{
    QString shown = QStringLiteral("%1 [%2] %3").arg(m.kind, m.title, m.text);
    if (!m.details.isEmpty())
        shown += QStringLiteral(" {") + m.details + QLatin1Char('}');
    return qstrdup(shown.toUtf8().constData());
}

class ScriptedInteraction final : public IUserInteraction {
public:
    QList<TShownMessage> messages;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<int> choiceAnswers; // the index of the answer each question gets
    std::deque<TUnsavedChoice> unsavedAnswers; // recorded as kind "unsaved"
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    struct PrintAnswer {
        bool confirm;
        QString outputFileName; // the printer chosen in the dialog
    };
    std::deque<PrintAnswer> printAnswers;
    QStringList printersOffered; // the output file each print dialog opened on
    std::vector<TFileDialogOptions> fileDialogs;
    QList<QUrl> openedUrls;
    std::function<void()> whileAsking; // runs while an input box is open
    std::deque<bool> questionAnswers;
    std::deque<bool> updateAnswers;
    std::vector<TClassFileUpdate> updatesShown; // what each diff view showed

    void information(QWidget*, const QString& title, const QString& text) override
    {
        messages.append({QStringLiteral("information"), title, text});
    }
    void notice(QWidget*, const QString& title, const QString& text) override
    {
        messages.append({QStringLiteral("notice"), title, text});
    }
    void error(QWidget*, const QString& text) override { messages.append({QStringLiteral("error"), QString(), text}); }
    void report(QWidget*, const QString& title, const QString& text, const QString& details) override
    {
        messages.append({QStringLiteral("report"), title, text, details});
    }

    // A question is recorded as "question" with its answers after its text: "text|answer|answer".
    int choose(QWidget*, const QString& title, const QString& text, const QStringList& answers) override
    {
        messages.append({QStringLiteral("question"), title, text + QLatin1Char('|') + answers.join(QLatin1Char('|'))});
        if (choiceAnswers.empty()) {
            messages.append({QStringLiteral("unscripted"), QStringLiteral("question"), QString()});
            return -1;
        }
        const int answer = choiceAnswers.front();
        choiceAnswers.pop_front();
        return answer;
    }
    std::optional<QString> inputText(QWidget*, const QString& caption, const QString& prompt,
                                     const QString& defaultText) override
    {
        messages.append({QStringLiteral("input"), caption, prompt + QLatin1Char('|') + defaultText});
        if (whileAsking)
            whileAsking();
        return next(inputAnswers, QStringLiteral("input"));
    }
    TUnsavedChoice askUnsavedChanges(QWidget*, const QString& text) override
    {
        messages.append({QStringLiteral("unsaved"), QString(), text});
        if (unsavedAnswers.empty()) {
            messages.append({QStringLiteral("unscripted"), QStringLiteral("unsaved"), QString()});
            return TUnsavedChoice::Cancel;
        }
        const TUnsavedChoice answer = unsavedAnswers.front();
        unsavedAnswers.pop_front();
        return answer;
    }
    std::optional<QString> openFileName(QWidget*, const TFileDialogOptions& options) override
    {
        fileDialogs.push_back(options);
        return next(openAnswers, QStringLiteral("open"));
    }
    std::optional<QString> saveFileName(QWidget*, const TFileDialogOptions& options) override
    {
        fileDialogs.push_back(options);
        return next(saveAnswers, QStringLiteral("save"));
    }
    bool question(QWidget*, const QString& title, const QString& text, const QString& yes,
                  const QString& no) override
    {
        messages.append({QStringLiteral("question"), title, text + QLatin1Char('|') + yes + QLatin1Char('|') + no});
        return nextAnswer(questionAnswers);
    }
    bool confirmUpdate(QWidget*, const TClassFileUpdate& update) override
    {
        updatesShown.push_back(update);
        return nextAnswer(updateAnswers);
    }
    bool printDialog(QWidget*, QPrinter& printer) override
    {
        printersOffered.append(printer.outputFileName());
        if (printAnswers.empty()) {
            messages.append({QStringLiteral("unscripted"), QStringLiteral("print"), QString()});
            return false;
        }
        const PrintAnswer answer = printAnswers.front();
        printAnswers.pop_front();
        if (answer.confirm) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(answer.outputFileName);
        }
        return answer.confirm;
    }

    void openUrl(const QUrl& url) override { openedUrls.append(url); }

private:
    // An unscripted choice counts as the second button.
    bool nextAnswer(std::deque<bool>& queue)
    {
        if (queue.empty()) {
            messages.append({QStringLiteral("unscripted"), QStringLiteral("choice"), QString()});
            return false;
        }
        const bool answer = queue.front();
        queue.pop_front();
        return answer;
    }
    std::optional<QString> next(std::deque<std::optional<QString>>& queue, const QString& what)
    {
        if (queue.empty()) {
            messages.append({QStringLiteral("unscripted"), what, QString()});
            return std::nullopt;
        }
        // Taken apart: GCC warns falsely about copying an optional QString out of the queue.
        const bool answered = queue.front().has_value();
        const QString text = queue.front().value_or(QString());
        queue.pop_front();
        if (!answered)
            return std::nullopt;
        return text;
    }
};

} // namespace zentaric::ui
