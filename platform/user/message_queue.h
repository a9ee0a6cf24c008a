// The program's one message queue: posted messages in order, with what input messages carry
// besides their MSG (the key state they leave behind, the text a key typed).
#pragma once

#include <optional>
#include <string>

#include "user/key_state.h"
#include "user/user.h"

namespace user {

struct QueuedMessage {
  explicit QueuedMessage(MSG message, std::optional<InputChange> inputChange = std::nullopt, std::string text = {})
      : msg(message), input(inputChange), keyText(std::move(text)) {}

  MSG msg;
  std::optional<InputChange> input;  // applied to the synchronous key state when retrieved
  std::string keyText;               // Windows-1252 text typed by a key-down, for TranslateMessage
};

MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Post(QueuedMessage message);
// Ahead of the input still queued, as the characters TranslateMessage makes come before the
// key-up that follows their key-down.
void PostBeforeInput(QueuedMessage message);
void DropMessagesFor(HWND window);
// How many DispatchMessage calls are running: above 0, a loop that runs now is a nested one.
int DispatchDepth();
// The text the key-down `msg` typed, when it is the key message retrieved last.
const std::string* TypedTextOf(const MSG& msg);

}  // namespace user
