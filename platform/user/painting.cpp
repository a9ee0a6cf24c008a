/*
 * Keeps track of what each window still has to paint and carries the paint out. A window holds
 * three pieces of state: its update region in client coordinates, erasePending for the background
 * and framePending for the non-client area. Invalidation adds to them, down through the children
 * where needed; FindWindowToPaint and UpdateWindow find the windows concerned, and BeginPaint
 * takes the state over, clears it and opens the DC that EndPaint closes. A message handler may
 * destroy the window it is sent to, so code that needs the window after a Send looks its handle up
 * again.
 */
#include "user/painting.h"

#include "gdi/gdi.h"
#include "gdi/region_handle.h"
#include "user/caret.h"
#include "user/device_contexts.h"
#include "user/geometry.h"
#include "user/presenter.h"
#include "user/window.h"

namespace user {
namespace {

RECT ClientBounds(const Window& window) { return RECT{0, 0, window.ClientWidth(), window.ClientHeight()}; }

// `area` in the parent's client coordinates, moved into the child's client coordinates; marks
// the child's frame when the area reaches it.
gdi::Region AreaInChild(Window& child, const gdi::Region& parentArea) {
  gdi::Region inChild = parentArea;
  // The child's rectangle is in the parent's client coordinates, frame included, so this clip must
  // come before the offset below.
  inChild.Intersect(child.rect);
  if (inChild.IsEmpty()) return inChild;
  if (child.HasNonClientArea()) {
    gdi::Region frame = inChild;
    // What remains after taking out the child's client area lies on its frame.
    frame.Subtract(rects::Offset(child.clientInWindow, child.rect.left, child.rect.top));
    if (!frame.IsEmpty()) child.framePending = true;
  }
  // With the child at (10, 20) and its client area 2 further in on both axes, the parent's point
  // (15, 30) becomes (3, 8). Parts on the frame fall outside the client area; Invalidate clips
  // them off.
  inChild.Offset(-(child.rect.left + child.clientInWindow.left), -(child.rect.top + child.clientInWindow.top));
  return inChild;
}

// Searches depth first, the window before its children. A hidden window ends the search for its
// whole subtree; a window that merely fails the filter does not, as the match may be below it.
HWND FindToPaintUnder(const Window& window, HWND filter) {
  if (!window.Visible()) return 0;
  if ((filter == 0 || filter == window.handle) && NeedsPaint(window)) return window.handle;
  for (HWND child : window.children) {
    const Window* found = Find(child);
    if (found == nullptr) continue;
    if (const HWND toPaint = FindToPaintUnder(*found, filter); toPaint != 0) return toPaint;
  }
  return 0;
}

void PaintNow(HWND handle) {
  const Window* window = Find(handle);
  // Tested at the window's turn, because painting those before it may have destroyed, hidden or
  // validated it.
  if (window == nullptr || !IsShown(*window) || !NeedsPaint(*window)) return;
  MSG paint{handle, WM_PAINT, 0, 0, 0, {}};
  DispatchMessage(&paint);
}

// Windows that need painting under `root`, in paint order; gathered first because painting
// may create, move or destroy windows.
void CollectInPaintOrder(const Window& root, std::vector<HWND>& out) {
  // Added even if it has nothing to paint yet: a parent's BeginPaint may invalidate its children,
  // and PaintNow decides when their turn comes.
  out.push_back(root.handle);
  for (HWND child : root.children) {
    if (const Window* found = Find(child); found != nullptr && found->Visible()) CollectInPaintOrder(*found, out);
  }
}

void EraseNow(Window& window) {
  if (!window.erasePending) return;
  // Cleared before the message goes out, so a handler that asks for the update region with erasing
  // does not start a second erase.
  window.erasePending = false;
  const HWND handle = window.handle;
  // The update region itself stays; only the background is dealt with, and a later BeginPaint
  // still hands out this area. The copy also outlives any change the handler makes to the window.
  const gdi::Region area = window.update;
  HDC dc = OpenWindowDC(window, true, &area);
  Send(handle, WM_ERASEBKGND, static_cast<WPARAM>(dc), 0);
  CloseWindowDC(dc);
}

}  // namespace

// A pending frame is enough by itself: BeginPaint then sends WM_NCPAINT even though the client
// area has nothing to paint.
bool NeedsPaint(const Window& window) { return !window.update.IsEmpty() || window.framePending; }

HWND FindWindowToPaint(HWND filter) {
  for (HWND topLevel : Desktop().children) {
    const Window* window = Find(topLevel);
    if (window == nullptr) continue;
    if (const HWND toPaint = FindToPaintUnder(*window, filter); toPaint != 0) return toPaint;
  }
  return 0;
}

void DiscardPaint(Window& window) {
  const HWND handle = window.handle;
  // The frame is still painted; it is the client area's paint and erase that are dropped.
  if (window.framePending) {
    window.framePending = false;
    Send(handle, WM_NCPAINT, 1, 0);
  }
  if (Window* still = Find(handle)) {
    still->update.Clear();
    still->erasePending = false;
  }
}

void Invalidate(Window& window, gdi::Region clientArea, bool erase, bool allChildren) {
  if (!IsShown(window)) return;
  // The clip also ends the recursion: a child the area does not reach gets an empty region and
  // returns here.
  clientArea.Intersect(ClientBounds(window));
  if (clientArea.IsEmpty()) return;
  window.update.Add(clientArea);
  // The flag is only set here, so an earlier request to erase survives a later invalidation
  // without one.
  if (erase) window.erasePending = true;
  if (!allChildren && (window.style & WS_CLIPCHILDREN)) return;
  for (HWND handle : window.children) {
    Window* child = Find(handle);
    if (child == nullptr || !child->Visible()) continue;
    // AreaInChild runs first and may mark the child's frame, even when none of the child's client
    // area is touched.
    Invalidate(*child, AreaInChild(*child, clientArea), erase, allChildren);
  }
}

void InvalidateEntireWindow(Window& window) {
  if (!IsShown(window)) return;
  // Marked separately, as Invalidate covers the client area and returns early when that is empty.
  if (window.HasNonClientArea()) window.framePending = true;
  Invalidate(window, gdi::Region(ClientBounds(window)), true, true);
}

void InvalidateUncovered(HWND parentHandle, const gdi::Region& parentClientArea, HWND leaving) {
  Window* parent = Find(parentHandle);
  // Top-level windows each have their own surface; the host shows what lies beneath them.
  if (parent == nullptr || parentHandle == DesktopHandle()) return;
  Invalidate(*parent, parentClientArea, true);
  for (HWND handle : parent->children) {
    Window* sibling = Find(handle);
    if (sibling == nullptr || handle == leaving || !sibling->Visible()) continue;
    // Siblings are reached here even when the parent clips its children, where the call above
    // stops at the parent.
    Invalidate(*sibling, AreaInChild(*sibling, parentClientArea), true, true);
  }
}

}  // namespace user

using namespace user;

void InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  // Without a window, all top-level windows are invalidated whole, frames and children included;
  // `rect` and `erase` are not looked at.
  if (window == 0) {
    for (HWND topLevel : Desktop().children) {
      if (Window* found = Find(topLevel)) InvalidateEntireWindow(*found);
    }
    return;
  }
  Window* found = Find(window);
  if (found == nullptr) return;
  const RECT area = rect != nullptr ? *rect : RECT{0, 0, found->ClientWidth(), found->ClientHeight()};
  Invalidate(*found, gdi::Region(area), erase != FALSE);
}

void InvalidateRgn(HWND window, HRGN region, BOOL erase) {
  if (region == 0) {
    InvalidateRect(window, nullptr, erase);
    return;
  }
  if (Window* found = Find(window)) Invalidate(*found, gdi::RegionCopyOf(region), erase != FALSE);
}

void ValidateRect(HWND window, const RECT* rect) {
  Window* found = Find(window);
  if (found == nullptr) return;
  if (rect == nullptr) {
    found->update.Clear();
    found->erasePending = false;
    return;
  }
  found->update.Subtract(*rect);
  // After a partial validation the erase stays due for what is left.
  if (found->update.IsEmpty()) found->erasePending = false;
}

void ValidateRgn(HWND window, HRGN region) {
  if (region == 0) {
    ValidateRect(window, nullptr);
    return;
  }
  Window* found = Find(window);
  if (found == nullptr) return;
  found->update.Subtract(gdi::RegionCopyOf(region));
  if (found->update.IsEmpty()) found->erasePending = false;
}

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase) {
  Window* found = Find(window);
  if (found == nullptr) return FALSE;
  if (erase) EraseNow(*found);
  // The WM_ERASEBKGND handler may have destroyed the window, so the old pointer must not be used.
  found = Find(window);
  if (found == nullptr) return FALSE;
  if (rect != nullptr) *rect = found->update.Bounds();
  return found->update.IsEmpty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND window, HRGN region, BOOL erase) {
  Window* found = Find(window);
  if (found == nullptr || region == 0) return ERROR;
  if (erase) EraseNow(*found);
  found = Find(window);
  if (found == nullptr) return ERROR;
  gdi::SetRegion(region, found->update);
  return gdi::RegionKind(found->update);
}

void UpdateWindow(HWND window) {
  const Window* found = Find(window);
  if (found == nullptr) return;
  std::vector<HWND> order;
  CollectInPaintOrder(*found, order);
  for (HWND handle : order) PaintNow(handle);
  // Looked up after painting, since the handlers may have destroyed the window.
  if (const Window* topLevel = TopLevelOf(window)) PresentIfFirstFrame(topLevel->handle);
}

BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags) {
  Window* found = Find(window);
  if (found == nullptr) return FALSE;
  const gdi::Region area = region != 0 ? gdi::RegionCopyOf(region)
                       : rect != nullptr ? gdi::Region(*rect)
                                         : gdi::Region(RECT{0, 0, found->ClientWidth(), found->ClientHeight()});
  if (flags & RDW_INVALIDATE) {
    // A hidden window gets no pending frame, and one it had is cleared.
    if (flags & RDW_FRAME) found->framePending = IsShown(*found);
    if (flags & RDW_NOCHILDREN) {
      const DWORD style = found->style;
      // Invalidate stops before the children of a window with WS_CLIPCHILDREN, so the style is
      // borrowed for this call and put back. No message is sent meanwhile, so the program does not
      // see it.
      found->style |= WS_CLIPCHILDREN;
      Invalidate(*found, area, (flags & RDW_ERASE) != 0);
      found->style = style;
    } else {
      Invalidate(*found, area, (flags & RDW_ERASE) != 0, (flags & RDW_ALLCHILDREN) != 0);
    }
  }
  if (flags & RDW_VALIDATE) {
    found->update.Subtract(area);
    if (flags & RDW_NOFRAME) found->framePending = false;
  }
  if (flags & RDW_NOERASE) found->erasePending = false;
  if (flags & RDW_ERASENOW) EraseNow(*found);
  // Takes the handle, not `found`, which the erase above may have left dangling.
  if (flags & RDW_UPDATENOW) UpdateWindow(window);
  return TRUE;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  Window* found = Find(window);
  if (found == nullptr || paint == nullptr) return 0;
  ++found->beginPaintCount;
  HideCaretWhilePainting(window);
  if (found->framePending) {
    // The frame comes before the client area, and its flag is cleared first so that a nested paint
    // does not repeat it.
    found->framePending = false;
    Send(window, WM_NCPAINT, 1, 0);
    found = Find(window);
    if (found == nullptr) return 0;
  }
  gdi::Region area = found->update;
  // The window may have shrunk since the area was invalidated.
  area.Intersect(RECT{0, 0, found->ClientWidth(), found->ClientHeight()});
  // Cleared before the program draws, so whatever is invalidated during the paint stays for the
  // next one.
  found->update.Clear();
  // A window that does not clip its children paints over them, even those that painted since
  // they were invalidated (a button drawing itself at once when it gets the focus): they paint
  // again after it.
  if (!(found->style & WS_CLIPCHILDREN)) {
    for (HWND handle : found->children) {
      Window* child = Find(handle);
      if (child != nullptr && child->Visible()) Invalidate(*child, AreaInChild(*child, area), true, true);
    }
  }
  const bool erase = found->erasePending;
  found->erasePending = false;
  *paint = PAINTSTRUCT{};
  paint->rcPaint = area.Bounds();
  paint->hdc = OpenWindowDC(*found, true, &area);
  // An answer of 0 means the background was not erased; fErase then tells the program to do it.
  if (erase) paint->fErase = Send(window, WM_ERASEBKGND, static_cast<WPARAM>(paint->hdc), 0) == 0 ? TRUE : FALSE;
  return paint->hdc;
}

void EndPaint(HWND window, const PAINTSTRUCT* paint) {
  if (paint != nullptr) CloseWindowDC(paint->hdc);
  // Runs even without a PAINTSTRUCT, to match the hiding of the caret in BeginPaint.
  ShowCaretAfterPainting(window);
}
