#include <optional>

#include "install/copy_buffer.h"
#include "install/copy_engine.h"
#include "install/disk_paths.h"
#include "install/dos_services.h"
#include "install/setup_script.h"

namespace {

// A file-name part: 8.3 and the NUL, with room to spare.
constexpr UINT FILE_NAME_SIZE = 16;
constexpr int NO_PASS = -1;

// The work on one copy-list line.
struct CopyLine {
  CopyEventProc eventProc;
  char destinationDirectory[PATH_SIZE];
  LPCSTR firstItem;  // a section's first line, or the one item of the line
  bool fromSection;
};

// null: the item is done and the line goes on; a value: the line stops with that result.
using ItemStop = std::optional<UINT>;

UINT Notify(const CopyLine& line, UINT kind, UINT value, LPCSTR text) {
  return line.eventProc(kind, value, const_cast<LPSTR>(text));
}

LPCSTR NextItem(const CopyLine& line, LPCSTR item) {
  return line.fromSection ? NextScriptLine(item) : nullptr;
}

// Items are copied disk by disk, so that each disk is asked for once per line: disks 1 to 9
// (an item without a disk prefix is on disk 1), the letter disks A to Z, then each other id
// character in the order of its code.
int DiskPassOf(LPCSTR item) {
  auto id = static_cast<unsigned char>(item[0] != 0 && item[1] == ':' ? item[0] : '1');
  if (id >= '1' && id <= '9') return id - '1';
  auto upper = static_cast<unsigned char>(id & ~0x20);
  if (upper >= 'A' && upper <= 'Z') return 9 + (upper - 'A');
  return 35 + id;
}

int NextPass(const CopyLine& line, int after) {
  int next = NO_PASS;
  for (LPCSTR item = line.firstItem; item; item = NextItem(line, item)) {
    int pass = DiskPassOf(item);
    if (pass > after && (next == NO_PASS || pass < next)) next = pass;
  }
  return next;
}

// Copies the files of one item until they are copied or the caller lets the item go, asking
// for the disk when its files are not where the disk should be.
ItemStop CopyItemFiles(const CopyLine& line, LPCSTR fileSpec) {
  char sourcePath[PATH_SIZE];
  ResolveDiskSpec(fileSpec, sourcePath);
  for (;;) {
    char faultPath[PATH_SIZE] = "";
    UINT result = CopyMatchingFiles(sourcePath, line.destinationDirectory, faultPath);
    if (result == COPY_OK) return std::nullopt;
    char fileName[FILE_NAME_SIZE];
    lstrcpyn(fileName, FileNamePart(sourcePath), FILE_NAME_SIZE);

    if (result == COPY_FILE_NOT_FOUND || result == COPY_PATH_NOT_FOUND) {
      CutToDirectory(sourcePath);
      UINT answer = Notify(line, COPY_NEEDDISK, static_cast<unsigned char>(fileSpec[0]), sourcePath);
      if (answer == COPY_ANSWER_STOP) return result;
      if (answer == COPY_ANSWER_RETRY) {
        AppendPath(sourcePath, fileName);
        continue;
      }
    }

    // A directory typed for the disk counts from here on only through SourceDir.
    ResolveDiskSpec(fileSpec, sourcePath);
    char errorPath[PATH_SIZE];
    if (faultPath[0] != '\0') {
      lstrcpyn(errorPath, faultPath, PATH_SIZE);
    } else if (result == COPY_WRITE_FAULT) {
      lstrcpyn(errorPath, line.destinationDirectory, PATH_SIZE);
      AppendPath(errorPath, fileName);
    } else {
      lstrcpyn(errorPath, sourcePath, PATH_SIZE);
    }
    UINT answer = Notify(line, COPY_ERROR, result, errorPath);
    if (answer == COPY_ANSWER_STOP) return result;
    if (answer != COPY_ANSWER_RETRY) return std::nullopt;
  }
}

ItemStop CopyItem(const CopyLine& line, UINT position, LPCSTR item) {
  if (Notify(line, COPY_FILTER, position, item) == 0) return std::nullopt;
  if (Notify(line, COPY_PROGRESS, 0, item) == 0) return COPY_QUIT_BEFORE_ITEM;
  char fileSpec[PATH_SIZE];
  GetScriptField(item, 1, fileSpec, PATH_SIZE);
  if (ItemStop stop = CopyItemFiles(line, fileSpec)) return stop;
  if (Notify(line, COPY_PROGRESS, 100, item) == 0) return COPY_QUIT_AFTER_ITEM;
  return std::nullopt;
}

ItemStop RunPass(const CopyLine& line, int pass) {
  UINT position = 0;
  for (LPCSTR item = line.firstItem; item; item = NextItem(line, item), ++position) {
    if (DiskPassOf(item) != pass) continue;
    if (ItemStop stop = CopyItem(line, position, item)) return stop;
  }
  return std::nullopt;
}

UINT CopyLineItems(CopyLine& line, LPCSTR sourceSpec) {
  line.fromSection = sourceSpec[0] == '#';
  line.firstItem = line.fromSection ? FindScriptSection(nullptr, sourceSpec + 1) : sourceSpec;
  // A missing item section copies nothing and shows nothing.
  if (!line.firstItem) return COPY_OK;

  if (!IsDirectory(line.destinationDirectory)) {
    if (UINT code = DosMakeDir(line.destinationDirectory)) {
      Notify(line, COPY_ERROR, code, line.destinationDirectory);
      return code;
    }
  }
  Notify(line, COPY_BEGIN, 0, nullptr);
  for (int pass = NextPass(line, NO_PASS); pass != NO_PASS; pass = NextPass(line, pass)) {
    if (ItemStop stop = RunPass(line, pass)) return *stop;
  }
  return COPY_OK;
}

}  // namespace

UINT CopyFileSpec(LPCSTR sourceSpec, LPCSTR destinationSpec, CopyEventProc eventProc) {
  if (!sourceSpec || !*sourceSpec || !destinationSpec || !*destinationSpec) return COPY_OK;
  // Held for the whole line, so that all its files share one buffer; a failure here is
  // reported by each copy that finds no buffer. The directories' listings are kept as long, so
  // that each file made does not read its whole directory again.
  AcquireCopyBuffer();
  Win16BeginListingCache();
  CopyLine line{eventProc, {}, nullptr, false};
  ResolveDiskSpec(destinationSpec, line.destinationDirectory);
  UINT result = CopyLineItems(line, sourceSpec);
  Win16EndListingCache();
  eventProc(COPY_END, result, nullptr);
  ReleaseCopyBuffer();
  return result;
}
