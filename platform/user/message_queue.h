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
// The message filter of PeekMessage and GetMessage: 0 and 0 take every message.
bool InMessageRange(UINT message, UINT first, UINT last);
// Takes (or, without `remove`, copies) the first posted message for `filter` (0: any) in range.
bool TakePosted(MSG* out, HWND filter, UINT first, UINT last, bool remove);
bool HasPosted();
// The exit code PostQuitMessage asked for, when it did; `take` ends the request.
std::optional<int> PendingQuit(bool take);
// Records what a program retrieved last, for GetMessagePos, GetMessageTime and TypedTextOf.
void Retrieved(const MSG& msg, const QueuedMessage* queued);
// How many DispatchMessage calls are running: above 0, a loop that runs now is a nested one.
int DispatchDepth();
// Counted in DispatchDepth for as long as it lives.
class DispatchInProgress {
 public:
  DispatchInProgress();
  ~DispatchInProgress();
  DispatchInProgress(const DispatchInProgress&) = delete;
  DispatchInProgress& operator=(const DispatchInProgress&) = delete;
};
// The text the key-down `msg` typed, when it is the key message retrieved last.
const std::string* TypedTextOf(const MSG& msg);

}  // namespace user
