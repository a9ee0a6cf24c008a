// Finding the script file and the reader's current script.
#include <gtest/gtest.h>

#include <cstring>

#include "install/dos_services.h"
#include "install/installer_globals.h"
#include "temp_drive.h"

namespace {

constexpr char ScriptA[] = "[s]\nk=a\n";
constexpr char ScriptB[] = "[s]\nk=b\n";

std::string ValueOfK(SetupScript script) {
  char value[SCRIPT_TEXT_SIZE];
  GetScriptValue(script, "s", "k", value);
  return value;
}

TEST(ScriptLoading, TheFirstScriptLoadedBecomesCurrent) {
  TempDrive drive('D');
  drive.Write("A.INF", ScriptA);
  drive.Write("B.INF", ScriptB);
  SelectSetupScript(nullptr);
  SetupScript a = LoadSetupScript("D:\\A.INF");
  SetupScript b = LoadSetupScript("D:\\B.INF");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(ValueOfK(nullptr), "a");
  EXPECT_EQ(ValueOfK(b), "b");

  EXPECT_EQ(SelectSetupScript(b), a);
  EXPECT_EQ(ValueOfK(nullptr), "b");
  FreeSetupScript(nullptr);
  EXPECT_EQ(ValueOfK(nullptr), "") << "freeing the current script leaves none current";
  EXPECT_EQ(ValueOfK(a), "a");
  FreeSetupScript(a);
}

TEST(ScriptLoading, NoCandidateOpens) {
  TempDrive drive('D');
  EXPECT_EQ(LoadSetupScript("D:\\MISSING.INF"), nullptr);
  EXPECT_EQ(FindScriptSection(nullptr, "s"), nullptr);
}

TEST(ScriptLoading, LooksBelowTheDestinationDirectory) {
  TempDrive drive('D');
  ASSERT_EQ(DosChangeDir("D:\\"), 0u);  // so that the name as given finds nothing
  std::strcpy(DestDir, "D:\\APP");
  drive.Write("APP/SETUP.INF", ScriptB);
  EXPECT_EQ(ValueOfK(LoadSetupScript("SETUP.INF")), "b");
  drive.Write("APP/SYSTEM/SETUP.INF", ScriptA);
  EXPECT_EQ(ValueOfK(LoadSetupScript("SETUP.INF")), "a") << "the system directory comes first";
}

TEST(ScriptLoading, NoNameMeansSetupInf) {
  TempDrive drive('D');
  std::strcpy(DestDir, "D:\\");
  drive.Write("SETUP.INF", ScriptA);
  EXPECT_EQ(ValueOfK(LoadSetupScript(nullptr)), "a");
}

}  // namespace
