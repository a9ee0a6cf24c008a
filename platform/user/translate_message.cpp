// TranslateMessage makes WM_CHAR (WM_SYSCHAR with Alt) from a key-down: the text the host says
// the key typed when there is one, otherwise the character of the key on a US layout as the
// key state has it. Ctrl with a letter gives the control character (Ctrl+W is 23), as on
// Windows, whatever the host typed.
#include <cstring>
#include <optional>
#include <string>

#include "backend/us_keyboard.h"
#include "user/key_state.h"
#include "user/message_queue.h"

namespace user {
namespace {

// The keys that still type with Ctrl held; Ctrl+Backspace and Ctrl+Enter type their own.
bool TypesWithControl(UINT vk) {
  switch (vk) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_SPACE:
    case VK_MULTIPLY:
    case VK_ADD:
    case VK_SUBTRACT:
    case VK_DECIMAL:
    case VK_DIVIDE: return true;
    default: return false;
  }
}

// The layout is the host's US one; Caps Lock and Ctrl are applied as the key state has them.
std::string TypedByKeyState(UINT vk, const KeyStates& keys) {
  const bool shift = keys.Down(VK_SHIFT);
  if (keys.Down(VK_CONTROL)) {
    if (!TypesWithControl(vk)) return {};
    if (vk == VK_BACK) return "\x7F";
    if (vk == VK_RETURN) return "\n";
  }
  const bool capsLock = (keys.State(VK_CAPITAL) & 1) != 0;
  const bool letter = vk >= 'A' && vk <= 'Z';
  const std::optional<char> character = host::CharacterOfKey(vk, letter ? shift != capsLock : shift);
  return character ? std::string(1, *character) : std::string();
}

}  // namespace
}  // namespace user

using namespace user;

BOOL TranslateMessage(const MSG* message) {
  if (message == nullptr || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) return FALSE;
  const KeyStates& keys = SynchronousKeys();
  const UINT vk = message->wParam;
  std::string characters;
  if (keys.Down(VK_CONTROL) && !keys.Down(VK_MENU) && vk >= 'A' && vk <= 'Z') {
    characters = std::string(1, static_cast<char>(vk - 'A' + 1));
  } else if (const std::string* typed = TypedTextOf(*message); typed != nullptr && !typed->empty()) {
    characters = *typed;
  } else {
    characters = TypedByKeyState(vk, keys);
  }
  if (characters.empty()) return FALSE;
  const UINT charMessage = message->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  for (const char character : characters) {
    PostBeforeInput(QueuedMessage{MakeMessage(message->hwnd, charMessage, static_cast<BYTE>(character), message->lParam)});
  }
  return TRUE;
}
