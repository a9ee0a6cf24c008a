/*
 * Gives tests a printer whose spool stores pages in a PrintLog, and turns a stored page into text
 * lines to compare. The test and each spool the printer opens share one log, so the records
 * outlive the spool and its hooks can steer a job while it runs.
 */
#include "recording_printer.h"

namespace {

class RecordingSpool final : public print::Spool {
 public:
  explicit RecordingSpool(std::shared_ptr<PrintLog> log) : log_(std::move(log)) {}

  print::Outcome Start(const std::string& title) override {
    if (log_->failStart) return print::Outcome::Failed;
    log_->titles.push_back(title);
    return print::Outcome::Done;
  }
  print::Outcome AddPage(const print::Page& page, const print::KeepGoing& keepGoing) override {
    // Counts the pages kept in the log so far, also those of earlier documents; a failed or
    // aborted page adds nothing, so the next one gets its index again.
    const int index = static_cast<int>(log_->pages.size());
    if (index == log_->failPage) return print::Outcome::Failed;
    if (log_->whileSending) log_->whileSending(index);
    // Asked after whileSending, so a hook that cancels the job stops this very page from being
    // kept.
    if (!keepGoing()) return print::Outcome::Aborted;
    log_->pages.push_back(page);
    if (log_->afterPage) log_->afterPage(index);
    return print::Outcome::Done;
  }
  print::Outcome End(const print::KeepGoing&) override {
    ++log_->ended;
    return print::Outcome::Done;
  }
  void Abort() override { ++log_->aborted; }

 private:
  std::shared_ptr<PrintLog> log_;
};

}  // namespace

print::Printer RecordingPrinter(std::shared_ptr<PrintLog> log, int points) {
  print::Printer printer;
  printer.name = "Test Printer";
  printer.paper = print::kLetter;
  printer.font.points = points;
  printer.open = [log](const print::AskFileName&) { return std::make_unique<RecordingSpool>(log); };
  return printer;
}

std::vector<std::string> PageLines(const print::Page& page, int lineHeight, int charWidth) {
  std::vector<std::string> lines;
  for (const print::PageItem& item : page.items) {
    const auto* text = std::get_if<print::PageText>(&item);
    if (text == nullptr) continue;
    const char* align = text->horizontal == print::Horizontal::Right ? "right" : "left";
    lines.push_back(std::to_string(text->y / lineHeight) + " " + std::to_string(text->x / charWidth) + " " + align +
                    " " + text->text);
  }
  return lines;
}
