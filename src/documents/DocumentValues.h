#pragma once

// How the readers of class documents convert a stored text into a number or a flag.

#include <optional>
#include <string_view>

namespace zentaric {

// A decimal whole number with an optional sign, in the range of the selector's index type.
std::optional<int> toWholeNumber(std::string_view s);
// "True"/"False" in any case, or a decimal number: zero is false, any other number true.
std::optional<bool> toBoolean(std::string_view s);

} // namespace zentaric
