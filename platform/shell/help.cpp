// WinHelp: the help file is looked up in the program's DOS view and its text shown in the
// help viewer. The viewer knows no topics: every command that shows help shows the whole file.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "commdlg/commdlg.h"
#include "kernel/dos_paths.h"
#include "kernel/system.h"
#include "shell/help_viewer.h"
#include "shell/shell.h"
#include "text/conversion.h"
#include "user/message_box.h"

namespace {

// More than any help text worth reading in one window; the rest of a larger file is left out.
constexpr std::size_t kLargestShownFile = 60000;

constexpr char kHelpOnHelp[] =
    "How to Use Help\r\n\r\n"
    "The help window shows the help file of the program that opened it. Scroll with the "
    "scroll bar or the arrow and page keys; close the window when you are done.";

constexpr char kUnreadableFormat[] =
    "This help file is not in a format the help viewer can show. Only plain-text help files "
    "can be shown here.";

bool ExistsAsFile(const std::string& hostPath) {
  std::error_code error;
  return std::filesystem::is_regular_file(hostPath, error);
}

// As given (relative to the current directory), else in the Windows directory.
std::optional<std::string> LocateHelpFile(const std::string& dosPath) {
  if (std::optional<std::string> host = kernel::HostPathFromDos(dosPath); host && ExistsAsFile(*host)) return host;
  if (dosPath.find_first_of("\\:/") != std::string::npos) return std::nullopt;
  char windows[144];
  if (GetWindowsDirectory(windows, sizeof windows) >= sizeof windows) return std::nullopt;
  std::optional<std::string> host = kernel::HostPathFromDos(std::string(windows) + "\\" + dosPath);
  return host && ExistsAsFile(*host) ? host : std::nullopt;
}

bool IsPlainText(const std::string& bytes) {
  return std::ranges::none_of(bytes, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n' && byte != '\f';
  });
}

// Windows-1252 with CR LF line ends, as the viewer shows it; a UTF-8 file is converted.
std::string ViewerText(const std::string& bytes) {
  const std::string ansi = text::AnsiFromUtf8(bytes).value_or(bytes);
  std::string text;
  for (std::size_t at = 0; at < ansi.size(); ++at) {
    if (ansi[at] == '\n' && (at == 0 || ansi[at - 1] != '\r')) text += '\r';
    text += ansi[at];
  }
  return text;
}

std::string ReadStart(const std::string& hostPath) {
  std::ifstream file(hostPath, std::ios::binary);
  std::string bytes(kLargestShownFile, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

std::string TitleOf(const std::string& dosPath) {
  char title[80];
  return GetFileTitle(dosPath.c_str(), title, sizeof title) == 0 ? std::string(title) : dosPath;
}

BOOL ShowHelpFile(HWND window, const std::string& dosPath) {
  const std::optional<std::string> hostPath = LocateHelpFile(dosPath);
  if (!hostPath) {
    const std::string message = "Cannot find the help file " + dosPath + ".";
    MessageBox(window, message.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  const std::string bytes = ReadStart(*hostPath);
  return shell::ShowHelpText(TitleOf(dosPath), IsPlainText(bytes) ? ViewerText(bytes) : kUnreadableFormat) ? TRUE : FALSE;
}

}  // namespace

BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, std::uintptr_t) {
  switch (command) {
    case HELP_QUIT:
      shell::CloseHelpViewer();
      return TRUE;
    case HELP_HELPONHELP:
      return shell::ShowHelpText("How to Use Help", kHelpOnHelp) ? TRUE : FALSE;
    case HELP_SETINDEX:
      return TRUE;
    default:
      if (helpFile == nullptr || *helpFile == '\0') return FALSE;
      return ShowHelpFile(window, helpFile);
  }
}
