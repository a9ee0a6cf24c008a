#include "process/process_entry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backend/headless_backend.h"
#include "platform/backend/png_reading.h"
#include "win16.h"

namespace host {
namespace {

constexpr RECT kWindowPlace{40, 30, 240, 130};
std::string commandLineSeen;

LRESULT PLAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// A window with a white client area; the exit code tells the quit message's from any other.
int WindowProgram(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show) {
  commandLineSeen = commandLine;
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = PLAINWNDPROC;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "EntryTest";
  RegisterClass(&windowClass);
  const HWND window = CreateWindow("EntryTest", "Entry test", WS_OVERLAPPEDWINDOW, kWindowPlace.left, kWindowPlace.top,
                                   kWindowPlace.right - kWindowPlace.left, kWindowPlace.bottom - kWindowPlace.top, 0,
                                   0, instance, nullptr);
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessage(&message, 0, 0, 0)) DispatchMessage(&message);
  return 40 + static_cast<int>(message.wParam);
}

TEST(ProcessEntry, AHeadlessRunSavesTheSnapshotAtItsFirstIdleAndEnds) {
  const std::string snapshot =
      (std::filesystem::temp_directory_path() / ("host_entry_" + std::to_string(getpid()) + ".png")).string();
  const std::vector<std::string> arguments{"--headless", "--snapshot", snapshot, "/no/such/folder/a.mkl"};
  ::unsetenv("WIN16_BACKEND");
  EXPECT_EQ(RunProcess("test", arguments, nullptr, WindowProgram), 40);
  EXPECT_EQ(commandLineSeen, "/no/such/folder/a.mkl");
  // What it starts runs headless too.
  ASSERT_NE(std::getenv("WIN16_BACKEND"), nullptr);
  EXPECT_STREQ(std::getenv("WIN16_BACKEND"), "headless");
  const host::Surface screen = ReadPng(snapshot);
  std::filesystem::remove(snapshot);
  ASSERT_EQ(screen.width, HeadlessBackend::kScreenSize.cx);
  ASSERT_EQ(screen.height, HeadlessBackend::kScreenSize.cy);
  EXPECT_EQ(screen.At(kWindowPlace.left - 1, kWindowPlace.top - 1), HeadlessBackend::kDesktopColor);
  // Below the caption and inside the frame: the client area.
  EXPECT_EQ(screen.At((kWindowPlace.left + kWindowPlace.right) / 2, kWindowPlace.bottom - 20), 0xFFFFFFu);
}

// The same run on a host scaled twice: the program sees the same screen, and the picture is the
// factor-1 picture with every pixel a 2 x 2 block.
TEST(ProcessEntry, AHeadlessSnapshotAtScaleTwoIsTheSnapshotAtOneWithEveryPixelDoubled) {
  const auto snapshotAt = [](const char* scale) {
    setenv("WIN16_SCALE", scale, 1);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("host_entry_" + std::to_string(getpid()) + "_" + scale + ".png")).string();
    const std::vector<std::string> arguments{"--headless", "--snapshot", path};
    EXPECT_EQ(RunProcess("test", arguments, nullptr, WindowProgram), 40);
    host::Surface screen = ReadPng(path);
    std::filesystem::remove(path);
    return screen;
  };
  const host::Surface single = snapshotAt("1");
  const host::Surface doubled = snapshotAt("2");
  ASSERT_EQ(single.width, HeadlessBackend::kScreenSize.cx);
  ASSERT_EQ(doubled.width, 2 * single.width);
  ASSERT_EQ(doubled.height, 2 * single.height);
  int differing = 0;
  for (int y = 0; y < doubled.height; ++y) {
    for (int x = 0; x < doubled.width; ++x) differing += doubled.At(x, y) != single.At(x / 2, y / 2);
  }
  EXPECT_EQ(differing, 0);
  // The window is drawn, not only the desktop.
  EXPECT_EQ(doubled.At(kWindowPlace.left + kWindowPlace.right, 2 * kWindowPlace.bottom - 40), 0xFFFFFFu);
}

TEST(ProcessEntry, AnUnusableScaleIsSaidInOneLineAndTheRunGoesOnAtOne) {
  setenv("WIN16_SCALE", "huge", 1);
  testing::internal::CaptureStderr();
  const std::vector<std::string> arguments{"--headless"};
  EXPECT_EQ(RunProcess("test", arguments, nullptr, WindowProgram), 40);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "test: WIN16_SCALE=\"huge\" is not a scale factor; it is ignored\n");
}

bool SdlLoaded() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("/libSDL2-2.0.so") != std::string::npos) return true;
  }
  return false;
}

// SDL and what it brings along are loaded by a run on the desktop only.
TEST(ProcessEntry, OnlyARunOnTheDesktopLoadsSdl) {
  EXPECT_EQ(RunProcess("test", std::vector<std::string>{"--headless"}, nullptr, WindowProgram), 40);
  EXPECT_FALSE(SdlLoaded());
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EXPECT_EQ(RunProcess("test", std::vector<std::string>{"--exit-when-idle"}, "sdl", WindowProgram), 40);
  EXPECT_TRUE(SdlLoaded());
}

// The program's own exit code would say all went well; the missing snapshot must not.
TEST(ProcessEntry, ASnapshotThatCannotBeWrittenEndsWithOne) {
  const std::vector<std::string> arguments{"--headless", "--snapshot", "/no/such/folder/snapshot.png"};
  EXPECT_EQ(RunProcess("test", arguments, nullptr, WindowProgram), 1);
}

TEST(ProcessEntry, ExitWhenIdleEndsAProgramOnTheDesktopBackend) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const std::vector<std::string> arguments{"--exit-when-idle"};
  EXPECT_EQ(RunProcess("test", arguments, "sdl", WindowProgram), 40);
}

int showSeen = -1;
int RecordShow(HINSTANCE, HINSTANCE, LPSTR, int show) {
  showSeen = show;
  return 0;
}

TEST(ProcessEntry, TheShowStateGivenIsWinMainsNCmdShow) {
  EXPECT_EQ(RunProcess("test", std::vector<std::string>{"--headless"}, nullptr, RecordShow), 0);
  EXPECT_EQ(showSeen, SW_SHOWNORMAL);
  EXPECT_EQ(RunProcess("test", std::vector<std::string>{"--headless", "--show", "3"}, nullptr, RecordShow), 0);
  EXPECT_EQ(showSeen, SW_SHOWMAXIMIZED);
}

TEST(ProcessEntry, UnusableArgumentsOrNoDisplayEndWithOne) {
  EXPECT_EQ(RunProcess("test", std::vector<std::string>{}, "bogus", WindowProgram), 1);
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  EXPECT_EQ(RunProcess("test", std::vector<std::string>{}, nullptr, WindowProgram), 1);
  EXPECT_EQ(commandLineSeen, "");
}

// The platform's own program runs in the program's place, which is never started; a name that
// is none of the platform's runs nothing.
TEST(ProcessEntry, ThePlatformsOwnProgramRunsInPlaceOfTheProgram) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("entry_help_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "GUIDE.HLP") << "# Guide\n\nRead on.\n";
  const std::string snapshot = (folder / "screen.png").string();
  commandLineSeen = "(not run)";
  const std::vector<std::string> arguments{"--headless",       "--snapshot", snapshot, "--program", "winhelp",
                                           (folder / "GUIDE.HLP").string()};
  EXPECT_EQ(RunProcess("test", arguments, nullptr, WindowProgram), 0);
  EXPECT_EQ(commandLineSeen, "(not run)");
  // The viewer's window at the screen's corner, where the first window goes; for a file that is
  // not there, only the viewer's message in the middle.
  EXPECT_NE(ReadPng(snapshot).At(100, 100), HeadlessBackend::kDesktopColor);
  std::vector<std::string> missing = arguments;
  missing.back() = (folder / "NONE.HLP").string();
  EXPECT_EQ(RunProcess("test", missing, nullptr, WindowProgram), 0);
  EXPECT_EQ(ReadPng(snapshot).At(100, 100), HeadlessBackend::kDesktopColor);
  EXPECT_NE(ReadPng(snapshot).At(512, 384), HeadlessBackend::kDesktopColor);

  testing::internal::CaptureStderr();
  EXPECT_EQ(RunProcess("test", std::vector<std::string>{"--headless", "--program", "NOTEPAD"}, nullptr, WindowProgram), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "test: --program NOTEPAD: the platform has no program of that name\n");
  EXPECT_EQ(commandLineSeen, "(not run)");
  std::filesystem::remove_all(folder);
}

// What the desktop shows of the platform's own program is that program's: the help viewer's
// icon, and no document types.
TEST(ProcessEntry, ThePlatformsOwnProgramExportsItsIcon) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("entry_export_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  EXPECT_EQ(RunProcess("test", std::vector<std::string>{"--program", "WINHELP", "--export-desktop", folder.string()},
                       nullptr, WindowProgram),
            0);
  const host::Surface icon = ReadPng((folder / "icon-0.png").string());
  EXPECT_EQ(icon.width, 32);
  EXPECT_EQ(icon.height, 32);
  EXPECT_FALSE(std::filesystem::exists(folder / "icon-1.png"));
  EXPECT_EQ(std::filesystem::file_size(folder / "types"), 0u);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace host
