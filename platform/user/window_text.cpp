// Window text lives in the window; WM_SETTEXT and WM_GETTEXT reach it through DefWindowProc,
// so that a control may keep its text its own way.
#include <algorithm>
#include <cstring>

#include "user/nonclient.h"
#include "user/user_backend.h"
#include "user/window_placement.h"

namespace user {

void StoreWindowText(HWND handle, LPCSTR text) {
  Window* window = Find(handle);
  if (window == nullptr) return;
  window->text = text != nullptr ? text : "";
  if (!IsTopLevel(*window)) return;
  if (window->Visible()) Backend().SetTitle(static_cast<host::HostWindowId>(handle), window->text);
  if (window->Visible() && LayoutOf(*window).caption) PaintFrame(handle);
}

}  // namespace user

using namespace user;

void SetWindowText(HWND window, LPCSTR text) { SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

int GetWindowText(HWND window, LPSTR buffer, int bufferSize) {
  if (buffer == nullptr || bufferSize <= 0) return 0;
  buffer[0] = '\0';
  return static_cast<int>(SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(std::min(bufferSize, 0xFFFF)),
                                      reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window) { return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0)); }
