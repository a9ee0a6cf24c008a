// Fields of script lines and values, and numbers written in them.
#include <gtest/gtest.h>

#include "install/setup_script.h"

namespace {

// One row is one call. `output` is what the buffer must hold afterwards; because the test fills it
// with "untouched" beforehand, a row can tell a buffer that was cleared from one that was left
// alone.
struct FieldCase {
  const char* text;
  int field;
  BOOL found;
  const char* output;
};

// Field 0 is the text before an unquoted '=', and the fields after it count from 1. A text without
// a key still starts at 1, so "a,b" and "key=a,b" both give "a" for field 1. A field past the last
// one fails and clears the output.
const FieldCase FieldCases[] = {
    {"key=a,b", 0, TRUE, "key"},
    {"key=a,b", 1, TRUE, "a"},
    {"key=a,b", 2, TRUE, "b"},
    {"key=a,b", 3, FALSE, ""},
    {"a,b", 0, FALSE, "untouched"},  // no key: the output stays as it was
    {"a,b", 1, TRUE, "a"},
    {"a,b", 2, TRUE, "b"},
    {"README.TXT", 1, TRUE, "README.TXT"},
    {"README.TXT", 2, FALSE, ""},
    {"1=.,\"Markolet Disk 1\"", 2, TRUE, "Markolet Disk 1"},
    {"k=\"a,b\",c", 1, TRUE, "a,b"},  // separators inside quotes belong to the field
    {"k=\"a,b\",c", 2, TRUE, "c"},
    {"\"x=y\",z", 1, TRUE, "x=y"},  // a quoted '=' is no key
    {"\"x=y\",z", 2, TRUE, "z"},
    {"\"x=y\"=z", 0, TRUE, "x=y"},
    {"a=b=c", 2, TRUE, "c"},  // '=' separates like ','
    {"a,  b  ,c", 2, TRUE, "b"},
    {"a,\" b \"", 2, TRUE, " b"},  // inner blanks stay, trailing ones and quotes go
    {"a,", 2, TRUE, ""},
    {"", 1, TRUE, ""},
    {"a,b", -1, FALSE, ""},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FieldCase.
void PrintTo(const FieldCase& c, std::ostream* out) { *out << "field " << c.field << " of " << c.text; }

class ScriptField : public testing::TestWithParam<FieldCase> {};

TEST_P(ScriptField, SplitsAtSeparatorsOutsideQuotes) {
  const FieldCase& c = GetParam();
  char output[SCRIPT_TEXT_SIZE] = "untouched";
  EXPECT_EQ(GetScriptField(c.text, c.field, output), c.found);
  EXPECT_STREQ(output, c.output);
}

INSTANTIATE_TEST_SUITE_P(Rules, ScriptField, testing::ValuesIn(FieldCases));

TEST(ScriptFieldLimits, ALongFieldIsCutAndNothingIsNull) {
  // Four bytes hold three characters and the closing NUL, so "abcdef" becomes "abc". The cut still
  // counts as found.
  char output[4] = "xyz";
  EXPECT_TRUE(GetScriptField("k=abcdef,g", 1, output, sizeof output));
  EXPECT_STREQ(output, "abc");
  EXPECT_FALSE(GetScriptField(nullptr, 1, output));
  EXPECT_FALSE(GetScriptField("a", 1, nullptr));
}

// Reading stops at the first character that is no digit, and neither a sign nor a blank is
// skipped. Larger values wrap: 4294967297 is 2 to the 32nd plus 1 and gives 1.
TEST(ScriptNumber, ReadsLeadingDigitsModulo2To32) {
  struct {
    const char* text;
    DWORD number;
  } cases[] = {
      {"0012", 12},         {"", 0},          {"300000", 300000}, {"12ab", 12},
      {"-5", 0},            {" 5", 0},        {"ab12", 0},        {"4294967295", 4294967295u},
      {"4294967296", 0},    {"4294967297", 1}, {nullptr, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseScriptNumber(c.text), c.number) << (c.text ? c.text : "null");
}

}  // namespace
