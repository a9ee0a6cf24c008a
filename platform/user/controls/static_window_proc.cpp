// The "static" class: labels, filled rectangles and frames.
#include "gdi/gdi.h"
#include "user/controls/control_drawing.h"
#include "user/controls/control_procs.h"
#include "user/controls/control_support.h"
#include "user/controls/controls.h"
#include "user/controls/instance_table.h"
#include "user/resources.h"
#include "user/user.h"
#include "user/user_state.h"

namespace controls {

namespace {

struct StaticState {
  HFONT font = 0;
  HICON icon = 0;  // SS_ICON: loaded from the window text, the resource's name
};

InstanceTable<StaticState>& Statics() { return user::User().statics.Get<InstanceTable<StaticState>>(); }

// The low four bits of the style hold one kind as a number, not as separate flags, so they are
// compared as a whole.
DWORD Kind(HWND window) { return StyleOf(window) & 0x0F; }

UINT TextFormat(DWORD style) {
  UINT format = DT_EXPANDTABS;
  switch (style & 0x0F) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    // Assigns instead of adding, so this kind also drops the expanding of tabs.
    case SS_SIMPLE: format = DT_LEFT | DT_SINGLELINE; break;
    case SS_LEFTNOWORDWRAP: format |= DT_LEFT; break;
    // SS_LEFT and the kinds without a case of their own are set flush left and wrapped.
    default: format |= DT_LEFT | DT_WORDBREAK; break;
  }
  // Without this flag DrawText takes an ampersand as the mark for underlining the next character.
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  return format;
}

void PaintText(HWND window, HDC dc, const StaticState& state) {
  RECT client;
  GetClientRect(window, &client);
  if (state.font != 0) SelectObject(dc, state.font);
  const HBRUSH brush = ControlColor(window, dc, CTLCOLOR_STATIC);
  FillRect(dc, &client, brush);
  // Comes after ControlColor, so that a text colour set there does not replace the grey of a
  // disabled label.
  if (!IsWindowEnabled(window)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  const std::string text = WindowText(window);
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &client, TextFormat(StyleOf(window)));
}

// The rectangles and frames take the colours of window frames (black), the desktop (grey) and
// window backgrounds (white), so that they follow the colour scheme.
void PaintShape(HWND window, HDC dc, DWORD kind) {
  RECT client;
  GetClientRect(window, &client);
  switch (kind) {
    case SS_BLACKRECT: FillSystemColor(dc, client, COLOR_WINDOWFRAME); break;
    case SS_GRAYRECT: FillSystemColor(dc, client, COLOR_BACKGROUND); break;
    case SS_WHITERECT: FillSystemColor(dc, client, COLOR_WINDOW); break;
    case SS_BLACKFRAME: FrameSolid(dc, client, GetSysColor(COLOR_WINDOWFRAME)); break;
    case SS_GRAYFRAME: FrameSolid(dc, client, GetSysColor(COLOR_BACKGROUND)); break;
    case SS_WHITEFRAME: FrameSolid(dc, client, GetSysColor(COLOR_WINDOW)); break;
    default: break;
  }
}

void PaintIcon(HWND window, HDC dc, const StaticState& state) {
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, ControlColor(window, dc, CTLCOLOR_STATIC));
  if (state.icon != 0) DrawIcon(dc, 0, 0, state.icon);
}

// Relies on the three rectangle and three frame styles having consecutive values.
bool IsShape(DWORD kind) { return kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME; }

LRESULT OnPaint(HWND window, const StaticState& state) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  const DWORD kind = Kind(window);
  if (IsShape(kind)) {
    PaintShape(window, dc, kind);
  } else if (kind == SS_ICON) {
    PaintIcon(window, dc, state);
  } else {
    PaintText(window, dc, state);
  }
  EndPaint(window, &paint);
  return 0;
}

// An icon control takes the size of an icon, whatever size it was made with.
void FitToIcon(HWND window) {
  // The zeros for place and order are ignored because of the flags; only the size changes.
  SetWindowPos(window, 0, 0, 0, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT OnCreate(HWND window, StaticState& state, LPARAM lParam) {
  const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
  if (Kind(window) == SS_ICON) {
    // For this kind the window text names an icon in the creator's module. Without a name the icon
    // stays 0 and nothing is drawn until STM_SETICON brings one.
    if (create->lpszName != nullptr) state.icon = LoadIcon(create->hInstance, create->lpszName);
    FitToIcon(window);
  }
  return 0;
}

// InvalidateRect only marks the area; UpdateWindow has WM_PAINT handled before it returns.
void Repaint(HWND window) {
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
}

LRESULT OnSetText(HWND window, LPARAM lParam) {
  // The default procedure stores the text first, because the repaint reads it back from the
  // window.
  const LRESULT result = DefWindowProc(window, WM_SETTEXT, 0, lParam);
  // A label changed in a loop that pumps no messages (a progress display) must show at once.
  Repaint(window);
  return result;
}

LRESULT OnSetFont(HWND window, StaticState& state, WPARAM font, LPARAM redraw) {
  // Only the handle is kept and this class does not delete it, so the font has to outlive its use
  // here. A handle of 0 goes back to the device context's own font.
  state.font = static_cast<HFONT>(font);
  if (LOWORD(redraw)) Repaint(window);
  return 0;
}

// Hands back the replaced icon, which is not destroyed here. The control keeps its size, as only
// creation fits it to an icon.
LRESULT OnSetIcon(HWND window, StaticState& state, WPARAM icon) {
  const HICON previous = state.icon;
  state.icon = static_cast<HICON>(icon);
  Repaint(window);
  return static_cast<LRESULT>(previous);
}

LRESULT HandleMessage(HWND window, StaticState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: return OnCreate(window, state, lParam);
    case WM_PAINT: return OnPaint(window, state);
    case WM_ERASEBKGND: return 1;  // the paint fills the whole control
    case WM_SETTEXT: return OnSetText(window, lParam);
    // The text colour depends on the enabled state, so the label is drawn again when that changes.
    case WM_ENABLE: Repaint(window); return 0;
    case WM_SETFONT: return OnSetFont(window, state, wParam, lParam);
    case WM_GETFONT: return static_cast<LRESULT>(state.font);
    case STM_SETICON: return OnSetIcon(window, state, wParam);
    case STM_GETICON: return static_cast<LRESULT>(state.icon);
    case WM_NCHITTEST: return HTTRANSPARENT;  // clicks on a label reach the window beneath it
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

LRESULT StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Statics().Dispatch(window, message, wParam, lParam, HandleMessage);
}

}  // namespace controls
