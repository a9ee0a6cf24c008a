#include "print/pdf_file_spool.h"

#include "print/pdf_pages.h"
#include "print/temporary_file.h"

namespace print {
namespace {

class PdfFileSpool final : public Spool {
 public:
  PdfFileSpool(AskFileName ask, const Paper& paper, const PrinterFont& font)
      : ask_(std::move(ask)), paper_(paper), font_(font) {}

  Outcome Start(const std::string& title) override {
    const std::optional<std::string> path = ask_ ? ask_(title) : std::nullopt;
    if (!path) return Outcome::UserAborted;
    target_ = *path;
    const std::size_t slash = target_.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : target_.substr(0, slash);
    const std::string name = target_.substr(slash == std::string::npos ? 0 : slash + 1);
    if (const Outcome made = file_.Make(directory, "." + name + "."); made != Outcome::Done) return made;
    pages_ = std::make_unique<PdfPages>(file_.Fd(), paper_, font_);
    return Outcome::Done;
  }

  Outcome AddPage(const Page& page, const KeepGoing& keepGoing) override {
    if (!pages_) return Outcome::Failed;
    if (const Outcome added = pages_->Add(page); added != Outcome::Done) return added;
    return keepGoing() ? Outcome::Done : Outcome::Aborted;
  }

  Outcome End(const KeepGoing& keepGoing) override {
    if (!pages_) return Outcome::Failed;
    const Outcome finished = pages_->Finish();
    pages_.reset();
    if (finished != Outcome::Done) return finished;
    if (!keepGoing()) return Outcome::Aborted;
    return file_.KeepAs(target_);
  }

  void Abort() override {
    pages_.reset();
    file_.Remove();
  }

 private:
  AskFileName ask_;
  Paper paper_;
  PrinterFont font_;
  std::string target_;
  TemporaryFile file_;
  std::unique_ptr<PdfPages> pages_;
};

}  // namespace

std::unique_ptr<Spool> OpenPdfFile(const AskFileName& ask, const Paper& paper, const PrinterFont& font) {
  return std::make_unique<PdfFileSpool>(ask, paper, font);
}

}  // namespace print
