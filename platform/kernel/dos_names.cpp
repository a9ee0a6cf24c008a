#include "kernel/dos_names.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "kernel/ansi_case.h"

namespace kernel {
namespace {

constexpr std::size_t kNameLength = 8;
constexpr std::size_t kExtensionLength = 3;
constexpr std::size_t kAliasBaseLength = 6;

// A table by byte, since every character of every path's components is looked at here.
constexpr auto kDosNameCharacters = [] {
  std::array<bool, 256> table{};
  for (int b = 0x80; b < 0x100; ++b) table[b] = true;
  for (int b = 'A'; b <= 'Z'; ++b) table[b] = table[b + 'a' - 'A'] = true;
  for (int b = '0'; b <= '9'; ++b) table[b] = true;
  for (const char c : std::string_view("!#$%&'()-@^_`{}~")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

bool IsDosNameCharacter(char c) { return kDosNameCharacters[static_cast<unsigned char>(c)]; }

bool AllDosCharacters(std::string_view text) {
  for (const char c : text) {
    if (!IsDosNameCharacter(c)) return false;
  }
  return true;
}

std::string UsableUpper(std::string_view text, std::size_t limit) {
  std::string out;
  for (const char c : text) {
    if (out.size() == limit) break;
    if (IsDosNameCharacter(c)) out += AnsiToUpper(c);
  }
  return out;
}

// A name split at its last dot; a dot that starts the name does not begin an extension.
std::pair<std::string_view, std::string_view> SplitExtension(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// A name as the 11 characters of its two padded fields, with '*' expanded to '?'.
std::array<char, 11> Fields(std::string_view name, bool pattern) {
  std::array<char, 11> fields;
  fields.fill(' ');
  // "." and ".." have no extension; everything else splits at its first dot, as DOS parses.
  const auto dot = (name == "." || name == "..") ? std::string_view::npos : name.find('.');
  const auto fill = [&](std::string_view part, std::size_t offset, std::size_t length) {
    for (std::size_t i = 0; i < length && i < part.size(); ++i) {
      if (pattern && part[i] == '*') {
        for (std::size_t j = i; j < length; ++j) fields[offset + j] = '?';
        return;
      }
      fields[offset + i] = AnsiToUpper(part[i]);
    }
  };
  fill(name.substr(0, dot), 0, kNameLength);
  if (dot != std::string_view::npos) fill(name.substr(dot + 1), kNameLength, kExtensionLength);
  return fields;
}

}  // namespace

bool IsValidDosName(std::string_view name) {
  const auto dot = name.find('.');
  const auto stem = name.substr(0, dot);
  if (stem.empty() || stem.size() > kNameLength || !AllDosCharacters(stem)) return false;
  if (dot == std::string_view::npos) return true;
  const auto extension = name.substr(dot + 1);
  return !extension.empty() && extension.size() <= kExtensionLength && AllDosCharacters(extension);
}

bool IsDosDeviceName(std::string_view name) {
  constexpr std::size_t kLongest = 4;
  constexpr std::string_view kDevices[] = {"CON",  "NUL",  "AUX",  "PRN",  "COM1", "COM2",
                                           "COM3", "COM4", "LPT1", "LPT2", "LPT3"};
  const auto stem = name.substr(0, name.find('.'));
  // Every component of every path is asked about: a longer stem is passed over at once, and a
  // shorter one is put in upper case on the stack, not in a string of its own.
  if (stem.size() > kLongest) return false;
  char upper[kLongest];
  std::transform(stem.begin(), stem.end(), upper, AnsiToUpper);
  return std::find(std::begin(kDevices), std::end(kDevices), std::string_view(upper, stem.size())) !=
         std::end(kDevices);
}

std::optional<std::string> DosNameToCreate(std::string_view component) {
  const auto dot = component.find('.');
  const auto stem = component.substr(0, dot);
  const auto extension = dot == std::string_view::npos ? std::string_view() : component.substr(dot + 1);
  if (stem.empty() || !AllDosCharacters(stem) || !AllDosCharacters(extension)) return std::nullopt;
  // Nearly every name keeps to 8.3 already, and is taken as it stands.
  if (stem.size() <= kNameLength && extension.size() <= kExtensionLength && !component.ends_with('.')) {
    return std::string(component);
  }
  std::string name(stem.substr(0, kNameLength));
  if (!extension.empty()) name.append(".").append(extension.substr(0, kExtensionLength));
  return name;
}

AliasParts AliasPartsOf(std::string_view longName) {
  while (!longName.empty() && longName.front() == '.') longName.remove_prefix(1);
  const auto [stem, extension] = SplitExtension(longName);
  return {UsableUpper(stem, kAliasBaseLength), UsableUpper(extension, kExtensionLength)};
}

std::string PlainAlias(const AliasParts& parts) { return CountedAlias(parts, 1); }

std::string CountedAlias(const AliasParts& parts, int number) {
  const std::string tail = "~" + std::to_string(number);
  const std::string base = parts.base.empty() ? std::string("_") : parts.base.substr(0, kNameLength - tail.size());
  return base + tail + (parts.extension.empty() ? "" : "." + parts.extension);
}

std::string HashedAlias(const AliasParts& parts, std::string_view hostName, int number) {
  constexpr char kHex[] = "0123456789ABCDEF";
  const std::uint32_t hash = Fnv1a(hostName);
  std::string base = parts.base.substr(0, 2);
  for (int shift = 12; shift >= 0; shift -= 4) base += kHex[(hash >> shift) & 0xF];
  base += '~';
  base += std::to_string(number);
  return base + (parts.extension.empty() ? "" : "." + parts.extension);
}

bool MatchesDosPattern(std::string_view pattern, std::string_view dosName) {
  const auto want = Fields(pattern, true);
  // *.*, the pattern of nearly every search, matches whatever the name is.
  if (std::all_of(want.begin(), want.end(), [](char c) { return c == '?'; })) return true;
  const auto have = Fields(dosName, false);
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (want[i] != '?' && want[i] != have[i]) return false;
  }
  return true;
}

}  // namespace kernel
