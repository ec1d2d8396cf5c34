#pragma once

#include "model/Outcome.h"

#include <optional>
#include <string>

namespace zentaric_test {

// The text of the box a result shows, or `none` when it shows none.
inline std::string shownText(const std::optional<zentaric::TOutcome>& outcome, std::string none)
{
    return outcome ? outcome->text : none;
}

// A result's failure, nullopt when it succeeded.
template <class T>
std::optional<zentaric::TOutcome> failureOf(const zentaric::TResult<T>& result)
{
    return result ? std::nullopt : std::optional<zentaric::TOutcome>(result.failure());
}

// The text of a result's failure, or `none` when it succeeded.
template <class T>
std::string failureText(const zentaric::TResult<T>& result, std::string none = "(kein Fehler)")
{
    return result ? none : result.failure().text;
}

} // namespace zentaric_test
