// Finding the script file and the reader's current script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "install/dos_services.h"
#include "install/installer_globals.h"
#include "temp_drive.h"

namespace {

// The two scripts differ in nothing but the value of k, so that value tells which file was loaded.
constexpr char ScriptA[] = "[s]\nk=a\n";
constexpr char ScriptB[] = "[s]\nk=b\n";

// Null asks the current script.
std::string ValueOfK(SetupScript script) {
  // The buffer starts unset: this relies on GetScriptValue to write an empty string when it finds
  // nothing.
  char value[SCRIPT_TEXT_SIZE];
  GetScriptValue(script, "s", "k", value);
  return value;
}

// A failed load gets a text of its own, because passing its null on to ValueOfK would ask the
// current script and could return another file's value.
std::string LoadedValueOfK(LPCSTR fileName) {
  SetupScript script = LoadSetupScript(fileName);
  return script ? ValueOfK(script) : "not loaded";
}

TEST(ScriptLoading, TheFirstScriptLoadedBecomesCurrent) {
  TempDrive drive('D');
  drive.Write("A.INF", ScriptA);
  drive.Write("B.INF", ScriptB);
  // A script left current by an earlier test in the same process would keep its place, and A would
  // not become current.
  SelectSetupScript(nullptr);
  SetupScript a = LoadSetupScript("D:\\A.INF");
  SetupScript b = LoadSetupScript("D:\\B.INF");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(ValueOfK(nullptr), "a");
  EXPECT_EQ(ValueOfK(b), "b");

  // Selecting returns the script that was current before.
  EXPECT_EQ(SelectSetupScript(b), a);
  EXPECT_EQ(ValueOfK(nullptr), "b");
  // Null frees the current script, which is b by now. The script a is separate and stays usable
  // until it is freed by its own handle.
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
  EXPECT_EQ(LoadedValueOfK("SETUP.INF"), "b");
  // The first file stays in place, so the change from "b" to "a" shows the order of the two
  // directories and not just that both are searched.
  drive.Write("APP/SYSTEM/SETUP.INF", ScriptA);
  EXPECT_EQ(LoadedValueOfK("SETUP.INF"), "a") << "the system directory comes first";
}

TEST(ScriptLoading, NoNameMeansSetupInf) {
  TempDrive drive('D');
  std::strcpy(DestDir, "D:\\");
  drive.Write("SETUP.INF", ScriptA);
  EXPECT_EQ(LoadedValueOfK(nullptr), "a");
}

}  // namespace

namespace {

TEST(ScriptLoading, SearchesTheDirectoriesOfPathForItsFileName) {
  TempDrive drive('D');
  drive.Write("TOOLS/SETUP.INF", ScriptA);
  // The environment block is built on first use, so PATH is set before anything reads it.
  std::string path = drive.Host("EMPTY").string() + ":" + drive.Host("TOOLS").string();
  // The host's PATH is separated by colons. EMPTY is not created, so the search has to go on past
  // it to reach TOOLS.
  ASSERT_EQ(setenv("PATH", path.c_str(), 1), 0);
  std::string environment;
  // The block is a run of NUL-terminated strings closed by an empty one, hence the step of the
  // length plus one.
  for (LPCSTR entry = GetDOSEnvironment(); *entry; entry += std::strlen(entry) + 1) environment += entry;
  if (environment.find("D:\\TOOLS") == std::string::npos)
    GTEST_SKIP() << "the environment was read before this test set PATH; run the test on its own, as ctest does";
  ASSERT_EQ(DosChangeDir("D:\\"), 0u);
  EXPECT_EQ(LoadedValueOfK("SETUP.INF"), "a");
  // The directory in the name does not lead to the file; its last part alone is looked up along
  // PATH.
  EXPECT_EQ(LoadedValueOfK("Q:\\ELSEWHERE\\SETUP.INF"), "a");
}

}  // namespace
