/*
 * Works on text and flags alone: nothing here reads the disk or keeps state between calls.
 * DecideOnName therefore needs its caller to have looked the name up first and to pass the outcome
 * as a Found value. Splitting and offsets use the same three separators, '\', '/' and ':', so both
 * agree on where a name begins. A filter string goes through ReadFilter first, and PatternsOf then
 * cuts one entry's patterns apart.
 */
#include "commdlg/file_name_rules.h"

#include "commdlg/file_dialogs.h"

namespace commdlg {
namespace {

// Limits only the default extension that is appended; an extension the user typed is kept at its
// full length.
constexpr std::size_t kExtensionLength = 3;

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Text of blanks alone ends here, so the search from the end below is sure to find a character.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

TypedPath SplitTypedPath(std::string_view typed) {
  const auto separator = typed.find_last_of("\\/:");
  if (separator == std::string_view::npos) return {{}, std::string(typed)};
  // The separator stays with the directory, so directory + name gives back the typed text; "h:"
  // leaves an empty name.
  return {std::string(typed.substr(0, separator + 1)), std::string(typed.substr(separator + 1))};
}

bool HasWildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

std::string NameWithDefaultExtension(std::string_view name, std::string_view defaultExtension) {
  // "." and ".." are kept out of this branch because they name directories; they contain a dot, so
  // the next test returns them unchanged.
  if (!name.empty() && name.back() == '.' && name != "." && name != "..") {
    name.remove_suffix(1);
    return std::string(name);
  }
  if (name.find('.') != std::string_view::npos) return std::string(name);
  while (!defaultExtension.empty() && defaultExtension.front() == '.') defaultExtension.remove_prefix(1);
  if (defaultExtension.empty()) return std::string(name);
  // "readme" with ".text" becomes "readme.tex": the dot is skipped above, then three characters
  // are taken.
  return std::string(name) + '.' + std::string(defaultExtension.substr(0, kExtensionLength));
}

PathOffsets OffsetsOf(std::string_view path) {
  const auto separator = path.find_last_of("\\/:");
  const std::size_t file = separator == std::string_view::npos ? 0 : separator + 1;
  // The search starts at the name, so a dot in a directory does not count: "C:\A.B\README" gives
  // file 7 and extension 13, its length. The first dot wins, so "a.b.c" gives extension 2.
  const auto dot = path.find('.', file);
  const std::size_t extension = dot == std::string_view::npos ? path.size() : dot + 1;
  return {static_cast<UINT>(file), static_cast<UINT>(extension)};
}

std::vector<FilterEntry> ReadFilter(LPCSTR filter) {
  std::vector<FilterEntry> entries;
  if (!filter) return entries;
  // Each + 1 steps over a NUL. For "Text\0*.txt\0\0" the pointer moves 5, then 6, and lands on the
  // NUL that stops the loop.
  while (*filter) {
    FilterEntry entry;
    entry.description = filter;
    filter += entry.description.size() + 1;
    entry.patterns = filter;  // a description without patterns ends the list with it
    if (entry.patterns.empty()) break;
    filter += entry.patterns.size() + 1;
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<std::string> PatternsOf(std::string_view patterns) {
  std::vector<std::string> out;
  while (!patterns.empty()) {
    const auto semicolon = patterns.find(';');
    // Without a semicolon the count is npos and substr takes all that is left; the line that
    // advances `patterns` then empties it to end the loop.
    const auto pattern = Trim(patterns.substr(0, semicolon));
    if (!pattern.empty()) out.emplace_back(pattern);
    patterns = semicolon == std::string_view::npos ? std::string_view() : patterns.substr(semicolon + 1);
  }
  if (out.empty()) out.emplace_back("*.*");
  return out;
}

Decision DecideOnName(DialogKind kind, DWORD flags, Found found, bool validName) {
  const bool fileMustExist = (flags & OFN_FILEMUSTEXIST) != 0;
  // A path that is not there can be neither opened nor created: asking to create it would
  // promise what cannot be kept.
  const bool pathMustExist = fileMustExist || (flags & (OFN_PATHMUSTEXIST | OFN_CREATEPROMPT)) != 0;
  switch (found) {
    case Found::InvalidDrive:
      return Decision::RefuseInvalidDrive;
    case Found::File:
      // Only a Save dialog asks; an Open dialog accepts an existing file even with
      // OFN_OVERWRITEPROMPT set.
      if (kind == DialogKind::Save && (flags & OFN_OVERWRITEPROMPT)) return Decision::AskOverwrite;
      return Decision::Accept;
    case Found::MissingPath:
      // An invalid name is reported before a missing path, whatever the flags say.
      if (!validName) return Decision::RefuseInvalidName;
      return pathMustExist ? Decision::RefuseMissingPath : Decision::Accept;
    case Found::Missing:
      if (!validName) return Decision::RefuseInvalidName;
      // Tested before OFN_CREATEPROMPT, so with both flags set a missing file is refused and no
      // question is asked.
      if (fileMustExist) return Decision::RefuseMissingFile;
      if (flags & OFN_CREATEPROMPT) return Decision::AskCreate;
      return Decision::Accept;
  }
  return Decision::RefuseInvalidName;
}

}  // namespace commdlg
