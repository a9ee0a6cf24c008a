/*
 * Turns DDL_ flags and a file pattern into the texts a directory list shows, sends them to a list
 * or combo box, and turns a chosen text back into a path. DirectoryListing runs up to two DOS
 * searches, one for files and one for directories, and takes the drives from GetDriveType;
 * AddDirectoryListing passes the result on one text at a time. ChosenFromListing undoes the
 * brackets that ListDirectories and ListDrives put on, so the two sides must change together.
 */
#include "user/controls/listbox/directory_listing.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "dos/dos.h"
#include "kernel/kernel.h"
#include "user/controls/controls.h"
#include "user/user.h"

namespace controls {

namespace {

// These flags have the values of the DOS attribute bits, so they go to the search as they are and
// can be masked against the attributes it finds.
constexpr UINT kFileAttributes = DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM | DDL_ARCHIVE;
constexpr int kDriveCount = 26;

std::string Lowered(std::string text) {
  AnsiLowerBuff(text.data(), static_cast<UINT>(text.size()));
  return text;
}

struct Found {
  std::string name;
  BYTE attributes = 0;
};

// One DOS search through a find buffer of its own, the program's transfer area put back
// after it. False when the pattern's drive or directory does not exist.
bool Search(const std::string& pattern, WORD attributes, std::vector<Found>& found) {
  std::array<std::byte, DOS_FIND_BUFFER_SIZE> buffer{};
  DosRegisters registers;
  registers.setAh(DOS_GET_DTA);
  DOS3Call(&registers);
  void* const programArea = registers.esbx;
  registers = DosRegisters{};
  registers.setAh(DOS_SET_DTA);
  registers.dsdx = buffer.data();
  DOS3Call(&registers);

  // DOS keeps the state of a search in the transfer area, so `buffer` must stay in place until the
  // last DOS_FIND_NEXT.
  registers = DosRegisters{};
  registers.setAh(DOS_FIND_FIRST);
  registers.cx = attributes;
  registers.dsdx = const_cast<char*>(pattern.c_str());
  DOS3Call(&registers);
  // A first call that matches nothing is still a valid search with an empty result; another error,
  // such as a missing path, makes the pattern invalid. This is settled before the loop, which
  // itself ends on a carry.
  const bool ended = registers.carry && (registers.ax == ERROR_NO_MORE_FILES || registers.ax == ERROR_FILE_NOT_FOUND);
  const bool valid = !registers.carry || ended;
  while (!registers.carry) {
    const char* name = reinterpret_cast<const char*>(&buffer[DOS_FIND_NAME]);
    found.push_back(Found{std::string(name, strnlen(name, DOS_FIND_BUFFER_SIZE - DOS_FIND_NAME)),
                          std::to_integer<BYTE>(buffer[DOS_FIND_ATTRIBUTE])});
    registers = DosRegisters{};
    registers.setAh(DOS_FIND_NEXT);
    DOS3Call(&registers);
  }

  registers = DosRegisters{};
  registers.setAh(DOS_SET_DTA);
  registers.dsdx = programArea;
  DOS3Call(&registers);
  return valid;
}

// The directory part of a pattern, up to its last '\' or the ':' of its drive.
std::string_view DirectoryPart(std::string_view pattern) {
  // "c:\data\*.txt" gives "c:\data\", "c:*.txt" gives "c:" and "*.txt" gives nothing. The view
  // points into `pattern`.
  const std::size_t end = pattern.find_last_of("\\:");
  return end == std::string_view::npos ? std::string_view() : pattern.substr(0, end + 1);
}

// Without DDL_EXCLUSIVE the files DOS finds for the flags are listed, the plain ones always;
// with it, only the files that carry one of the attributes asked for.
bool FileWanted(const Found& file, UINT attributes) {
  if (file.attributes & DOS_ATTR_DIRECTORY) return false;
  if (!(attributes & DDL_EXCLUSIVE)) return true;
  return (file.attributes & attributes & kFileAttributes) != 0;
}

void ListFiles(const std::vector<Found>& files, UINT attributes, std::vector<std::string>& listing) {
  for (const Found& file : files) {
    if (FileWanted(file, attributes)) listing.push_back(Lowered(file.name));
  }
}

void ListDirectories(const std::vector<Found>& entries, std::vector<std::string>& listing) {
  for (const Found& entry : entries) {
    // A directory search also returns plain files, which are passed over here. "." is dropped and
    // ".." kept, as the way up.
    if ((entry.attributes & DOS_ATTR_DIRECTORY) && entry.name != ".") {
      listing.push_back("[" + Lowered(entry.name) + "]");
    }
  }
}

void ListDrives(std::vector<std::string>& listing) {
  for (int drive = 0; drive < kDriveCount; ++drive) {
    // GetDriveType gives 0 for a drive that does not exist. Drive 2 becomes "[-c-]".
    if (GetDriveType(drive) != 0) listing.push_back(std::string("[-") + static_cast<char>('a' + drive) + "-]");
  }
}

}  // namespace

std::optional<std::vector<std::string>> DirectoryListing(UINT attributes, std::string_view pattern) {
  const std::string wanted(pattern.empty() ? std::string_view("*.*") : pattern);
  std::vector<std::string> listing;
  // With DDL_EXCLUSIVE and no file attribute, as for drives alone, no file is listed, but the
  // search below still runs to tell whether the path exists.
  const bool wantsFiles = !(attributes & DDL_EXCLUSIVE) || (attributes & kFileAttributes) != 0;
  // Directories alone are read in one pass, the one that finds them.
  const bool searchesFiles = wantsFiles || !(attributes & DDL_DIRECTORY);
  if (searchesFiles) {
    std::vector<Found> files;
    if (!Search(wanted, static_cast<WORD>(attributes & kFileAttributes), files)) return std::nullopt;
    if (wantsFiles) ListFiles(files, attributes, listing);
  }
  if (attributes & DDL_DIRECTORY) {
    std::vector<Found> entries;
    // The file pattern is replaced by "*.*", so "c:\data\*.txt" still lists each subdirectory of
    // c:\data.
    const bool found = Search(std::string(DirectoryPart(wanted)) + "*.*",
                              DOS_ATTR_DIRECTORY | (attributes & kFileAttributes), entries);
    // When the file search ran, it has already vouched for the path, so a failure counts only if
    // this was the sole search.
    if (!found && !searchesFiles) return std::nullopt;
    ListDirectories(entries, listing);
  }
  if (attributes & DDL_DRIVES) ListDrives(listing);
  return listing;
}

LRESULT AddDirectoryListing(HWND list, UINT addMessage, UINT attributes, LPCSTR pattern) {
  const auto listing = DirectoryListing(attributes, pattern != nullptr ? pattern : "");
  if (!listing) return LB_ERR;
  // A shown list is drawn once when filled, not once for each entry.
  const bool shown = (GetWindowLong(list, GWL_STYLE) & WS_VISIBLE) != 0;
  if (shown) SendMessage(list, WM_SETREDRAW, FALSE, 0);
  // Stays LB_ERR when the listing is empty.
  LRESULT last = LB_ERR;
  for (const std::string& text : *listing) {
    const LRESULT index = SendMessage(list, addMessage, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (index == LB_ERRSPACE) {
      last = LB_ERRSPACE;
      break;
    }
    if (index >= 0) last = index;
  }
  if (shown) {
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
  }
  return last;
}

ChosenEntry ChosenFromListing(std::string_view listed) {
  const bool bracketed = listed.size() >= 2 && listed.front() == '[' && listed.back() == ']';
  if (!bracketed) {
    std::string file(listed);
    if (file.find('.') == std::string::npos) file += '.';
    return ChosenEntry{file, false};
  }
  const std::string_view inside = listed.substr(1, listed.size() - 2);
  // "[-c-]" leaves "-c-" inside its brackets and gives "c:"; "[reports]" gives "reports\".
  if (inside.size() == 3 && inside.front() == '-' && inside.back() == '-') {
    return ChosenEntry{std::string(1, inside[1]) + ":", true};
  }
  return ChosenEntry{std::string(inside) + "\\", true};
}

}  // namespace controls
