// The one current cell of the grid and the cell editor that lies over it.
#pragma once

#include "win16.h"

// The kind of the current cell.
enum EditKind : BYTE { NoCell = 0, NameCell = 1, ScoreCell = 2, InfoCell = 3, MaxCell = 4 };

// Grid column (1 names, 3 and on tasks) and grid row (1 info, 2 max, 3 and on students).
extern short CurrentColumn;
extern short CurrentRow;
extern BYTE EditState;
// The document field the editor shows, and its size in bytes.
extern char* CurrentCellText;
extern int CurrentCellSize;
// The editor's text was changed since it was loaded.
extern BOOL CellEdited;
// Set by clicks and jump keys: lets the next activation cross between the Max row and the
// first student row, which arrow keys may not.
extern BOOL ForceActivation;

// The cell of the last completed activation.
extern short PreviousRow;
extern short PreviousColumn;
extern short PreviousTaskIndex;
extern short PreviousStudent;
extern BYTE PreviousState;

// The document indices of the current cell.
int CurrentStudent();
int CurrentTask();

// Copies an edited text back into the field it was loaded from and recomputes the grades
// that depend on it; nothing when the text was not edited.
void CommitCellText();

// Commits the editor's text into the field it was loaded from, then makes the cell named by
// CurrentColumn, CurrentRow and EditState current and moves the editor over it; a cell the
// grid does not show whole gives way to the nearest real cell it shows. 1 when the cell was
// activated, 0 when the move was refused or the window shows no whole cell, which puts the
// editor away until one is shown.
int ActivateCell();

// Whether the editor lies over the current cell, a real cell the grid shows whole.
bool CurrentCellInside();
