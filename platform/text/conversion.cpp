#include "text/conversion.h"

#include "text/utf8.h"
#include "text/windows_1252.h"

namespace text {
namespace {

std::optional<char> AnsiAt(std::string_view utf8, std::size_t& pos) {
  const auto code = DecodeUtf8(utf8, pos);
  return code ? AnsiOfUnicode(*code) : std::nullopt;
}

}  // namespace

std::string Utf8FromAnsi(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (const char c : ansi) AppendUtf8(out, UnicodeOfAnsi(c));
  return out;
}

std::optional<std::string> AnsiFromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto ansi = AnsiAt(utf8, pos);
    if (!ansi) return std::nullopt;
    out += *ansi;
  }
  return out;
}

std::string AnsiFromUtf8Lossy(std::string_view utf8, std::string_view replacement) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (const auto ansi = AnsiAt(utf8, pos)) {
      out += *ansi;
    } else {
      out += replacement;
    }
  }
  return out;
}

}  // namespace text
