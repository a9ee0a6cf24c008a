/*
 * Keeps the table of system colours and a lazily filled table of brushes beside it, both in the
 * shared user state and indexed by COLOR_* number. Readers get a colour directly or a brush that
 * is created on the first request. Changing a colour drops its brush, so the next request builds
 * one in the new colour, and then the windows are told and repainted.
 */
#include "user/system_colors.h"

#include <array>

#include "gdi/gdi.h"
#include "user/user.h"
#include "user/user_state.h"
#include "user/window.h"

namespace user {
namespace {

// The default colour scheme of Windows 3.1.
struct SystemColors {
  // The position is the COLOR_* index, so the order must follow those constants; an entry put in
  // the middle would shift every colour after it.
  std::array<COLORREF, COLOR_COUNT> colors{
      RGB(192, 192, 192),  // COLOR_SCROLLBAR
      RGB(192, 192, 192),  // COLOR_BACKGROUND
      RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
      RGB(255, 255, 255),  // COLOR_INACTIVECAPTION
      RGB(255, 255, 255),  // COLOR_MENU
      RGB(255, 255, 255),  // COLOR_WINDOW
      RGB(0, 0, 0),        // COLOR_WINDOWFRAME
      RGB(0, 0, 0),        // COLOR_MENUTEXT
      RGB(0, 0, 0),        // COLOR_WINDOWTEXT
      RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
      RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
      RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
      RGB(255, 255, 232),  // COLOR_APPWORKSPACE
      RGB(0, 0, 128),      // COLOR_HIGHLIGHT
      RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
      RGB(192, 192, 192),  // COLOR_BTNFACE
      RGB(128, 128, 128),  // COLOR_BTNSHADOW
      RGB(128, 128, 128),  // COLOR_GRAYTEXT
      RGB(0, 0, 0),        // COLOR_BTNTEXT
      RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
      RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
  };
  // 0 means not made yet, or dropped after a colour change.
  std::array<HBRUSH, COLOR_COUNT> brushes{};
};

SystemColors& Colors() { return User().systemColors.Get<SystemColors>(); }

bool ValidIndex(int index) { return index >= 0 && index < COLOR_COUNT; }

}  // namespace

// The brush belongs to this table and is handed to every caller: do not delete it, and ask again
// after SetSysColors, which deletes the old one.
HBRUSH SystemColorBrush(int index) {
  if (!ValidIndex(index)) return 0;
  HBRUSH& brush = Colors().brushes[static_cast<std::size_t>(index)];
  if (brush == 0) brush = CreateSolidBrush(Colors().colors[static_cast<std::size_t>(index)]);
  return brush;
}

// The offset of 1 keeps index 0 distinct from "no brush". For example, COLOR_WINDOW + 1 is 6,
// which becomes index 5, the window colour; 0 becomes -1 and is returned unchanged, as is a real
// brush handle above the range.
HBRUSH ResolveBackgroundBrush(HBRUSH background) {
  const int colorIndex = static_cast<int>(background) - 1;
  if (colorIndex >= 0 && colorIndex < COLOR_COUNT) return SystemColorBrush(colorIndex);
  return background;
}

}  // namespace user

using namespace user;

// An index out of range gives 0, which is also black, so the result does not reveal the error.
COLORREF GetSysColor(int index) {
  return ValidIndex(index) ? Colors().colors[static_cast<std::size_t>(index)] : 0;
}

void SetSysColors(int count, const int* indices, const COLORREF* colors) {
  if (indices == nullptr || colors == nullptr) return;
  for (int i = 0; i < count; ++i) {
    // A bad index is skipped and the rest still apply.
    if (!ValidIndex(indices[i])) continue;
    const auto index = static_cast<std::size_t>(indices[i]);
    Colors().colors[index] = colors[i];
    if (Colors().brushes[index] != 0) {
      DeleteObject(Colors().brushes[index]);
      Colors().brushes[index] = 0;
    }
  }
  // As on Windows, every top-level window hears of it and everything is drawn again.
  const std::vector<HWND> topLevels = Desktop().children;
  // Runs over a copy of the list, since a handler may create or destroy windows and so change the
  // original.
  for (HWND window : topLevels) SendMessage(window, WM_SYSCOLORCHANGE, 0, 0);
  InvalidateRect(0, nullptr, TRUE);
}
