/*
 * Tests the rules for DOS names as plain string functions, without drives or files: which names
 * are valid, which mean devices, how a name is cut when a file is created, how aliases are built
 * for host names and how wildcards match. The tables hold names on both sides of each limit, so a
 * rule that shifts by one character shows up as a failure.
 */
#include <gtest/gtest.h>

#include "kernel/dos_names.h"

#include <string>
#include <string_view>

namespace {

TEST(DosNames, Validity) {
  for (const char* name : {"A", "README.TXT", "ALGEBR~1.MKL", "12345678.123", "A.B", "x$!.{}", "\xC9T\xC9"}) {
    EXPECT_TRUE(kernel::IsValidDosName(name)) << name;
  }
  for (const char* name : {"", ".", "..", "123456789", "A.1234", "A.B.C", "A B", "A.", ".A", "a+b", "A*", "?"}) {
    EXPECT_FALSE(kernel::IsValidDosName(name)) << name;
  }
}

TEST(DosNames, EachCharacterDosAcceptsAndNoOther) {
  for (const char* name : {"!#$%&'()", "-@^_`{}~", "AZaz09.!~", "\x80\xFF.\xA0"}) {
    EXPECT_TRUE(kernel::IsValidDosName(name)) << name;
    EXPECT_TRUE(kernel::DosNameToCreate(name)) << name;
  }
  // Each character is tried alone behind a valid letter, so it must be the cause of the refusal.
  for (const char c : std::string_view("\x01\x1F \"*+,/:;<=>?[\\]|\x7F")) {
    const std::string name = std::string("A") + c;
    EXPECT_FALSE(kernel::IsValidDosName(name)) << name;
    EXPECT_FALSE(kernel::DosNameToCreate(name)) << name;
  }
}

TEST(DosNames, DevicesInAnyCaseWithOrWithoutAnExtension) {
  for (const char* name : {"NUL", "nul.txt", "Com1", "LPT3.x", "CON.", "aux", "PRN.DAT", "com4"}) {
    EXPECT_TRUE(kernel::IsDosDeviceName(name)) << name;
  }
  // The byte CEh is the letter N with its high bit set, so a comparison that drops that bit would
  // wrongly take the name for NUL.
  for (const char* name : {"NULL", "CO", "COM5", "COM", "LPT", "N\xDCL", "\xCEUL", "", ".NUL", "CON1", "NUL~1"}) {
    EXPECT_FALSE(kernel::IsDosDeviceName(name)) << name;
  }
}

// The base is cut to eight characters and the extension to three, with the case kept:
// LongFileName.text becomes LongFile.tex. A trailing dot is dropped, though IsValidDosName rejects
// it. Forbidden characters are not removed; they make the whole name fail.
TEST(DosNames, NamesToCreateAreCutAsDosCutsThem) {
  const struct {
    const char* component;
    const char* name;
  } cases[] = {
      {"LongFileName.text", "LongFile.tex"}, {"new.mkl", "new.mkl"},    {"ABCDEFGH.ABC", "ABCDEFGH.ABC"},
      {"ABCDEFGHI.A", "ABCDEFGH.A"},         {"A.ABCD", "A.ABC"},        {"README", "README"},
      {"A.", "A"},                           {"ABCDEFGHI.", "ABCDEFGH"}, {"caf\xE9.txt", "caf\xE9.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kernel::DosNameToCreate(c.component), std::optional<std::string>(c.name)) << c.component;
  }
  for (const char* invalid : {"*.TXT", "A?", "a b", "", ".x"}) EXPECT_FALSE(kernel::DosNameToCreate(invalid)) << invalid;
}

TEST(DosNames, Aliases) {
  EXPECT_EQ(kernel::PlainAlias(kernel::AliasPartsOf("Algebra 2024.mkl")), "ALGEBR~1.MKL");
  EXPECT_EQ(kernel::PlainAlias(kernel::AliasPartsOf(".bashrc")), "BASHRC~1");
  // Only the last dot starts the extension. The earlier ones vanish, which leaves ABC and HTM.
  EXPECT_EQ(kernel::PlainAlias(kernel::AliasPartsOf("a.b.c.html")), "ABC~1.HTM");
  const auto hashed = kernel::HashedAlias(kernel::AliasPartsOf("Algebra 2024.mkl"), "Algebra 2024.mkl", 1);
  EXPECT_TRUE(kernel::IsValidDosName(hashed)) << hashed;
  // A hashed alias keeps two letters of the name. The four characters after them depend on the
  // full host name, so names that differ late, as 2024 and 2025 do, still get different aliases.
  EXPECT_EQ(hashed.substr(0, 2), "AL");
  EXPECT_EQ(hashed.substr(6), "~1.MKL");
  EXPECT_NE(hashed, kernel::HashedAlias(kernel::AliasPartsOf("Algebra 2025.mkl"), "Algebra 2025.mkl", 1));
  // The count takes its room from the letters, so the base never exceeds eight characters: 12
  // leaves five letters, and 999999 leaves one.
  EXPECT_EQ(kernel::CountedAlias(kernel::AliasPartsOf("Algebra 2024.mkl"), 12), "ALGEB~12.MKL");
  EXPECT_EQ(kernel::CountedAlias(kernel::AliasPartsOf("Algebra 2024.mkl"), 999999), "A~999999.MKL");
}

TEST(DosNames, WildcardsMatchFieldByField) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.*", "README.TXT", true}, {"*.*", "README", true},    {"*", "README", true},
      {"*", "README.TXT", false},  {"A*.*", "ALPHA.EXE", true}, {"A*.*", "BETA.EXE", false},
      {"?.TXT", "A.TXT", true},    {"?.TXT", "AB.TXT", false},  {"AB??.*", "AB.C", true},
      {"*.T?T", "x.txt", true},    {"DRIVER.SY$", "DRIVER.SY$", true}, {"*.*", "..", true},
      {"README.TXT", "readme.txt", true}, {"R*E.TXT", "RXYZ.TXT", true},
      {"*.*", ".", true},          {"*.*", "A.B", true},       {"*.?", "A.B", true},
      {"*.?", "A.BC", false},      {"????????.???", "ABCDEFGH.ABC", true}, {"*.?*", "X", true},
  };
  for (const auto& c : cases) EXPECT_EQ(kernel::MatchesDosPattern(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

}  // namespace
