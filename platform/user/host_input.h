// Host events become messages here, at the moment the queue takes them from the backend.
#pragma once

#include "backend/backend.h"

namespace user {

// Takes the events the backend has (waiting up to `timeoutMs` for the first, negative: without
// limit) and turns each into messages. False when none came.
bool PumpHostEvents(int timeoutMs);

// Held while a modal dialog runs its loop. The end of the host session that comes meanwhile
// waits: the program is asked when no modal dialog runs any more and its own loop takes the
// next message.
class ModalSection {
 public:
  ModalSection();
  ~ModalSection();
  ModalSection(const ModalSection&) = delete;
  ModalSection& operator=(const ModalSection&) = delete;
};

void HandleKeyEvent(const host::Event& event);
void HandleTextEvent(const host::Event& event);
void HandleMouseEvent(const host::Event& event);
// The wheel scrolls what is under the pointer as its scroll bar would (see mouse_wheel.cpp).
void HandleWheelEvent(const host::Event& event);
// The point of a mouse event on the screen.
POINT ScreenPointOf(const host::Event& event);

}  // namespace user
