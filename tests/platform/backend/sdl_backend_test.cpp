// The SDL backend on SDL's offscreen video driver, which needs no display.
#include "backend/sdl_backend.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "backend/keys.h"
#include "backend/us_keyboard.h"
#include "text/conversion.h"

namespace host {
namespace {

class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The offscreen driver writes each picture it is given to show into the current folder.
    setenv("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES", "1", 1);
    frames_ = std::filesystem::temp_directory_path() / ("sdl_backend_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(frames_);
    formerFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(frames_);
    std::string error;
    backend_ = SdlBackend::Open(error);
    ASSERT_TRUE(backend_) << error;
  }

  void TearDown() override {
    backend_.reset();
    std::filesystem::current_path(formerFolder_);
    std::filesystem::remove_all(frames_);
  }

  // The pixels the platform keeps of each window it shows, as USER does.
  host::Surface& SurfaceOf(HostWindowId id) { return surfaces_[id]; }

  void ShowMain(HostWindowId id, const RECT& rect) {
    backend_->ShowWindow(id, rect, "Main", HostWindowKind::Framed, 0, SurfaceOf(id));
  }
  void ShowPopup(HostWindowId id, const RECT& rect, HostWindowId owner) {
    backend_->ShowWindow(id, rect, "", HostWindowKind::InOwner, owner, SurfaceOf(id));
  }

  void PresentFilled(HostWindowId id, int width, int height, host::Pixel color) {
    host::Surface surface;
    surface.Resize(width, height, color);
    backend_->Present(id, surface, RECT{0, 0, width, height});
  }

  // A host window's size, and the smallest size the user may give it, in host pixels.
  SIZE HostSize(HostWindowId id) {
    int width = 0, height = 0;
    SDL_GetWindowSize(backend_->HostWindowOf(id), &width, &height);
    return SIZE{width, height};
  }
  SIZE HostMinimumSize(HostWindowId id) {
    int width = 0, height = 0;
    SDL_GetWindowMinimumSize(backend_->HostWindowOf(id), &width, &height);
    return SIZE{width, height};
  }

  // The pixel a host window showed the last time it was shown, as 0x00RRGGBB: the picture SDL
  // sent to the display, popups included.
  host::Pixel ShownPixel(HostWindowId id, int x, int y) {
    const std::string prefix = "SDL_window" + std::to_string(SdlIdOf(id)) + "-";
    std::string latest;
    for (const auto& entry : std::filesystem::directory_iterator(frames_)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix) && name > latest) latest = name;
    }
    EXPECT_FALSE(latest.empty()) << "window " << id << " was never shown";
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(SDL_LoadBMP((frames_ / latest).c_str()),
                                                                    &SDL_FreeSurface);
    if (!frame || x >= frame->w || y >= frame->h) {
      ADD_FAILURE() << "no pixel (" << x << ", " << y << ") in " << latest;
      return 0;
    }
    const auto* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * frame->format->BytesPerPixel, frame->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, frame->format, &r, &g, &b);
    return (host::Pixel{r} << 16) | (host::Pixel{g} << 8) | b;
  }

  // What SDL reported on its own (windows shown, exposed, focused) is not what a test looks at.
  void DropPendingEvents() {
    while (backend_->NextEvent(0)) {
    }
  }

  Event Translated(SDL_Event sdlEvent) {
    DropPendingEvents();
    SDL_PushEvent(&sdlEvent);
    auto event = backend_->NextEvent(0);
    EXPECT_TRUE(event);
    return event.value_or(Event{});
  }

  Uint32 SdlIdOf(HostWindowId id) { return SDL_GetWindowID(backend_->HostWindowOf(id)); }

  std::filesystem::path frames_;
  std::filesystem::path formerFolder_;
  std::map<HostWindowId, host::Surface> surfaces_;
  std::unique_ptr<SdlBackend> backend_;
};

TEST_F(SdlBackendTest, AShownWindowIsAHostWindowWithItsTitleAndPixels) {
  backend_->ShowWindow(1, RECT{100, 100, 200, 180}, "Caf\xE9", HostWindowKind::Framed, 0, SurfaceOf(1));
  SDL_Window* host = backend_->HostWindowOf(1);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(std::string(SDL_GetWindowTitle(host)), text::Utf8FromAnsi("Caf\xE9"));
  EXPECT_EQ(HostSize(1).cx, 100);
  EXPECT_EQ(HostSize(1).cy, 80);
  PresentFilled(1, 100, 80, 0xFF0000);
  EXPECT_EQ(ShownPixel(1, 10, 10), 0xFF0000u);
  EXPECT_EQ(ShownPixel(1, 99, 79), 0xFF0000u);
  backend_->HideWindow(1);
  EXPECT_EQ(backend_->HostWindowOf(1), nullptr);
}

TEST_F(SdlBackendTest, TheSmallestSizeReachesTheHostWindowBeforeAndAfterItIsShown) {
  backend_->SetMinimumSize(1, SIZE{150, 120});
  ShowMain(1, RECT{100, 100, 400, 300});
  EXPECT_EQ(HostMinimumSize(1).cx, 150);
  EXPECT_EQ(HostMinimumSize(1).cy, 120);
  backend_->SetMinimumSize(1, SIZE{200, 90});
  EXPECT_EQ(HostMinimumSize(1).cx, 200);
  EXPECT_EQ(HostMinimumSize(1).cy, 90);
}

TEST_F(SdlBackendTest, PopupsDrawInsideTheirOwnersHostWindowAndDialogsHaveTheirOwn) {
  ShowMain(1, RECT{100, 100, 300, 300});
  PresentFilled(1, 200, 200, 0xFFFFFF);
  ShowPopup(2, RECT{150, 160, 200, 200}, 1);
  PresentFilled(2, 50, 40, 0x0000FF);
  backend_->ShowWindow(3, RECT{120, 120, 220, 200}, "Box", HostWindowKind::Framed, 1, SurfaceOf(3));
  EXPECT_EQ(backend_->HostWindowOf(2), backend_->HostWindowOf(1));
  ASSERT_NE(backend_->HostWindowOf(3), nullptr);
  EXPECT_NE(backend_->HostWindowOf(3), backend_->HostWindowOf(1));
  EXPECT_EQ(ShownPixel(1, 50, 60), 0x0000FFu);
  EXPECT_EQ(ShownPixel(1, 99, 99), 0x0000FFu);
  EXPECT_EQ(ShownPixel(1, 49, 59), 0xFFFFFFu);
  // The owner's own drawing stays under the popup.
  PresentFilled(1, 200, 200, 0x00FF00);
  EXPECT_EQ(ShownPixel(1, 60, 70), 0x0000FFu);
  backend_->HideWindow(2);
  EXPECT_EQ(ShownPixel(1, 60, 70), 0x00FF00u);
}

// A menu and a list over it: what each covers is kept through drawing, moving, raising and hiding.
TEST_F(SdlBackendTest, PopupsOverPopupsShowWhatTheyCoveredWhenTheyGo) {
  constexpr host::Pixel kGreen = 0x00FF00, kBlue = 0x0000FF, kRed = 0xFF0000, kYellow = 0xFFFF00;
  ShowMain(1, RECT{0, 0, 200, 200});
  PresentFilled(1, 200, 200, 0xFFFFFF);
  ShowPopup(2, RECT{20, 20, 100, 100}, 1);
  PresentFilled(2, 80, 80, kBlue);
  ShowPopup(3, RECT{60, 60, 140, 140}, 1);
  PresentFilled(3, 80, 80, kRed);
  PresentFilled(1, 200, 200, kGreen);
  PresentFilled(2, 80, 80, kYellow);
  EXPECT_EQ(ShownPixel(1, 30, 30), kYellow);
  EXPECT_EQ(ShownPixel(1, 70, 70), kRed);
  EXPECT_EQ(ShownPixel(1, 130, 130), kRed);
  EXPECT_EQ(ShownPixel(1, 150, 150), kGreen);

  backend_->MoveWindow(3, RECT{80, 80, 160, 160});
  EXPECT_EQ(ShownPixel(1, 70, 70), kYellow);
  EXPECT_EQ(ShownPixel(1, 90, 90), kRed);
  EXPECT_EQ(ShownPixel(1, 150, 150), kRed);
  EXPECT_EQ(ShownPixel(1, 170, 170), kGreen);

  backend_->RaiseWindow(2);
  EXPECT_EQ(ShownPixel(1, 90, 90), kYellow);
  EXPECT_EQ(ShownPixel(1, 120, 120), kRed);

  backend_->HideWindow(2);
  EXPECT_EQ(ShownPixel(1, 30, 30), kGreen);
  EXPECT_EQ(ShownPixel(1, 90, 90), kRed);
  backend_->HideWindow(3);
  EXPECT_EQ(ShownPixel(1, 90, 90), kGreen);
  EXPECT_EQ(ShownPixel(1, 150, 150), kGreen);
}

// SDL gives a window a new surface when its size changes; the platform is asked to present it
// again, and the popups over it show on it with it.
TEST_F(SdlBackendTest, AWindowOfANewSizeIsPresentedAgain) {
  ShowMain(1, RECT{0, 0, 100, 100});
  PresentFilled(1, 100, 100, 0x00FF00);
  ShowPopup(2, RECT{10, 10, 30, 30}, 1);
  PresentFilled(2, 20, 20, 0x0000FF);
  DropPendingEvents();
  backend_->MoveWindow(1, RECT{0, 0, 160, 120});
  bool exposed = false;
  while (auto event = backend_->NextEvent(0)) exposed = exposed || (event->kind == EventKind::Expose && event->window == 1);
  EXPECT_TRUE(exposed);
  PresentFilled(1, 160, 120, 0xFF0000);
  EXPECT_EQ(ShownPixel(1, 150, 110), 0xFF0000u);
  EXPECT_EQ(ShownPixel(1, 15, 15), 0x0000FFu);
  backend_->HideWindow(2);
  EXPECT_EQ(ShownPixel(1, 15, 15), 0xFF0000u);
}

// Pixels numbered from `first`, so that no two of a surface are alike.
host::Surface& Numbered(host::Surface& surface, host::Pixel first) {
  for (std::size_t i = 0; i < surface.Pixels().size(); ++i) surface.Pixels()[i] = (first + static_cast<host::Pixel>(i)) & 0xFFFFFF;
  return surface;
}

bool DrawsInHostWindow(const host::Surface& surface, SDL_Window* host) {
  return surface.Borrowed() && surface.Pixels().data() == SDL_GetWindowSurface(host)->pixels;
}

// The window's pixels are held once: the platform draws in the host window's own surface, and
// a popup drawn over it as it shows never becomes part of them, whatever the platform does
// under it (a scroll reads its own pixels back) and after it goes.
TEST_F(SdlBackendTest, AWindowDrawsInItsHostWindowAndItsPopupsStayOutOfItsPixels) {
  constexpr host::Pixel kBlue = 0x0000FF;
  host::Surface& main = SurfaceOf(1);
  main.Resize(200, 150);
  ShowMain(1, RECT{50, 50, 250, 200});
  ASSERT_TRUE(DrawsInHostWindow(main, backend_->HostWindowOf(1)));
  backend_->Present(1, Numbered(main, 0x100000), RECT{0, 0, 200, 150});
  host::Surface expected = main;
  EXPECT_EQ(ShownPixel(1, 120, 90), expected.At(120, 90));

  ShowPopup(2, RECT{100, 80, 160, 140}, 1);  // (50, 30) to (110, 90) of the window
  PresentFilled(2, 60, 60, kBlue);
  EXPECT_EQ(ShownPixel(1, 50, 30), kBlue);
  EXPECT_EQ(ShownPixel(1, 109, 89), kBlue);
  EXPECT_EQ(ShownPixel(1, 49, 30), expected.At(49, 30));
  EXPECT_TRUE(std::ranges::equal(main.Pixels(), expected.Pixels()));

  // A scroll of the whole window up by ten rows under the popup.
  const RECT all{0, 0, 200, 150};
  main.MovePixels(std::span(&all, 1), 0, -10);
  expected.MovePixels(std::span(&all, 1), 0, -10);
  backend_->Present(1, main, all);
  EXPECT_TRUE(std::ranges::equal(main.Pixels(), expected.Pixels()));
  EXPECT_EQ(ShownPixel(1, 80, 60), kBlue);
  EXPECT_EQ(ShownPixel(1, 120, 60), expected.At(120, 60));

  backend_->HideWindow(2);
  EXPECT_TRUE(std::ranges::equal(main.Pixels(), expected.Pixels()));
  for (const POINT point : {POINT{50, 30}, POINT{80, 60}, POINT{109, 89}}) {
    EXPECT_EQ(ShownPixel(1, point.x, point.y), expected.At(point.x, point.y)) << point.x << ", " << point.y;
  }
}

// SDL frees a window surface once asked for the next after a change of size: the surface that
// draws in it draws in its own pixels again before then, whoever changed the size, keeping them,
// and in the new window surface once it is presented at the new size.
TEST_F(SdlBackendTest, ASurfaceDrawingInItsHostWindowFollowsItThroughChangesOfSize) {
  host::Surface& main = SurfaceOf(1);
  main.Resize(100, 80);
  ShowMain(1, RECT{0, 0, 100, 80});
  backend_->Present(1, Numbered(main, 0x200000), RECT{0, 0, 100, 80});
  host::Surface expected = main;
  DropPendingEvents();

  // The program's own change, which USER makes to the surface first.
  main.Resize(140, 90);
  expected.Resize(140, 90);
  EXPECT_FALSE(main.Borrowed());
  backend_->MoveWindow(1, RECT{0, 0, 140, 90});
  backend_->Present(1, main, RECT{0, 0, 140, 90});
  EXPECT_TRUE(DrawsInHostWindow(main, backend_->HostWindowOf(1)));
  EXPECT_TRUE(std::ranges::equal(main.Pixels(), expected.Pixels()));

  // The host's: the surface has its own pixels again by the time the platform hears of it.
  SDL_SetWindowSize(backend_->HostWindowOf(1), 120, 100);
  std::optional<Event> resize;
  while (auto event = backend_->NextEvent(0)) {
    if (event->kind == EventKind::Resize) resize = event;
  }
  ASSERT_TRUE(resize);
  EXPECT_FALSE(main.Borrowed());
  EXPECT_TRUE(std::ranges::equal(main.Pixels(), expected.Pixels()));
  main.At(139, 89) = 0x123456;  // drawing before USER follows the host
  main.Resize(resize->width, resize->height);
  expected.At(139, 89) = 0x123456;
  expected.Resize(resize->width, resize->height);
  backend_->Present(1, main, RECT{0, 0, main.width, main.height});
  EXPECT_TRUE(DrawsInHostWindow(main, backend_->HostWindowOf(1)));
  EXPECT_TRUE(std::ranges::equal(main.Pixels(), expected.Pixels()));
  EXPECT_EQ(ShownPixel(1, 119, 99), expected.At(119, 99));

  // A change the backend has not heard of yet when the platform presents.
  SDL_SetWindowSize(backend_->HostWindowOf(1), 90, 70);
  backend_->Present(1, main, RECT{0, 0, main.width, main.height});
  EXPECT_FALSE(main.Borrowed());
  EXPECT_TRUE(std::ranges::equal(main.Pixels(), expected.Pixels()));
  bool exposed = false;
  while (auto event = backend_->NextEvent(0)) exposed = exposed || event->kind == EventKind::Expose;
  EXPECT_TRUE(exposed);

  // A window that goes from the screen leaves the surface pixels of its own, of its size; what
  // they showed is not kept, since a window is drawn whole as it shows again.
  backend_->HideWindow(1);
  EXPECT_FALSE(main.Borrowed());
  EXPECT_EQ(main.width, expected.width);
  EXPECT_EQ(main.height, expected.height);
  main.At(main.width - 1, main.height - 1) = 0x123456;
  EXPECT_EQ(main.At(main.width - 1, main.height - 1), 0x123456u);
}

TEST_F(SdlBackendTest, KeysBecomeVirtualKeysWithTheirModifiersAndTypedCharacters) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    UINT vk;
    const char* text;
  };
  const Case cases[] = {
      {SDLK_a, KMOD_NONE, 'A', ""},
      {SDLK_7, KMOD_LSHIFT, '7', ""},
      {SDLK_F5, KMOD_NONE, VK_F5, ""},
      {SDLK_F12, KMOD_NONE, VK_F12, ""},
      {SDLK_PAGEUP, KMOD_NONE, VK_PRIOR, ""},
      {SDLK_PAGEDOWN, KMOD_NONE, VK_NEXT, ""},
      {SDLK_HOME, KMOD_NONE, VK_HOME, ""},
      {SDLK_DELETE, KMOD_NONE, VK_DELETE, ""},
      {SDLK_LEFT, KMOD_NONE, VK_LEFT, ""},
      {SDLK_RETURN, KMOD_NONE, VK_RETURN, "\r"},
      {SDLK_KP_ENTER, KMOD_NONE, VK_RETURN, "\r"},
      {SDLK_TAB, KMOD_LSHIFT, VK_TAB, "\t"},
      {SDLK_BACKSPACE, KMOD_NONE, VK_BACK, "\b"},
      {SDLK_ESCAPE, KMOD_NONE, VK_ESCAPE, "\x1b"},
      {SDLK_RETURN, KMOD_LCTRL, VK_RETURN, ""},
      {SDLK_SEMICOLON, KMOD_NONE, VK_OEM_1, ""},
      {SDLK_QUOTE, KMOD_NONE, VK_OEM_7, ""},
      {SDLK_KP_7, KMOD_NUM, VK_NUMPAD7, ""},
      {SDLK_KP_7, KMOD_NONE, VK_HOME, ""},
      {SDLK_KP_PERIOD, KMOD_NONE, VK_DELETE, ""},
      {SDLK_RSHIFT, KMOD_RSHIFT, VK_SHIFT, ""},
      {SDLK_LCTRL, KMOD_LCTRL, VK_CONTROL, ""},
      {SDLK_RALT, KMOD_RALT, VK_MENU, ""},
  };
  ShowMain(1, RECT{0, 0, 100, 100});
  for (const Case& c : cases) {
    SDL_Event sdlEvent{};
    sdlEvent.type = SDL_KEYDOWN;
    sdlEvent.key.type = SDL_KEYDOWN;
    sdlEvent.key.windowID = SdlIdOf(1);
    sdlEvent.key.keysym.sym = c.key;
    sdlEvent.key.keysym.mod = c.mod;
    const Event event = Translated(sdlEvent);
    EXPECT_EQ(event.kind, EventKind::KeyDown) << SDL_GetKeyName(c.key);
    EXPECT_EQ(event.vk, c.vk) << SDL_GetKeyName(c.key);
    EXPECT_EQ(event.text, c.text) << SDL_GetKeyName(c.key);
    EXPECT_EQ(event.modifiers.shift, (c.mod & KMOD_SHIFT) != 0);
    EXPECT_EQ(event.modifiers.ctrl, (c.mod & KMOD_CTRL) != 0);
    EXPECT_EQ(event.modifiers.alt, (c.mod & KMOD_ALT) != 0);
  }
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint16 mod) {
  SDL_Event sdlEvent{};
  sdlEvent.type = type;
  sdlEvent.key.type = type;
  sdlEvent.key.keysym.sym = key;
  sdlEvent.key.keysym.mod = mod;
  return sdlEvent;
}

SDL_Event TextEvent(const char* utf8) {
  SDL_Event sdlEvent{};
  sdlEvent.type = SDL_TEXTINPUT;
  SDL_strlcpy(sdlEvent.text.text, utf8, sizeof sdlEvent.text.text);
  return sdlEvent;
}

TEST_F(SdlBackendTest, TextTypedRightAfterAKeyGoesWithThatKey) {
  SDL_Event down = KeyEvent(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT);
  SDL_Event text = TextEvent("A");
  SDL_Event up = KeyEvent(SDL_KEYUP, SDLK_a, KMOD_LSHIFT);
  SDL_Event composed = TextEvent("\xC3\xA9");
  SDL_Event ctrlDown = KeyEvent(SDL_KEYDOWN, SDLK_s, KMOD_LCTRL);
  SDL_Event ctrlText = TextEvent("s");
  DropPendingEvents();
  for (SDL_Event* sdlEvent : {&down, &text, &up, &composed, &ctrlDown, &ctrlText}) SDL_PushEvent(sdlEvent);
  std::vector<std::tuple<EventKind, UINT, std::string>> events;
  while (auto event = backend_->NextEvent(0)) events.emplace_back(event->kind, event->vk, event->text);
  using E = EventKind;
  EXPECT_EQ(events, (std::vector<std::tuple<EventKind, UINT, std::string>>{
                        {E::KeyDown, 'A', "A"},
                        {E::KeyUp, 'A', ""},
                        {E::Text, 0, "\xC3\xA9"},
                        {E::KeyDown, 'S', ""},
                    }));
}

TEST_F(SdlBackendTest, MouseAndWindowEventsNameTheirWindow) {
  ShowMain(1, RECT{0, 0, 200, 150});
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button = {SDL_MOUSEBUTTONDOWN, 0, SdlIdOf(1), 0, SDL_BUTTON_RIGHT, SDL_PRESSED, 2, 0, 30, 40};
  Event event = Translated(press);
  EXPECT_EQ(event.kind, EventKind::MouseDown);
  EXPECT_EQ(event.window, 1u);
  EXPECT_EQ(event.button, 3);
  EXPECT_EQ(event.clicks, 2);
  EXPECT_EQ(event.x, 30);
  EXPECT_EQ(event.y, 40);

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion = {SDL_MOUSEMOTION, 0, SdlIdOf(1), 0, SDL_BUTTON_LMASK, 5, 6, 1, 1};
  event = Translated(motion);
  EXPECT_EQ(event.kind, EventKind::MouseMove);
  EXPECT_EQ(event.button, 1);

  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window = {SDL_WINDOWEVENT, 0, SdlIdOf(1), SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0, 0, 320, 240};
  event = Translated(resized);
  EXPECT_EQ(event.kind, EventKind::Resize);
  EXPECT_EQ(event.window, 1u);
  EXPECT_EQ(event.width, 320);
  EXPECT_EQ(event.height, 240);

  SDL_Event closed{};
  closed.type = SDL_WINDOWEVENT;
  closed.window = {SDL_WINDOWEVENT, 0, SdlIdOf(1), SDL_WINDOWEVENT_CLOSE, 0, 0, 0, 0, 0};
  event = Translated(closed);
  EXPECT_EQ(event.kind, EventKind::Close);
  EXPECT_EQ(event.window, 1u);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(Translated(quit).kind, EventKind::Quit);
}

TEST_F(SdlBackendTest, ABeepPrintsNothingEvenWithoutASoundCard) {
  testing::internal::CaptureStderr();
  backend_->Beep(0);
  backend_->Beep(0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SdlBackendTest, WaitsEndWhenTheirTimeRunsOut) {
  DropPendingEvents();
  EXPECT_FALSE(backend_->NextEvent(0));
  const auto before = backend_->Milliseconds();
  EXPECT_FALSE(backend_->NextEvent(20));
  EXPECT_GE(backend_->Milliseconds() - before, 20u);
}

// A dense screen: every platform pixel a 2 x 2 block of the host's, host points halved.
class ScaledSdlBackendTest : public SdlBackendTest {
 protected:
  void SetUp() override {
    SdlBackendTest::SetUp();
    backend_->SetScaleFactor(2);
  }
};

TEST_F(ScaledSdlBackendTest, TheProgramsSeeTheHostScreenHalved) {
  SDL_Rect bounds;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
  EXPECT_EQ(backend_->ScreenSize().cx, bounds.w / 2);
  EXPECT_EQ(backend_->ScreenSize().cy, bounds.h / 2);
}

TEST_F(ScaledSdlBackendTest, AWindowAndItsPopupsShowEveryPixelAsABlockWithoutBlending) {
  ShowMain(1, RECT{100, 100, 300, 300});
  EXPECT_EQ(HostSize(1).cx, 400);
  EXPECT_EQ(HostSize(1).cy, 400);
  host::Surface stripes;
  stripes.Resize(200, 200, 0xFFFFFF);
  for (int y = 0; y < 200; ++y) stripes.At(7, y) = 0x000000;  // one black column between white ones
  backend_->Present(1, stripes, RECT{0, 0, 200, 200});
  EXPECT_FALSE(stripes.Borrowed()) << "an enlarged window keeps a copy of its own";
  EXPECT_EQ(ShownPixel(1, 13, 5), 0xFFFFFFu);
  EXPECT_EQ(ShownPixel(1, 14, 5), 0x000000u);
  EXPECT_EQ(ShownPixel(1, 15, 399), 0x000000u);
  EXPECT_EQ(ShownPixel(1, 16, 5), 0xFFFFFFu);
  ShowPopup(2, RECT{150, 160, 200, 200}, 1);
  PresentFilled(2, 50, 40, 0x0000FF);
  EXPECT_EQ(ShownPixel(1, 99, 119), 0xFFFFFFu);
  EXPECT_EQ(ShownPixel(1, 100, 120), 0x0000FFu);
  EXPECT_EQ(ShownPixel(1, 199, 199), 0x0000FFu);
  EXPECT_EQ(ShownPixel(1, 200, 200), 0xFFFFFFu);
  // What the popup covered comes back where it was.
  backend_->HideWindow(2);
  EXPECT_EQ(ShownPixel(1, 100, 120), 0xFFFFFFu);
  EXPECT_EQ(ShownPixel(1, 199, 199), 0xFFFFFFu);
}

TEST_F(ScaledSdlBackendTest, TheSmallestSizeIsEnlargedToo) {
  backend_->SetMinimumSize(1, SIZE{150, 120});
  ShowMain(1, RECT{100, 100, 400, 300});
  EXPECT_EQ(HostMinimumSize(1).cx, 300);
  EXPECT_EQ(HostMinimumSize(1).cy, 240);
}

TEST_F(ScaledSdlBackendTest, HostPointsAndSizesAreHalvedBack) {
  ShowMain(1, RECT{0, 0, 200, 150});
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button = {SDL_MOUSEBUTTONDOWN, 0, SdlIdOf(1), 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 61, 81};
  Event event = Translated(press);
  EXPECT_EQ(event.x, 30);
  EXPECT_EQ(event.y, 40);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion = {SDL_MOUSEMOTION, 0, SdlIdOf(1), 0, 0, -1, 9, 0, 0};  // just left of the window
  event = Translated(motion);
  EXPECT_EQ(event.x, -1);
  EXPECT_EQ(event.y, 4);
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window = {SDL_WINDOWEVENT, 0, SdlIdOf(1), SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0, 0, 641, 480};
  event = Translated(resized);
  EXPECT_EQ(event.kind, EventKind::Resize);
  EXPECT_EQ(event.width, 321);
  EXPECT_EQ(event.height, 240);
}

TEST_F(SdlBackendTest, AHugeWindowGetsAHostWindowOfASaneSize) {
  struct Case {
    int factor;
    RECT rect;
    int hostWidth, hostHeight;
  };
  HostWindowId id = 1;
  for (const Case& test : {Case{1, RECT{0, 0, 32767, 50}, kMaxSurfaceSide, 50},
                           Case{3, RECT{0, 0, 30, 32767}, 90, kMaxHostWindowSide}}) {
    backend_->SetScaleFactor(test.factor);
    ShowMain(id, test.rect);
    EXPECT_EQ(HostSize(id).cx, test.hostWidth) << test.factor;
    EXPECT_EQ(HostSize(id).cy, test.hostHeight) << test.factor;
    backend_->HideWindow(id++);
  }
}

}  // namespace
}  // namespace host
