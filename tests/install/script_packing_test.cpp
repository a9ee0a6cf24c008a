// The packed form of a script, byte for byte.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "temp_drive.h"

namespace {

using namespace std::string_literals;

// `name` also becomes the suffix of the test's name, so it has to stay unique once its punctuation
// is replaced by underscores.
struct PackingCase {
  const char* name;
  std::string file;
  std::string packed;  // up to and including the closing end mark
};

// The `s` suffix keeps the NULs that would end a plain C string. Each packed text closes with two
// NULs and 0x1A, and the NUL of the last line is one of those two: "k=v" ends as `k=v\0\0\x1A`. In
// a new row, text that starts with a digit from 0 to 7 must not follow `\0` directly, or it would
// become part of the octal escape.
const PackingCase PackingCases[] = {
    {"lines end with one NUL", "[s]\nk=v\n", "[s]\0k=v\0\0\x1A"s},
    {"blanks outside quotes go, also inside words", "k = two  words\t\n", "k=twowords\0\0\x1A"s},
    {"blanks inside quotes stay with the quotes", "k=\"two words\"\n", "k=\"two words\"\0\0\x1A"s},
    {"a tab inside quotes stays", "k=\"a\tb\"\n", "k=\"a\tb\"\0\0\x1A"s},
    {"a comment line adds nothing", "a\n; note\nb\n", "a\0b\0\0\x1A"s},
    {"a comment after text", "a ;note\nb\n", "a\0b\0\0\x1A"s},
    {"a semicolon inside quotes starts a comment", "k=\"a;b\"\nc\n", "k=\"a\0c\0\0\x1A"s},
    {"a comment ends at CR", "a;c\r\nb\n", "a\0b\0\0\x1A"s},
    {"carriage returns go", "a\r\nb\r\n", "a\0b\0\0\x1A"s},
    {"blank lines and indentation go", "a\n\n  \t\n   b\n", "a\0b\0\0\x1A"s},
    {"a header after a line end gets a second NUL", "a\n[s]\nb\n", "a\0\0[s]\0b\0\0\x1A"s},
    {"a header after a comment line", "a\n;x\n[s]\nb\n", "a\0\0[s]\0b\0\0\x1A"s},
    {"leading blank lines give leading NULs", "\n\n[s]\nx\n", "\0\0[s]\0x\0\0\x1A"s},
    {"a leading comment gives leading NULs", ";x\n[s]\nx\n", "\0\0[s]\0x\0\0\x1A"s},
    {"a line end clears the quote flag", "k=\"a\nb c\n", "k=\"a\0bc\0\0\x1A"s},
    {"the last byte is lost without a line end", "[s]\nabc", "[s]\0ab\0\0\x1A"s},
    {"a final end mark reads as its absence", "[s]\nabc\n\x1A", "[s]\0abc\0\0\x1A"s},
    {"the end inside a comment stops packing", "a\n;comment", "a\0\0\x1A"s},
    {"the end inside a blank run stops packing", "a\n\n   ", "a\0\0\x1A"s},
    {"NUL and end mark bytes are packed as they are", "a\0b\x1A\n"s, "a\0b\x1A\0\0\x1A"s},
    {"an empty file", "", "\0\0\x1A"s},
    {"a file of one byte", "x", "\0\0\x1A"s},
};

void PrintTo(const PackingCase& c, std::ostream* out) { *out << c.name; }

class ScriptPacking : public testing::TestWithParam<PackingCase> {};

TEST_P(ScriptPacking, PacksTheBytesByTheRules) {
  TempDrive drive('D');
  const PackingCase& c = GetParam();
  SetupScript script = LoadScriptBytes(drive, c.file);
  ASSERT_NE(script, nullptr);
  // The length is given because the packed text contains NULs. Bytes behind the closing mark are
  // not compared.
  EXPECT_EQ(std::string(script, c.packed.size()), c.packed);
}

INSTANTIATE_TEST_SUITE_P(Rules, ScriptPacking, testing::ValuesIn(PackingCases),
                         [](const auto& info) {
                           // GoogleTest does not accept blanks or punctuation in parameter names,
                           // so "an empty file" becomes "an_empty_file".
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST(ScriptPackingLimits, TheDensestHeadersStillFitTheBlock) {
  // Every line end followed by '[' packs two NULs: the most the packed text can outgrow the file.
  TempDrive drive('D');
  std::string file;
  std::string packed;
  // The file has 8000 bytes. Its last '[' is dropped for want of a line end, so 3999 headers of
  // three bytes and three closing bytes make 12000 packed bytes, one and a half times the file.
  for (int i = 0; i < 4000; ++i) file += "\n[";
  for (int i = 0; i < 3999; ++i) packed += "\0\0["s;
  packed += "\0\0\x1A"s;
  SetupScript script = LoadScriptBytes(drive, file);
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(std::string(script, packed.size()), packed);
}

TEST(ScriptPackingLimits, AFileOfMoreThan65535BytesIsRefused) {
  TempDrive drive('D');
  // The two lines take 8 bytes, and the blanks fill the file up to exactly 65535. One blank more
  // is refused, so the limit itself is still allowed.
  std::string file = "[s]\nk=v\n" + std::string(65535 - 8, ' ');
  EXPECT_NE(LoadScriptBytes(drive, file), nullptr);
  EXPECT_EQ(LoadScriptBytes(drive, file + " "), nullptr);
}

}  // namespace
