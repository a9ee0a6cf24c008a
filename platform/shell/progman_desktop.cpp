#include "shell/progman_desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "kernel/ansi_case.h"
#include "kernel/platform_programs.h"
#include "kernel/user_folders.h"
#include "text/conversion.h"

extern char** environ;

namespace shell {
namespace {

namespace fs = std::filesystem;

// A string value of a desktop entry: backslashes and control characters escaped, a leading
// blank kept as \s.
std::string EntryValue(std::string_view utf8) {
  std::string out;
  for (const char c : utf8) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
  }
  if (!out.empty() && out[0] == ' ') out.replace(0, 1, "\\s");
  return out;
}

// An Exec argument: quoted, with the characters the quoting reserves escaped, and '%' doubled
// so that it is not a field code; then escaped once more as a string value.
std::string ExecArgument(std::string_view hostPath) {
  std::string quoted = "\"";
  for (const char c : hostPath) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  return EntryValue(quoted);
}

std::string Title(const ProgmanItem& item) { return EntryValue(text::Utf8FromAnsi(item.title)); }

void WriteFile(const fs::path& path, const std::string& text) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  fs::path temporary = path;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      fs::remove(temporary, error);
      return;
    }
  }
  fs::rename(temporary, path, error);
}

void RemoveGroupFiles(const DesktopFolders& folders, const std::string& id) {
  std::error_code error;
  for (fs::directory_iterator entry(folders.applications, error), end; !error && entry != end; entry.increment(error))
    if (entry->path().filename().string().starts_with(id + "-")) fs::remove(entry->path(), error);
  fs::remove(folders.directories / (id + ".directory"), error);
  fs::remove(folders.menus / (id + ".menu"), error);
}

// Runs a tool of the desktop, when it is installed, with its arguments as they are: no shell.
void RunTool(const char* tool, const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(tool)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, tool, nullptr, nullptr, argv.data(), environ) != 0) return;
  int status = 0;
  waitpid(child, &status, 0);
}

void RefreshDesktop(const DesktopFolders& folders) {
  RunTool("update-desktop-database", {folders.applications.string()});
}

}  // namespace

DesktopFolders UserDesktopFolders() {
  const fs::path data = kernel::UserDataFolder().parent_path();
  const fs::path config = kernel::UserConfigFolder().parent_path();
  return DesktopFolders{data / "applications", data / "desktop-directories", config / "menus/applications-merged"};
}

std::string DesktopGroupId(const std::string& groupName) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : kernel::AnsiUpperCopy(groupName)) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3u;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id = "win16-";
  for (int shift = 60; shift >= 0; shift -= 4) id += kDigits[(hash >> shift) & 0xF];
  return id;
}

std::optional<HostCommand> ItemHostCommand(const ProgmanItem& item) {
  kernel::CommandLineParts parts = kernel::SplitCommandLine(item.command);
  auto program = kernel::PlatformProgramFromDos(parts.program);
  if (!program) return std::nullopt;
  return HostCommand{std::move(*program), std::move(parts.arguments)};
}

std::string DesktopEntryText(const ProgmanItem& item, const std::string& groupId, const HostCommand& command) {
  std::string exec = ExecArgument(command.program.string());
  for (const std::string& argument : kernel::CommandLineArguments(command.arguments)) exec += " " + ExecArgument(argument);
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" + Title(item) + "\n"
         "Exec=" + exec + "\n"
         "Path=" + EntryValue(command.program.parent_path().string()) + "\n"
         "Icon=application-x-executable\n"
         "Terminal=false\n"
         "Categories=X-" + groupId + ";\n";
}

std::string DirectoryEntryText(const std::string& groupName) {
  return "[Desktop Entry]\n"
         "Type=Directory\n"
         "Name=" + EntryValue(text::Utf8FromAnsi(groupName)) + "\n"
         "Icon=folder\n";
}

std::string MenuFileText(const std::string& groupId) {
  return "<Menu>\n"
         "  <Name>Applications</Name>\n"
         "  <Menu>\n"
         "    <Name>" + groupId + "</Name>\n"
         "    <Directory>" + groupId + ".directory</Directory>\n"
         "    <Include><Category>X-" + groupId + "</Category></Include>\n"
         "  </Menu>\n"
         "</Menu>\n";
}

void MirrorGroupOnDesktop(const ProgmanGroup& group) {
  const DesktopFolders folders = UserDesktopFolders();
  const std::string id = DesktopGroupId(group.name);
  RemoveGroupFiles(folders, id);
  for (std::size_t i = 0; i < group.items.size(); ++i) {
    const auto command = ItemHostCommand(group.items[i]);
    if (!command) continue;
    WriteFile(folders.applications / (id + "-" + std::to_string(i + 1) + ".desktop"),
              DesktopEntryText(group.items[i], id, *command));
  }
  WriteFile(folders.directories / (id + ".directory"), DirectoryEntryText(group.name));
  WriteFile(folders.menus / (id + ".menu"), MenuFileText(id));
  RefreshDesktop(folders);
}

void RemoveGroupFromDesktop(const std::string& groupName) {
  const DesktopFolders folders = UserDesktopFolders();
  RemoveGroupFiles(folders, DesktopGroupId(groupName));
  RefreshDesktop(folders);
}

}  // namespace shell
