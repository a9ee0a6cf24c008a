// Basic types of the 16-bit Windows programming interface as this platform gives it.
//
// Integers keep their Win16 widths where the programs depend on them (WORD, UINT, WPARAM are
// 16 bits; LONG and DWORD 32 bits). LPARAM and LRESULT are pointer-sized so that a pointer
// fits, while LOWORD/HIWORD/MAKELONG work on their low 32 bits exactly as 16-bit code expects.
// Handles are 16-bit values issued by the platform's handle tables, one type per kind; 0 is
// never a valid handle.
#pragma once

#include <cstddef>
#include <cstdint>

#include "handle.h"

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint16_t;
using BOOL = int;
using LONG = std::int32_t;
using WPARAM = std::uint16_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using ATOM = std::uint16_t;
using COLORREF = std::uint32_t;

using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Handles: one type per kind (platform/handle.h); each module validates the values it issued,
// so a stale or foreign handle fails cleanly.
using HANDLE = win16::Handle<win16::kind::Any>;
using HGLOBAL = HANDLE;
using HLOCAL = HANDLE;
using HWND = win16::Handle<win16::kind::Window>;
using HINSTANCE = win16::Handle<win16::kind::Instance>;
using HMODULE = HINSTANCE;
using HDC = win16::Handle<win16::kind::DeviceContext>;
using HGDIOBJ = win16::Handle<win16::kind::GdiObject>;
using HBRUSH = win16::Handle<win16::kind::Brush>;
using HPEN = win16::Handle<win16::kind::Pen>;
using HFONT = win16::Handle<win16::kind::Font>;
using HBITMAP = win16::Handle<win16::kind::Bitmap>;
using HRGN = win16::Handle<win16::kind::Region>;
using HMENU = win16::Handle<win16::kind::Menu>;
using HACCEL = win16::Handle<win16::kind::Accelerators>;
using HICON = win16::Handle<win16::kind::Icon>;
using HCURSOR = win16::Handle<win16::kind::Cursor>;
using HRSRC = win16::Handle<win16::kind::Resource>;
using HFILE = int;  // a DOS file handle; HFILE_ERROR (-1) on failure

inline constexpr HFILE HFILE_ERROR = -1;

struct POINT {
  int x = 0;
  int y = 0;
};

struct SIZE {
  int cx = 0;
  int cy = 0;
};

struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

using LPRECT = RECT*;
using LPPOINT = POINT*;

constexpr WORD LOWORD(std::intptr_t value) { return static_cast<WORD>(value & 0xFFFF); }
constexpr WORD HIWORD(std::intptr_t value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(WORD value) { return static_cast<BYTE>(value & 0xFF); }
constexpr BYTE HIBYTE(WORD value) { return static_cast<BYTE>(value >> 8); }
// MAKELONG gives the 32-bit value; as an LPARAM it is widened without sign so that HIWORD
// of the result is the high word that was packed.
constexpr LPARAM MAKELONG(WORD low, WORD high) {
  return static_cast<LPARAM>((static_cast<DWORD>(high) << 16) | low);
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return MAKELONG(low, high); }
// A handle packed as one of the words, as WM_COMMAND, WM_ACTIVATE and WM_HSCROLL carry them.
template <class Low, class High>
  requires(win16::AnyHandle<Low> || win16::AnyHandle<High>)
constexpr LPARAM MAKELONG(Low low, High high) {
  return MAKELONG(static_cast<WORD>(low), static_cast<WORD>(high));
}
template <class Low, class High>
  requires(win16::AnyHandle<Low> || win16::AnyHandle<High>)
constexpr LPARAM MAKELPARAM(Low low, High high) {
  return MAKELONG(low, high);
}
constexpr WORD MAKEWORD(BYTE low, BYTE high) { return static_cast<WORD>((high << 8) | low); }
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
  return static_cast<COLORREF>(red | (green << 8) | (blue << 16));
}
constexpr BYTE GetRValue(COLORREF color) { return static_cast<BYTE>(color & 0xFF); }
constexpr BYTE GetGValue(COLORREF color) { return static_cast<BYTE>((color >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF color) { return static_cast<BYTE>((color >> 16) & 0xFF); }

// A resource named by number travels in the same pointer as a name (MAKEINTRESOURCE).
inline LPCSTR MAKEINTRESOURCE(WORD id) { return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id)); }
inline bool IS_INTRESOURCE(LPCSTR name) { return reinterpret_cast<std::uintptr_t>(name) <= 0xFFFF; }

// The signature of every window procedure. (The programs name their own procedures in capitals,
// one of them WNDPROC, so the platform's type has a name of its own.)
using WindowProc = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DialogProc = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using FARPROC = void (*)();
