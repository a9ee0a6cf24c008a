// Joining and cutting paths.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "install/path_routines.h"

namespace {

// A backslash is added unless the base is empty or already ends in a backslash, a slash or a
// colon. Only leading single-dot pairs are dropped from the part; ".." stays as written.
TEST(AppendPath, JoinsByTheRules) {
  struct {
    const char* base;
    const char* part;
    const char* joined;
  } cases[] = {
      {"C:\\APP", "F.EXE", "C:\\APP\\F.EXE"},
      {"C:\\APP\\", "F.EXE", "C:\\APP\\F.EXE"},
      {"C:\\APP/", "F.EXE", "C:\\APP/F.EXE"},
      {"C:", "F.EXE", "C:F.EXE"},
      {"C:\\APP", "A:F.EXE", "C:\\APP\\F.EXE"},  // the part's drive goes
      {"C:\\APP", ".\\./SUB", "C:\\APP\\SUB"},   // so do its leading ./ pairs
      {"C:\\APP", "..\\SUB", "C:\\APP\\..\\SUB"},
      {"C:\\APP", ".", "C:\\APP"},
      {"C:\\APP", ".\\", "C:\\APP"},
      {"C:\\APP", "", "C:\\APP"},
      {"C:\\APP", "A:", "C:\\APP"},
      {"", "F.EXE", "F.EXE"},  // an empty base keeps the part relative
  };
  for (const auto& c : cases) {
    char base[PATH_SIZE];
    std::strcpy(base, c.base);
    AppendPath(base, c.part);
    EXPECT_STREQ(base, c.joined) << c.base << " + " << c.part;
  }
}

TEST(AppendPath, CutsToTheBase) {
  // Five characters, a separator and the "C" make seven, and the terminator fills the eighth byte.
  char base[8] = "C:\\AB";
  AppendPath(base, "CDEF", sizeof base);
  EXPECT_STREQ(base, "C:\\AB\\C");
  // PATH_SIZE - 1 characters and the terminator fill the buffer, so not even a separator fits.
  std::string full(PATH_SIZE - 1, 'x');
  char path[PATH_SIZE];
  std::strcpy(path, full.c_str());
  AppendPath(path, "MORE");
  EXPECT_STREQ(path, full.c_str()) << "a full base takes nothing more";
}

// The colon of a drive counts as a separator too, and a path that ends in a separator has an empty
// name.
TEST(FileNamePart, IsTheTextAfterTheLastSeparator) {
  struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"A:\\DIR\\F.EXE", "F.EXE"}, {"A:/DIR/F.EXE", "F.EXE"}, {"A:F.EXE", "F.EXE"},
      {"F.EXE", "F.EXE"},          {"A:\\DIR\\", ""},         {"", ""},
  };
  for (const auto& c : cases) EXPECT_STREQ(FileNamePart(c.path), c.name) << c.path;
}

TEST(CutToDirectory, KeepsTheRootsSeparator) {
  struct {
    const char* path;
    const char* directory;
  } cases[] = {
      {"A:\\DIR\\F.EXE", "A:\\DIR"}, {"A:\\F.EXE", "A:\\"}, {"A:F.EXE", "A:"},
      {"F.EXE", ""},                 {"\\F.EXE", "\\"},    {"DIR/F.EXE", "DIR"},
      {"A:\\DIR\\", "A:\\DIR"},
  };
  for (const auto& c : cases) {
    char path[PATH_SIZE];
    std::strcpy(path, c.path);
    EXPECT_STREQ(CutToDirectory(path), c.directory) << c.path;
  }
}

}  // namespace
