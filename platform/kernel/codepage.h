// Windows-1252 inside the platform, UTF-8 at the host's boundaries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kernel {

std::string Utf8FromAnsi(std::string_view ansi);
// Empty when the text is not valid UTF-8 or holds a character Windows-1252 lacks.
std::optional<std::string> AnsiFromUtf8(std::string_view utf8);
// Like AnsiFromUtf8, but a character that cannot be had becomes '?'.
std::string AnsiFromUtf8Lossy(std::string_view utf8);

}  // namespace kernel
