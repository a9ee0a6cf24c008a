/*
 * Formats into a string of its own, then copies the result, cut to the limit, into the caller's
 * buffer. The main loop passes plain characters through and hands what follows a '%' to the
 * parser, whose Conversion steers the formatting; numbers, characters and texts all end in the
 * same padding step. The conversions draw on one running argument list, so each must take exactly
 * the argument the caller passed for it.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/strings.h"

namespace {

// Windows never writes more than this, the NUL included.
constexpr std::size_t kOutputLimit = 1024;

struct Conversion {
  bool leftAlign = false;
  bool zeroPad = false;
  bool alternate = false;
  std::size_t width = 0;
  // The largest value stands for no precision, since no text is longer. "%.s" reads a precision of
  // 0 and prints nothing.
  std::size_t precision = SIZE_MAX;
  bool longArgument = false;
  char type = 0;
};

// Widths and precisions beyond the output limit change nothing, so they are cut there.
std::size_t ReadNumber(const char*& p) {
  std::size_t value = 0;
  while (*p >= '0' && *p <= '9') {
    // Cutting at every digit also keeps the product from overflowing: 99999 goes 9, 99, 999, 1024,
    // 1024.
    value = std::min(value * 10 + static_cast<std::size_t>(*p++ - '0'), kOutputLimit);
  }
  return value;
}

// Parses the text after '%'; `p` ends on the type character.
Conversion ParseConversion(const char*& p) {
  Conversion conversion;
  // Flags may come in any order and repeat. A leading 0 is taken here, so "%08x" means zero
  // padding with a width of 8.
  for (;; ++p) {
    if (*p == '-') conversion.leftAlign = true;
    else if (*p == '0') conversion.zeroPad = true;
    else if (*p == '#') conversion.alternate = true;
    else break;
  }
  conversion.width = ReadNumber(p);
  if (*p == '.') {
    ++p;
    conversion.precision = ReadNumber(p);
  }
  if (*p == 'l' || *p == 'L') {
    conversion.longArgument = true;
    ++p;
  }
  conversion.type = *p;
  return conversion;
}

std::string Digits(std::uint32_t value, unsigned base, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text;
  // The body runs once even for 0, which gives "0" and not an empty text.
  do {
    text.insert(text.begin(), digits[value % base]);
    value /= base;
  } while (value);
  return text;
}

void Pad(std::string& out, const Conversion& conversion, std::string_view sign, std::string_view body) {
  const std::size_t length = sign.size() + body.size();
  const std::size_t fill = conversion.width > length ? conversion.width - length : 0;
  if (conversion.leftAlign) {
    out.append(sign).append(body).append(fill, ' ');
  } else if (conversion.zeroPad) {
    // The sign goes before the zeros: -42 in a width of 5 gives -0042. Left alignment, tested
    // first, overrides zero padding.
    out.append(sign).append(fill, '0').append(body);
  } else {
    out.append(fill, ' ').append(sign).append(body);
  }
}

// Plain conversions print the 16 bits of an int, as a 16-bit program pushed them; the l forms
// print 32 bits (LONG and DWORD are int-sized here).
void FormatNumber(std::string& out, const Conversion& conversion, va_list& arguments) {
  // A full unsigned is taken for either form, and the plain form then drops the high half: 70000
  // prints as 4464, and 0xFFFF as -1 with %d but 65535 with %u.
  const unsigned raw = va_arg(arguments, unsigned);
  const std::uint32_t bits = conversion.longArgument ? raw : (raw & 0xFFFF);
  const bool isSigned = conversion.type == 'd' || conversion.type == 'i';
  if (isSigned) {
    const std::int32_t value = conversion.longArgument ? static_cast<std::int32_t>(bits)
                                                       : static_cast<std::int16_t>(bits);
    // Negating as unsigned also works for -2147483648, whose magnitude does not fit a signed
    // 32-bit integer.
    const std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    Pad(out, conversion, value < 0 ? "-" : "", Digits(magnitude, 10, false));
    return;
  }
  if (conversion.type == 'u') {
    Pad(out, conversion, "", Digits(bits, 10, false));
    return;
  }
  const bool upper = conversion.type == 'X';
  // The prefix travels as the sign, so zeros follow it: "%#06x" of 255 gives 0x00ff. Zero gets no
  // prefix.
  const std::string_view prefix = !conversion.alternate || bits == 0 ? "" : (upper ? "0X" : "0x");
  Pad(out, conversion, prefix, Digits(bits, 16, upper));
}

void FormatText(std::string& out, const Conversion& conversion, va_list& arguments) {
  const char* text = va_arg(arguments, const char*);
  std::string_view body = text ? std::string_view(text) : std::string_view("(null)");
  if (body.size() > conversion.precision) body = body.substr(0, conversion.precision);
  Conversion padding = conversion;
  padding.zeroPad = false;
  Pad(out, padding, "", body);
}

}  // namespace

int wvsprintf(LPSTR output, LPCSTR format, va_list arguments) {
  va_list remaining;
  // The helpers advance this copy by reference from one conversion to the next, while the caller's
  // list is left alone.
  va_copy(remaining, arguments);
  std::string out;
  for (const char* p = format; *p && out.size() < kOutputLimit; ++p) {
    if (*p != '%') {
      out += *p;
      continue;
    }
    ++p;
    const Conversion conversion = ParseConversion(p);
    switch (conversion.type) {
      case 'd': case 'i': case 'u': case 'x': case 'X':
        FormatNumber(out, conversion, remaining);
        break;
      case 'c': {
        const char c = static_cast<char>(va_arg(remaining, int));
        Pad(out, conversion, "", std::string_view(&c, 1));
        break;
      }
      case 's':
        FormatText(out, conversion, remaining);
        break;
      case '\0':
        // Stepping back lets the loop's own ++p land on the NUL and stop there; otherwise it would
        // read past the end of the format.
        --p;  // a '%' at the very end prints nothing and ends the text
        break;
      default:
        out += conversion.type;  // "%%" and unknown types print the character itself
        break;
    }
  }
  va_end(remaining);
  // One conversion can carry the text well past the limit, so it is cut here to 1023 characters,
  // leaving room for the NUL.
  if (out.size() > kOutputLimit - 1) out.resize(kOutputLimit - 1);
  out.copy(output, out.size());
  output[out.size()] = '\0';
  return static_cast<int>(out.size());
}

int wsprintf(LPSTR output, LPCSTR format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int written = wvsprintf(output, format, arguments);
  va_end(arguments);
  return written;
}
