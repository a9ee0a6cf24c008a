/*
 * Passes text to and from the clipboard as one NUL-terminated memory block. Both functions close
 * the clipboard on every path after a successful open, because other programs cannot open it in
 * the meantime.
 */
#include "user/controls/edit/clipboard_text.h"

#include <cstring>

#include "kernel/kernel.h"
#include "user/clipboard.h"

namespace controls {

bool CopyTextToClipboard(HWND owner, std::string_view text) {
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
  bool stored = false;
  if (auto* bytes = static_cast<char*>(GlobalLock(memory))) {
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    GlobalUnlock(memory);
    stored = SetClipboardData(CF_TEXT, memory) != 0;
  }
  // A successful SetClipboardData hands the block to the system, so it is freed here only when
  // that call did not take it.
  if (!stored && memory != 0) GlobalFree(memory);
  CloseClipboard();
  return stored;
}

std::string TextFromClipboard(HWND window) {
  if (!OpenClipboard(window)) return {};
  std::string text;
  const HANDLE memory = GetClipboardData(CF_TEXT);
  if (const auto* bytes = static_cast<const char*>(GlobalLock(memory))) {
    // The block may hold no terminating NUL; read no further than it goes.
    text.assign(bytes, strnlen(bytes, GlobalSize(memory)));
    GlobalUnlock(memory);
  }
  CloseClipboard();
  return text;
}

}  // namespace controls
