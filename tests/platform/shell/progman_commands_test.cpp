/*
 * Checks ParseProgmanCommands, which turns a string of bracketed commands into a list of names
 * with their arguments, or into no value. One table pairs good strings with the list they must
 * give. The other holds strings that must give nothing, even where a well-formed command comes
 * before the fault, so a caller never gets half of a string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/progman_commands.h"

namespace {

using shell::ParseProgmanCommands;
using Arguments = std::vector<std::string>;

struct GoodCase {
  const char* text;
  std::vector<std::pair<std::string, Arguments>> commands;
};

class GoodCommands : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodCommands, ParseIntoTheirNamesAndArguments) {
  const auto parsed = ParseProgmanCommands(GetParam().text);
  ASSERT_TRUE(parsed.has_value()) << GetParam().text;
  // The counts must agree before the loop, which indexes both lists with one i.
  ASSERT_EQ(parsed->size(), GetParam().commands.size());
  for (std::size_t i = 0; i < parsed->size(); ++i) {
    EXPECT_EQ((*parsed)[i].name, GetParam().commands[i].first);
    EXPECT_EQ((*parsed)[i].arguments, GetParam().commands[i].second);
  }
}

// An empty place between commas is an argument of its own: ",,0" gives an empty string and then
// "0", while a bare name gives no arguments. Inside quotes, commas and parentheses are text.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodCommands,
    ::testing::Values(
        GoodCase{"[creategroup(Markolet)]", {{"creategroup", {"Markolet"}}}},
        GoodCase{"[exitprogman(1)]", {{"exitprogman", {"1"}}}},
        GoodCase{"[exitprogman]", {{"exitprogman", {}}}},
        GoodCase{"[additem(C:\\MARKOLET\\MARKOLET.EXE,\"Markolet\",,0)]",
                 {{"additem", {"C:\\MARKOLET\\MARKOLET.EXE", "Markolet", "", "0"}}}},
        GoodCase{"[additem(C:\\A.EXE,\"One, two (three)\",,0)]", {{"additem", {"C:\\A.EXE", "One, two (three)", "", "0"}}}},
        GoodCase{"[deletegroup( My Group )]", {{"deletegroup", {"My Group"}}}},
        GoodCase{"[additem(x,\"\")]", {{"additem", {"x", ""}}}},
        GoodCase{" [creategroup(A)] [showgroup(A,2)][exitprogman(1)] ",
                 {{"creategroup", {"A"}}, {"showgroup", {"A", "2"}}, {"exitprogman", {"1"}}}},
        GoodCase{"[showgroup(\"K\xF6rner\",1)]", {{"showgroup", {"K\xF6rner", "1"}}}}));

class MalformedCommands : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedCommands, AreRefusedWhole) { EXPECT_FALSE(ParseProgmanCommands(GetParam()).has_value()) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Table, MalformedCommands,
                         ::testing::Values("", "   ", "creategroup(A)", "[creategroup(A)", "[creategroup(A]",
                                           "[(A)]", "[creategroup(\"A)]", "[creategroup(\"A\"B)]",
                                           "[creategroup(A)] trailing", "[creategroup(A)][", "[creategroup(A\nB)]",
                                           "[creategroup(\"A\tB\")]", "[creategroup(A(B))]", "[creategroup(A\"B)]",
                                           "[create group(A)]", "[creategroup(A)]]", "[a(b,)", "[a(b,"));

// The 13 characters before the name and the 2 after it put this otherwise well-formed string 15
// over kMaxCommandText.
TEST(ProgmanCommands, AnOverlongStringIsRefusedNotRead) {
  std::string text = "[creategroup(" + std::string(shell::kMaxCommandText, 'A') + ")]";
  EXPECT_FALSE(ParseProgmanCommands(text).has_value());
}

}  // namespace
