// USER: window classes and windows, the message queue, focus and activation, painting and
// update regions, scrolling, carets, timers, system metrics and colours.
//
// Win16 signatures and behaviour. One thread: SendMessage calls the window procedure at once;
// PostMessage queues; WM_PAINT and WM_TIMER are made when the queue is empty. Window handles
// are 16-bit values from USER's table; a destroyed window's handle fails cleanly everywhere.
#pragma once

#include "backend/keys.h"
#include "types.h"
#include "user/drawing.h"
#include "user/messages.h"
#include "user/metrics.h"
#include "user/styles.h"

using LONG_PTR = std::intptr_t;
using TIMERPROC = void (*)(HWND, UINT message, UINT id, DWORD time);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);

struct WNDCLASS {
  UINT style = 0;
  WindowProc lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = 0;
  HICON hIcon = 0;
  HCURSOR hCursor = 0;
  HBRUSH hbrBackground = 0;  // a brush, or a COLOR_* index + 1
  LPCSTR lpszMenuName = nullptr;
  LPCSTR lpszClassName = nullptr;
};

// What WM_NCCREATE and WM_CREATE receive in lParam.
struct CREATESTRUCT {
  void* lpCreateParams = nullptr;  // the last argument of CreateWindow
  HINSTANCE hInstance = 0;
  HMENU hMenu = 0;  // for a child window its id
  HWND hwndParent = 0;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  LONG style = 0;
  LPCSTR lpszName = nullptr;
  LPCSTR lpszClass = nullptr;
  DWORD dwExStyle = 0;
};

struct MSG {
  HWND hwnd = 0;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;  // the cursor's screen position when the message was made
};

struct PAINTSTRUCT {
  HDC hdc = 0;
  BOOL fErase = FALSE;  // TRUE: the background was not erased and is the caller's to erase
  RECT rcPaint;         // the update area's bounds, client coordinates
  BOOL fRestore = FALSE;
  BOOL fIncUpdate = FALSE;
  BYTE rgbReserved[16] = {};
};

struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};

// Window classes.
ATOM RegisterClass(const WNDCLASS* windowClass);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* windowClass);
int GetClassName(HWND window, LPSTR buffer, int bufferSize);
WORD GetClassWord(HWND window, int index);
WORD SetClassWord(HWND window, int index, WORD value);
LONG_PTR GetClassLong(HWND window, int index);
LONG_PTR SetClassLong(HWND window, int index, LONG_PTR value);

// Creation and destruction. `x` and `width` take CW_USEDEFAULT for overlapped windows.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* createParams);
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    void* createParams);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);

// The window tree.
BOOL IsChild(HWND parent, HWND window);
HWND GetParent(HWND window);  // a child's parent, or a popup's owner
HWND SetParent(HWND child, HWND newParent);
HWND GetWindow(HWND window, UINT relation);
HWND GetTopWindow(HWND parent);
HWND GetNextWindow(HWND window, UINT direction);
HWND GetDesktopWindow();
BOOL EnumWindows(WNDENUMPROC callback, LPARAM data);
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM data);
HWND FindWindow(LPCSTR className, LPCSTR windowName);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);

// Window data. GWL_WNDPROC values are pointer-sized so that a procedure fits; the extra
// bytes at 0 and above hold 32-bit values for the Long calls, 16-bit for the Word calls.
LONG_PTR GetWindowLong(HWND window, int index);
LONG_PTR SetWindowLong(HWND window, int index, LONG_PTR value);
WORD GetWindowWord(HWND window, int index);
WORD SetWindowWord(HWND window, int index, WORD value);
LRESULT CallWindowProc(WindowProc procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(FARPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Showing, enabling, placing.
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);
BOOL IsIconic(HWND window);
BOOL IsZoomed(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);  // returns TRUE when the window was disabled
BOOL IsWindowEnabled(HWND window);
void MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
void BringWindowToTop(HWND window);
void GetWindowRect(HWND window, RECT* rect);  // screen coordinates
void GetClientRect(HWND window, RECT* rect);  // (0, 0, width, height)
void ClientToScreen(HWND window, POINT* point);
void ScreenToClient(HWND window, POINT* point);
void MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
HWND WindowFromPoint(POINT screenPoint);
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint);

// The menu bar of a top-level window (the menu itself is a resource of its own).
HMENU GetMenu(HWND window);
// The window's system menu for the program to change (revert FALSE), or back to the default
// items (revert TRUE, which returns 0).
HMENU GetSystemMenu(HWND window, BOOL revert);
BOOL SetMenu(HWND window, HMENU menu);  // the window's old menu is not destroyed
void DrawMenuBar(HWND window);

// Window text (Windows-1252).
void SetWindowText(HWND window, LPCSTR text);
int GetWindowText(HWND window, LPSTR buffer, int bufferSize);
int GetWindowTextLength(HWND window);

// Focus, activation, capture.
HWND SetFocus(HWND window);  // returns the window that had the focus
HWND GetFocus();
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();

// Messages. A window filter of 0 takes every window's messages; a range of 0, 0 every message.
BOOL GetMessage(MSG* message, HWND window, UINT firstMessage, UINT lastMessage);
BOOL PeekMessage(MSG* message, HWND window, UINT firstMessage, UINT lastMessage, UINT removeFlags);
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessage(const MSG* message);
void WaitMessage();
DWORD GetMessagePos();  // MAKELONG(x, y) in screen coordinates
LONG GetMessageTime();
BOOL InSendMessage();
int GetKeyState(int virtualKey);       // high bit: down; low bit: toggled
int GetAsyncKeyState(int virtualKey);  // high bit: down now

// Timers and time.
UINT SetTimer(HWND window, UINT id, UINT elapseMs, TIMERPROC callback);
BOOL KillTimer(HWND window, UINT id);
DWORD GetTickCount();
DWORD GetCurrentTime();

// Painting.
void InvalidateRect(HWND window, const RECT* rect, BOOL erase);  // null: the whole client area
void InvalidateRgn(HWND window, HRGN region, BOOL erase);
void ValidateRect(HWND window, const RECT* rect);
void ValidateRgn(HWND window, HRGN region);
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
int GetUpdateRgn(HWND window, HRGN region, BOOL erase);
void UpdateWindow(HWND window);
BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);
HDC GetDC(HWND window);        // the client area
HDC GetWindowDC(HWND window);  // the whole window, frame included
int ReleaseDC(HWND window, HDC dc);

// Scrolling. With `scrollRect` null the whole client area moves, child windows with it;
// with a rectangle only those pixels move and the children stay.
void ScrollWindow(HWND window, int dx, int dy, const RECT* scrollRect, const RECT* clipRect);
BOOL ScrollDC(HDC dc, int dx, int dy, const RECT* scrollRect, const RECT* clipRect,
              HRGN updateRegion, RECT* updateRect);

// The caret: one for the whole program, owned by the window that created it.
void CreateCaret(HWND window, HBITMAP shape, int width, int height);
void DestroyCaret();
void ShowCaret(HWND window);
void HideCaret(HWND window);
void SetCaretPos(int x, int y);
void GetCaretPos(POINT* point);
void SetCaretBlinkTime(UINT milliseconds);
UINT GetCaretBlinkTime();

// The mouse cursor.
HCURSOR SetCursor(HCURSOR cursor);  // returns the previous cursor
int ShowCursor(BOOL show);          // returns the new display count
void GetCursorPos(POINT* point);
void SetCursorPos(int x, int y);

// System metrics and colours.
int GetSystemMetrics(int index);
COLORREF GetSysColor(int index);
void SetSysColors(int count, const int* indices, const COLORREF* colors);
