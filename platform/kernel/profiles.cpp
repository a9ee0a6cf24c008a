/*
 * Reads and edits .ini files one call at a time. A call resolves the DOS name with HostFile, loads
 * the file into a Profile, which is a list of its lines, and works on that list; nothing is kept
 * for the next call. The reading calls search the lines and copy the answer out or turn it into a
 * number. The writing call edits the lines in memory and touches the file only through Save at the
 * end.
 */
#include "kernel/profiles.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/ansi_case.h"
#include "kernel/dos_path_resolver.h"

namespace kernel {
namespace {

constexpr const char* kWindowsProfile = "win.ini";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool SameName(std::string_view a, std::string_view b) { return AnsiUpperCopy(Trim(a)) == AnsiUpperCopy(Trim(b)); }

// A name without a separator or colon is placed in the Windows directory: "app.ini" becomes
// "C:\WINDOWS\app.ini", while "C:app.ini" goes to the resolver as it stands. Null and empty names
// give nothing, so readers fall back to the default and writers fail.
std::optional<std::string> HostFile(LPCSTR file) {
  if (!file || !*file) return std::nullopt;
  const std::string_view name(file);
  const bool bare = name.find_first_of("\\/:") == std::string_view::npos;
  return HostPathFromDos(bare ? "C:\\WINDOWS\\" + std::string(name) : std::string(name));
}

// Holds the file as lines rather than as parsed pairs, so comments, blank lines and order outlast
// an edit elsewhere in the file.
class Profile {
 public:
  explicit Profile(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      // Save ends each line with CR LF itself, so a CR kept here would be doubled.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(std::move(line));
    }
  }

  std::optional<std::string> Value(std::string_view section, std::string_view key) const {
    const auto line = FindKey(section, key);
    if (!line) return std::nullopt;
    // FindKey returns only lines with an equals sign, and the first one splits, as in KeyOf: path
    // = a=b gives "a=b".
    std::string_view value = Trim(std::string_view(lines_[*line]).substr(lines_[*line].find('=') + 1));
    // One pair of quotes comes off, which preserves spaces inside it; the size test stops a lone
    // quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
  }

  std::vector<std::string> Keys(std::string_view section) const {
    std::vector<std::string> keys;
    const auto start = FindSection(section);
    if (!start) return keys;
    for (std::size_t i = *start + 1; i < lines_.size() && !IsSectionLine(lines_[i]); ++i) {
      if (const auto key = KeyOf(lines_[i])) keys.emplace_back(*key);
    }
    return keys;
  }

  void Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string line = std::string(key) + "=" + std::string(value);
    if (const auto existing = FindKey(section, key)) {
      lines_[*existing] = line;
      return;
    }
    auto start = FindSection(section);
    if (!start) {
      if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
      lines_.push_back("[" + std::string(section) + "]");
      start = lines_.size() - 1;
    }
    // The new key goes after the section's last line that is not blank. For "[A]", "x=1", "",
    // "[B]", end runs to 3 and steps back to 2, between x=1 and the blank line. It never moves
    // above the line after the header.
    std::size_t end = *start + 1;
    while (end < lines_.size() && !IsSectionLine(lines_[end])) ++end;
    while (end > *start + 1 && Trim(lines_[end - 1]).empty()) --end;  // before the blank lines
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end), line);
  }

  void DeleteKey(std::string_view section, std::string_view key) {
    if (const auto line = FindKey(section, key)) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
  }

  void DeleteSection(std::string_view section) {
    const auto start = FindSection(section);
    if (!start) return;
    // Comments and blank lines up to the next header count as part of the section and go with it.
    std::size_t end = *start + 1;
    while (end < lines_.size() && !IsSectionLine(lines_[end])) ++end;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*start), lines_.begin() + static_cast<std::ptrdiff_t>(end));
  }

  // Writes a sibling file and puts it in place, so that the old file stays whole until then.
  bool Save(const std::string& hostPath) const {
    const std::string temporary = hostPath + ".new~";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      for (const auto& line : lines_) out << line << "\r\n";
      // Buffered text may fail only when it reaches the host, so it is flushed before the stream
      // is tested.
      out.flush();
      if (!out) {
        std::remove(temporary.c_str());
        return false;
      }
    }
    if (std::rename(temporary.c_str(), hostPath.c_str()) != 0) {
      std::remove(temporary.c_str());
      return false;
    }
    return true;
  }

 private:
  static bool IsSectionLine(std::string_view line) { return Trim(line).starts_with('['); }

  static std::optional<std::string_view> SectionName(std::string_view line) {
    const auto text = Trim(line);
    if (!text.starts_with('[')) return std::nullopt;
    const auto close = text.find(']');
    // Text after the closing bracket is ignored. Without one the rest of the line is the name, so
    // "[fonts" still names fonts.
    return text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
  }

  static std::optional<std::string_view> KeyOf(std::string_view line) {
    const auto text = Trim(line);
    const auto equals = text.find('=');
    if (text.empty() || text.front() == ';' || equals == std::string_view::npos) return std::nullopt;
    return Trim(text.substr(0, equals));
  }

  std::optional<std::size_t> FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const auto name = SectionName(lines_[i]);
      // The first section of a name wins; keys under a later one of the same name are not found.
      if (name && SameName(*name, section)) return i;
    }
    return std::nullopt;
  }

  std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const {
    const auto start = FindSection(section);
    if (!start) return std::nullopt;
    for (std::size_t i = *start + 1; i < lines_.size() && !IsSectionLine(lines_[i]); ++i) {
      const auto name = KeyOf(lines_[i]);
      if (name && SameName(*name, key)) return i;
    }
    return std::nullopt;
  }

  std::vector<std::string> lines_;
};

// Copies as many characters as fit with the NUL; returns the number copied.
int CopyOut(std::string_view text, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // One byte is kept for the NUL: "hello" with size 4 copies "hel" and returns 3.
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
  text.copy(buffer, length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

int CopyKeyList(const std::vector<std::string>& keys, LPSTR buffer, int size) {
  if (!buffer || size < 2) return 0;
  std::string list;
  for (const auto& key : keys) {
    // Only whole names go in, each with its NUL, and one byte stays free for the final NUL. "ab"
    // and "cde" take 3 and 4 bytes: size 8 holds both and returns 7, size 7 holds only the first
    // and returns 3.
    if (list.size() + key.size() + 1 > static_cast<std::size_t>(size - 1)) break;
    list.append(key).push_back('\0');
  }
  list.copy(buffer, list.size());
  buffer[list.size()] = '\0';
  return static_cast<int>(list.size());
}

// A name with a line break (or a key with '=', a section with ']') would write lines of its
// own into the file, so it is refused; a value ends at its first line break.
bool SafeName(std::string_view name, std::string_view forbidden) {
  return name.find_first_of(forbidden) == std::string_view::npos && name.find_first_of("\r\n") == std::string_view::npos;
}

std::string_view FirstLine(std::string_view value) { return value.substr(0, value.find_first_of("\r\n")); }

// Stops at the first character that is no digit: "12px" gives 12, and a text without a leading
// digit gives 0.
UINT LeadingNumber(std::string_view text) {
  UINT value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    value = static_cast<UINT>(value * 10 + static_cast<UINT>(c - '0'));
  }
  return value;
}

}  // namespace
}  // namespace kernel

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size, LPCSTR file) {
  const auto host = kernel::HostFile(file);
  const std::string fallback = defaultValue ? defaultValue : "";
  if (!host || !section) return kernel::CopyOut(fallback, buffer, size);
  const kernel::Profile profile(*host);
  if (!key) return kernel::CopyKeyList(profile.Keys(section), buffer, size);
  // The default replaces a missing key only; a key with an empty value gives an empty text.
  return kernel::CopyOut(profile.Value(section, key).value_or(fallback), buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file) {
  const auto host = kernel::HostFile(file);
  if (!host || !section || !key) return static_cast<UINT>(defaultValue);
  const auto value = kernel::Profile(*host).Value(section, key);
  return value ? kernel::LeadingNumber(*value) : static_cast<UINT>(defaultValue);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
  const auto host = kernel::HostFile(file);
  if (!host || !section || !kernel::SafeName(section, "]") || (key && !kernel::SafeName(key, "="))) return FALSE;
  kernel::Profile profile(*host);
  if (!key) {
    profile.DeleteSection(section);
  } else if (!value) {
    profile.DeleteKey(section, key);
  } else {
    profile.Set(section, key, kernel::FirstLine(value));
  }
  // Deleting something absent still saves, so the result tells whether the file was written, not
  // whether anything was found.
  return profile.Save(*host);
}

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size) {
  return GetPrivateProfileString(section, key, defaultValue, buffer, size, kernel::kWindowsProfile);
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue) {
  return GetPrivateProfileInt(section, key, defaultValue, kernel::kWindowsProfile);
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
  return WritePrivateProfileString(section, key, value, kernel::kWindowsProfile);
}
