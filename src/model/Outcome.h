#pragma once

// What a command tells the person: a failure, a refusal or a notice, as one box shows it. Every
// result that can fail or report carries these, so the window and the CLI show them alike.

#include "model/Texts.h"

#include <string>

namespace zentaric {

enum class TOutcomeKind {
    Notice,      // a box without an icon
    Information, // the information icon and one OK button; with details, a text to read beside it
    Error,       // the application's general error box
};

struct TOutcome {
    TOutcomeKind kind = TOutcomeKind::Information;
    std::string caption;
    std::string text;
    std::string details; // a longer text to read beside the message, such as a compiler's output

    static TOutcome notice(std::string text, std::string caption = kMessageCaption)
    {
        return {TOutcomeKind::Notice, std::move(caption), std::move(text), {}};
    }
    static TOutcome information(std::string text, std::string caption = kMessageCaption, std::string details = {})
    {
        return {TOutcomeKind::Information, std::move(caption), std::move(text), std::move(details)};
    }
    static TOutcome error(std::string text, std::string details = {})
    {
        return {TOutcomeKind::Error, kErrorCaption, std::move(text), std::move(details)};
    }

    bool isError() const { return kind == TOutcomeKind::Error; }
    bool operator==(const TOutcome&) const = default;
};

} // namespace zentaric
