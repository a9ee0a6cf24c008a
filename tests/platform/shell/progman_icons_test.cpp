// The icons Program Manager makes of the PNG files a program exported.
#include "shell/progman_icons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backend/png_file.h"
#include "platform/kernel/temporary_drives.h"
#include "user/resources_icons.h"
#include "win16.h"

namespace {

namespace fs = std::filesystem;

class ProgmanIconFiles : public TemporaryDrives {
 protected:
  fs::path Write(const std::string& name, int width, int height, const std::vector<std::uint32_t>& argb) {
    const fs::path file = Root() / name;
    EXPECT_TRUE(host::WritePngWithAlpha(width, height, argb, file.string()));
    return file;
  }
};

// Opaque pixels are drawn and transparent ones are not; a damaged file, or one larger than an
// icon, shows nothing of its own; an index without an icon takes the first.
TEST_F(ProgmanIconFiles, AProgramsIconsAreItsPixelsOrNothing) {
  const fs::path good = Write("good.png", 2, 2, {0xFFFF0000, 0x00FF0000, 0x40123456, 0xC0010203});
  const fs::path damaged = Write("damaged.png", 2, 2, {0xFFFF0000, 0x00FF0000, 0x40123456, 0xC0010203});
  fs::resize_file(damaged, fs::file_size(damaged) - 1);
  const fs::path large = Write("large.png", 33, 1, std::vector<std::uint32_t>(33, 0xFF000000));
  const fs::path missing = Root() / "missing.png";
  shell::ProgramIcons icons({good, damaged, large, missing});
  const HICON first = icons.Icon(0);
  const resources::IconImage* image = resources::IconPixels(first);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels, (std::vector<std::optional<COLORREF>>{RGB(255, 0, 0), std::nullopt, std::nullopt,
                                                                  RGB(1, 2, 3)}));
  EXPECT_EQ(icons.Icon(0), first) << "made once";
  for (const int index : {1, 2, 3}) EXPECT_EQ(icons.Icon(index), HICON(0)) << index;
  EXPECT_EQ(icons.Icon(4), first);
  EXPECT_EQ(icons.Icon(-1), first);
  icons.DestroyIcons();
  EXPECT_EQ(resources::IconPixels(first), nullptr);
  EXPECT_EQ(shell::ProgramIcons({}).Icon(0), HICON(0));
}

// A name that is no installed program of the platform has no icons, and is not run.
TEST_F(ProgmanIconFiles, ANameThatIsNoInstalledProgramHasNone) {
  WriteHostFile(Root() / "data/win16/c/APP/SH.EXE", "#!/bin/sh\ntouch ran\n");
  fs::permissions(Root() / "data/win16/c/APP/SH.EXE", fs::perms::owner_exec, fs::perm_options::add);
  shell::ProgmanIcons icons;
  EXPECT_EQ(icons.Icon("C:\\APP\\SH.EXE", 0), HICON(0));
  EXPECT_EQ(icons.Icon("C:\\APP\\GONE.EXE", 0), HICON(0));
  EXPECT_EQ(icons.Icon("", 0), HICON(0));
  EXPECT_FALSE(fs::exists(Root() / "data/win16/c/APP/ran"));
}

}  // namespace
