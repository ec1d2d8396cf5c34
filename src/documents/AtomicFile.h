#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentaric {

// Writes the bytes to a temporary file beside the target and renames it over the target, so a
// failed write never leaves a half-written file or destroys the one already there.
// Returns the system's reason when the write fails.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace zentaric
