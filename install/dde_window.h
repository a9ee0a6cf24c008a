// The installer's DDE client: its hidden "ddeClass" window, and the conversation in which the
// Program Manager step sends its commands.
#pragma once

#include "win16.h"

// The positive-acknowledgement bit of a WM_DDE_ACK's status word.
inline constexpr UINT DDE_ACK_POSITIVE = 0x8000;
// How long a command waits for its acknowledgement, so that a server that never answers does
// not hold the installer for ever.
inline constexpr DWORD DDE_ACK_TIME_LIMIT_MS = 5000;

extern HWND DdeClientWindow;
// The window that last answered WM_DDE_INITIATE; 0 when none, or when it ended the conversation.
extern HWND DdeServerWindow;
extern BOOL DdeInitiating;
extern UINT DdeAckStatus;

// Registers "ddeClass" when there is no previous instance and creates the window in every
// instance: DdeClientWindow, or 0 on failure.
HWND CreateDdeWindow(HINSTANCE previous);
LRESULT DDEWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The server window of `application` and `topic`, starting the application once when no
// server answers; 0 when none answers still.
HWND DdeConnect(LPCSTR application, LPCSTR topic);
HWND DdeInitiate(ATOM application, ATOM topic);
// The acknowledgement of `command`: DDE_ACK_POSITIVE, 0 for a negative one (and when no memory
// could be had, the server ended the conversation or the time limit passed), 1 for WM_DDE_DATA.
UINT DdeExecute(HWND server, LPCSTR command);
UINT DdeWaitAck(HWND server);
