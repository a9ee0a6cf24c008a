/*
 * Holds one clipboard for the process and keeps its text in step with the host's. A program opens
 * it, empties it to become owner, sets formats and closes it; setting text also passes it to the
 * host. Calls that read or set formats go through FollowHost first, which compares the host's text
 * with hostText and discards the held formats if they differ. A format whose data is 0 is filled
 * by Render when GetClipboardData asks for it.
 */
#include "user/clipboard.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "kernel/memory.h"
#include "text/conversion.h"
#include "user/user.h"
#include "user/user_state.h"

namespace {

struct Format {
  UINT format = 0;
  HANDLE data = 0;  // 0: rendered when asked for (from the host's text, or by the owner)
  bool fromHost = false;
};

struct Clipboard {
  bool open = false;
  HWND openBy = 0;
  HWND owner = 0;
  std::vector<Format> formats;
  // The host's text as it was when this clipboard last agreed with it. When the host's text
  // differs, another application has taken the clipboard since.
  std::string hostText;
};

Clipboard& TheClipboard() { return user::User().clipboard.Get<Clipboard>(); }

host::Backend& Host() { return host::CurrentBackend(); }

void FreeFormats(Clipboard& clipboard) {
  for (const Format& held : clipboard.formats) {
    if (held.data != 0) GlobalFree(held.data);
  }
  clipboard.formats.clear();
}

// Another application's copy replaces everything this program put on the clipboard.
void FollowHost(Clipboard& clipboard) {
  std::string text = Host().ClipboardText();
  if (text == clipboard.hostText) return;
  FreeFormats(clipboard);
  clipboard.owner = 0;
  if (!text.empty()) clipboard.formats.push_back({CF_TEXT, 0, true});
  clipboard.hostText = std::move(text);
}

Format* Find(Clipboard& clipboard, UINT format) {
  const auto found = std::ranges::find(clipboard.formats, format, &Format::format);
  return found != clipboard.formats.end() ? &*found : nullptr;
}

std::string HostTextOf(HANDLE data) {
  const auto* bytes = static_cast<const char*>(GlobalLock(data));
  if (bytes == nullptr) return {};
  // The search for the terminator stops at the block's size, so text that fills the block without
  // a NUL is not read past its end.
  std::string text = text::HostTextFromWindows(std::string_view(bytes, strnlen(bytes, GlobalSize(data))));
  GlobalUnlock(data);
  return text;
}

HANDLE WindowsTextOf(std::string_view utf8) {
  const std::string lines = text::WindowsTextFromHost(utf8);
  const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(lines.size() + 1));
  char* bytes = data != 0 ? static_cast<char*>(GlobalLock(data)) : nullptr;
  if (bytes == nullptr) {
    if (data != 0) GlobalFree(data);
    return 0;
  }
  std::memcpy(bytes, lines.c_str(), lines.size() + 1);
  GlobalUnlock(data);
  return data;
}

void Render(Clipboard& clipboard, Format& held) {
  if (held.fromHost) {
    // The block stays in the entry, so later requests return the same one until the format is
    // replaced or freed.
    held.data = WindowsTextOf(clipboard.hostText);
    return;
  }
  // Delayed rendering: the owner puts the data there with SetClipboardData.
  if (IsWindow(clipboard.owner)) SendMessage(clipboard.owner, WM_RENDERFORMAT, held.format, 0);
}

}  // namespace

BOOL OpenClipboard(HWND window) {
  Clipboard& clipboard = TheClipboard();
  // The window that has it open may open it again; opens are not counted, so a single
  // CloseClipboard still closes it.
  if (clipboard.open && clipboard.openBy != window) return FALSE;
  clipboard.open = true;
  clipboard.openBy = window;
  return TRUE;
}

BOOL CloseClipboard() {
  Clipboard& clipboard = TheClipboard();
  if (!clipboard.open) return FALSE;
  clipboard.open = false;
  clipboard.openBy = 0;
  return TRUE;
}

BOOL EmptyClipboard() {
  Clipboard& clipboard = TheClipboard();
  if (!clipboard.open) return FALSE;
  // The old owner hears of it while the blocks are still allocated and ownership has not yet
  // moved.
  if (IsWindow(clipboard.owner)) SendMessage(clipboard.owner, WM_DESTROYCLIPBOARD, 0, 0);
  FreeFormats(clipboard);
  clipboard.owner = clipboard.openBy;
  // Both sides become empty together; otherwise the next FollowHost would see a difference and
  // drop the new owner and its formats.
  clipboard.hostText.clear();
  Host().SetClipboardText("");
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  Clipboard& clipboard = TheClipboard();
  if (!clipboard.open || format == 0) return 0;
  // Must run before the format is added: a later check would find the other application's text and
  // free the new block with the old ones.
  FollowHost(clipboard);
  if (Format* held = Find(clipboard, format)) {
    // Setting the same block again must not free it, as the entry goes on using it.
    if (held->data != 0 && held->data != data) GlobalFree(held->data);
    *held = {format, data, false};
  } else {
    clipboard.formats.push_back({format, data, false});
  }
  // Data 0 only promises the text, so the host receives nothing until the owner renders it.
  // Recording hostText here keeps the program's own copy from looking like another application's.
  if (format == CF_TEXT && data != 0) {
    clipboard.hostText = HostTextOf(data);
    Host().SetClipboardText(clipboard.hostText);
  }
  return data;
}

HANDLE GetClipboardData(UINT format) {
  Clipboard& clipboard = TheClipboard();
  if (!clipboard.open) return 0;
  FollowHost(clipboard);
  Format* held = Find(clipboard, format);
  if (held == nullptr) return 0;
  if (held->data == 0) Render(clipboard, *held);
  // Rendering may have set the format again; find it anew.
  held = Find(clipboard, format);
  return held != nullptr ? held->data : 0;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  Clipboard& clipboard = TheClipboard();
  FollowHost(clipboard);
  return Find(clipboard, format) != nullptr ? TRUE : FALSE;
}

int CountClipboardFormats() {
  Clipboard& clipboard = TheClipboard();
  FollowHost(clipboard);
  return static_cast<int>(clipboard.formats.size());
}

UINT EnumClipboardFormats(UINT format) {
  Clipboard& clipboard = TheClipboard();
  if (!clipboard.open) return 0;
  FollowHost(clipboard);
  auto next = clipboard.formats.begin();
  if (format != 0) {
    next = std::ranges::find(clipboard.formats, format, &Format::format);
    // A format that is not held leaves next at the end, so the enumeration stops with 0.
    if (next != clipboard.formats.end()) ++next;
  }
  return next != clipboard.formats.end() ? next->format : 0;
}

HWND GetClipboardOwner() {
  Clipboard& clipboard = TheClipboard();
  FollowHost(clipboard);
  return clipboard.owner;
}

HWND GetOpenClipboardWindow() {
  const Clipboard& clipboard = TheClipboard();
  return clipboard.open ? clipboard.openBy : 0;
}
