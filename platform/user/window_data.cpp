// Window data: the GWL_/GWW_ fields and the window's extra bytes; subclassing by GWL_WNDPROC.
#include "user/extra_bytes.h"
#include "user/window.h"

using namespace user;

namespace {

// An owner chain must not come back to the window: owned windows are raised with their owner.
bool WouldOwnItself(HWND window, HWND owner) {
  // The walk starts at the proposed owner itself, so a window named as its own owner is caught
  // too. If B is owned by A, making B the owner of A visits B, then A, and answers true. The loop
  // ends only because owner chains have no cycle, which this check preserves.
  for (const Window* w = Find(owner); w != nullptr; w = Find(w->owner)) {
    if (w->handle == window) return true;
  }
  return false;
}

}  // namespace

LONG_PTR GetWindowLong(HWND window, int index) {
  const Window* found = Find(window);
  if (found == nullptr) return 0;
  switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(found->procedure);
    case GWL_STYLE: return static_cast<LONG>(found->style);
    case GWL_EXSTYLE: return static_cast<LONG>(found->exStyle);
    default: return ReadExtra<LONG>(found->extraBytes, index);
  }
}

LONG_PTR SetWindowLong(HWND window, int index, LONG_PTR value) {
  Window* found = Find(window);
  if (found == nullptr) return 0;
  // Read before the switch overwrites the field, so the caller gets the old value, such as the
  // procedure a subclass must pass on to through CallWindowProc.
  const LONG_PTR previous = GetWindowLong(window, index);
  switch (index) {
    case GWL_WNDPROC:
      // Zero leaves the current procedure in place, and the call still returns it.
      if (value != 0) found->procedure = reinterpret_cast<WindowProc>(value);
      break;
    // Only the bits are stored here: nothing is placed, repainted or sent. The client rectangle
    // follows a changed frame style once SetWindowPos is called with SWP_FRAMECHANGED.
    case GWL_STYLE: found->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: found->exStyle = static_cast<DWORD>(value); break;
    default:
      return WriteExtra(found->extraBytes, index, static_cast<LONG>(value)) ? previous : 0;
  }
  return previous;
}

WORD GetWindowWord(HWND window, int index) {
  const Window* found = Find(window);
  if (found == nullptr) return 0;
  switch (index) {
    case GWW_HINSTANCE: return static_cast<WORD>(found->instance);
    // A child answers with its parent, any other window with its owner, which is 0 when it has
    // none.
    case GWW_HWNDPARENT: return static_cast<WORD>(found->IsChild() ? found->parent : found->owner);
    case GWW_ID: return static_cast<WORD>(found->menuOrId);
    default: return ReadExtra<WORD>(found->extraBytes, index);
  }
}

WORD SetWindowWord(HWND window, int index, WORD value) {
  Window* found = Find(window);
  if (found == nullptr) return 0;
  const WORD previous = GetWindowWord(window, index);
  switch (index) {
    case GWW_HINSTANCE: found->instance = HINSTANCE(value); break;
    case GWW_HWNDPARENT: {
      // Changes the owner of a top-level window; a child's parent changes only by SetParent.
      const HWND owner(value);
      // Owner 0 detaches the window. A refused owner changes nothing, yet the previous value is
      // returned as on success.
      if (!found->IsChild() && (owner == 0 || Find(owner) != nullptr) && !WouldOwnItself(window, owner)) {
        found->owner = owner;
      }
      break;
    }
    case GWW_ID: found->menuOrId = HMENU(value); break;
    default:
      return WriteExtra(found->extraBytes, index, value) ? previous : 0;
  }
  return previous;
}

LRESULT CallWindowProc(WindowProc procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return procedure != nullptr ? procedure(window, message, wParam, lParam) : 0;
}

LRESULT CallWindowProc(FARPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProc(reinterpret_cast<WindowProc>(procedure), window, message, wParam, lParam);
}
