/*
 * Turns the bytes of a Markdown help file into topics made of blocks and styled runs. cmark builds
 * the tree, and Parse walks its top level once: a level-one heading opens a topic, a metadata
 * comment right after it supplies context and keywords, and other nodes go to a TopicBuilder that
 * appends to that topic. Text is converted to Windows-1252 as it is taken from the tree. Jumps are
 * gathered with their lines and checked after the walk, because a jump may name a later topic. A
 * fault found on the way is thrown and ends up as the error ParseHelpFile returns.
 */
#include "shell/help_file.h"

#include <cmark.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

#include "text/conversion.h"

namespace shell {
namespace {

using NodePointer = std::unique_ptr<cmark_node, decltype(&cmark_node_free)>;

constexpr std::string_view kMetadataStart = "<!--";
constexpr std::string_view kMetadataEnd = "-->";
constexpr char kBullet[] = "\x95";

// Carries an error out of the nested walk in one step; ParseHelpFile catches it.
struct ParseFault {
  HelpFileError error;
};

[[noreturn]] void Fail(int line, std::string message) { throw ParseFault{{line, std::move(message)}}; }

// Strips a carriage return as well, so lines cut at '\n' from a CRLF file compare cleanly. The
// result is a view into `text`, which must outlive it.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string Ansi(std::string_view utf8) { return text::AnsiFromUtf8Lossy(utf8); }

std::string Literal(cmark_node* node) {
  const char* literal = cmark_node_get_literal(node);
  return literal ? literal : "";
}

bool LiteralStartsMetadata(cmark_node* node) {
  // Kept in a variable because Trim returns a view into it.
  const std::string literal = Literal(node);
  return Trim(literal).starts_with(kMetadataStart);
}

int LineOf(cmark_node* node) { return cmark_node_get_start_line(node); }

// A positive decimal number, as context numbers are written.
std::optional<long> ContextNumber(std::string_view text) {
  long value = 0;
  // from_chars stops at the first character that is no digit, so "20" gives 20 while "20a" fails
  // the end test. An empty text or a number too large for long sets the fault; "0" and "-3" fail
  // the last test.
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (fault != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

// Appends blocks to one topic. It holds a reference into the topics vector, so no Block call may
// follow once that vector has grown; Parse replaces the builder whenever it adds a topic.
class TopicBuilder {
 public:
  explicit TopicBuilder(HelpTopic& topic) : topic_(topic) {}

  void Block(cmark_node* node, int depth) {
    switch (cmark_node_get_type(node)) {
      case CMARK_NODE_PARAGRAPH:
        Add(HelpBlock::Kind::Paragraph, depth, "", node);
        break;
      case CMARK_NODE_HEADING:
        Add(HelpBlock::Kind::Heading, depth, "", node);
        break;
      case CMARK_NODE_CODE_BLOCK:
        topic_.blocks.push_back({HelpBlock::Kind::Code, depth, "", {{Ansi(Literal(node)), false, {}}}});
        break;
      case CMARK_NODE_LIST:
        // Block starts at depth 0, so a top-level list gets depth 1 and a list inside one of its
        // items depth 2.
        List(node, depth + 1);
        break;
      case CMARK_NODE_BLOCK_QUOTE:
        for (cmark_node* child = cmark_node_first_child(node); child; child = cmark_node_next(child)) {
          Block(child, depth + 1);
        }
        break;
      case CMARK_NODE_HTML_BLOCK:
        // A comment that is not right under a topic heading also starts with "<!--" and is left
        // out; other HTML is shown as its source.
        if (!LiteralStartsMetadata(node)) {
          topic_.blocks.push_back({HelpBlock::Kind::Code, depth, "", {{Ansi(Literal(node)), false, {}}}});
        }
        break;
      default:  // thematic breaks and custom blocks show nothing
        break;
    }
  }

  // The jumps of this topic, with the line each was written on, for checking once all topics
  // are known.
  const std::vector<std::pair<long, int>>& Jumps() const { return jumps_; }

 private:
  void List(cmark_node* list, int depth) {
    const bool numbered = cmark_node_get_list_type(list) == CMARK_ORDERED_LIST;
    int number = cmark_node_get_list_start(list);
    for (cmark_node* item = cmark_node_first_child(list); item; item = cmark_node_next(item), ++number) {
      std::string marker = numbered ? std::to_string(number) + "." : kBullet;
      for (cmark_node* child = cmark_node_first_child(item); child; child = cmark_node_next(child)) {
        if (cmark_node_get_type(child) == CMARK_NODE_PARAGRAPH) {
          // The exchange empties the marker, so the item's first paragraph takes it and later ones
          // line up below without a second bullet or number.
          Add(HelpBlock::Kind::ListItem, depth, std::exchange(marker, ""), child);
        } else {
          Block(child, depth);
        }
      }
    }
  }

  // The line passed down is the block's first, so a bad jump further down in a paragraph is
  // reported on the line where the paragraph starts.
  void Add(HelpBlock::Kind kind, int depth, std::string marker, cmark_node* node) {
    HelpBlock block{kind, depth, std::move(marker), {}};
    Inlines(node, block, {"", kind == HelpBlock::Kind::Heading, {}}, LineOf(node));
    topic_.blocks.push_back(std::move(block));
  }

  // Style is handed down the recursion: emphasis sets bold and keeps the jump, a link sets the
  // jump and keeps bold. A bold link to #5 thus gives a run with both, whichever encloses the
  // other.
  void Inlines(cmark_node* parent, HelpBlock& block, const HelpRun& style, int line) {
    for (cmark_node* node = cmark_node_first_child(parent); node; node = cmark_node_next(node)) {
      switch (cmark_node_get_type(node)) {
        case CMARK_NODE_TEXT:
        case CMARK_NODE_CODE:
          Append(block, style, Ansi(Literal(node)));
          break;
        case CMARK_NODE_SOFTBREAK:
          Append(block, style, " ");
          break;
        case CMARK_NODE_LINEBREAK:
          Append(block, style, "\n");
          break;
        case CMARK_NODE_EMPH:
        case CMARK_NODE_STRONG:
          Inlines(node, block, {"", true, style.jump}, line);
          break;
        case CMARK_NODE_LINK:
          Inlines(node, block, {"", style.bold, LinkTarget(node, line)}, line);
          break;
        case CMARK_NODE_IMAGE:  // the viewer shows no pictures: the description stands for one
          Inlines(node, block, style, line);
          break;
        default:  // inline HTML shows nothing
          break;
      }
    }
  }

  // "#N" jumps to context N; any other target (a web address) is shown as plain text, since
  // the viewer opens nothing outside its file.
  std::optional<long> LinkTarget(cmark_node* link, int line) {
    const std::string_view url = cmark_node_get_url(link) ? cmark_node_get_url(link) : "";
    if (!url.starts_with('#')) return std::nullopt;
    const std::optional<long> context = ContextNumber(url.substr(1));
    // A lone "#" fails here too, since its number is empty.
    if (!context) Fail(line, "the jump \"" + std::string(url) + "\" names no context number; write it as #N.");
    jumps_.emplace_back(*context, line);
    return context;
  }

  // Joins text to the last run when bold and jump both match, so neighbouring text nodes and the
  // blanks from soft breaks form one run.
  static void Append(HelpBlock& block, const HelpRun& style, std::string text) {
    if (!block.runs.empty() && block.runs.back().bold == style.bold && block.runs.back().jump == style.jump) {
      block.runs.back().text += text;
    } else {
      block.runs.push_back({std::move(text), style.bold, style.jump});
    }
  }

  HelpTopic& topic_;
  std::vector<std::pair<long, int>> jumps_;
};

// The text of a heading without its styling, still in UTF-8. Emphasis and links give the text
// inside them; inline HTML has no children and gives nothing.
std::string PlainText(cmark_node* node) {
  std::string text;
  for (cmark_node* child = cmark_node_first_child(node); child; child = cmark_node_next(child)) {
    const cmark_node_type type = cmark_node_get_type(child);
    if (type == CMARK_NODE_TEXT || type == CMARK_NODE_CODE) text += Literal(child);
    else if (type == CMARK_NODE_SOFTBREAK || type == CMARK_NODE_LINEBREAK) text += ' ';
    else text += PlainText(child);
  }
  return text;
}

// Accepts null, which cmark_node_next returns after the last node.
bool IsMetadata(cmark_node* node) {
  return node && cmark_node_get_type(node) == CMARK_NODE_HTML_BLOCK && LiteralStartsMetadata(node);
}

// The "context:" and "keywords:" lines of the comment under a topic's heading.
void ReadMetadata(cmark_node* comment, HelpTopic& topic) {
  const std::string literal = Literal(comment);
  std::string_view text = Trim(literal);
  // Relies on the caller having checked with IsMetadata that the trimmed text starts with the
  // opening mark.
  text.remove_prefix(kMetadataStart.size());
  if (const auto end = text.rfind(kMetadataEnd); end != std::string_view::npos) text = text.substr(0, end);
  int line = LineOf(comment);
  for (std::size_t start = 0; start <= text.size(); ++line) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view entry = Trim(text.substr(start, end - start));
    start = end + 1;
    if (entry.empty()) continue;
    const std::size_t colon = entry.find(':');
    const std::string_view key = Trim(entry.substr(0, colon));
    // Without a colon the whole entry is the key and the value is empty, so a bare "context" fails
    // on its number.
    const std::string_view value = colon == std::string_view::npos ? std::string_view() : Trim(entry.substr(colon + 1));
    if (key == "context") {
      topic.context = ContextNumber(value);
      if (!topic.context) Fail(line, "the context number \"" + std::string(value) + "\" is not a positive number.");
    } else if (key == "keywords") {
      // Empty keywords are skipped: "scores; ;names" gives two. A second keywords line adds to the
      // first.
      for (std::size_t from = 0; from <= value.size();) {
        const std::size_t semicolon = std::min(value.find(';', from), value.size());
        if (const std::string_view keyword = Trim(value.substr(from, semicolon - from)); !keyword.empty()) {
          topic.keywords.push_back(Ansi(keyword));
        }
        from = semicolon + 1;
      }
    } else {
      Fail(line, "\"" + std::string(entry) + "\" is neither a context nor a keywords line.");
    }
  }
}

// Refuses control characters, including NUL, other than tab, line ends and form feed. Bytes from
// 0x80 up pass, as UTF-8 needs them.
bool LooksLikeText(std::string_view bytes) {
  return std::ranges::none_of(bytes, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n' && byte != '\f';
  });
}

HelpFile Parse(std::string_view bytes) {
  if (!LooksLikeText(bytes)) Fail(0, "it is not a text file.");
  // Owns the whole tree, and frees it also when Fail throws during the walk.
  const NodePointer document(cmark_parse_document(bytes.data(), bytes.size(), CMARK_OPT_DEFAULT), &cmark_node_free);
  if (!document) Fail(0, "it could not be read.");

  HelpFile file;
  std::vector<std::pair<long, int>> jumps;
  // The line of the comment that claimed each context number: for the duplicate message, and to
  // check jumps against.
  std::map<long, int> contextLines;
  std::optional<TopicBuilder> builder;
  for (cmark_node* node = cmark_node_first_child(document.get()); node; node = cmark_node_next(node)) {
    const bool topicHeading = cmark_node_get_type(node) == CMARK_NODE_HEADING && cmark_node_get_heading_level(node) == 1;
    if (topicHeading) {
      // The finished topic's jumps must be saved before emplace below destroys the builder that
      // holds them.
      if (builder) std::ranges::copy(builder->Jumps(), std::back_inserter(jumps));
      HelpTopic& topic = file.topics.emplace_back();
      topic.title = Ansi(PlainText(node));
      builder.emplace(topic);
      if (IsMetadata(cmark_node_next(node))) {
        // Steps onto the comment so that the loop continues after it.
        node = cmark_node_next(node);
        ReadMetadata(node, topic);
        if (topic.context && !contextLines.emplace(*topic.context, LineOf(node)).second) {
          Fail(LineOf(node), "the context number " + std::to_string(*topic.context) + " is already used on line " +
                                 std::to_string(contextLines[*topic.context]) + ".");
        }
      }
    } else if (!builder) {
      Fail(LineOf(node), "there is text before the first topic; a topic starts with a heading line \"# Title\".");
    } else {
      builder->Block(node, 0);
    }
  }
  if (file.topics.empty()) Fail(0, "it holds no topic; a topic starts with a heading line \"# Title\".");
  // No heading follows the last topic, so its jumps are collected here. The builder exists,
  // because there is at least one topic.
  std::ranges::copy(builder->Jumps(), std::back_inserter(jumps));
  for (const auto& [context, line] : jumps) {
    if (!contextLines.contains(context)) Fail(line, "the jump to #" + std::to_string(context) + " names no topic.");
  }
  return file;
}

}  // namespace

// A topic without a context number holds an empty optional, which equals no number. Parse refuses
// duplicates, so at most one topic of a parsed file matches.
std::optional<std::size_t> HelpFile::FindContext(long context) const {
  const auto topic = std::ranges::find(topics, std::optional<long>(context), &HelpTopic::context);
  if (topic == topics.end()) return std::nullopt;
  return static_cast<std::size_t>(topic - topics.begin());
}

std::variant<HelpFile, HelpFileError> ParseHelpFile(std::string_view bytes) {
  try {
    return Parse(bytes);
  } catch (const ParseFault& fault) {
    return fault.error;
  }
}

}  // namespace shell
