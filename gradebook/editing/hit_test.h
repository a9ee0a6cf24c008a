// Clicks on the grid select the cell under the mouse.
#pragma once

// WM_LBUTTONDOWN of the main window at client point (x, y).
void OnGridClick(int x, int y);
