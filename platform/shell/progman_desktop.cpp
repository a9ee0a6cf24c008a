/*
 * Writes a group of items to the host's desktop as entries, icons, file types and a submenu, and
 * takes them away again. MirrorGroupOnDesktop removes the group's old files, resolves each item to
 * a host command, places its icon and file types, and then writes the entry that refers to them.
 * The group's id ties the parts together: it begins the file names and is the category by which
 * the menu picks its entries. File errors are not reported to the caller.
 */
#include "shell/progman_desktop.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "kernel/ansi_case.h"
#include "kernel/platform_programs.h"
#include "kernel/programs.h"
#include "kernel/user_folders.h"
#include "shell/associations.h"
#include "shell/host_tools.h"
#include "shell/program_export.h"
#include "text/conversion.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// The desktop's tools finish in moments; one that hangs must not hold Program Manager.
constexpr std::chrono::seconds kToolLimit{20};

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
      // Other control characters become blanks. The cast keeps UTF-8 bytes from 0x80 up from
      // counting as negative and so as control characters.
      default: out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
  }
  // The entry format ignores blanks after the equals sign, so a leading one would be lost. Only
  // the first needs the escape, since the text then no longer begins with a blank.
  if (!out.empty() && out[0] == ' ') out.replace(0, 1, "\\s");
  return out;
}

// An Exec argument: quoted, with the characters the quoting reserves escaped, and '%' doubled
// so that it is not a field code; then escaped once more as a string value.
std::string ExecArgument(std::string_view argument) {
  // The two rounds of escaping multiply: the backslash in C:\A is doubled by the quoting and
  // doubled again by EntryValue, so four are written. 100% becomes 100%%.
  std::string quoted = "\"";
  for (const char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  return EntryValue(quoted);
}

std::string XmlText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The title is converted before it is escaped, because EntryValue works on UTF-8.
std::string Title(const ProgmanItem& item) { return EntryValue(text::Utf8FromAnsi(item.title)); }

void WriteFile(const fs::path& path, const std::string& text) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // The text goes to a neighbouring file first, so that a desktop watching the folder does not
  // find a half-written one under the final name.
  fs::path temporary = path;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // The stream buffers, so a full disk may show only at the flush. The unfinished file is then
    // removed and nothing appears under the final name.
    if (!out.flush()) {
      fs::remove(temporary, error);
      return;
    }
  }
  // The block above has closed the stream by now, so the renamed file is complete. The rename
  // replaces a file already there.
  fs::rename(temporary, path, error);
}

bool PlaceFile(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_directories(to.parent_path(), error);
  // This call sets the error anew, so the result tells only whether the copy was made, not whether
  // the folder had to be created.
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  return !error;
}

// The files of an item are its group's id, '-', its number and the folder's extension.
void RemoveFilesOf(const fs::path& folder, const std::string& id) {
  std::error_code error;
  // A folder that is not there sets the error and the loop does not start. A file that cannot be
  // removed does not end it, because increment sets the error anew before it is tested. The '-' in
  // the prefix leaves out the files named by the id alone.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    if (entry->path().filename().string().starts_with(id + "-")) fs::remove(entry->path(), error);
}

void RemoveGroupFiles(const DesktopFolders& folders, const std::string& id) {
  for (const fs::path& folder : {folders.applications, folders.icons, folders.mimePackages}) RemoveFilesOf(folder, id);
  std::error_code error;
  fs::remove(folders.directories / (id + ".directory"), error);
  fs::remove(folders.menus / (id + ".menu"), error);
}

// The caches of the desktop's menu, icons and file types, when their tools are installed; the
// icons' and the file types' only once there are folders of ours for them.
void RefreshDesktop(const DesktopFolders& folders) {
  RunHostTool("update-desktop-database", {folders.applications.string()}, kToolLimit);
  std::error_code error;
  // From icons/hicolor/32x32/apps two steps up lead to icons/hicolor, the root of the theme, where
  // the icon cache belongs.
  const fs::path theme = folders.icons.parent_path().parent_path();
  if (fs::is_directory(folders.icons, error))
    RunHostTool("gtk-update-icon-cache", {"--force", "--ignore-theme-index", "--quiet", theme.string()}, kToolLimit);
  if (fs::is_directory(folders.mimePackages, error))
    RunHostTool("update-mime-database", {folders.mimePackages.parent_path().string()}, kToolLimit);
}

// The item's icon from its icon file when that names a program of the platform, otherwise from
// the program it starts: for one of the platform's own, that one's, or else its carrier's.
bool PlaceIcon(const ProgmanItem& item, const HostCommand& command, const ProgramExport& programExport,
               const fs::path& to) {
  // An icon file that is no program of the platform is not an error: the search goes on with the
  // item's program, as it does when the icon file's program has no icon at that index.
  const auto iconProgram = item.iconFile.empty() ? std::nullopt : kernel::PlatformProgramFromDos(item.iconFile);
  if (iconProgram) {
    const ProgramExport iconExport(*iconProgram, {});
    if (const auto icon = iconExport.Icon(item.iconIndex)) return PlaceFile(*icon, to);
  }
  if (const auto icon = programExport.Icon(item.iconIndex)) return PlaceFile(*icon, to);
  // With no platform program named, programExport already stood for the host file itself, so there
  // is no carrier left to ask.
  if (command.platformProgram.empty()) return false;
  const ProgramExport carrierExport(command.program, {});
  const auto icon = carrierExport.Icon(item.iconIndex);
  return icon && PlaceFile(*icon, to);
}

// The window class the started program's windows carry: the platform's own program's, when the
// host file runs one.
std::string WindowClassOf(const HostCommand& command) {
  return kernel::WindowClassOfProgram(command.program, command.platformProgram);
}

}  // namespace

DesktopFolders UserDesktopFolders() {
  // The platform's own folders lie directly below the user's data and configuration folders, so
  // their parents are the shared places the desktop reads.
  const fs::path data = kernel::UserDataFolder().parent_path();
  const fs::path config = kernel::UserConfigFolder().parent_path();
  return DesktopFolders{data / "applications", data / "desktop-directories", config / "menus/applications-merged",
                        data / "icons/hicolor/32x32/apps", data / "mime/packages"};
}

std::string DesktopGroupId(const std::string& groupName) {
  // The 64-bit FNV-1a hash, written out so that a group gets the same id in every run. Other
  // constants would give other names, and RemoveGroupFiles would no longer find what was written
  // before. Upper case is hashed, so Main and MAIN share one id, as they are one group to
  // FindProgmanGroup.
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : kernel::AnsiUpperCopy(groupName)) {
    // Without the cast a byte from 0x80 up could be sign-extended and change the upper bits of the
    // hash too.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3u;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id = "win16-";
  // From the highest four bits to the lowest, leading zeros kept: shifts 60 to 0 give 16 digits,
  // so no id is the beginning of another.
  for (int shift = 60; shift >= 0; shift -= 4) id += kDigits[(hash >> shift) & 0xF];
  return id;
}

std::optional<fs::path> GroupPlatformCarrier(const ProgmanGroup& group) {
  // The commands are taken as they stand, without looking up associations, so a document does not
  // supply a carrier through the program that opens it.
  for (const ProgmanItem& item : group.items) {
    if (auto program = kernel::PlatformProgramFromDos(kernel::SplitCommandLine(item.command).program)) return program;
  }
  return std::nullopt;
}

std::optional<HostCommand> ItemHostCommand(const ProgmanItem& item, const std::optional<fs::path>& carrier) {
  const DocumentOpening opening = OpeningCommandLine(item.command);
  if (opening.error != 0) return std::nullopt;
  kernel::CommandLineParts parts = kernel::SplitCommandLine(opening.commandLine);
  // The platform's own programs are tested first. Without a carrier such an item ends here and is
  // not looked for among the installed programs.
  if (auto own = kernel::BuiltinProgramName(parts.program)) {
    if (!carrier) return std::nullopt;
    return HostCommand{*carrier, std::move(*own), std::move(parts.arguments)};
  }
  auto program = kernel::PlatformProgramFromDos(parts.program);
  if (!program) return std::nullopt;
  // The empty middle field says that the host file runs its own program; DesktopEntryText then
  // writes no --program.
  return HostCommand{std::move(*program), {}, std::move(parts.arguments)};
}

std::string DesktopEntryText(const ProgmanItem& item, const std::string& groupId, const HostCommand& command,
                             const DesktopEntryExtras& extras) {
  std::string exec = ExecArgument(command.program.string());
  // The switch and its value are two arguments, each quoted alone, and stand before the item's own
  // arguments.
  if (!command.platformProgram.empty()) exec += " " + ExecArgument("--program") + " " + ExecArgument(command.platformProgram);
  for (const std::string& argument : kernel::CommandLineArguments(command.arguments)) exec += " " + ExecArgument(argument);
  std::string mimeTypes;
  for (const std::string& type : extras.mimeTypes) mimeTypes += type + ";";
  // The field code is added bare: ExecArgument would double its '%' and make it plain text. The
  // same list decides the MimeType line, so an entry has both or neither.
  if (!mimeTypes.empty()) exec += " %f";
  // The category written here must stay the same as the one MenuFileText includes, or the entry
  // drops out of its submenu. The icon is a name for the theme to look up, without folder or
  // extension.
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" + Title(item) + "\n"
         "Exec=" + exec + "\n"
         "Path=" + EntryValue(command.program.parent_path().string()) + "\n"
         "Icon=" + (extras.icon.empty() ? std::string("application-x-executable") : extras.icon) + "\n"
         "Terminal=false\n"
         "StartupWMClass=" + EntryValue(WindowClassOf(command)) + "\n"
         "Categories=X-" + groupId + ";\n" +
         (mimeTypes.empty() ? "" : "MimeType=" + mimeTypes + "\n");
}

std::string DirectoryEntryText(const std::string& groupName) {
  return "[Desktop Entry]\n"
         "Type=Directory\n"
         "Name=" + EntryValue(text::Utf8FromAnsi(groupName)) + "\n"
         "Icon=folder\n";
}

std::string MenuFileText(const std::string& groupId) {
  // The outer name is that of the desktop's main menu, into which files in applications-merged are
  // merged. The id needs no XML escaping, as it holds only letters, digits and '-'.
  return "<Menu>\n"
         "  <Name>Applications</Name>\n"
         "  <Menu>\n"
         "    <Name>" + groupId + "</Name>\n"
         "    <Directory>" + groupId + ".directory</Directory>\n"
         "    <Include><Category>X-" + groupId + "</Category></Include>\n"
         "  </Menu>\n"
         "</Menu>\n";
}

std::string MimePackageText(const std::vector<ExportedDocumentType>& types) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  for (const ExportedDocumentType& type : types) {
    text += "  <mime-type type=\"" + type.mimeType + "\">\n"
            "    <comment>" + XmlText(type.description) + "</comment>\n"
            "    <glob pattern=\"" + type.pattern + "\"/>\n"
            "  </mime-type>\n";
  }
  return text + "</mime-info>\n";
}

void MirrorGroupOnDesktop(const ProgmanGroup& group) {
  const DesktopFolders folders = UserDesktopFolders();
  const std::string id = DesktopGroupId(group.name);
  // The old files go first because items are numbered by position: when a group shrinks from three
  // items to two, nothing would overwrite the files numbered 3.
  RemoveGroupFiles(folders, id);
  // Found once for the whole group, so an item can use a carrier that comes after it.
  const auto carrier = GroupPlatformCarrier(group);
  for (std::size_t i = 0; i < group.items.size(); ++i) {
    const ProgmanItem& item = group.items[i];
    const auto command = ItemHostCommand(item, carrier);
    if (!command) continue;
    // Items left out still count: if the second of three cannot be started, the files are numbered
    // 1 and 3.
    const std::string stem = id + "-" + std::to_string(i + 1);
    const ProgramExport programExport(command->program, command->platformProgram);
    DesktopEntryExtras extras;
    // The icon is named only once its file is in place; otherwise the entry falls back to the
    // generic one.
    if (PlaceIcon(item, *command, programExport, folders.icons / (stem + ".png"))) extras.icon = stem;
    // An item that opens something of its own is no way to open another file.
    const std::vector<ExportedDocumentType> types =
        command->arguments.empty() ? programExport.DocumentTypes() : std::vector<ExportedDocumentType>();
    if (!types.empty()) WriteFile(folders.mimePackages / (stem + ".xml"), MimePackageText(types));
    for (const ExportedDocumentType& type : types) extras.mimeTypes.push_back(type.mimeType);
    WriteFile(folders.applications / (stem + ".desktop"), DesktopEntryText(item, id, *command, extras));
  }
  // Written even when no item could be started. The group's name appears only as text inside this
  // file.
  WriteFile(folders.directories / (id + ".directory"), DirectoryEntryText(group.name));
  WriteFile(folders.menus / (id + ".menu"), MenuFileText(id));
  // Last, so that the tools see the finished files.
  RefreshDesktop(folders);
}

void RemoveGroupFromDesktop(const std::string& groupName) {
  const DesktopFolders folders = UserDesktopFolders();
  // The id ignores case, so the name may be spelled otherwise than when the group was mirrored.
  RemoveGroupFiles(folders, DesktopGroupId(groupName));
  RefreshDesktop(folders);
}

}  // namespace shell
