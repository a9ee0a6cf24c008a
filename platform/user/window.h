// USER's own record of each window and class. Nothing outside platform/user reaches these;
// everyone else holds HWNDs, which are looked up afresh after every call that may run a window
// procedure (a procedure may destroy any window, itself included).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/surface.h"
#include "gdi/region.h"
#include "types.h"
#include "user/user.h"

namespace user {

struct WindowClass {
  ATOM atom = 0;
  std::string name;
  UINT style = 0;
  WindowProc procedure = nullptr;
  HINSTANCE instance = 0;
  HICON icon = 0;
  HCURSOR cursor = 0;
  HBRUSH background = 0;
  LPCSTR menuName = nullptr;  // a resource id, or menuNameText
  std::string menuNameText;
  int windowExtraBytes = 0;
  std::vector<BYTE> extraBytes;
};

struct Window {
  HWND handle = 0;
  std::shared_ptr<WindowClass> windowClass;
  WindowProc procedure = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = 0;  // the desktop for top-level windows
  HWND owner = 0;   // top-level windows only
  std::vector<HWND> children;  // z-order, topmost first
  RECT rect;                   // window rectangle in the parent's client coordinates
  RECT clientInWindow;         // client rectangle relative to the window's top-left corner
  std::string text;
  HMENU menuOrId = 0;  // a child's id; a top-level window's menu as created
  HMENU menu = 0;      // a top-level window's menu bar
  HINSTANCE instance = 0;
  std::vector<BYTE> extraBytes;

  // Painting state (client coordinates).
  gdi::Region update;
  bool erasePending = false;
  bool framePending = false;
  unsigned beginPaintCount = 0;

  bool destroying = false;
  // WM_SIZE has reached the window while it was visible; until then, showing it sends WM_SIZE
  // and WM_MOVE again (a window made hidden places its children only when shown).
  bool sizeShown = false;
  bool activeFrame = false;  // the caption shows the active colours
  bool hostFramed = false;   // a top-level window whose frame and caption the host draws

  // Top-level windows only: the pixels of the whole window.
  std::unique_ptr<host::Surface> surface;

  bool IsChild() const { return (style & WS_CHILD) != 0; }
  bool Visible() const { return (style & WS_VISIBLE) != 0; }
  bool Enabled() const { return (style & WS_DISABLED) == 0; }
  int Width() const { return rect.right - rect.left; }
  int Height() const { return rect.bottom - rect.top; }
  int ClientWidth() const { return clientInWindow.right - clientInWindow.left; }
  int ClientHeight() const { return clientInWindow.bottom - clientInWindow.top; }
  bool HasNonClientArea() const {
    return clientInWindow.left != 0 || clientInWindow.top != 0 || clientInWindow.right != Width() ||
           clientInWindow.bottom != Height();
  }
};

// The window table. Find returns null for 0, stale or foreign handles.
Window* Find(HWND handle);
Window& Desktop();
HWND DesktopHandle();
Window& AddWindow(std::unique_ptr<Window> window);  // assigns the handle
void RemoveWindow(HWND handle);
std::vector<HWND> AllWindows();

// Tree helpers.
bool IsTopLevel(const Window& window);
Window* TopLevelOf(HWND handle);  // the window itself when top-level; null for the desktop
void Unlink(Window& window);      // from its parent's child list
void LinkAt(Window& parent, Window& child, HWND insertAfter);  // HWND_TOP, HWND_BOTTOM or a sibling
// Puts a top-level window on top of the others, with the windows it owns still above it.
void RaiseTopLevel(Window& window);

// Class registry.
std::shared_ptr<WindowClass> FindClass(std::string_view name, HINSTANCE instance);
// A class by name, or by atom when `name` is MAKEINTATOM(atom); null for none.
std::shared_ptr<WindowClass> LookupClass(LPCSTR name, HINSTANCE instance);

// Calls the window procedure of a live window; 0 for a dead one.
LRESULT Send(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace user
