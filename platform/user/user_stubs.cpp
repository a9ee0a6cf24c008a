/*
 * Gives USER functions bodies that do nothing, so that code calling them links and runs before
 * there is real behaviour. Functions with a result return a value-initialised one: FALSE, 0 or a
 * zero handle, which callers mostly read as failure or "none". Void functions leave their output
 * parameters as the caller had them. No state is kept, so a setter never affects its getter. The
 * definitions have external linkage, so this cannot be linked together with another definition of
 * the same function, such as RegisterClass in window_class.cpp.
 */
#include "user/user.h"
// Placeholder bodies so that peers can link against the declarations while USER is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
ATOM RegisterClass(const WNDCLASS* windowClass) { return {};}
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance) { return {};}
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* windowClass) { return {};}
int GetClassName(HWND window, LPSTR buffer, int bufferSize) { return {};}
WORD GetClassWord(HWND window, int index) { return {};}
WORD SetClassWord(HWND window, int index, WORD value) { return {};}
LONG_PTR GetClassLong(HWND window, int index) { return {};}
LONG_PTR SetClassLong(HWND window, int index, LONG_PTR value) { return {};}
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* createParams) { return {};}
// No window record is made and no WM_NCCREATE or WM_CREATE is sent, so whatever `createParams`
// points to stays with the caller.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* createParams) { return {};}
BOOL DestroyWindow(HWND window) { return {};}
// FALSE for every handle, which agrees with CreateWindow giving out none.
BOOL IsWindow(HWND window) { return {};}
BOOL IsChild(HWND parent, HWND window) { return {};}
HWND GetParent(HWND window) { return {};}
HWND SetParent(HWND child, HWND newParent) { return {};}
HWND GetWindow(HWND window, UINT relation) { return {};}
HWND GetTopWindow(HWND parent) { return {};}
HWND GetNextWindow(HWND window, UINT direction) { return {};}
HWND GetDesktopWindow() { return {};}
// The callback is not called even once, so results gathered through `data` keep their starting
// values.
BOOL EnumWindows(WNDENUMPROC callback, LPARAM data) { return {};}
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM data) { return {};}
HWND FindWindow(LPCSTR className, LPCSTR windowName) { return {};}
HWND GetDlgItem(HWND dialog, int id) { return {};}
int GetDlgCtrlID(HWND window) { return {};}
// A zero here cannot be told from a stored zero, and SetWindowLong stores nothing to read back.
LONG_PTR GetWindowLong(HWND window, int index) { return {};}
LONG_PTR SetWindowLong(HWND window, int index, LONG_PTR value) { return {};}
WORD GetWindowWord(HWND window, int index) { return {};}
WORD SetWindowWord(HWND window, int index, WORD value) { return {};}
LRESULT CallWindowProc(WindowProc procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) { return {};}
// user.h declares both overloads, so both need a body; neither calls the procedure it is given.
LRESULT CallWindowProc(FARPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) { return {};}
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) { return {};}
BOOL ShowWindow(HWND window, int command) { return {};}
BOOL IsWindowVisible(HWND window) { return {};}
BOOL IsIconic(HWND window) { return {};}
BOOL IsZoomed(HWND window) { return {};}
// By the contract in user.h, FALSE says that the window was not disabled before.
BOOL EnableWindow(HWND window, BOOL enable) { return {};}
BOOL IsWindowEnabled(HWND window) { return {};}
void MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {}
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) { return {};}
void BringWindowToTop(HWND window) {}
// The rectangle is not written, so a caller that reads it afterwards sees its own earlier
// contents.
void GetWindowRect(HWND window, RECT* rect) {}
void GetClientRect(HWND window, RECT* rect) {}
void ClientToScreen(HWND window, POINT* point) {}
void ScreenToClient(HWND window, POINT* point) {}
void MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {}
HWND WindowFromPoint(POINT screenPoint) { return {};}
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint) { return {};}
void SetWindowText(HWND window, LPCSTR text) {}
int GetWindowText(HWND window, LPSTR buffer, int bufferSize) { return {};}
int GetWindowTextLength(HWND window) { return {};}
HWND SetFocus(HWND window) { return {};}
HWND GetFocus() { return {};}
HWND SetActiveWindow(HWND window) { return {};}
HWND GetActiveWindow() { return {};}
HWND SetCapture(HWND window) { return {};}
void ReleaseCapture() {}
HWND GetCapture() { return {};}
// Zero is also the answer for WM_QUIT, so a loop of the form while (GetMessage(...)) ends at its
// first test without dispatching anything.
BOOL GetMessage(MSG* message, HWND window, UINT firstMessage, UINT lastMessage) { return {};}
BOOL PeekMessage(MSG* message, HWND window, UINT firstMessage, UINT lastMessage, UINT removeFlags) { return {};}
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) { return {};}
void PostQuitMessage(int exitCode) {}
// The window procedure does not run; the zero looks the same as a procedure's own zero answer.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) { return {};}
BOOL TranslateMessage(const MSG* message) { return {};}
LRESULT DispatchMessage(const MSG* message) { return {};}
// Returns at once instead of blocking, so a loop of PeekMessage and WaitMessage spins.
void WaitMessage() {}
DWORD GetMessagePos() { return {};}
LONG GetMessageTime() { return {};}
BOOL InSendMessage() { return {};}
int GetKeyState(int virtualKey) { return {};}
int GetAsyncKeyState(int virtualKey) { return {};}
// Zero means that no timer was made; the callback is not kept.
UINT SetTimer(HWND window, UINT id, UINT elapseMs, TIMERPROC callback) { return {};}
BOOL KillTimer(HWND window, UINT id) { return {};}
// The clock stands still: every difference between two readings is 0, so a loop waiting for time
// to pass does not end.
DWORD GetTickCount() { return {};}
DWORD GetCurrentTime() { return {};}
void InvalidateRect(HWND window, const RECT* rect, BOOL erase) {}
void InvalidateRgn(HWND window, HRGN region, BOOL erase) {}
void ValidateRect(HWND window, const RECT* rect) {}
void ValidateRgn(HWND window, HRGN region) {}
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase) { return {};}
int GetUpdateRgn(HWND window, HRGN region, BOOL erase) { return {};}
void UpdateWindow(HWND window) {}
BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags) { return {};}
// `paint` is not filled in: in a fresh PAINTSTRUCT, hdc stays at its initial 0, the same as the
// handle returned.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint) { return {};}
void EndPaint(HWND window, const PAINTSTRUCT* paint) {}
HDC GetDC(HWND window) { return {};}
HDC GetWindowDC(HWND window) { return {};}
int ReleaseDC(HWND window, HDC dc) { return {};}
void ScrollWindow(HWND window, int dx, int dy, const RECT* scrollRect, const RECT* clipRect) {}
BOOL ScrollDC(HDC dc, int dx, int dy, const RECT* scrollRect, const RECT* clipRect, HRGN updateRegion, RECT* updateRect) { return {};}
void CreateCaret(HWND window, HBITMAP shape, int width, int height) {}
void DestroyCaret() {}
void ShowCaret(HWND window) {}
void HideCaret(HWND window) {}
void SetCaretPos(int x, int y) {}
void GetCaretPos(POINT* point) {}
void SetCaretBlinkTime(UINT milliseconds) {}
// After SetCaretBlinkTime(500) this still gives 0.
UINT GetCaretBlinkTime() { return {};}
HCURSOR SetCursor(HCURSOR cursor) { return {};}
// The display count stays 0, so a loop that hides the cursor until the count is negative does not
// end.
int ShowCursor(BOOL show) { return {};}
void GetCursorPos(POINT* point) {}
void SetCursorPos(int x, int y) {}
// Every size comes out as 0, so a caller cannot divide by one.
int GetSystemMetrics(int index) { return {};}
// As a COLORREF, 0 is black, for every index.
COLORREF GetSysColor(int index) { return {};}
void SetSysColors(int count, const int* indices, const COLORREF* colors) {}
