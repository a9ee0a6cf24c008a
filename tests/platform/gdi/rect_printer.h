// Lets test failures show rectangles and points.
#pragma once

#include <ostream>

#include "types.h"

// Prints the edges as stored: {1, 2, 5, 6} gives (1,2)-(5,6).
inline std::ostream& operator<<(std::ostream& out, const RECT& r) {
  return out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

// Compares edge by edge, so two empty rectangles at different places are unequal.
inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
