#pragma once

// What a command tells the person: a failure, a refusal or a notice, as one box shows it. Every
// result that can fail or report carries these, so the window and the CLI show them alike.

#include "model/Texts.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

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

// What an operation that can fail gives back: its value, or the failure that kept it from one.
// TResult<void> is "done" or a failure. Testing it says whether it succeeded, so `if (!result)`
// reads as "if it failed".
template <class T>
class [[nodiscard]] TResult {
    static_assert(!std::is_same_v<T, TOutcome>, "a failure cannot be the value");

public:
    TResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    TResult(TOutcome failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const TOutcome& failure() const { return std::get<1>(state_); }
    bool operator==(const TResult&) const = default;

private:
    std::variant<T, TOutcome> state_;
};

template <>
class [[nodiscard]] TResult<void> {
public:
    TResult() = default; // done
    TResult(TOutcome failure) : failure_(std::move(failure)) {}

    bool ok() const { return !failure_; }
    explicit operator bool() const { return ok(); }
    const TOutcome& failure() const { return *failure_; }
    bool operator==(const TResult&) const = default;

private:
    std::optional<TOutcome> failure_;
};

} // namespace zentaric
