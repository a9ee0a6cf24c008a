/*
 * Checks that the lookups from character to key and from key to character agree on a US layout.
 * One test sends printable ASCII through both, one pins chosen keys with and without Shift, and
 * one covers characters outside that range.
 */
#include "backend/us_keyboard.h"

#include <gtest/gtest.h>

#include "backend/keys.h"

namespace host {
namespace {

TEST(UsKeyboard, EveryPrintableCharacterHasAKeyThatTypesIt) {
  for (int code = 0x20; code < 0x7F; ++code) {
    const char character = static_cast<char>(code);
    const auto key = KeyOfCharacter(character);
    ASSERT_TRUE(key) << "no key for '" << character << "'";
    EXPECT_EQ(CharacterOfKey(key->vk, key->shift), character) << "key " << key->vk;
  }
}

TEST(UsKeyboard, KeysAndTheirCharacters) {
  struct Case {
    UINT vk;
    bool shift;
    std::optional<char> typed;
  };
  // An empty optional means the key types nothing, as for F1, Left and Shift.
  const Case cases[] = {
      {'Q', false, 'q'},          {'Q', true, 'Q'},        {'7', true, '&'},          {VK_OEM_2, true, '?'},
      {VK_OEM_7, false, '\''},    {VK_RETURN, true, '\r'}, {VK_ESCAPE, false, '\x1b'}, {VK_NUMPAD4, false, '4'},
      {VK_DECIMAL, false, '.'},   {VK_F1, false, {}},      {VK_LEFT, false, {}},      {VK_SHIFT, true, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CharacterOfKey(c.vk, c.shift), c.typed) << "key " << c.vk;
}

TEST(UsKeyboard, CharactersBeyondTheLayoutHaveNoKey) {
  EXPECT_FALSE(KeyOfCharacter('\xE9'));  // e acute
  EXPECT_FALSE(KeyOfCharacter('\x80'));  // euro sign
  // A line feed finds Return, though Return types '\r', so this pair does not round-trip.
  const auto enter = KeyOfCharacter('\n');
  ASSERT_TRUE(enter);
  EXPECT_EQ(enter->vk, VK_RETURN);
}

}  // namespace
}  // namespace host
