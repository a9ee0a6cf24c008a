// Windows-1252 inside the platform, UTF-8 at the host's boundaries: the conversions between
// them that every layer uses (window titles, typed text, the clipboard, file names, the
// environment, help files).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace text {

std::string Utf8FromAnsi(std::string_view ansi);
// Empty when the text is not valid UTF-8 or holds a character Windows-1252 lacks.
std::optional<std::string> AnsiFromUtf8(std::string_view utf8);
// Like AnsiFromUtf8, but each character that cannot be had, and each malformed sequence,
// becomes `replacement` (which may be empty to leave them out).
std::string AnsiFromUtf8Lossy(std::string_view utf8, std::string_view replacement = "?");

// Text shared with the desktop's other applications (the clipboard, the primary selection):
// Windows-1252 with CR LF line ends inside the platform, UTF-8 with LF line ends on the host's
// side. A character Windows-1252 lacks comes in as `?`.
std::string HostTextFromWindows(std::string_view ansi);
std::string WindowsTextFromHost(std::string_view utf8);

}  // namespace text
