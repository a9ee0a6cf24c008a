// The life of a document: New, Open, Save and Save As, and the question asked before a changed
// class is discarded.
#pragma once

#include "win16.h"

// "Save current changes in ...?" with Yes, No and Cancel. Yes saves; a save that does not
// happen (a cancelled Save As, a failed write) makes the answer Cancel. Every caller goes on
// unless the answer is IDCANCEL.
int AskSaveChanges();

// A cleared, untitled class, once a changed one has been saved or given up.
void NewClass();

// The class of a file the teacher chooses; a file that cannot be read leaves a cleared,
// untitled class.
void OpenClass();

// What Open does once a file is chosen: the class of FilePath read into a cleared document,
// shown and graded; a file that cannot be read is reported and leaves an empty, untitled class.
void LoadChosenClass();

// Writes the class to its file, or asks for one first when it has none. 1 written, 0 not.
LRESULT SaveClass();

// Asks for a file and writes the class to it. 1 written, 0 not (cancelled or failed).
LRESULT SaveClassAs();
