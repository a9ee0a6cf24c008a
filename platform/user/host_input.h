// Host events become messages here, at the moment the queue takes them from the backend.
#pragma once

#include "backend/backend.h"

namespace user {

// Takes the events the backend has (waiting up to `timeoutMs` for the first, negative: without
// limit) and turns each into messages. False when none came.
bool PumpHostEvents(int timeoutMs);

void HandleKeyEvent(const host::Event& event);
void HandleTextEvent(const host::Event& event);
void HandleMouseEvent(const host::Event& event);

}  // namespace user
