/*
 * Runs the client side of DDE conversations through one unseen window. DdeConnect finds a server
 * by broadcast; DdeExecute posts it a command and blocks in DdeWaitAck, whose loop dispatches the
 * answers to DDEWNDPROC. The two sides meet only in the globals: the window procedure records the
 * server's window and its acknowledgement, and the waiting code reads them. CreateDdeWindow has to
 * come first, since its window is the sender named in the messages.
 */
#include "install/dde_window.h"

#include "install/installer_globals.h"

HWND DdeClientWindow;
HWND DdeServerWindow;
BOOL DdeInitiating;
UINT DdeAckStatus;

LRESULT DDEWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DDE_TERMINATE: {
      const HWND server = HWND(wParam);
      PostMessage(server, WM_DDE_TERMINATE, WPARAM(DdeClientWindow), 0);
      if (server == DdeServerWindow) DdeServerWindow = 0;
      return 0;
    }
    case WM_DDE_ACK:
      // The same message answers two things. During DdeInitiate's broadcast, wParam is a server
      // and lParam holds two atoms to delete; if several servers answer, the last one stays.
      // Otherwise lParam's low word is the status of a command.
      if (DdeInitiating) {
        DdeServerWindow = HWND(wParam);
        GlobalDeleteAtom(LOWORD(lParam));
        GlobalDeleteAtom(HIWORD(lParam));
      } else {
        DdeAckStatus = LOWORD(lParam) & DDE_ACK_POSITIVE;
      }
      return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

HWND CreateDdeWindow(HINSTANCE previous) {
  if (previous == 0) {
    WNDCLASS windowClass;
    windowClass.style = 0;
    windowClass.lpfnWndProc = DDEWNDPROC;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = InstallerInstance;
    windowClass.hIcon = 0;
    windowClass.hCursor = 0;
    windowClass.hbrBackground = 0;
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = "ddeClass";
    if (RegisterClass(&windowClass) == 0) return 0;
  }
  DdeClientWindow = CreateWindow("ddeClass", "", 0, 0, 0, 0, 0, 0, 0, InstallerInstance, nullptr);
  return DdeClientWindow;
}

HWND DdeInitiate(ATOM application, ATOM topic) {
  DdeInitiating = TRUE;
  // SendMessage returns only after the broadcast has been handled, so the servers'
  // acknowledgements arrive while DdeInitiating is still TRUE.
  SendMessage(HWND_BROADCAST, WM_DDE_INITIATE, WPARAM(DdeClientWindow), MAKELPARAM(application, topic));
  DdeInitiating = FALSE;
  return DdeServerWindow;
}

HWND DdeConnect(LPCSTR application, LPCSTR topic) {
  const ATOM applicationAtom = GlobalAddAtom(application);
  const ATOM topicAtom = GlobalAddAtom(topic);
  HWND server = DdeInitiate(applicationAtom, topicAtom);
  // WinExec reports failure by a value below 32. The atoms are deleted only after this second try,
  // which uses them again.
  if (server == 0 && WinExec(application, SW_SHOWNORMAL) >= 32) server = DdeInitiate(applicationAtom, topicAtom);
  GlobalDeleteAtom(applicationAtom);
  GlobalDeleteAtom(topicAtom);
  return server;
}

UINT DdeExecute(HWND server, LPCSTR command) {
  const HGLOBAL memory = GlobalAlloc(GMEM_DDESHARE | GMEM_MOVEABLE, static_cast<DWORD>(lstrlen(command) + 1));
  if (memory == 0) return 0;
  LPSTR text = static_cast<LPSTR>(GlobalLock(memory));
  if (text == nullptr) {
    GlobalFree(memory);
    return 0;
  }
  lstrcpy(text, command);
  GlobalUnlock(memory);
  // The server reads the command from the block after this post, so the block is freed only once
  // the wait is over.
  PostMessage(server, WM_DDE_EXECUTE, WPARAM(DdeClientWindow), MAKELPARAM(0, WORD(memory)));
  const UINT result = DdeWaitAck(server);
  GlobalFree(memory);
  return result;
}

// Only DDE messages are taken while a command waits. The wait also ends when the server leaves
// the conversation, and after DDE_ACK_TIME_LIMIT_MS without an answer.
UINT DdeWaitAck(HWND server) {
  // The ways out of the loop are breaks, not returns, so that the matching UnlockSegment is
  // reached.
  LockSegment(static_cast<UINT>(-1));
  const DWORD start = GetTickCount();
  UINT result = 0;
  for (;;) {
    MSG message;
    if (!PeekMessage(&message, 0, WM_DDE_INITIATE, WM_DDE_EXECUTE, PM_REMOVE)) {
      if (GetTickCount() - start >= DDE_ACK_TIME_LIMIT_MS) break;
      WaitMessage();
      continue;
    }
    TranslateMessage(&message);
    DispatchMessage(&message);
    // Messages from other windows are dispatched but do not end this wait.
    if (HWND(message.wParam) != server) continue;
    if (message.message == WM_DDE_ACK) {
      // DispatchMessage has already run DDEWNDPROC, which stored this status.
      result = DdeAckStatus;
      break;
    }
    if (message.message == WM_DDE_DATA) {
      result = 1;
      break;
    }
    if (message.message == WM_DDE_TERMINATE) break;
  }
  UnlockSegment(static_cast<UINT>(-1));
  return result;
}
