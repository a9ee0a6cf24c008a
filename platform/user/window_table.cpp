/*
 * Owns the windows of the current user state, gives out their handles, and keeps the window tree.
 * The tree is stored as handles: a window names its parent and lists its children front to back,
 * and Find turns a handle into a pointer at each step, so a link to a removed window simply finds
 * nothing. RemoveWindow does not touch the parent's child list; Unlink does, and needs the window
 * itself. The desktop is an ordinary table entry made on first need.
 */
#include <algorithm>
#include <unordered_map>

#include "recent_lookups.h"
#include "user/user_backend.h"
#include "user/user_state.h"
#include "user/window.h"

namespace user {
namespace {

constexpr WORD kFirstHandle = 0x0010;
constexpr WORD kLastHandle = 0xFF00;  // above: the broadcast and z-order pseudo-handles

struct WindowTable {
  std::unordered_map<HWND, std::unique_ptr<Window>> windows;
  // Holds bare pointers into windows, so an entry must be forgotten before its window is erased.
  win16::RecentLookups<HWND, Window> recent;
  WORD nextHandle = kFirstHandle;
  HWND desktop = 0;
};

WindowTable& Table() { return User().windows.Get<WindowTable>(); }

}  // namespace

Window* Find(HWND handle) {
  WindowTable& table = Table();
  if (Window* recent = table.recent.Find(handle)) return recent;
  const auto found = table.windows.find(handle);
  if (found == table.windows.end()) return nullptr;
  table.recent.Remember(handle, found->second.get());
  return found->second.get();
}

Window& AddWindow(std::unique_ptr<Window> window) {
  WindowTable& table = Table();
  // Handles count upwards and wrap, so a freed handle is not reissued soon and a stale one
  // keeps failing.
  while (table.windows.contains(HWND{table.nextHandle})) {
    // kLastHandle itself is still given out; the handle after 0xFF00 is 0x0010.
    table.nextHandle = table.nextHandle >= kLastHandle ? kFirstHandle : table.nextHandle + 1;
  }
  window->handle = HWND{table.nextHandle};
  // Step past the handle just given, or a window removed at once would pass its handle to the next
  // one.
  table.nextHandle = table.nextHandle >= kLastHandle ? kFirstHandle : table.nextHandle + 1;
  // Moving the unique_ptr leaves the Window where it is, so this reference outlives the move and
  // later growth of the map.
  Window& added = *window;
  table.windows.emplace(added.handle, std::move(window));
  return added;
}

void RemoveWindow(HWND handle) {
  WindowTable& table = Table();
  table.recent.Forget(handle);
  table.windows.erase(handle);
}

std::vector<HWND> AllWindows() {
  // The order is that of the hash map, not z-order. The copy lets a caller remove windows while
  // walking it.
  std::vector<HWND> handles;
  for (const auto& [handle, window] : Table().windows) handles.push_back(handle);
  return handles;
}

// Asked for at every step up a window's parents, so known without a look-up once made.
HWND DesktopHandle() {
  WindowTable& table = Table();
  if (table.desktop == 0) {
    auto desktop = std::make_unique<Window>();
    desktop->style = WS_VISIBLE | WS_CLIPCHILDREN;
    const SIZE screen = ScreenSize();
    desktop->rect = RECT{0, 0, screen.cx, screen.cy};
    desktop->clientInWindow = desktop->rect;
    desktop->text = "";
    table.desktop = AddWindow(std::move(desktop)).handle;
  }
  return table.desktop;
}

Window& Desktop() { return *Find(DesktopHandle()); }

bool IsTopLevel(const Window& window) { return window.parent == DesktopHandle(); }

Window* TopLevelOf(HWND handle) {
  // No window has handle 0, so a climb that reaches parent 0 or a removed parent ends in nullptr.
  Window* window = Find(handle);
  while (window != nullptr && !IsTopLevel(*window)) window = Find(window->parent);
  return window;
}

void Unlink(Window& window) {
  Window* parent = Find(window.parent);
  if (parent == nullptr) return;
  std::erase(parent->children, window.handle);
}

void LinkAt(Window& parent, Window& child, HWND insertAfter) {
  auto& siblings = parent.children;
  // Taking the child out first makes this serve for reordering too: with A, B, C, putting C after
  // A gives A, C, B. Only this parent's list is searched, so a child of another parent must be
  // unlinked beforehand.
  std::erase(siblings, child.handle);
  child.parent = parent.handle;
  if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
    siblings.insert(siblings.begin(), child.handle);
    return;
  }
  const auto after = std::find(siblings.begin(), siblings.end(), insertAfter);
  // An insertAfter that is not a sibling puts the child at the bottom.
  if (insertAfter == HWND_BOTTOM || after == siblings.end()) {
    siblings.push_back(child.handle);
  } else {
    siblings.insert(after + 1, child.handle);
  }
}

void RaiseTopLevel(Window& window) {
  Window& desktop = Desktop();
  LinkAt(desktop, window, HWND_TOP);
  // Owned windows keep their order among themselves: the lowest is raised first.
  const std::vector<HWND> order = desktop.children;
  // Walks a copy because each recursive call reorders desktop.children. If the window W owns A,
  // which lies above B, then B is raised first and A after it: A, B, W.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Window* owned = Find(*it);
    if (owned != nullptr && owned->owner == window.handle) RaiseTopLevel(*owned);
  }
}

LRESULT Send(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = Find(handle);
  if (window == nullptr || window->procedure == nullptr) return 0;
  return window->procedure(handle, message, wParam, lParam);
}

}  // namespace user
