/*
 * Converts text between Windows-1252 and UTF-8, and for text shared with the host also between CR
 * LF and LF line ends. AnsiFromUtf8 gives up at the first character it cannot convert, while the
 * lossy form puts in a replacement and goes on. The two line-end functions work on the
 * Windows-1252 side, where each character is one byte.
 */
#include "text/conversion.h"

#include "text/utf8.h"
#include "text/windows_1252.h"

namespace text {
namespace {

std::optional<char> AnsiAt(std::string_view utf8, std::size_t& pos) {
  const auto code = DecodeUtf8(utf8, pos);
  return code ? AnsiOfUnicode(*code) : std::nullopt;
}

// ASCII is the same in both encodings, and file names nearly always are ASCII: the conversions
// copy the text up to its first other byte whole, and go character by character from there.
std::size_t AsciiPrefixLength(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && static_cast<unsigned char>(text[length]) < 0x80) ++length;
  return length;
}

}  // namespace

std::string Utf8FromAnsi(std::string_view ansi) {
  const std::size_t ascii = AsciiPrefixLength(ansi);
  std::string out(ansi.substr(0, ascii));
  out.reserve(ansi.size());
  for (const char c : ansi.substr(ascii)) AppendUtf8(out, UnicodeOfAnsi(c));
  return out;
}

std::optional<std::string> AnsiFromUtf8(std::string_view utf8) {
  std::size_t pos = AsciiPrefixLength(utf8);
  std::string out(utf8.substr(0, pos));
  out.reserve(utf8.size());
  while (pos < utf8.size()) {
    const auto ansi = AnsiAt(utf8, pos);
    if (!ansi) return std::nullopt;
    out += *ansi;
  }
  return out;
}

std::string AnsiFromUtf8Lossy(std::string_view utf8, std::string_view replacement) {
  std::string out;
  out.reserve(utf8.size());
  // Has no step of its own: AnsiAt must move pos forward even when it fails, or the loop would not
  // end.
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (const auto ansi = AnsiAt(utf8, pos)) {
      out += *ansi;
    } else {
      out += replacement;
    }
  }
  return out;
}

std::string HostTextFromWindows(std::string_view ansi) {
  std::string joined;
  joined.reserve(ansi.size());
  for (std::size_t at = 0; at < ansi.size(); ++at) {
    // Only a CR just before an LF is dropped; a lone CR stays.
    if (ansi[at] == '\r' && at + 1 < ansi.size() && ansi[at + 1] == '\n') continue;
    joined += ansi[at];
  }
  return Utf8FromAnsi(joined);
}

std::string WindowsTextFromHost(std::string_view utf8) {
  const std::string ansi = AnsiFromUtf8Lossy(utf8);
  std::string lines;
  lines.reserve(ansi.size());
  for (std::size_t at = 0; at < ansi.size(); ++at) {
    // An LF becomes CR LF, but an existing CR LF does not get a second CR.
    if (ansi[at] == '\n' && (at == 0 || ansi[at - 1] != '\r')) lines += '\r';
    lines += ansi[at];
  }
  return lines;
}

}  // namespace text
