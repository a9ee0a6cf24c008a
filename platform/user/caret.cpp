#include "user/caret.h"

#include "user/clock.h"
#include "user/geometry.h"
#include "user/presenter.h"
#include "user/user_backend.h"
#include "user/user_state.h"
#include "user/window.h"

namespace user {
namespace {

struct Caret {
  HWND owner = 0;
  int width = 0;
  int height = 0;
  POINT position;           // client coordinates of the owner
  int hideLevel = 1;        // created hidden; shown when ShowCaret brings it to 0
  int paintHideLevel = 0;   // taken off while its window paints
  bool drawn = false;       // the pixels are inverted now
  bool blinkOn = true;
  DWORD nextBlink = 0;
  UINT blinkTime = 500;
};

Caret& TheCaret() { return User().caret.Get<Caret>(); }

// Headless renders must not depend on when they were taken, so the caret only blinks where a
// person looks at it: on a backend that puts windows on a real desktop (the one that draws
// their frames).
bool Blinks() { return Backend().DrawsFrames(); }

void Invert(const Caret& caret) {
  const Window* owner = Find(caret.owner);
  Window* topLevel = TopLevelOf(caret.owner);
  if (owner == nullptr || topLevel == nullptr || topLevel->surface == nullptr) return;
  const POINT origin = ClientOriginInSurface(*owner);
  gdi::Region area(RECT{origin.x + caret.position.x, origin.y + caret.position.y,
                    origin.x + caret.position.x + caret.width, origin.y + caret.position.y + caret.height});
  area.Intersect(VisibleArea(*owner, true));
  host::Surface& surface = *topLevel->surface;
  for (const RECT& part : area.Rects()) {
    for (int y = part.top; y < part.bottom; ++y) {
      for (int x = part.left; x < part.right; ++x) {
        if (surface.Contains(x, y)) surface.At(x, y) ^= 0xFFFFFF;
      }
    }
  }
  MarkDirty(topLevel->handle, area);
}

bool ShouldBeDrawn(const Caret& caret) {
  return caret.owner != 0 && caret.hideLevel == 0 && caret.paintHideLevel == 0 && (caret.blinkOn || !Blinks());
}

// Brings the pixels in line with the state.
void Refresh() {
  Caret& caret = TheCaret();
  const bool wanted = ShouldBeDrawn(caret);
  if (wanted == caret.drawn) return;
  Invert(caret);
  caret.drawn = wanted;
}

// Whether two states of the caret invert the same pixels.
bool SamePixels(const Caret& a, const Caret& b) {
  return a.owner == b.owner && a.position.x == b.position.x && a.position.y == b.position.y && a.width == b.width &&
         a.height == b.height;
}

// Changes the caret with its pixels taken off first. A drawn caret that stays drawn where it
// was keeps them: taking it off and putting it back would invert the same pixels twice, as an
// edit control does placing its caret again after every paint.
template <typename Edit>
void Change(Edit&& change) {
  Caret& caret = TheCaret();
  const Caret before = caret;
  change(caret);
  if (before.drawn && ShouldBeDrawn(caret) && SamePixels(before, caret)) return;
  if (before.drawn) {
    Invert(before);
    caret.drawn = false;
  }
  Refresh();
}

}  // namespace

void HideCaretWhilePainting(HWND window) {
  if (TheCaret().owner == window) Change([](Caret& caret) { ++caret.paintHideLevel; });
}

void ShowCaretAfterPainting(HWND window) {
  if (TheCaret().owner == window && TheCaret().paintHideLevel > 0) {
    Change([](Caret& caret) { --caret.paintHideLevel; });
  }
}

int MillisecondsToNextBlink(DWORD now) {
  const Caret& caret = TheCaret();
  if (!Blinks() || caret.owner == 0 || caret.hideLevel != 0) return -1;
  const auto wait = static_cast<std::int32_t>(caret.nextBlink - now);
  return wait < 0 ? 0 : wait;
}

void BlinkCaretIfDue(DWORD now) {
  if (MillisecondsToNextBlink(now) != 0) return;
  Change([now](Caret& caret) {
    caret.blinkOn = !caret.blinkOn;
    caret.nextBlink = now + caret.blinkTime;
  });
}

void CaretOwnerDestroyed(HWND window) {
  Caret& caret = TheCaret();
  if (caret.owner != window) return;
  // Its pixels go with the window.
  caret.owner = 0;
  caret.drawn = false;
  caret.hideLevel = 1;
  caret.paintHideLevel = 0;
}

}  // namespace user

using namespace user;

void CreateCaret(HWND window, HBITMAP, int width, int height) {
  if (Find(window) == nullptr) return;
  DestroyCaret();
  Change([&](Caret& caret) {
    caret.owner = window;
    // A zero width or height means the width or height of a window border.
    caret.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    caret.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    caret.position = POINT{};
    caret.hideLevel = 1;
    caret.paintHideLevel = 0;
    caret.blinkOn = true;
    caret.nextBlink = Now() + caret.blinkTime;
  });
}

void DestroyCaret() {
  Change([](Caret& caret) {
    caret.owner = 0;
    caret.hideLevel = 1;
    caret.paintHideLevel = 0;
  });
}

void ShowCaret(HWND window) {
  const Caret& current = TheCaret();
  if (current.owner == 0 || (window != 0 && window != current.owner) || current.hideLevel == 0) return;
  Change([](Caret& caret) {
    --caret.hideLevel;
    caret.blinkOn = true;
    caret.nextBlink = Now() + caret.blinkTime;
  });
}

void HideCaret(HWND window) {
  const Caret& current = TheCaret();
  if (current.owner == 0 || (window != 0 && window != current.owner)) return;
  Change([](Caret& caret) { ++caret.hideLevel; });
}

void SetCaretPos(int x, int y) {
  if (TheCaret().owner == 0) return;
  Change([x, y](Caret& caret) {
    caret.position = POINT{x, y};
    caret.blinkOn = true;
    caret.nextBlink = Now() + caret.blinkTime;
  });
}

void GetCaretPos(POINT* point) {
  if (point != nullptr) *point = TheCaret().position;
}

void SetCaretBlinkTime(UINT milliseconds) { TheCaret().blinkTime = milliseconds > 0 ? milliseconds : 1; }

UINT GetCaretBlinkTime() { return TheCaret().blinkTime; }
