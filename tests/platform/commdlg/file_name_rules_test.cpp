/*
 * These tables feed the file dialogs' name rules with typed paths, names, filters and flags, and
 * compare what comes back; no dialog is opened. The helpers split a typed path, spot wildcards,
 * complete an extension, find offsets and read filter lists, and the last table checks which
 * decision OK leads to. Rows are checked with EXPECT and print their input, so one failing row
 * names itself and the rest still run.
 */
#include "commdlg/file_name_rules.h"

#include <gtest/gtest.h>

#include "commdlg/file_dialogs.h"

namespace {

using commdlg::Decision;
using commdlg::DialogKind;
using commdlg::Found;

// A backslash, a slash or a colon ends the directory and stays with it, so directory and name
// joined give the typed text back. "h:a.mkl" splits into "h:" and "a.mkl", without a backslash
// being added after the drive.
TEST(FileNameRules, TypedPathsSplitAfterTheLastSeparator) {
  struct Case {
    const char* typed;
    const char* directory;
    const char* name;
  };
  const Case cases[] = {
      {"algebra.mkl", "", "algebra.mkl"},
      {"h:\\classes\\a*.mkl", "h:\\classes\\", "a*.mkl"},
      {"h:a.mkl", "h:", "a.mkl"},
      {"h:", "h:", ""},
      {"classes/2024/", "classes/2024/", ""},
      {"..\\old\\b.mkl", "..\\old\\", "b.mkl"},
      {"\\", "\\", ""},
  };
  for (const auto& c : cases) {
    const auto split = commdlg::SplitTypedPath(c.typed);
    EXPECT_EQ(split.directory, c.directory) << c.typed;
    EXPECT_EQ(split.name, c.name) << c.typed;
  }
}

TEST(FileNameRules, Wildcards) {
  EXPECT_TRUE(commdlg::HasWildcard("*.mkl"));
  EXPECT_TRUE(commdlg::HasWildcard("class?.mkl"));
  EXPECT_FALSE(commdlg::HasWildcard("class5.mkl"));
  EXPECT_FALSE(commdlg::HasWildcard(""));
}

TEST(FileNameRules, TheDefaultExtensionGoesOnlyToANameWithout) {
  struct Case {
    const char* name;
    const char* defaultExtension;
    const char* meant;
  };
  // Any dot counts as an extension, even the leading one of ".profile". A dot at the end asks for
  // no extension and is dropped. The default may carry its own dot, and is cut to three letters:
  // "mklx" makes "class5.mkl".
  const Case cases[] = {
      {"class5", "mkl", "class5.mkl"},   {"class5.txt", "mkl", "class5.txt"},
      {"class5.", "mkl", "class5"},      {"class5", "", "class5"},
      {"class5", ".mkl", "class5.mkl"},  {"class5", "mklx", "class5.mkl"},
      {".profile", "mkl", ".profile"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(commdlg::NameWithDefaultExtension(c.name, c.defaultExtension), c.meant) << c.name;
  }
}

TEST(FileNameRules, OffsetsOfTheNameAndItsExtension) {
  struct Case {
    const char* path;
    UINT file;
    UINT extension;
  };
  // Offsets count from zero. In the first path the name starts after the 11 characters of
  // "h:\classes\" and its extension after the dot at 18. Without an extension the offset is the
  // path's length, 8 for "c:\a.b\c", as a dot in a directory does not count.
  const Case cases[] = {
      {"h:\\classes\\algebra.mkl", 11, 19},
      {"h:\\readme", 3, 9},
      {"c:\\a.b\\c", 7, 8},
      {"name.txt", 0, 5},
  };
  for (const auto& c : cases) {
    const auto offsets = commdlg::OffsetsOf(c.path);
    EXPECT_EQ(offsets.file, c.file) << c.path;
    EXPECT_EQ(offsets.extension, c.extension) << c.path;
  }
}

TEST(FileNameRules, FilterPairsAndTheirPatterns) {
  // The literal's own closing null follows the written one, so the list ends in two nulls.
  // "Broken" thus has an empty pattern string, and the pair is left out.
  const char filter[] = "Markolet Files (*.MKL)\0*.mkl\0Texts\0*.txt; *.doc ;\0Broken\0";
  const auto entries = commdlg::ReadFilter(filter);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].description, "Markolet Files (*.MKL)");
  EXPECT_EQ(entries[0].patterns, "*.mkl");
  EXPECT_EQ(commdlg::PatternsOf(entries[1].patterns), (std::vector<std::string>{"*.txt", "*.doc"}));
  EXPECT_EQ(commdlg::PatternsOf(" ; "), (std::vector<std::string>{"*.*"}));
  EXPECT_TRUE(commdlg::ReadFilter(nullptr).empty());
  EXPECT_TRUE(commdlg::ReadFilter("").empty());
}

TEST(FileNameRules, WhatOkDoesWithAName) {
  struct Case {
    DialogKind kind;
    DWORD flags;
    Found found;
    bool validName;
    Decision decision;
  };
  constexpr auto Open = DialogKind::Open;
  constexpr auto Save = DialogKind::Save;
  // The rows fix which check wins. An invalid name is refused before a missing path or a create
  // prompt is considered, a file that must exist or may be created also needs its path, and the
  // overwrite prompt counts for Save only.
  const Case cases[] = {
      {Open, 0, Found::File, true, Decision::Accept},
      {Open, OFN_OVERWRITEPROMPT, Found::File, true, Decision::Accept},
      {Save, OFN_OVERWRITEPROMPT, Found::File, true, Decision::AskOverwrite},
      {Save, 0, Found::File, true, Decision::Accept},
      {Open, 0, Found::Missing, true, Decision::Accept},
      {Open, OFN_FILEMUSTEXIST, Found::Missing, true, Decision::RefuseMissingFile},
      {Open, OFN_CREATEPROMPT, Found::Missing, true, Decision::AskCreate},
      {Save, OFN_CREATEPROMPT, Found::Missing, true, Decision::AskCreate},
      {Open, OFN_CREATEPROMPT, Found::Missing, false, Decision::RefuseInvalidName},
      {Save, 0, Found::Missing, false, Decision::RefuseInvalidName},
      {Open, 0, Found::MissingPath, true, Decision::Accept},
      {Open, OFN_PATHMUSTEXIST, Found::MissingPath, true, Decision::RefuseMissingPath},
      {Open, OFN_FILEMUSTEXIST, Found::MissingPath, true, Decision::RefuseMissingPath},
      {Open, OFN_CREATEPROMPT, Found::MissingPath, true, Decision::RefuseMissingPath},
      {Save, OFN_PATHMUSTEXIST, Found::MissingPath, false, Decision::RefuseInvalidName},
      {Save, OFN_OVERWRITEPROMPT, Found::InvalidDrive, true, Decision::RefuseInvalidDrive},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(commdlg::DecideOnName(c.kind, c.flags, c.found, c.validName), c.decision)
        << (c.kind == Open ? "Open" : "Save") << " flags " << c.flags << " found " << static_cast<int>(c.found)
        << " valid " << c.validName;
  }
}

}  // namespace
