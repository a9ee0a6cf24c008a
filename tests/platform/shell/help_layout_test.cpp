/*
 * Lays out help topics with a made-up font of fixed widths, so that positions can be worked out by
 * hand. LayOutTopic turns a topic and a width into pieces of text with coordinates, and into links
 * that name the range of pieces they cover. The title is always piece 0 here, so the body starts
 * at index 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/help_layout.h"

namespace {

using shell::HelpBlock;
using shell::HelpLayout;
using shell::HelpTopic;
using shell::LayOutTopic;

// Every character 10 pixels wide, bold ones 12; lines 20 pixels high.
int Measure(std::string_view text, bool bold) { return static_cast<int>(text.size()) * (bold ? 12 : 10); }
constexpr int kLine = 20;

HelpLayout Lay(const HelpTopic& topic, int width) { return LayOutTopic(topic, width, kLine, Measure); }

// The texts of the pieces in layout order, which shows at a glance where lines were broken.
std::vector<std::string> Texts(const HelpLayout& layout) {
  std::vector<std::string> texts;
  for (const auto& piece : layout.pieces) texts.push_back(piece.text);
  return texts;
}

TEST(HelpLayout, WordsWrapAtTheRightMarginAndTheTitleComesFirstInBold) {
  // 8 pixels of margin on each side: 84 pixels hold 8 plain characters.
  const HelpTopic topic{{}, "Title", {}, {{HelpBlock::Kind::Paragraph, 0, "", {{"aaa bbb ccc dd", false, {}}}}}};
  const HelpLayout layout = Lay(topic, 100);
  // \"aaa bbb\" takes 70 of the 84 pixels; with \" ccc\" it would take 110, so ccc starts a new
  // line. The space at the break belongs to neither piece.
  EXPECT_EQ(Texts(layout), (std::vector<std::string>{"Title", "aaa bbb", "ccc dd"}));
  EXPECT_TRUE(layout.pieces[0].bold);
  EXPECT_EQ(layout.pieces[1].x, 8);
  EXPECT_EQ(layout.pieces[2].x, 8);
  EXPECT_EQ(layout.pieces[2].y - layout.pieces[1].y, kLine);
  // 20 pixels for the title's own line and 10 for the gap make 30.
  EXPECT_EQ(layout.pieces[1].y - layout.pieces[0].y, kLine + kLine / 2) << "a half line between blocks";
  // The height reaches half a line below the bottom of the last line.
  EXPECT_EQ(layout.height, layout.pieces[2].y + kLine + kLine / 2);
}

TEST(HelpLayout, AWordWiderThanTheLineIsBrokenAtTheEdge) {
  const HelpTopic topic{{}, "T", {}, {{HelpBlock::Kind::Paragraph, 0, "", {{"abcdefghijklmnopqrst", false, {}}}}}};
  // The 20 letters are cut after every 8 that fit: 8, 8 and the remaining 4.
  EXPECT_EQ(Texts(Lay(topic, 100)), (std::vector<std::string>{"T", "abcdefgh", "ijklmnop", "qrst"}));
}

TEST(HelpLayout, AJumpWrappedOverTwoLinesIsOneLinkWithBothPieces) {
  const HelpTopic topic{{},
                        "T",
                        {},
                        {{HelpBlock::Kind::Paragraph, 0, "", {{"see ", false, {}}, {"grade rules", false, 30}, {" now", false, {}}}}}};
  const HelpLayout layout = Lay(topic, 100);
  // Each further word would make 90 or 110 pixels: \"see grade\" has 9 characters, \"grade rules\"
  // 11 and \"rules now\" 9. So every word gets a line of its own.
  EXPECT_EQ(Texts(layout), (std::vector<std::string>{"T", "see", "grade", "rules", "now"}));
  ASSERT_EQ(layout.links.size(), 1u);
  const auto& link = layout.links[0];
  EXPECT_EQ(link.context, 30);
  // Counted with the title as 0 and \"see\" as 1, the jump covers pieces 2 and 3.
  EXPECT_EQ(link.firstPiece, 2u);
  EXPECT_EQ(link.lastPiece, 3u);
  EXPECT_EQ(link.top, layout.pieces[2].y);
  // The link spans from the top of its first line to the bottom of its last.
  EXPECT_EQ(link.bottom, layout.pieces[3].y + kLine);
  EXPECT_EQ(layout.pieces[1].link, std::nullopt);
  EXPECT_EQ(layout.pieces[2].link, 0u);
  EXPECT_EQ(layout.pieces[3].link, 0u);
  EXPECT_EQ(layout.pieces[4].link, std::nullopt) << "the space after a jump is not part of it";
}

TEST(HelpLayout, AJumpWithNothingToShowIsNoLink) {
  const HelpTopic topic{
      {}, "T", {}, {{HelpBlock::Kind::Paragraph, 0, "", {{"a ", false, {}}, {" ", false, 5}, {"b", false, 6}}}}};
  const HelpLayout layout = Lay(topic, 300);
  // The run with jump 5 is a lone space and yields no piece, so a link for it would have nothing
  // to point at. Only jump 6 remains, and its piece index must still lead to \"b\".
  ASSERT_EQ(layout.links.size(), 1u);
  EXPECT_EQ(layout.links[0].context, 6);
  EXPECT_EQ(layout.pieces.at(layout.links[0].firstPiece).text, "b");
}

TEST(HelpLayout, ListItemsAreIndentedByDepthWithTheirMarkersInFront) {
  const HelpTopic topic{{},
                        "T",
                        {},
                        {{HelpBlock::Kind::ListItem, 1, "1.", {{"one", false, {}}}},
                         {HelpBlock::Kind::ListItem, 2, "\x95", {{"two", false, {}}}}}};
  const HelpLayout layout = Lay(topic, 300);
  EXPECT_EQ(Texts(layout), (std::vector<std::string>{"T", "1.", "one", "\x95", "two"}));
  // Each level indents the text by 20 pixels from the margin of 8: 28 at depth 1, 48 at depth 2.
  // The marker starts 16 pixels before its text, at 12 and 32.
  EXPECT_EQ(layout.pieces[2].x, 28);
  EXPECT_EQ(layout.pieces[1].x, 12);
  EXPECT_EQ(layout.pieces[4].x, 48);
  EXPECT_EQ(layout.pieces[3].x, 32);
}

TEST(HelpLayout, ANarrowWindowStillTakesEveryCharacter) {
  const HelpTopic topic{{}, "Title", {}, {{HelpBlock::Kind::Paragraph, 5, "", {{"some words here", false, {}}}}}};
  std::string all;
  // With width 0 and an indent of five levels no character fits, yet the layout must end and lose
  // none of them. Only the spaces at the breaks are missing.
  for (const auto& piece : Lay(topic, 0).pieces) all += piece.text;
  EXPECT_EQ(all, "Titlesomewordshere");
}

}  // namespace
