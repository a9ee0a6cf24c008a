// The window tree as programs see it: parents, owners, siblings in z-order, enumeration.
#include <strings.h>

#include <algorithm>

#include "user/painting.h"
#include "user/window_placement.h"

using namespace user;

// Climbs from the window's parent, so a window is not its own child. The climb ends at the first
// window that is not a child itself, so the desktop does not count as parent of a top-level popup.
BOOL IsChild(HWND parent, HWND window) {
  const Window* w = Find(window);
  while (w != nullptr && w->IsChild()) {
    if (w->parent == parent) return TRUE;
    w = Find(w->parent);
  }
  return FALSE;
}

HWND GetParent(HWND window) {
  const Window* found = Find(window);
  if (found == nullptr) return 0;
  // Only a child window answers with its parent; any other answers with its owner, which may be 0.
  return found->IsChild() ? found->parent : found->owner;
}

HWND SetParent(HWND child, HWND newParent) {
  Window* window = Find(child);
  Window* parent = newParent == 0 ? &Desktop() : Find(newParent);
  if (window == nullptr || parent == nullptr || child == DesktopHandle()) return 0;
  const HWND previous = window->parent;
  const bool shown = window->Visible();
  if (shown) HideWithoutMessage(child);
  // Looked up again because the earlier pointer would dangle if the window went away while being
  // hidden.
  window = Find(child);
  if (window == nullptr) return 0;
  // Unlink reads window->parent, so it must run before LinkAt overwrites it.
  Unlink(*window);
  LinkAt(*parent, *window, HWND_TOP);
  // Tested after linking, since IsTopLevel looks at the new parent. A surface the window already
  // has is kept.
  if (IsTopLevel(*window) && window->surface == nullptr) window->surface = std::make_unique<host::Surface>();
  PlaceWindow(child, window->rect);
  if (shown) ShowWithoutMessage(child);
  return previous;
}

HWND GetWindow(HWND window, UINT relation) {
  const Window* found = Find(window);
  if (found == nullptr) return 0;
  // Child and owner are answered before the parent is looked up, so both work for a window without
  // a parent, such as the desktop.
  if (relation == GW_CHILD) return found->children.empty() ? 0 : found->children.front();
  if (relation == GW_OWNER) return found->owner;
  const Window* parent = Find(found->parent);
  if (parent == nullptr) return 0;
  // The list runs from top to bottom: among A, B, C the next of A is B, and A has no previous,
  // which gives 0.
  const auto& siblings = parent->children;
  const auto self = std::find(siblings.begin(), siblings.end(), window);
  switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return self + 1 < siblings.end() ? *(self + 1) : 0;
    case GW_HWNDPREV: return self != siblings.begin() ? *(self - 1) : 0;
    default: return 0;
  }
}

HWND GetTopWindow(HWND parent) { return GetWindow(parent == 0 ? DesktopHandle() : parent, GW_CHILD); }

HWND GetNextWindow(HWND window, UINT direction) { return GetWindow(window, direction); }

HWND GetDesktopWindow() { return DesktopHandle(); }

namespace {

// The handles are taken first: a callback may create or destroy windows.
BOOL EnumerateHandles(const std::vector<HWND>& handles, WNDENUMPROC callback, LPARAM data) {
  for (HWND handle : handles) {
    // An earlier callback may have destroyed this window.
    if (Find(handle) == nullptr) continue;
    if (!callback(handle, data)) return FALSE;
  }
  return TRUE;
}

void CollectDescendants(const Window& window, std::vector<HWND>& out) {
  // Each child is followed by its own descendants before its next sibling: A, A's children, then
  // B.
  for (HWND child : window.children) {
    out.push_back(child);
    if (const Window* found = Find(child)) CollectDescendants(*found, out);
  }
}

bool TextMatches(const char* wanted, const std::string& text) {
  // Null matches any text. A number passed as a pointer matches none and must be ruled out before
  // strcasecmp would read from it.
  if (wanted == nullptr) return true;
  return !IS_INTRESOURCE(wanted) && strcasecmp(wanted, text.c_str()) == 0;
}

}  // namespace

BOOL EnumWindows(WNDENUMPROC callback, LPARAM data) {
  if (callback == nullptr) return FALSE;
  return EnumerateHandles(Desktop().children, callback, data);
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM data) {
  const Window* window = Find(parent);
  if (window == nullptr || callback == nullptr) return FALSE;
  // The whole subtree is collected before the first callback runs, so callbacks may change the
  // tree without disturbing the walk.
  std::vector<HWND> handles;
  CollectDescendants(*window, handles);
  return EnumerateHandles(handles, callback, data);
}

HWND FindWindow(LPCSTR className, LPCSTR windowName) {
  for (HWND handle : Desktop().children) {
    const Window* window = Find(handle);
    // A window being destroyed can still be in the desktop's list, but is no longer to be found.
    if (window == nullptr || window->destroying) continue;
    // A class is given by name or by atom, an atom being a small number in place of the pointer.
    // This test handles names and the next one atoms; a null class passes both.
    if (className != nullptr && !IS_INTRESOURCE(className) && !TextMatches(className, window->windowClass->name)) {
      continue;
    }
    if (className != nullptr && IS_INTRESOURCE(className) &&
        window->windowClass->atom != static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(className))) {
      continue;
    }
    // The desktop's children are in z-order, so of several matches the topmost is returned.
    if (TextMatches(windowName, window->text)) return handle;
  }
  return 0;
}

HWND GetDlgItem(HWND dialog, int id) {
  const Window* window = Find(dialog);
  if (window == nullptr) return 0;
  // Only direct children are searched; with a repeated id the topmost one wins.
  for (HWND child : window->children) {
    if (const Window* found = Find(child); found != nullptr && static_cast<int>(found->menuOrId) == id) return child;
  }
  return 0;
}

int GetDlgCtrlID(HWND window) {
  const Window* found = Find(window);
  // The field holds a menu or an id, so it is read as an id only for a child window.
  return found != nullptr && found->IsChild() ? static_cast<int>(found->menuOrId) : 0;
}
