/*
 * Runs ChooseScaleFactor over a table of hint lists and checks both the whole-number factor it
 * returns and the warnings it leaves in the caller's vector. Each row builds its hints with two
 * small helpers, one for each kind of value, and a single loop feeds the rows through. No
 * environment or display is read, so the outcome depends on the listed strings alone.
 */
#include "backend/scale_factor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

using Kind = ScaleHint::Kind;

// A value given as a factor loses its fraction and is held to 1 through 3: "1.75" gives 1, "0.5"
// gives 1 and "8" gives 3.
ScaleHint Factor(std::string name, std::string value) { return {std::move(name), std::move(value), Kind::Factor}; }
// A value in dots per inch counts whole multiples of 96, within the same limits: "191.9" gives 1,
// "192" gives 2 and "1000" gives 3.
ScaleHint Dpi(std::string name, std::string value) { return {std::move(name), std::move(value), Kind::Dpi}; }

struct ScaleCase {
  const char* what;
  // Order matters: an empty value is passed over silently, an unreadable one with a warning.
  std::vector<ScaleHint> hints;  // as the process asks them: the setting, then the desktop
  // 1 when no hint decides.
  int factor;
  // Compared whole, in the order of the hints.
  std::vector<std::string> warnings;
};

TEST(ScaleFactor, TheFirstHintThatReadsDecidesAndWhatDoesNotReadIsSaid) {
  const std::vector<ScaleCase> cases = {
      {"nothing said", {}, 1, {}},
      {"every hint empty", {Factor("WIN16_SCALE", ""), Factor("GDK_SCALE", ""), Dpi("Xft.dpi", "")}, 1, {}},
      {"the setting beats the desktop", {Factor("WIN16_SCALE", "1"), Factor("GDK_SCALE", "2")}, 1, {}},
      {"the setting file beats the desktop", {Factor("WIN16_SCALE", ""), Factor("scale", "3"), Dpi("Xft.dpi", "96")}, 3, {}},
      {"the desktop when no setting", {Factor("WIN16_SCALE", ""), Factor("GDK_SCALE", "2"), Dpi("Xft.dpi", "96")}, 2, {}},
      {"a factor counts whole", {Factor("QT_SCALE_FACTOR", "1.75")}, 1, {}},
      {"a factor of 2.5", {Factor("QT_SCALE_FACTOR", "2.5")}, 2, {}},
      {"too large is clamped", {Factor("WIN16_SCALE", "8")}, 3, {}},
      {"too small is clamped", {Factor("QT_SCALE_FACTOR", "0.5")}, 1, {}},
      {"dpi below 192 is 1", {Dpi("Xft.dpi", "191.9")}, 1, {}},
      {"dpi from 192 is 2", {Dpi("Xft.dpi", "192")}, 2, {}},
      {"dpi from 288 is 3", {Dpi("Xft.dpi", "288")}, 3, {}},
      {"dpi far above is 3", {Dpi("Xft.dpi", "1000")}, 3, {}},
      {"dpi below 96 is 1", {Dpi("the display's dots per inch", "72")}, 1, {}},
      {"an invalid setting is passed over and said",
       {Factor("WIN16_SCALE", "big"), Factor("GDK_SCALE", "2")},
       2,
       {"WIN16_SCALE=\"big\" is not a scale factor; it is ignored"}},
      {"zero, negative, signs and trailing text do not read",
       {Factor("WIN16_SCALE", "0"), Factor("scale", "-2"), Factor("GDK_SCALE", "2x"), Factor("QT_SCALE_FACTOR", " 2"),
        Dpi("Xft.dpi", "inf"), Dpi("the display's dots per inch", "192")},
       2,
       {"WIN16_SCALE=\"0\" is not a scale factor; it is ignored", "scale=\"-2\" is not a scale factor; it is ignored",
        "GDK_SCALE=\"2x\" is not a scale factor; it is ignored",
        "QT_SCALE_FACTOR=\" 2\" is not a scale factor; it is ignored",
        "Xft.dpi=\"inf\" is not a number of dots per inch; it is ignored"}},
      {"nothing after the deciding hint is read",
       {Factor("WIN16_SCALE", "2"), Factor("GDK_SCALE", "nonsense")},
       2,
       {}},
  };
  for (const ScaleCase& test : cases) {
    // Fresh for each row, so that no warning carries over into the next comparison.
    std::vector<std::string> warnings;
    EXPECT_EQ(ChooseScaleFactor(test.hints, warnings), test.factor) << test.what;
    EXPECT_EQ(warnings, test.warnings) << test.what;
  }
}

}  // namespace
}  // namespace host
