#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zentaric {

// Caption of the general error box, in which errors raised while a command runs are shown.
inline constexpr const char* kErrorCaption = "Zentaric";

// Fills the "%s" placeholders of a message in order; surplus placeholders stay as they are.
std::string formatMessage(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace zentaric
