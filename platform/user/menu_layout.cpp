/*
 * Turns a menu's entries into rectangles, and paints, hit-tests and finds mnemonics over the same
 * entries. The bar is laid out from left to right and a popup from top to bottom, with text
 * measured in the system font that the drawing functions also select. No layout is stored: each
 * call measures again, so painting and hit tests agree as long as the menu and the window stay
 * unchanged between them. A box carries its entry's position in the menu, and callers must use
 * that position, not the box's index in the vector, to get back to the entry.
 */
#include "user/menu_layout.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "gdi/gdi.h"
#include "kernel/ansi_case.h"
#include "user/nonclient.h"
#include "user/system_colors.h"

namespace user {
namespace {

// Bar items stand apart by the width of a wide character on each side; popup items leave room
// for a check mark on the left and the gap before the key text, as on Windows.
constexpr int kBarPadding = 8;
// Counted twice in a popup's width: as the check mark's column on the left and as an equal margin
// on the right.
constexpr int kCheckRoom = 16;
constexpr int kKeyTextGap = 16;
constexpr int kSeparatorHeight = 8;

// Text and key text of an item ("&Open...\tCtrl+O").
std::pair<std::string, std::string> SplitKeyText(const std::string& text) {
  // Only the first tab splits, so "A\tB\tC" gives "A" and "B\tC"; without a tab the key text is
  // empty.
  const auto tab = text.find('\t');
  if (tab == std::string::npos) return {text, {}};
  return {text.substr(0, tab), text.substr(tab + 1)};
}

SIZE TextSize(HDC dc, const std::string& text) {
  // DT_CALCRECT draws nothing and grows the rectangle from (0, 0), so its right and bottom edges
  // are the width and height.
  RECT measure{0, 0, 0, 0};
  DrawText(dc, text.c_str(), -1, &measure, DT_SINGLELINE | DT_CALCRECT);
  return SIZE{measure.right, measure.bottom};
}

// A DC for measuring with the menu's font.
class MeasuringDC {
 public:
  MeasuringDC() : dc_(GetDC(0)), oldFont_(SelectObject(dc_, GetStockObject(SYSTEM_FONT))) {}
  ~MeasuringDC() {
    // The old font goes back in before the release, so the DC is not returned with the menu's font
    // selected.
    SelectObject(dc_, oldFont_);
    ReleaseDC(0, dc_);
  }
  // A copy would restore the font and release the same DC a second time.
  MeasuringDC(const MeasuringDC&) = delete;
  MeasuringDC& operator=(const MeasuringDC&) = delete;
  HDC Get() const { return dc_; }

 private:
  // Must stay declared before oldFont_: members are initialised in this order, and the font is
  // selected into dc_.
  HDC dc_;
  HGDIOBJ oldFont_;
};

// Key text after a tab is not counted, as the bar does not draw it. Text 30 pixels wide makes an
// item of 30 + 2 * 8 = 46.
int BarItemWidth(HDC dc, const menus::MenuEntry& entry) {
  return TextSize(dc, SplitKeyText(entry.text).first).cx + 2 * kBarPadding;
}

// Uses the font selected in `dc`, so the caller must have selected the menu's font first.
int ItemHeight(HDC dc) {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  return metrics.tmHeight + metrics.tmExternalLeading + 2;
}

void DrawItemText(HDC dc, const std::string& text, RECT place, UINT format, bool highlighted, bool grayed) {
  // Gray wins over the highlight: a lit but unselectable item keeps gray text on the highlight
  // background.
  SetTextColor(dc, GetSysColor(grayed ? COLOR_GRAYTEXT : highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  DrawText(dc, text.c_str(), -1, &place, DT_SINGLELINE | DT_VCENTER | format);
}

// The character an item's text underlines: the one after its last single '&' ("&&" is a plain
// '&'), as DrawText draws it, so that "&Save &As..." answers to the A it shows underlined.
std::optional<char> MnemonicOf(std::string_view text) {
  std::optional<char> mnemonic;
  // Stops one short of the end, because a trailing '&' has no character to underline.
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != '&') continue;
    if (text[at + 1] != '&') mnemonic = text[at + 1];
    // Steps over the character after '&' too, so the second half of "&&" does not start a new
    // pair. In "A&&B&C" the pair is skipped and C is the answer.
    ++at;
  }
  return mnemonic;
}

}  // namespace

bool IsSelectable(const menus::MenuEntry& entry) {
  return !(entry.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED));
}

std::vector<MenuItemBox> MenuBarItems(const Window& window) {
  std::vector<MenuItemBox> items;
  const RECT bar = MenuBarRect(window);
  const auto* entries = menus::Entries(window.menu);
  if (rects::IsEmpty(bar) || entries == nullptr) return items;
  MeasuringDC dc;
  int x = bar.left;
  for (int position = 0; position < static_cast<int>(entries->size()); ++position) {
    const menus::MenuEntry& entry = (*entries)[static_cast<std::size_t>(position)];
    // A separator takes no room in the bar but still uses up a position: File, separator, Help
    // gives two boxes with positions 0 and 2.
    if (entry.flags & MF_SEPARATOR) continue;
    const int width = BarItemWidth(dc.Get(), entry);
    // The bar's last pixel row is left out, as PaintMenuBar draws its dividing line there.
    items.push_back(MenuItemBox{RECT{x, bar.top, x + width, bar.bottom - 1}, position});
    x += width;
  }
  return items;
}

int MenuBarWidth(HMENU menu) {
  const auto* entries = menus::Entries(menu);
  if (entries == nullptr) return 0;
  MeasuringDC dc;
  int width = 0;
  // Must skip and measure the same entries as MenuBarItems, or the width would not match the bar
  // as it is laid out.
  for (const menus::MenuEntry& entry : *entries) {
    if (!(entry.flags & MF_SEPARATOR)) width += BarItemWidth(dc.Get(), entry);
  }
  return width;
}

std::vector<MenuItemBox> PopupMenuItems(HMENU popup) {
  std::vector<MenuItemBox> items;
  const auto* entries = menus::Entries(popup);
  if (entries == nullptr) return items;
  // Each box spans the popup's full width, so a hit anywhere in the row counts, not just one on
  // the text.
  const SIZE size = PopupMenuSize(popup);
  MeasuringDC dc;
  const int height = ItemHeight(dc.Get());
  int y = 0;
  for (int position = 0; position < static_cast<int>(entries->size()); ++position) {
    // Unlike in the bar, separators get a box here, because they are drawn. With items 18 high, an
    // item, a separator and an item lie at 0-18, 18-26 and 26-44.
    const bool separator = ((*entries)[static_cast<std::size_t>(position)].flags & MF_SEPARATOR) != 0;
    const int itemHeight = separator ? kSeparatorHeight : height;
    items.push_back(MenuItemBox{RECT{0, y, size.cx, y + itemHeight}, position});
    y += itemHeight;
  }
  return items;
}

SIZE PopupMenuSize(HMENU popup) {
  const auto* entries = menus::Entries(popup);
  if (entries == nullptr) return SIZE{};
  MeasuringDC dc;
  int textWidth = 0, keyWidth = 0, height = 0;
  for (const menus::MenuEntry& entry : *entries) {
    // These heights must add up as in PopupMenuItems, or the last rows would not fit the window.
    if (entry.flags & MF_SEPARATOR) {
      height += kSeparatorHeight;
      continue;
    }
    const auto [text, keys] = SplitKeyText(entry.text);
    textWidth = std::max(textWidth, static_cast<int>(TextSize(dc.Get(), text).cx));
    if (!keys.empty()) keyWidth = std::max(keyWidth, static_cast<int>(TextSize(dc.Get(), keys).cx));
    height += ItemHeight(dc.Get());
  }
  // Text and key text are two columns, each as wide as its widest entry. Widths of 60 and 40 give
  // 16 + 60 + 16 + 40 + 16 = 148; with no key text at all, the gap goes too and 92 remain.
  return SIZE{kCheckRoom + textWidth + (keyWidth > 0 ? kKeyTextGap + keyWidth : 0) + kCheckRoom, height};
}

// `point` must be in the coordinates the boxes were made in: window coordinates for the bar,
// client coordinates for a popup.
int ItemAt(const std::vector<MenuItemBox>& items, POINT point) {
  for (const MenuItemBox& item : items) {
    if (rects::Contains(item.rect, point)) return item.position;
  }
  return -1;
}

int ItemWithMnemonic(HMENU menu, char character) {
  const auto* entries = menus::Entries(menu);
  if (entries == nullptr) return -1;
  const char wanted = kernel::AnsiToLower(character);
  for (int position = 0; position < static_cast<int>(entries->size()); ++position) {
    const menus::MenuEntry& entry = (*entries)[static_cast<std::size_t>(position)];
    const std::optional<char> mnemonic = MnemonicOf(entry.text);
    // Both letters are lowered, so case does not matter. A grayed item is passed over, and a later
    // item with the same letter can answer.
    if (mnemonic && IsSelectable(entry) && kernel::AnsiToLower(*mnemonic) == wanted) return position;
  }
  return -1;
}

void DrawMenuBarItems(HDC dc, const Window& window, int highlighted) {
  const auto* entries = menus::Entries(window.menu);
  if (entries == nullptr) return;
  const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  // Keeps the text from painting its own background over the highlight fill.
  SetBkMode(dc, TRANSPARENT);
  for (const MenuItemBox& item : MenuBarItems(window)) {
    const menus::MenuEntry& entry = (*entries)[static_cast<std::size_t>(item.position)];
    const bool lit = item.position == highlighted;
    FillRect(dc, &item.rect, SystemColorBrush(lit ? COLOR_HIGHLIGHT : COLOR_MENU));
    // An item that is disabled but not grayed is drawn gray as well.
    DrawItemText(dc, SplitKeyText(entry.text).first, item.rect, DT_CENTER, lit, !IsSelectable(entry));
  }
  SelectObject(dc, oldFont);
}

void DrawPopupMenuItems(HDC dc, HMENU popup, int highlighted) {
  const auto* entries = menus::Entries(popup);
  if (entries == nullptr) return;
  const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  for (const MenuItemBox& item : PopupMenuItems(popup)) {
    const menus::MenuEntry& entry = (*entries)[static_cast<std::size_t>(item.position)];
    const bool lit = item.position == highlighted;
    FillRect(dc, &item.rect, SystemColorBrush(lit ? COLOR_HIGHLIGHT : COLOR_MENU));
    if (entry.flags & MF_SEPARATOR) {
      // A separator from 18 to 26 gets its one-pixel line at 22.
      const int middle = (item.rect.top + item.rect.bottom) / 2;
      const RECT line{item.rect.left, middle, item.rect.right, middle + 1};
      FillRect(dc, &line, SystemColorBrush(COLOR_MENUTEXT));
      continue;
    }
    const auto [text, keys] = SplitKeyText(entry.text);
    const bool grayed = !IsSelectable(entry);
    if (entry.flags & MF_CHECKED) {
      DrawItemText(dc, "\xD7", RECT{item.rect.left, item.rect.top, item.rect.left + kCheckRoom, item.rect.bottom},
                   DT_CENTER, lit, grayed);
    }
    DrawItemText(dc, text, RECT{item.rect.left + kCheckRoom, item.rect.top, item.rect.right, item.rect.bottom}, 0, lit,
                 grayed);
    if (!keys.empty()) {
      // Right-aligned to end where the right margin begins. DT_NOPREFIX shows an '&' in the key
      // text as it is instead of underlining the next character.
      DrawItemText(dc, keys, RECT{item.rect.left, item.rect.top, item.rect.right - kCheckRoom, item.rect.bottom},
                   DT_RIGHT | DT_NOPREFIX, lit, grayed);
    }
  }
  SelectObject(dc, oldFont);
}

}  // namespace user
