// The SDL backend on SDL's offscreen video driver, which needs no display.
#include "backend/sdl_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "backend/keys.h"
#include "backend/us_keyboard.h"
#include "text/conversion.h"

namespace host {
namespace {

class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    backend_ = SdlBackend::Open(error);
    ASSERT_TRUE(backend_) << error;
  }

  void ShowMain(HostWindowId id, const RECT& rect) { backend_->ShowWindow(id, rect, "Main", HostWindowKind::Framed, 0); }

  void PresentFilled(HostWindowId id, int width, int height, host::Pixel color) {
    host::Surface surface;
    surface.Resize(width, height, color);
    backend_->Present(id, surface, RECT{0, 0, width, height});
  }

  // The pixel a host window shows, as 0x00RRGGBB.
  host::Pixel HostPixel(HostWindowId id, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(backend_->HostWindowOf(id));
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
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

  std::unique_ptr<SdlBackend> backend_;
};

TEST_F(SdlBackendTest, AShownWindowIsAHostWindowWithItsTitleAndPixels) {
  backend_->ShowWindow(1, RECT{100, 100, 200, 180}, "Caf\xE9", HostWindowKind::Framed, 0);
  SDL_Window* host = backend_->HostWindowOf(1);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(std::string(SDL_GetWindowTitle(host)), text::Utf8FromAnsi("Caf\xE9"));
  int width = 0, height = 0;
  SDL_GetWindowSize(host, &width, &height);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 80);
  PresentFilled(1, 100, 80, 0xFF0000);
  EXPECT_EQ(HostPixel(1, 10, 10), 0xFF0000u);
  EXPECT_EQ(HostPixel(1, 99, 79), 0xFF0000u);
  backend_->HideWindow(1);
  EXPECT_EQ(backend_->HostWindowOf(1), nullptr);
}

TEST_F(SdlBackendTest, TheSmallestSizeReachesTheHostWindowBeforeAndAfterItIsShown) {
  backend_->SetMinimumSize(1, SIZE{150, 120});
  backend_->ShowWindow(1, RECT{100, 100, 400, 300}, "", HostWindowKind::Framed, 0);
  int width = 0, height = 0;
  SDL_GetWindowMinimumSize(backend_->HostWindowOf(1), &width, &height);
  EXPECT_EQ(width, 150);
  EXPECT_EQ(height, 120);
  backend_->SetMinimumSize(1, SIZE{200, 90});
  SDL_GetWindowMinimumSize(backend_->HostWindowOf(1), &width, &height);
  EXPECT_EQ(width, 200);
  EXPECT_EQ(height, 90);
}

TEST_F(SdlBackendTest, PopupsDrawInsideTheirOwnersHostWindowAndDialogsHaveTheirOwn) {
  ShowMain(1, RECT{100, 100, 300, 300});
  PresentFilled(1, 200, 200, 0xFFFFFF);
  backend_->ShowWindow(2, RECT{150, 160, 200, 200}, "", HostWindowKind::InOwner, 1);
  PresentFilled(2, 50, 40, 0x0000FF);
  backend_->ShowWindow(3, RECT{120, 120, 220, 200}, "Box", HostWindowKind::Framed, 1);
  EXPECT_EQ(backend_->HostWindowOf(2), backend_->HostWindowOf(1));
  ASSERT_NE(backend_->HostWindowOf(3), nullptr);
  EXPECT_NE(backend_->HostWindowOf(3), backend_->HostWindowOf(1));
  EXPECT_EQ(HostPixel(1, 50, 60), 0x0000FFu);
  EXPECT_EQ(HostPixel(1, 99, 99), 0x0000FFu);
  EXPECT_EQ(HostPixel(1, 49, 59), 0xFFFFFFu);
  // The owner's own drawing stays under the popup.
  PresentFilled(1, 200, 200, 0x00FF00);
  EXPECT_EQ(HostPixel(1, 60, 70), 0x0000FFu);
  backend_->HideWindow(2);
  EXPECT_EQ(HostPixel(1, 60, 70), 0x00FF00u);
}

// A menu and a list over it: what each covers is kept through drawing, moving, raising and hiding.
TEST_F(SdlBackendTest, PopupsOverPopupsShowWhatTheyCoveredWhenTheyGo) {
  constexpr host::Pixel kGreen = 0x00FF00, kBlue = 0x0000FF, kRed = 0xFF0000, kYellow = 0xFFFF00;
  ShowMain(1, RECT{0, 0, 200, 200});
  PresentFilled(1, 200, 200, 0xFFFFFF);
  backend_->ShowWindow(2, RECT{20, 20, 100, 100}, "", HostWindowKind::InOwner, 1);
  PresentFilled(2, 80, 80, kBlue);
  backend_->ShowWindow(3, RECT{60, 60, 140, 140}, "", HostWindowKind::InOwner, 1);
  PresentFilled(3, 80, 80, kRed);
  PresentFilled(1, 200, 200, kGreen);
  PresentFilled(2, 80, 80, kYellow);
  EXPECT_EQ(HostPixel(1, 30, 30), kYellow);
  EXPECT_EQ(HostPixel(1, 70, 70), kRed);
  EXPECT_EQ(HostPixel(1, 130, 130), kRed);
  EXPECT_EQ(HostPixel(1, 150, 150), kGreen);

  backend_->MoveWindow(3, RECT{80, 80, 160, 160});
  EXPECT_EQ(HostPixel(1, 70, 70), kYellow);
  EXPECT_EQ(HostPixel(1, 90, 90), kRed);
  EXPECT_EQ(HostPixel(1, 150, 150), kRed);
  EXPECT_EQ(HostPixel(1, 170, 170), kGreen);

  backend_->RaiseWindow(2);
  EXPECT_EQ(HostPixel(1, 90, 90), kYellow);
  EXPECT_EQ(HostPixel(1, 120, 120), kRed);

  backend_->HideWindow(2);
  EXPECT_EQ(HostPixel(1, 30, 30), kGreen);
  EXPECT_EQ(HostPixel(1, 90, 90), kRed);
  backend_->HideWindow(3);
  EXPECT_EQ(HostPixel(1, 90, 90), kGreen);
  EXPECT_EQ(HostPixel(1, 150, 150), kGreen);
}

// SDL gives a window a new surface when its size changes; the platform is asked to present it
// again, and the popups over it show on it at once.
TEST_F(SdlBackendTest, AWindowOfANewSizeIsPresentedAgain) {
  ShowMain(1, RECT{0, 0, 100, 100});
  PresentFilled(1, 100, 100, 0x00FF00);
  backend_->ShowWindow(2, RECT{10, 10, 30, 30}, "", HostWindowKind::InOwner, 1);
  PresentFilled(2, 20, 20, 0x0000FF);
  DropPendingEvents();
  backend_->MoveWindow(1, RECT{0, 0, 160, 120});
  bool exposed = false;
  while (auto event = backend_->NextEvent(0)) exposed = exposed || (event->kind == EventKind::Expose && event->window == 1);
  EXPECT_TRUE(exposed);
  EXPECT_EQ(HostPixel(1, 15, 15), 0x0000FFu);
  PresentFilled(1, 160, 120, 0xFF0000);
  EXPECT_EQ(HostPixel(1, 150, 110), 0xFF0000u);
  EXPECT_EQ(HostPixel(1, 15, 15), 0x0000FFu);
  backend_->HideWindow(2);
  EXPECT_EQ(HostPixel(1, 15, 15), 0xFF0000u);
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
  int width = 0, height = 0;
  SDL_GetWindowSize(backend_->HostWindowOf(1), &width, &height);
  EXPECT_EQ(width, 400);
  EXPECT_EQ(height, 400);
  host::Surface stripes;
  stripes.Resize(200, 200, 0xFFFFFF);
  for (int y = 0; y < 200; ++y) stripes.At(7, y) = 0x000000;  // one black column between white ones
  backend_->Present(1, stripes, RECT{0, 0, 200, 200});
  EXPECT_EQ(HostPixel(1, 13, 5), 0xFFFFFFu);
  EXPECT_EQ(HostPixel(1, 14, 5), 0x000000u);
  EXPECT_EQ(HostPixel(1, 15, 399), 0x000000u);
  EXPECT_EQ(HostPixel(1, 16, 5), 0xFFFFFFu);
  backend_->ShowWindow(2, RECT{150, 160, 200, 200}, "", HostWindowKind::InOwner, 1);
  PresentFilled(2, 50, 40, 0x0000FF);
  EXPECT_EQ(HostPixel(1, 99, 119), 0xFFFFFFu);
  EXPECT_EQ(HostPixel(1, 100, 120), 0x0000FFu);
  EXPECT_EQ(HostPixel(1, 199, 199), 0x0000FFu);
  EXPECT_EQ(HostPixel(1, 200, 200), 0xFFFFFFu);
  // What the popup covered comes back where it was.
  backend_->HideWindow(2);
  EXPECT_EQ(HostPixel(1, 100, 120), 0xFFFFFFu);
  EXPECT_EQ(HostPixel(1, 199, 199), 0xFFFFFFu);
}

TEST_F(ScaledSdlBackendTest, TheSmallestSizeIsEnlargedToo) {
  backend_->SetMinimumSize(1, SIZE{150, 120});
  backend_->ShowWindow(1, RECT{100, 100, 400, 300}, "", HostWindowKind::Framed, 0);
  int width = 0, height = 0;
  SDL_GetWindowMinimumSize(backend_->HostWindowOf(1), &width, &height);
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 240);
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
    int width = 0, height = 0;
    SDL_GetWindowSize(backend_->HostWindowOf(id), &width, &height);
    EXPECT_EQ(width, test.hostWidth) << test.factor;
    EXPECT_EQ(height, test.hostHeight) << test.factor;
    backend_->HideWindow(id++);
  }
}

}  // namespace
}  // namespace host
