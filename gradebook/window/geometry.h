// The grid's geometry in client pixels of the main window. The fixed part follows from the
// font at creation, the rest from the client size at every resize.
#pragma once

#include "win16.h"

// Fixed at creation.
extern short CharWidth;
extern short LineHeight;
extern short RowHeight;
extern short NumberColumnWidth;
extern short NameColumnWidth;
extern short FinalColumnWidth;
extern short TaskColumnWidth;
extern short TaskAreaLeft;
extern short StudentAreaTop;
extern short VerticalScrollBarWidth;
extern short HorizontalScrollBarHeight;

// Recomputed at every resize.
extern short GridRight;
extern short GridBottom;
extern HRGN GridClipRegion;
extern short VisibleTaskColumns;
extern short VisibleStudentRows;
extern short MaxFirstStudent;
extern short MaxFirstTask;

// The scroll positions: the student shown in grid row 3 and the task shown in grid column 3.
extern short FirstVisibleStudent;
extern short FirstVisibleTask;

// Sets the fixed geometry from the metrics of the font selected in `dc`.
void SetFixedGeometry(HDC dc);

// Sets the geometry that depends on the client size and makes the new clip region.
void SetClientGeometry(int clientWidth, int clientHeight);

// Sets the bounds of the scroll positions for the visible rows and columns and lowers a
// position that lies above its bound.
void LimitScrollPositions();
