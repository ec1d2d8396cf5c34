#pragma once

// Answers in the person's place from queues and records everything the window asked or said.
// An unscripted question is recorded as kind "unscripted" so that a test comparing the messages
// shows it.

#include "ui/UserInteraction.h"

#include <QList>
#include <QPrinter>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace zentaric::ui {

struct TShownMessage {
    QString kind; // information, notice, error, input
    QString title;
    QString text;
    bool operator==(const TShownMessage&) const = default;
};

inline char* toString(const TShownMessage& m)
{
    return qstrdup(QStringLiteral("%1 [%2] %3").arg(m.kind, m.title, m.text).toUtf8().constData());
}

class ScriptedInteraction final : public IUserInteraction {
public:
    QList<TShownMessage> messages;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    struct PrintAnswer {
        bool confirm;
        QString outputFileName; // the printer chosen in the dialog
    };
    std::deque<PrintAnswer> printAnswers;
    std::vector<TFileDialogOptions> fileDialogs;
    std::function<void()> whileAsking; // runs while an input box is open

    void information(QWidget*, const QString& title, const QString& text) override
    {
        messages.append({QStringLiteral("information"), title, text});
    }
    void notice(QWidget*, const QString& title, const QString& text) override
    {
        messages.append({QStringLiteral("notice"), title, text});
    }
    void error(QWidget*, const QString& text) override { messages.append({QStringLiteral("error"), QString(), text}); }

    std::optional<QString> inputText(QWidget*, const QString& caption, const QString& prompt,
                                     const QString& defaultText) override
    {
        messages.append({QStringLiteral("input"), caption, prompt + QLatin1Char('|') + defaultText});
        if (whileAsking)
            whileAsking();
        return next(inputAnswers, QStringLiteral("input"));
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
    bool printDialog(QWidget*, QPrinter& printer) override
    {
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

private:
    std::optional<QString> next(std::deque<std::optional<QString>>& queue, const QString& what)
    {
        if (queue.empty()) {
            messages.append({QStringLiteral("unscripted"), what, QString()});
            return std::nullopt;
        }
        std::optional<QString> answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

} // namespace zentaric::ui
