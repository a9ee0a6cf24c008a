// Sections, lines, values and references of a loaded script.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "temp_drive.h"

namespace {

// Lookups work on the packed form of this text, which has lost its comments and the blanks outside
// quotes. That is why the tests expect `caption="Markolet Setup"` although the source has blanks
// around the '='.
constexpr char Script[] =
    "; a setup script\n"
    "[Dialog]\n"
    "caption = \"Markolet Setup\"\n"
    "[data]\n"
    "defdir = C:\\MARKOLET\n"
    "[needed.space]\n"
    "minspace=300000\n"
    "[keys]\n"
    "longkey = first\n"
    "key = plain words\n"
    "label = \"  Disk  One \"\n"
    "fields = a, \"b c\", d\n"
    "spaced   =x\n"
    "[empty]\n"
    "[twice]\n"
    "[twice]\n"
    "k=second\n"
    "[list]\n"
    "one\n"
    "\n"
    "two ; comment\n"
    "three\n";

// `expected` null: the section is not found.
void ExpectFirstLine(ScriptLine line, const char* expected, const char* section) {
  if (expected) {
    // ASSERT_NE leaves just this helper, which keeps a null from the string comparison below while
    // the caller goes on with its next case.
    ASSERT_NE(line, nullptr) << section;
    EXPECT_STREQ(line, expected) << section;
  } else {
    EXPECT_EQ(line, nullptr) << section;
  }
}

// Each test gets a fresh drive and a freshly loaded script. LoadScriptBytes also makes that script
// the current one, which ResolveScriptReference depends on because it takes no script argument.
class ScriptLookup : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(script = LoadScriptBytes(drive, Script), nullptr); }
  TempDrive drive{'D'};
  SetupScript script = nullptr;
};

// Names must match as a whole: "dat" is a mere prefix of "data", and "data2" is longer than it.
// Success is a pointer to the first line of the section, so a section without lines looks the same
// as one that is missing.
TEST_F(ScriptLookup, FindsSectionsWithoutRegardToCase) {
  struct {
    const char* name;
    const char* firstLine;  // null: not found
  } cases[] = {
      {"dialog", "caption=\"Markolet Setup\""},
      {"DATA", "defdir=C:\\MARKOLET"},
      {"needed.space", "minspace=300000"},
      {"list", "one"},
      {"dat", nullptr},
      {"data2", nullptr},
      {"missing", nullptr},
      {"empty", nullptr},  // followed directly by another header
      {"twice", nullptr},  // the first of two decides, even when empty
  };
  for (const auto& c : cases) {
    ExpectFirstLine(FindScriptSection(script, c.name), c.firstLine, c.name);
  }
}

TEST_F(ScriptLookup, WalksTheLinesOfOneSection) {
  ScriptLine line = FindScriptSection(script, "list");
  // The source has four lines below [list], but the blank one is gone after packing and "two ;
  // comment" has become "two".
  EXPECT_EQ(CountScriptLines(line), 3);
  std::string seen;
  for (; line; line = NextScriptLine(line)) seen += std::string(line) + "|";
  EXPECT_EQ(seen, "one|two|three|");
  // Counting ends at the next header: [needed.space] follows [data] directly, and its line is not
  // included.
  EXPECT_EQ(CountScriptLines(FindScriptSection(script, "data")), 1);
  // Null is the end of a walk and can be passed on without a check: it has no next line and counts
  // as zero lines.
  EXPECT_EQ(NextScriptLine(nullptr), nullptr);
  EXPECT_EQ(CountScriptLines(nullptr), 0);
}

// Keys are compared whole as well. "key" is not mistaken for the end of "longkey", which stands
// before it, and "long" does not match its beginning. The value "plain words" comes back as
// "plainwords" because packing drops blanks outside quotes.
TEST_F(ScriptLookup, ReadsValuesOfKeys) {
  struct {
    const char* section;
    const char* key;
    BOOL found;
    const char* value;
  } cases[] = {
      {"keys", "key", TRUE, "plainwords"},
      {"KEYS", "KEY", TRUE, "plainwords"},
      {"keys", "longkey", TRUE, "first"},
      {"keys", "label", TRUE, "Disk  One"},  // quotes and the blanks at both ends go
      {"keys", "fields", TRUE, "a,\"b c\",d"},  // fields stay whole for splitting
      {"keys", "spaced", TRUE, "x"},
      {"keys", "long", FALSE, ""},
      {"keys", "", FALSE, ""},
      {"keys", "nothere", FALSE, ""},
      {"nosection", "key", FALSE, ""},
      {"list", "one", FALSE, ""},  // a list line has no '='
  };
  for (const auto& c : cases) {
    // The start text shows that a failed lookup clears the output instead of leaving old text in
    // it.
    char value[SCRIPT_TEXT_SIZE] = "untouched";
    EXPECT_EQ(GetScriptValue(script, c.section, c.key, value), c.found) << c.section << "." << c.key;
    EXPECT_STREQ(value, c.value) << c.section << "." << c.key;
  }
}

// "needed.space.minspace" splits into the section "needed.space" and the key "minspace"; a split
// at the first dot would look for a section "needed". Text with no dot, or with nothing after its
// last one, is reported as not found, so ordinary sentences can be tried as well.
TEST_F(ScriptLookup, ResolvesReferencesAtTheirLastDot) {
  struct {
    const char* reference;
    BOOL found;
    const char* value;
  } cases[] = {
      {"needed.space.minspace", TRUE, "300000"},
      {"dialog.caption", TRUE, "Markolet Setup"},
      {"data.defdir", TRUE, "C:\\MARKOLET"},
      {"data.", FALSE, ""},
      {"No dot here", FALSE, ""},
      {"An ordinary sentence.", FALSE, ""},
  };
  for (const auto& c : cases) {
    char reference[SCRIPT_TEXT_SIZE];
    // The copy gives the second call below a writable buffer, since there the result replaces the
    // reference.
    std::strcpy(reference, c.reference);
    char value[SCRIPT_TEXT_SIZE] = "untouched";
    EXPECT_EQ(ResolveScriptReference(reference, value), c.found) << c.reference;
    EXPECT_STREQ(value, c.value) << c.reference;
    EXPECT_STREQ(reference, c.reference) << "the reference is left as it was";

    // With a shared buffer, a failed lookup wipes the reference too: "No dot here" becomes "". A
    // caller that still needs the text must keep a copy.
    EXPECT_EQ(ResolveScriptReference(reference, reference), c.found) << c.reference;
    EXPECT_STREQ(reference, c.value) << "one buffer for both";
  }
}

TEST_F(ScriptLookup, ALongValueIsCutToTheOutput) {
  // Six bytes leave room for five characters and the NUL, so "plainwords" is cut to "plain".
  char value[6] = {};
  EXPECT_TRUE(GetScriptValue(script, "keys", "key", value, sizeof value));
  EXPECT_STREQ(value, "plain");
  char reference[] = "keys.label";
  // The limit of 4 applies to the value written, not to the longer reference read from the same
  // buffer. Quotes and leading blanks go before the cut, which leaves "Dis" and not a quote
  // followed by blanks.
  EXPECT_TRUE(ResolveScriptReference(reference, reference, 4));
  EXPECT_STREQ(reference, "Dis");
}

TEST_F(ScriptLookup, NoScriptFindsNothing) {
  // This frees the script loaded by SetUp, so `script` must not be used from here on; the calls
  // below pass null or rely on the current script.
  FreeSetupScript(nullptr);
  char value[SCRIPT_TEXT_SIZE] = "untouched";
  EXPECT_EQ(FindScriptSection(nullptr, "data"), nullptr);
  EXPECT_FALSE(GetScriptValue(nullptr, "data", "defdir", value));
  EXPECT_STREQ(value, "");
  EXPECT_FALSE(ResolveScriptReference("data.defdir", value));
}

}  // namespace

namespace {

// These files need their own bytes, so each case loads one on a new drive. They cover a name split
// over two lines, an end mark within a line and alone on one, text after the closing bracket, and
// a header with nothing below it.
TEST(ScriptLookupEdges, SearchesStopAtLineEndsAndEndMarks) {
  struct {
    std::string file;
    const char* section;
    const char* firstLine;  // null: not found
  } cases[] = {
      // A name's blank never matches the end of a packed line, so no search runs into the next.
      {"[a\nb]\nx\n", "a b", nullptr},
      {"[\"a b\"]\nx\n", "\"a b\"", "x"},
      // An end mark byte inside the text ends every section search there.
      {std::string("[a]\nx\x1Ay\n[b]\nz\n"), "b", nullptr},
      {std::string("[a]\nx\n\x1A\n[b]\nz\n"), "b", nullptr},
      {"[a] trailing text\nx\n", "a", "x"},
      {"[a]\n", "a", nullptr},
  };
  for (const auto& c : cases) {
    TempDrive drive('D');
    SetupScript script = LoadScriptBytes(drive, c.file);
    ASSERT_NE(script, nullptr);
    ExpectFirstLine(FindScriptSection(script, c.section), c.firstLine, c.section);
    FreeSetupScript(script);
  }
}

}  // namespace
