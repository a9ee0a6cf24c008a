// The keys of a US keyboard and the characters they type, for scripted typing (the driver) and
// for keys that a host reports without text.
#pragma once

#include <optional>

#include "types.h"

namespace host {

// Virtual-key codes of the punctuation keys (Win16 values), named for their US legends.
inline constexpr UINT VK_OEM_1 = 0xBA;       // ; :
inline constexpr UINT VK_OEM_PLUS = 0xBB;    // = +
inline constexpr UINT VK_OEM_COMMA = 0xBC;   // , <
inline constexpr UINT VK_OEM_MINUS = 0xBD;   // - _
inline constexpr UINT VK_OEM_PERIOD = 0xBE;  // . >
inline constexpr UINT VK_OEM_2 = 0xBF;       // / ?
inline constexpr UINT VK_OEM_3 = 0xC0;       // ` ~
inline constexpr UINT VK_OEM_4 = 0xDB;       // [ {
inline constexpr UINT VK_OEM_5 = 0xDC;       // \ |
inline constexpr UINT VK_OEM_6 = 0xDD;       // ] }
inline constexpr UINT VK_OEM_7 = 0xDE;       // ' "

// The character `vk` types with Shift held or not: printable keys, Enter ('\r'), Tab, Backspace
// ('\b') and Escape; the keypad's digits and operators as with Num Lock on. None for other keys.
std::optional<char> CharacterOfKey(UINT vk, bool shift);

struct KeyStroke {
  UINT vk = 0;
  bool shift = false;
};

// The key that types `character` (Windows-1252; '\n' is Enter too); none for characters no key
// of the layout types.
std::optional<KeyStroke> KeyOfCharacter(char character);

}  // namespace host
