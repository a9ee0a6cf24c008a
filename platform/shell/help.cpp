// WinHelp: the help file is looked up in the program's DOS view, read as topics, and shown in
// the help viewer.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "commdlg/commdlg.h"
#include "kernel/dos_path_resolver.h"
#include "kernel/files.h"
#include "kernel/strings.h"
#include "shell/help_file.h"
#include "shell/help_viewer.h"
#include "shell/shell.h"
#include "user/message_box.h"

namespace {

// Far more than any help file a person writes; a larger file is refused unread.
constexpr std::uintmax_t kLargestHelpFile = 4 << 20;

constexpr char kHowToUseHelp[] = R"(# How to Use Help
<!--
context: 1
keywords: help; jumps; search; history
-->
Help shows one **topic** at a time. Green, underlined words are **jumps**: click one, or press
Tab until it is framed and then Enter, to see the topic it names.

- **Contents** (Alt+C) shows the first topic of the help file, which lists the others.
- **Search** (Alt+S) finds the topics that deal with a keyword: type the first letters of the
  keyword, choose Show Topics, then a topic and Go To.
- **Back** (Alt+B) returns to the topic you saw before this one.
- **History** (Alt+T) lists every topic you have seen; choose one to see it again.

Scroll with the scroll bar or with the arrow and page keys. Close the help window when you are
done; the program that opened it closes it too when it ends.
)";

bool ExistsAsFile(const std::string& hostPath) {
  std::error_code error;
  return std::filesystem::is_regular_file(hostPath, error);
}

// Where a help file was found: its full DOS path, as DOS names it, and the host's.
struct FoundHelpFile {
  std::string dosPath;
  std::string hostPath;
};

// A path with a directory as given; a bare name where OpenFile looks for one: the current
// directory, the Windows and system directories, the program's own directory (where a program
// installs its help file beside itself), then the PATH.
std::optional<FoundHelpFile> LocateHelpFile(const std::string& dosPath) {
  OFSTRUCT found{};
  if (OpenFile(dosPath.c_str(), &found, OF_EXIST) == HFILE_ERROR) return std::nullopt;
  std::optional<std::string> host = kernel::HostPathFromDos(found.szPathName);
  if (!host || !ExistsAsFile(*host)) return std::nullopt;
  return FoundHelpFile{found.szPathName, std::move(*host)};
}

std::optional<std::string> ReadWhole(const std::string& hostPath) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(hostPath, error);
  if (error || size > kLargestHelpFile) return std::nullopt;
  std::ifstream file(hostPath, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

std::string FileTitle(const std::string& dosPath) {
  char title[80];
  return GetFileTitle(dosPath.c_str(), title, sizeof title) == 0 ? std::string(title) : dosPath;
}

void Complain(HWND window, const std::string& message) {
  MessageBox(window, message.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
}

// A help file read and parsed, with the title of its window: its name as DOS found it.
struct OpenedHelpFile {
  shell::HelpFile file;
  std::string title;
};

// The help file read and parsed, or nothing after telling the user why.
std::optional<OpenedHelpFile> OpenHelpFile(HWND window, const std::string& dosPath) {
  const std::optional<FoundHelpFile> found = LocateHelpFile(dosPath);
  if (!found) {
    Complain(window, "Cannot find the help file " + dosPath + ".");
    return std::nullopt;
  }
  const std::optional<std::string> bytes = ReadWhole(found->hostPath);
  if (!bytes) {
    Complain(window, "The help file " + dosPath + " cannot be read.");
    return std::nullopt;
  }
  auto parsed = shell::ParseHelpFile(*bytes);
  if (const auto* error = std::get_if<shell::HelpFileError>(&parsed)) {
    const std::string where = error->line > 0 ? " (line " + std::to_string(error->line) + ")" : "";
    Complain(window, "The help file " + dosPath + " cannot be shown" + where + ": " + error->message);
    return std::nullopt;
  }
  return OpenedHelpFile{std::get<shell::HelpFile>(std::move(parsed)), FileTitle(found->dosPath)};
}

// The one topic whose keyword is `key`, ignoring case, if exactly one has it.
std::optional<std::size_t> OnlyTopicWithKeyword(const shell::HelpFile& file, const std::string& key) {
  std::optional<std::size_t> found;
  for (std::size_t topic = 0; topic < file.topics.size(); ++topic) {
    for (const std::string& keyword : file.topics[topic].keywords) {
      if (lstrcmpi(keyword.c_str(), key.c_str()) != 0) continue;
      if (found) return std::nullopt;
      found = topic;
      break;
    }
  }
  return found;
}

std::string KeyText(std::uintptr_t data) {
  const auto key = reinterpret_cast<LPCSTR>(data);
  return key ? key : "";
}

BOOL ShowHelp(HWND window, const std::string& dosPath, UINT command, std::uintptr_t data) {
  std::optional<OpenedHelpFile> opened = OpenHelpFile(window, dosPath);
  if (!opened) return FALSE;
  shell::HelpFile& file = opened->file;
  std::size_t topic = 0;
  bool search = false;
  switch (command) {
    case HELP_CONTEXT:
    case HELP_CONTEXTPOPUP:
      if (const auto found = file.FindContext(static_cast<long>(data))) topic = *found;
      else Complain(window, "Help topic does not exist.");
      break;
    case HELP_KEY:
      if (const auto found = OnlyTopicWithKeyword(file, KeyText(data))) topic = *found;
      else search = true;
      break;
    case HELP_PARTIALKEY:
      search = true;
      break;
    default:  // HELP_CONTENTS, HELP_FORCEFILE
      break;
  }
  if (!shell::ShowHelpTopic(window, dosPath, opened->title, std::move(file), topic)) return FALSE;
  if (search) shell::ShowHelpSearch(KeyText(data));
  return TRUE;
}

BOOL ShowHowToUseHelp(HWND window) {
  auto parsed = shell::ParseHelpFile(kHowToUseHelp);
  return shell::ShowHelpTopic(window, "", "How to Use Help", std::get<shell::HelpFile>(std::move(parsed)), 0) ? TRUE
                                                                                                          : FALSE;
}

}  // namespace

BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, std::uintptr_t data) {
  switch (command) {
    case HELP_QUIT:
      shell::QuitHelp(window);
      return TRUE;
    case HELP_HELPONHELP:
      return ShowHowToUseHelp(window);
    case HELP_CONTEXT:
    case HELP_CONTEXTPOPUP:
    case HELP_CONTENTS:
    case HELP_FORCEFILE:
    case HELP_KEY:
    case HELP_PARTIALKEY:
      if (helpFile == nullptr || *helpFile == '\0') return FALSE;
      return ShowHelp(window, helpFile, command, data);
    default:  // the first topic of a file is always its contents; windows keep their place
      return FALSE;
  }
}
