// The main window's title and the messages about the document's file.
#pragma once

#include "win16.h"

// "Markolet - " and the file title, or "(untitled)".
void UpdateTitle();

// Shows `format` with the file title (or "(untitled)") in place of its %s, in an exclamation
// box captioned "Markolet".
void ShowFileMessage(LPCSTR format);
// Tells that a save of the document did not finish and where its complete copy is kept.
void ShowKeptCopyMessage(LPCSTR keptPath);
