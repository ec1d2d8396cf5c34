#pragma once

#include "model/Texts.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace zentaric {

// Fills the "%s" placeholders of a message in order; surplus placeholders stay as they are.
std::string formatMessage(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace zentaric
