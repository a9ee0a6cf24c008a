/*
 * Parses help files written as Markdown text and checks the topics that come out. ParseHelpFile
 * returns either a HelpFile or a HelpFileError with a line number. One sample guide serves the
 * tests of topics and blocks, while tables of short texts cover files that must be refused and odd
 * ones that must still be read.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/help_file.h"

namespace {

using shell::HelpBlock;
using shell::HelpFile;
using shell::HelpFileError;
using shell::ParseHelpFile;

// Unwraps a parse that should succeed. On an error it records a failure with the line and message
// and returns an empty file, so the caller's own ASSERT on the sizes stops the test.
HelpFile Parsed(const std::string& text) {
  auto result = ParseHelpFile(text);
  if (const auto* error = std::get_if<HelpFileError>(&result)) {
    ADD_FAILURE() << "line " << error->line << ": " << error->message;
    return {};
  }
  return std::get<HelpFile>(result);
}

constexpr char kGuide[] = R"(# Contents
<!--
context: 10
keywords: contents; overview
-->
See [the *grading* rules](#30) or [the keys](#40), and [our site](https://example.org).

# Grading rules
<!-- context: 30 -->
A score counts **twice** when
its weight is 2.

1. First
2. Second
   - nested
   - “quoted” €

Then:
```
code line
```
# Keys
<!--
context: 40
keywords: keys; Tab
-->
)";

TEST(HelpFile, TopicsCarryTheirContextsKeywordsAndText) {
  const HelpFile file = Parsed(kGuide);
  ASSERT_EQ(file.topics.size(), 3u);
  EXPECT_EQ(file.topics[0].title, "Contents");
  EXPECT_EQ(file.topics[0].context, 10);
  EXPECT_EQ(file.topics[0].keywords, (std::vector<std::string>{"contents", "overview"}));
  EXPECT_EQ(file.topics[1].context, 30);
  EXPECT_TRUE(file.topics[1].keywords.empty());
  EXPECT_EQ(file.topics[2].keywords, (std::vector<std::string>{"keys", "Tab"}));
  // FindContext gives the index of the topic, not its number: context 40 belongs to the third
  // topic, index 2. An unused number such as 23 gives an empty result.
  EXPECT_EQ(file.FindContext(40), 2u);
  EXPECT_FALSE(file.FindContext(23));

  // Jumps keep their target across emphasis; a web address is plain text.
  const auto& runs = file.topics[0].blocks.at(0).runs;
  ASSERT_GE(runs.size(), 6u);
  EXPECT_EQ(runs[0].text, "See ");
  EXPECT_FALSE(runs[0].jump);
  EXPECT_EQ(runs[1].text, "the ");
  // The link text \"the *grading* rules\" is split where the emphasis changes, and each part
  // carries the jump to 30 so that the whole phrase stays one link.
  EXPECT_EQ(runs[1].jump, 30);
  EXPECT_EQ(runs[2].text, "grading");
  EXPECT_TRUE(runs[2].bold);
  EXPECT_EQ(runs[2].jump, 30);
  // The web link's text joins the plain text around it, and its address is dropped.
  EXPECT_EQ(runs.back().text, ", and our site.");
  EXPECT_FALSE(runs.back().jump);
  std::string plain;
  for (const auto& run : runs) plain += run.text;
  EXPECT_EQ(plain, "See the grading rules or the keys, and our site.");
}

TEST(HelpFile, BlocksKeepTheirKindsDepthsAndMarkersInWindows1252) {
  const HelpFile file = Parsed(kGuide);
  const auto& blocks = file.topics[1].blocks;
  // The seven are a paragraph, two numbered items, two nested items, the paragraph \"Then:\" and
  // the code block.
  ASSERT_EQ(blocks.size(), 7u);
  EXPECT_EQ(blocks[0].kind, HelpBlock::Kind::Paragraph);
  ASSERT_EQ(blocks[0].runs.size(), 3u);
  EXPECT_EQ(blocks[0].runs[0].text, "A score counts ");
  EXPECT_EQ(blocks[0].runs[1].text, "twice");
  // The line break in the source after \"when\" becomes a single space.
  EXPECT_EQ(blocks[0].runs[2].text, " when its weight is 2.");
  EXPECT_EQ(blocks[1].marker, "1.");
  EXPECT_EQ(blocks[1].depth, 1);
  EXPECT_EQ(blocks[2].marker, "2.");
  // The dash of the source is replaced by the bullet character, 0x95 in Windows-1252.
  EXPECT_EQ(blocks[3].marker, "\x95");
  EXPECT_EQ(blocks[3].depth, 2);
  // The guide is UTF-8, but runs hold Windows-1252: the curly quotes become 0x93 and 0x94, the
  // euro sign 0x80.
  EXPECT_EQ(blocks[4].runs.at(0).text, "\x93quoted\x94 \x80");
  EXPECT_EQ(blocks[5].kind, HelpBlock::Kind::Paragraph);
  EXPECT_EQ(blocks[6].kind, HelpBlock::Kind::Code);
  // Code keeps its line end, unlike paragraph text, where lines are joined.
  EXPECT_EQ(blocks[6].runs.at(0).text, "code line\n");
}

TEST(HelpFile, FaultsAreNamedWithTheirLine) {
  struct Case {
    std::string text;
    int line;
    std::string says;
  };
  const Case cases[] = {
      {"", 0, "holds no topic"},
      {"Just some words.\n", 1, "text before the first topic"},
      {std::string("# A\n\x01\x02\x00", 7), 0, "not a text file"},
      {"# A\n<!-- context: ten -->\n", 2, "\"ten\" is not a positive number"},
      {"# A\n<!-- context: -4 -->\n", 2, "not a positive number"},
      {"# A\n<!--\ncontext: 1\ncolour: red\n-->\n", 4, "neither a context nor a keywords line"},
      {"# A\n<!-- context: 5 -->\n# B\n<!-- context: 5 -->\n", 4, "already used on line 2"},
      {"# A\n\nSee [B](#99).\n", 3, "#99 names no topic"},
      {"# A\n\nSee [B](#B).\n", 3, "names no context number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = ParseHelpFile(c.text);
    const auto* error = std::get_if<HelpFileError>(&result);
    // Stops here when the text was parsed after all, since the next lines read through the
    // pointer.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, c.line);
    // Only a part of the message is compared, so the rest of its wording may change.
    EXPECT_NE(error->message.find(c.says), std::string::npos) << error->message;
  }
}

TEST(HelpFile, OddButReadableFilesGiveTopics) {
  const std::string deepList = std::string(200, '-') + " deep\n";
  const std::string cases[] = {
      "# Only a title",
      "#    \n",
      "# A\n<!-- -->\n",
      "# A\n<!-- context: 1\n",  // a comment never closed runs to the end
      "# A\n" + deepList,
      "# A\n\xff\xfe broken UTF-8 \xc3\n",
      "# A\n" + std::string(100000, 'x') + "\n",
      "# A\n<div>raw</div>\n\n---\n> quoted\n>> twice\n",
  };
  for (const std::string& text : cases) {
    // Cut to 40 characters, because one of the texts has a line of 100000.
    SCOPED_TRACE(text.substr(0, 40));
    const auto result = ParseHelpFile(text);
    // The error is fetched only when the assertion fails; on success the variant holds no error
    // and std::get would throw.
    ASSERT_TRUE(std::holds_alternative<HelpFile>(result)) << std::get<HelpFileError>(result).message;
    EXPECT_FALSE(std::get<HelpFile>(result).topics.empty());
  }
}

}  // namespace
