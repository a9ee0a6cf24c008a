// DestroyWindow: the windows it owns go first; WM_PARENTNOTIFY tells the ancestors of a
// child; the window is hidden (the active window, focus and capture move away); then each
// window of the tree gets WM_DESTROY before its children and WM_NCDESTROY after them. Only
// then are the handles freed, with their timers, queued messages and caret.
#include "user/caret.h"
#include "user/focus.h"
#include "user/message_queue.h"
#include "user/presenter.h"
#include "user/resources_menu.h"
#include "user/system_menu.h"
#include "user/timers.h"
#include "user/window_placement.h"

namespace user {
namespace {

void SendDestroyMessages(HWND handle) {
  Window* window = Find(handle);
  if (window == nullptr) return;
  window->destroying = true;
  Send(handle, WM_DESTROY, 0, 0);
  window = Find(handle);
  if (window == nullptr) return;
  const std::vector<HWND> children = window->children;
  for (HWND child : children) SendDestroyMessages(child);
  Send(handle, WM_NCDESTROY, 0, 0);
}

void Free(HWND handle) {
  Window* window = Find(handle);
  if (window == nullptr) return;
  const std::vector<HWND> children = window->children;
  for (HWND child : children) Free(child);
  KillTimersOf(handle);
  DropMessagesFor(handle);
  CaretOwnerDestroyed(handle);
  ForgetDirty(handle);
  // The menu bar goes with its window, as on Windows.
  if (const HMENU menu = Find(handle)->menu; menu != 0 && IsMenu(menu)) DestroyMenu(menu);
  ForgetSystemMenu(handle);
  Unlink(*Find(handle));
  RemoveWindow(handle);
}

}  // namespace
}  // namespace user

using namespace user;

BOOL DestroyWindow(HWND window) {
  Window* found = Find(window);
  if (found == nullptr || window == DesktopHandle() || found->destroying) return FALSE;
  found->destroying = true;
  for (HWND other : AllWindows()) {
    const Window* owned = Find(other);
    if (owned != nullptr && owned->owner == window) DestroyWindow(other);
  }
  NotifyParentsOfDestroy(window);
  if (Find(window) == nullptr) return TRUE;
  HideWithoutMessage(window);
  MoveAwayFrom(window);
  SendDestroyMessages(window);
  Free(window);
  return TRUE;
}

BOOL IsWindow(HWND window) { return Find(window) != nullptr && window != DesktopHandle() ? TRUE : FALSE; }
