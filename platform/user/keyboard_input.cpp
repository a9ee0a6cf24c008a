// Keys go to the focus window as WM_KEYDOWN/WM_KEYUP; with Alt held (and not Ctrl), for F10,
// and when no window has the focus, to the focus or active window as WM_SYSKEYDOWN/UP. The
// lParam carries a repeat count of 1, the extended-key flag, the Alt context, the previous
// state and the transition, as Windows packs them. A disabled window gets no keys.
#include "text/conversion.h"
#include "user/host_input.h"
#include "user/message_queue.h"
#include "user/window.h"

namespace user {
namespace {

bool IsExtendedKey(UINT vk) {
  return (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE || vk == VK_DIVIDE ||
         vk == VK_NUMLOCK;
}

HWND KeyboardTarget(bool& noFocus) {
  const HWND focus = GetFocus();
  noFocus = focus == 0;
  const HWND target = noFocus ? GetActiveWindow() : focus;
  const Window* window = Find(target);
  const Window* topLevel = TopLevelOf(target);
  if (window == nullptr || !window->Enabled() || (topLevel != nullptr && !topLevel->Enabled())) return 0;
  return target;
}

// What a key types, in Windows-1252; a character the code page lacks types nothing.
std::string TypedAnsi(std::string_view utf8) { return text::AnsiFromUtf8Lossy(utf8, ""); }

}  // namespace

void HandleKeyEvent(const host::Event& event) {
  const bool down = event.kind == host::EventKind::KeyDown;
  const bool wasDown = AsynchronousKeys().Down(event.vk);
  const InputChange change{event.vk, down, event.modifiers};
  AsynchronousKeys().Apply(change);
  bool noFocus = false;
  const HWND target = KeyboardTarget(noFocus);
  if (target == 0) return;
  const bool alt = event.modifiers.alt;
  const bool system = (alt && !event.modifiers.ctrl) || event.vk == VK_F10 || event.vk == VK_MENU || noFocus;
  const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  DWORD flags = 1;
  if (IsExtendedKey(event.vk)) flags |= 1u << 24;
  if (alt) flags |= 1u << 29;
  if (!down || wasDown || event.repeat) flags |= 1u << 30;
  if (!down) flags |= 1u << 31;
  Post(QueuedMessage{MakeMessage(target, message, event.vk, static_cast<LPARAM>(flags)), change,
                     down ? TypedAnsi(event.text) : std::string{}});
}

void HandleTextEvent(const host::Event& event) {
  bool noFocus = false;
  const HWND target = KeyboardTarget(noFocus);
  if (target == 0) return;
  const UINT message = event.modifiers.alt ? WM_SYSCHAR : WM_CHAR;
  for (const char character : TypedAnsi(event.text)) {
    Post(QueuedMessage{MakeMessage(target, message, static_cast<BYTE>(character), 1)});
  }
}

}  // namespace user
