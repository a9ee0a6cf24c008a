#include "user/dialogs/dialog_create.h"

#include <algorithm>

#include "gdi/gdi.h"
#include "user/dialogs/dialog_focus.h"
#include "user/dialogs/dialog_state.h"
#include "user/dialogs/dialog_template.h"
#include "user/dialogs/dialog_units.h"
#include "user/dialogs/dialogs.h"
#include "user/register_class_once.h"
#include "user/resources.h"
#include "user/user.h"
#include "user/window.h"

namespace dialogs {
namespace {

constexpr char kDialogClass[] = "#32770";

bool EnsureDialogClass() {
  WNDCLASS dialogClass;
  dialogClass.style = CS_GLOBALCLASS | CS_SAVEBITS;
  dialogClass.lpfnWndProc = DefDlgProc;
  dialogClass.cbWndExtra = DLGWINDOWEXTRA;
  dialogClass.hCursor = LoadCursor(0, IDC_ARROW);
  dialogClass.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
  dialogClass.lpszClassName = kDialogClass;
  return user::RegisterClassOnce(dialogClass);
}

// Dialog fonts are bold, as Windows 3.1 made them, at the point size on the screen's
// resolution.
HFONT MakeFont(const DialogLayout& layout) {
  if (layout.fontFace.empty()) return 0;
  const HDC screen = GetDC(0);
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(0, screen);
  const int height = (layout.fontPoints * pixelsPerInch + 36) / 72;
  return CreateFont(-height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, layout.fontFace.c_str());
}

// Where the template puts the dialog: in its owner's client area unless DS_ABSALIGN says the
// screen (a child dialog stands in its parent's client area in any case).
POINT Origin(const DialogLayout& layout, HWND owner) {
  POINT origin{};
  if (owner != 0 && (layout.style & (DS_ABSALIGN | WS_CHILD)) == 0) ClientToScreen(owner, &origin);
  return origin;
}

// Sizes the window so that its client area is `client` and keeps a popup on the screen, whole.
void FitWindow(HWND dialog, POINT place, SIZE client, bool keepOnScreen) {
  RECT outer;
  RECT inner;
  GetWindowRect(dialog, &outer);
  GetClientRect(dialog, &inner);
  SIZE size{client.cx + (outer.right - outer.left) - inner.right, client.cy + (outer.bottom - outer.top) - inner.bottom};
  if (keepOnScreen) {
    // What lies beyond the screen could never be seen or reached.
    size.cx = std::min<int>(size.cx, GetSystemMetrics(SM_CXSCREEN));
    size.cy = std::min<int>(size.cy, GetSystemMetrics(SM_CYSCREEN));
    place.x = std::clamp<int>(place.x, 0, std::max(GetSystemMetrics(SM_CXSCREEN) - size.cx, 0));
    place.y = std::clamp<int>(place.y, 0, std::max(GetSystemMetrics(SM_CYSCREEN) - size.cy, 0));
  }
  MoveWindow(dialog, place.x, place.y, size.cx, size.cy, FALSE);
}

// The push button made with BS_DEFPUSHBUTTON is the dialog's default until DM_SETDEFID.
void NoteDefaultButton(HWND dialog, HWND control) {
  DialogRecord* record = FindDialog(dialog);
  if (record == nullptr || record->hasDefaultId || !(DialogCodeOf(control) & DLGC_DEFPUSHBUTTON)) return;
  record->hasDefaultId = true;
  record->defaultId = static_cast<WORD>(GetDlgCtrlID(control));
  record->defaultShown = control;
}

bool CreateControls(HWND dialog, HINSTANCE instance, const DialogLayout& layout, HFONT font, SIZE base) {
  for (const ControlLayout& control : layout.controls) {
    const UnitRect place = ToPixels(control.place, base);
    const HWND made = CreateWindowEx(WS_EX_NOPARENTNOTIFY, control.className.c_str(), control.text.c_str(),
                                     control.style, place.x, place.y, place.width, place.height, dialog,
                                     static_cast<HMENU>(control.id), instance, nullptr);
    if (made == 0 || !IsWindow(dialog)) return false;
    if (font != 0) SendMessage(made, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
    NoteDefaultButton(dialog, made);
  }
  return true;
}

// WM_INITDIALOG offers the first tab stop; TRUE gives it the focus, now when the dialog shows
// or when it is first activated.
void Initialise(HWND dialog, LPARAM param) {
  const HWND first = GetNextDlgTabItem(dialog, 0, FALSE);
  if (SendMessage(dialog, WM_INITDIALOG, static_cast<WPARAM>(first), param) == 0 || !IsWindow(first) || !IsChild(dialog, first)) return;
  if (IsWindowVisible(dialog)) {
    FocusControl(dialog, first);
  } else if (DialogRecord* record = FindDialog(dialog)) {
    record->focusSaved = first;
  }
}

}  // namespace

HWND CreateHidden(HINSTANCE instance, const resources::Dialog& declaration, HWND owner, DialogProc procedure,
                  LPARAM param, bool* showsAfter) {
  const TemplateReading reading = ReadTemplate(declaration);
  if (!reading.layout || procedure == nullptr || !EnsureDialogClass()) return 0;
  const DialogLayout& layout = *reading.layout;
  const bool child = (layout.style & WS_CHILD) != 0;
  if (child && !IsWindow(owner)) return 0;
  if (!child) {
    const user::Window* topLevel = user::TopLevelOf(owner);
    owner = topLevel != nullptr ? topLevel->handle : 0;
  }

  const HFONT font = MakeFont(layout);
  const SIZE base = BaseUnitsOf(font);
  const UnitRect place = ToPixels(layout.place, base);
  POINT origin = Origin(layout, owner);
  origin.x += place.x;
  origin.y += place.y;
  const HWND dialog = CreateWindowEx(layout.exStyle, kDialogClass, layout.caption.c_str(), layout.style & ~WS_VISIBLE,
                                     origin.x, origin.y, place.width, place.height, owner, 0, instance, nullptr);
  if (dialog == 0) {
    if (font != 0) DeleteObject(font);
    return 0;
  }
  DialogRecord& record = AddDialog(dialog);
  record.procedure = procedure;
  record.font = font;
  record.baseUnits = base;
  FitWindow(dialog, origin, SIZE{place.width, place.height}, !child);

  if (font != 0) SendMessage(dialog, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
  if (!IsWindow(dialog) || !CreateControls(dialog, instance, layout, font, base)) {
    if (IsWindow(dialog)) DestroyWindow(dialog);
    return 0;
  }
  Initialise(dialog, param);
  if (!IsWindow(dialog)) return 0;
  if (showsAfter != nullptr) *showsAfter = (layout.style & WS_VISIBLE) != 0;
  return dialog;
}

}  // namespace dialogs
