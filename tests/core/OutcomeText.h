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

} // namespace zentaric_test
