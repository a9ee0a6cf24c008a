/*
 * Drives the Program Manager group model with command strings and checks the groups, items and
 * active group that result. Carry parses a string and applies its commands in order to one
 * ProgmanGroups, which holds all the state. The later tests write that state to PROGMAN.GRP and
 * read it back, and feed the store's parser damaged text. FormatGroupStore also serves to compare
 * two states as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/progman_groups.h"
#include "platform/kernel/temporary_drives.h"

namespace {

using shell::ApplyProgmanCommand;
using shell::ProgmanGroups;
using shell::ProgmanOutcome;

// Returns the outcome of the last command alone, so a refusal earlier in the same string does not
// show. A string that does not parse is refused before any command is applied.
ProgmanOutcome Carry(ProgmanGroups& groups, const char* text) {
  const auto commands = shell::ParseProgmanCommands(text);
  if (!commands) return ProgmanOutcome::Refused;
  ProgmanOutcome outcome = ProgmanOutcome::Done;
  for (const auto& command : *commands) outcome = ApplyProgmanCommand(groups, command);
  return outcome;
}

TEST(ProgmanGroups, CommandsBuildGroupsAndItems) {
  ProgmanGroups groups;
  EXPECT_EQ(Carry(groups, "[creategroup(Markolet)]"), ProgmanOutcome::Done);
  EXPECT_EQ(Carry(groups, "[additem(C:\\M\\MARKOLET.EXE,\"Markolet\",,0)]"), ProgmanOutcome::Done);
  EXPECT_EQ(Carry(groups, "[additem(C:\\M\\HELP.EXE)]"), ProgmanOutcome::Done);
  EXPECT_EQ(Carry(groups, "[creategroup(Other)]"), ProgmanOutcome::Done);
  EXPECT_EQ(groups.active, "Other");
  // An existing group becomes the active one again and keeps its items.
  EXPECT_EQ(Carry(groups, "[creategroup(markolet)]"), ProgmanOutcome::Done);
  // Names match without regard to case, and the group keeps the spelling it was created with.
  EXPECT_EQ(groups.active, "Markolet");
  ASSERT_EQ(groups.groups.size(), 2u);
  ASSERT_EQ(groups.groups[0].items.size(), 2u);
  EXPECT_EQ(groups.groups[0].items[0].title, "Markolet");
  // An item added without a title takes the file name of its command.
  EXPECT_EQ(groups.groups[0].items[1].title, "HELP.EXE");
  EXPECT_EQ(Carry(groups, "[showgroup(Other,2)]"), ProgmanOutcome::Done);
  // The argument 2 of showgroup minimises the group.
  EXPECT_TRUE(groups.groups[1].minimised);
  EXPECT_EQ(Carry(groups, "[deletegroup(Other)]"), ProgmanOutcome::Done);
  EXPECT_EQ(groups.groups.size(), 1u);
  EXPECT_EQ(Carry(groups, "[exitprogman(1)]"), ProgmanOutcome::Exit);
}

TEST(ProgmanGroups, RefusedCommandsChangeNothing) {
  ProgmanGroups groups;
  EXPECT_EQ(Carry(groups, "[additem(C:\\A.EXE)]"), ProgmanOutcome::Refused);  // no active group
  ASSERT_EQ(Carry(groups, "[creategroup(A)]"), ProgmanOutcome::Done);
  // The group A is created first so that later refusals stem from the commands themselves, not
  // from the lack of an active group.
  const std::string before = shell::FormatGroupStore(groups);
  for (const char* text : {"[deletegroup(Missing)]", "[showgroup(A,9)]", "[showgroup(A)]", "[showgroup(Missing,1)]",
                           "[additem(,\"x\")]", "[additem(C:\\A.EXE,x,,abc)]", "[creategroup()]", "[frobnicate(A)]",
                           "[exitprogman(1,2)]"})
    EXPECT_EQ(Carry(groups, text), ProgmanOutcome::Refused) << text;
  // One character over the limit for a name, yet still a string to be refused rather than cut
  // short.
  EXPECT_EQ(Carry(groups, ("[creategroup(" + std::string(shell::kMaxProgmanText + 1, 'N') + ")]").c_str()),
            ProgmanOutcome::Refused);
  EXPECT_EQ(shell::FormatGroupStore(groups), before);
}

class GroupStore : public TemporaryDrives {};

TEST_F(GroupStore, RoundTripsThroughTheWindowsDirectory) {
  ProgmanGroups groups;
  Carry(groups, "[creategroup(\"Gr\xFC\x62\x63hen; 100%\")][additem(C:\\A\\A.EXE,\"A = b\",C:\\A\\A.ICO,3)]");
  Carry(groups, "[creategroup(Two)][showgroup(Two,2)][additem(C:\\B.EXE)]");
  ASSERT_TRUE(shell::WriteGroupStore(groups));
  EXPECT_TRUE(std::filesystem::exists(Root() / "data/win16/c/WINDOWS/PROGMAN.GRP"));
  // No PROGMAN.GRP.new may be left beside the store after a successful write.
  EXPECT_FALSE(std::filesystem::exists(Root() / "data/win16/c/WINDOWS/PROGMAN.GRP.new"));
  const ProgmanGroups read = shell::ReadGroupStore();
  EXPECT_EQ(shell::FormatGroupStore(read), shell::FormatGroupStore(groups));
  EXPECT_EQ(read.active, "Two");
  ASSERT_EQ(read.groups.size(), 2u);
  EXPECT_TRUE(read.groups[1].minimised);
  EXPECT_EQ(read.groups[0].items[0].iconIndex, 3);
}

TEST(GroupStoreText, DamagedLinesAreSkippedAndTheRestKept) {
  const ProgmanGroups read = shell::ParseGroupStore(
      "item\torphan\tC:\\X.EXE\t\t0\n"
      "group\tA\topen\r\n"
      "item\ttoo\tfew\n"
      "item\tGood\tC:\\G.EXE\t\tx\n"
      "garbage\n"
      "group\t\topen\n"
      "active\tNowhere\n");
  // Only A survives: the first item has no group yet, and the second group line has no name. A's
  // line ends in \r\n and still counts.
  ASSERT_EQ(read.groups.size(), 1u);
  ASSERT_EQ(read.groups[0].items.size(), 1u);
  EXPECT_EQ(read.groups[0].items[0].command, "C:\\G.EXE");
  // An icon index that is no number becomes 0 and does not cost the item.
  EXPECT_EQ(read.groups[0].items[0].iconIndex, 0);
  // The active line names a group that is not in the store, so no group is active.
  EXPECT_EQ(read.active, "");
}

}  // namespace
