// The progress dialog's two control classes: the percentage bar "PRO" and the status line
// "stext". Both paint every pixel of their client area and erase nothing, so a change repaints
// only the one control, at once.
#include "install/installer_globals.h"
#include "install/progress_dialog.h"

COLORREF ProgressDoneColour;
COLORREF ProgressRestColour;

namespace {

// Byte offsets of two 16-bit words in the window's extra bytes, so each bar keeps its own figures.
// The 4 extra bytes asked for in RegisterProgressBarClass must cover both.
constexpr int RANGE_WORD = 0;
constexpr int POSITION_WORD = 2;
constexpr int STATUS_LINE_CHARS = 127;

void RepaintNow(HWND window) {
  InvalidateRect(window, nullptr, FALSE);
  // Paints before returning instead of waiting for the message loop, so the control keeps up while
  // a long step dispatches no messages.
  UpdateWindow(window);
}

WNDCLASS ControlClass(LPCSTR name, WindowProc procedure, int windowExtra) {
  WNDCLASS windowClass;
  windowClass.style = CS_VREDRAW | CS_HREDRAW;
  windowClass.lpfnWndProc = procedure;
  windowClass.cbWndExtra = windowExtra;
  windowClass.hInstance = InstallerInstance;
  windowClass.hCursor = LoadCursor(0, IDC_ARROW);
  // A system colour used as a class brush is given as its index plus one, which keeps index 0 from
  // looking like no brush.
  windowClass.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  windowClass.lpszClassName = name;
  return windowClass;
}

void DrawPercentage(HDC dc, int x, int y, const RECT& part, COLORREF background, COLORREF text, LPCSTR percentage) {
  SetBkColor(dc, background);
  SetTextColor(dc, text);
  // The opaque flag fills `part` with the background and the clip flag keeps the text inside it.
  // The fixed count 4 relies on PaintBar's "%3d%%", which gives four characters from "  0%" to
  // "100%".
  ExtTextOut(dc, x, y, ETO_OPAQUE | ETO_CLIPPED, &part, percentage, 4, nullptr);
}

// Where the done part ends and the percentage written across the bar.
struct BarFigures {
  DWORD split;
  DWORD percent;
  bool operator==(const BarFigures&) const = default;
};

BarFigures Figures(HWND bar, const RECT& inner) {
  DWORD range = GetWindowWord(bar, RANGE_WORD);
  DWORD position = GetWindowWord(bar, POSITION_WORD);
  // A range of 0 would divide by zero, and a position beyond the range would show more than 100 %.
  if (range == 0) range = 1;
  if (position > range) position = range;
  // With a client width of 200, inner.right is 199: position 50 of 100 gives split 199 * 50 / 100
  // + 1 = 100 and 50 %. Position 0 gives split 1, the inner left edge, so the done part is empty.
  // Unsigned 32-bit arithmetic holds the product even for a position of 65535.
  return {static_cast<DWORD>(inner.right) * position / range + 1, 100 * position / range};
}

// Leaves the one-pixel frame that PaintBar draws. SetBarWord measures with it too, so its
// comparison matches what is painted.
RECT InnerRect(HWND bar) {
  RECT client;
  GetClientRect(bar, &client);
  return {1, 1, client.right - 1, client.bottom - 1};
}

void PaintBar(HWND bar) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(bar, &paint);
  RECT client;
  GetClientRect(bar, &client);
  FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  const RECT inner = InnerRect(bar);
  const BarFigures figures = Figures(bar, inner);
  char percentage[8];
  wsprintf(percentage, "%3d%%", static_cast<int>(figures.percent));
  const DWORD extent = GetTextExtent(dc, percentage, 4);
  const int x = static_cast<WORD>(inner.right - LOWORD(extent)) / 2;
  const int y = static_cast<WORD>(inner.bottom - HIWORD(extent)) / 2;
  RECT done = inner;
  done.right = static_cast<int>(figures.split);
  RECT rest = inner;
  rest.left = static_cast<int>(figures.split);
  // The same text is drawn twice at the same place with the colours swapped, each time clipped to
  // its part, so a digit lying across the split changes colour in the middle.
  DrawPercentage(dc, x, y, done, ProgressDoneColour, ProgressRestColour, percentage);
  DrawPercentage(dc, x, y, rest, ProgressRestColour, ProgressDoneColour, percentage);
  EndPaint(bar, &paint);
}

// Sets a word and repaints at once, but only when the bar would look different: a copy of
// thousands of files moves the bar by a pixel only every few files.
void SetBarWord(HWND bar, int index, WORD value) {
  const RECT inner = InnerRect(bar);
  const BarFigures before = Figures(bar, inner);
  SetWindowWord(bar, index, value);
  // With range 1000 and a client width of 200, going from 4 to 5 leaves split 1 and 0 %, so
  // nothing is painted; 6 moves the split to 2 and repaints. The word is stored either way.
  if (Figures(bar, inner) != before) RepaintNow(bar);
}

void PaintStatusLine(HWND line) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(line, &paint);
  RECT client;
  GetClientRect(line, &client);
  char text[STATUS_LINE_CHARS + 1];
  const int length = GetWindowText(line, text, sizeof text);
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  // The opaque rectangle covers the whole client area, so a shorter text leaves nothing of a
  // longer one behind.
  ExtTextOut(dc, 0, 0, ETO_OPAQUE, &client, text, static_cast<UINT>(length), nullptr);
  EndPaint(line, &paint);
}

}  // namespace

LRESULT PROBARPROC(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetWindowWord(bar, RANGE_WORD, 100);
      SetWindowWord(bar, POSITION_WORD, 0);
      return 0;
    case PRO_SETRANGE: SetBarWord(bar, RANGE_WORD, static_cast<WORD>(wParam)); return 0;
    case PRO_SETPOS: SetBarWord(bar, POSITION_WORD, static_cast<WORD>(wParam)); return 0;
    case PRO_ADVANCE:
      // The sum may pass the range and is stored as it is; only Figures caps it, when drawing.
      SetBarWord(bar, POSITION_WORD, static_cast<WORD>(GetWindowWord(bar, POSITION_WORD) + wParam));
      return 0;
    case WM_PAINT: PaintBar(bar); return 0;
    default: return DefWindowProc(bar, message, wParam, lParam);
  }
}

LRESULT StaticTextProc(HWND line, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT:
      // The default procedure stores the text that PaintStatusLine reads back, so it must run
      // before the repaint.
      DefWindowProc(line, message, wParam, lParam);
      RepaintNow(line);
      return 0;
    case WM_PAINT: PaintStatusLine(line); return 0;
    case WM_ERASEBKGND: return 0;
    default: return DefWindowProc(line, message, wParam, lParam);
  }
}

BOOL RegisterStatusLineClass(HINSTANCE previous) {
  if (previous != 0) return TRUE;
  const WNDCLASS windowClass = ControlClass("stext", StaticTextProc, 0);
  return RegisterClass(&windowClass) != 0;
}

BOOL RegisterProgressBarClass(HINSTANCE previous) {
  // Set before the early return: a later instance shares the registered class but has its own copy
  // of these globals.
  ProgressDoneColour = Monochrome ? RGB(0, 0, 0) : RGB(0, 0, 255);
  ProgressRestColour = RGB(255, 255, 255);
  if (previous != 0) return TRUE;
  const WNDCLASS windowClass = ControlClass("PRO", PROBARPROC, 4);
  return RegisterClass(&windowClass) != 0;
}
