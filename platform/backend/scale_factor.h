// The one integer factor by which the backend enlarges every host window on a dense screen,
// and where it comes from: the platform's own setting first, then what the desktop says.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace host {

inline constexpr int kMaxScaleFactor = 3;

// One place a scale may be read from, with the text found there.
struct ScaleHint {
  enum class Kind {
    Factor,  // a factor: WIN16_SCALE, the settings file, GDK_SCALE, QT_SCALE_FACTOR
    Dpi,     // dots per inch: Xft.dpi, the display's
  };
  std::string name;  // how a warning names it: "WIN16_SCALE", "Xft.dpi"
  std::string value;
  Kind kind = Kind::Factor;
};

// The first hint in `hints` that reads as a positive number decides: a factor counts whole
// (1.5 is 1), dots per inch in steps of 96 (2 from 192, 3 from 288), and either is clamped to
// 1..kMaxScaleFactor. An empty hint counts as not given; one that does not read is passed over
// with a one-line warning added to `warnings`. With no hint that reads, the factor is 1.
int ChooseScaleFactor(std::span<const ScaleHint> hints, std::vector<std::string>& warnings);

}  // namespace host
