#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentaric {

// Writes the bytes to a temporary file beside the target, syncs it and renames it over the target,
// so a failed write (full disk, no access, a folder gone) never leaves a half-written file or
// destroys the one already there, and a crash leaves one of the two whole. An existing file keeps
// its permissions; a link keeps pointing to the replaced file. Returns the system's reason when
// the write fails.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace zentaric
