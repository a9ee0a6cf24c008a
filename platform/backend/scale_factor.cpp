/*
 * Picks the window scale from an ordered list of textual hints. The first usable hint returns at
 * once, so those after it are neither parsed nor warned about.
 */
#include "backend/scale_factor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace host {

namespace {

constexpr double kWindowsDpi = 96;

std::optional<double> PositiveNumber(const std::string& text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be used up, so "2x" fails. from_chars also accepts "inf" and "nan", which
  // isfinite turns away.
  if (error != std::errc() || stop != end || !std::isfinite(number) || number <= 0) return std::nullopt;
  return number;
}

std::string Warning(const ScaleHint& hint) {
  const char* wanted = hint.kind == ScaleHint::Kind::Factor ? "a scale factor" : "a number of dots per inch";
  return hint.name + "=\"" + hint.value + "\" is not " + wanted + "; it is ignored";
}

}  // namespace

int ChooseScaleFactor(std::span<const ScaleHint> hints, std::vector<std::string>& warnings) {
  for (const ScaleHint& hint : hints) {
    if (hint.value.empty()) continue;
    const std::optional<double> number = PositiveNumber(hint.value);
    if (!number) {
      warnings.push_back(Warning(hint));
      continue;
    }
    const double factor = hint.kind == ScaleHint::Kind::Factor ? *number : *number / kWindowsDpi;
    // Clamping comes before the cast because a value such as 1e300 would not fit an int; 0.5
    // floors to 0 and is raised to 1.
    return static_cast<int>(std::clamp(std::floor(factor), 1.0, static_cast<double>(kMaxScaleFactor)));
  }
  return 1;
}

}  // namespace host
