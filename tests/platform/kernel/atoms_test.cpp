/*
 * Follows global atoms through adding, finding, naming and deleting, then integer atoms and the
 * separate local table.
 */
#include <gtest/gtest.h>

#include "kernel/kernel.h"

namespace {

TEST(Atoms, TextAtomsAreCountedAndCaseBlind) {
  const ATOM progman = GlobalAddAtom("PROGMAN");
  // Atoms made from text start at 0xC000; integer atoms lie below.
  EXPECT_GE(progman, 0xC000);
  EXPECT_EQ(GlobalAddAtom("progman"), progman);
  EXPECT_EQ(GlobalFindAtom("ProgMan"), progman);
  char name[16];
  EXPECT_EQ(GlobalGetAtomName(progman, name, sizeof name), 7u);
  EXPECT_STREQ(name, "PROGMAN");
  // Four bytes hold three letters and the null, and the result counts the letters.
  EXPECT_EQ(GlobalGetAtomName(progman, name, 4), 3u);
  EXPECT_STREQ(name, "PRO");

  // Two adds need two deletes, so the atom survives the first. Delete returns 0 on success and the
  // atom itself on failure, as the third call shows.
  EXPECT_EQ(GlobalDeleteAtom(progman), 0);
  EXPECT_EQ(GlobalFindAtom("PROGMAN"), progman);
  EXPECT_EQ(GlobalDeleteAtom(progman), 0);
  EXPECT_EQ(GlobalFindAtom("PROGMAN"), 0);
  EXPECT_EQ(GlobalDeleteAtom(progman), progman);
  EXPECT_EQ(GlobalGetAtomName(progman, name, sizeof name), 0u);
}

TEST(Atoms, IntegerAtomsAndLocalAtomsApart) {
  EXPECT_EQ(GlobalAddAtom(MAKEINTATOM(1)), 1);
  EXPECT_EQ(GlobalAddAtom("#123"), 123);
  EXPECT_GE(GlobalAddAtom("#abc"), 0xC000);
  char name[8];
  GlobalGetAtomName(123, name, sizeof name);
  EXPECT_STREQ(name, "#123");
  EXPECT_EQ(GlobalAddAtom(""), 0);

  const ATOM local = AddAtom("Topic");
  EXPECT_EQ(FindAtom("TOPIC"), local);
  EXPECT_EQ(GlobalFindAtom("Topic"), 0);
}

}  // namespace
