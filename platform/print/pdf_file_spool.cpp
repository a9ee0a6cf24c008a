/*
 * Prints a document into a PDF the user names. Start settles the target and makes a hidden file
 * beside it, the base class draws the pages into that file, and Deliver renames it to the target
 * kept in target_ since Start.
 */
#include "print/pdf_file_spool.h"

#include "print/pdf_spool.h"

namespace print {
namespace {

class PdfFileSpool final : public PdfSpool {
 public:
  PdfFileSpool(AskFileName ask, const Paper& paper, const PrinterFont& font)
      : PdfSpool(paper, font), ask_(std::move(ask)) {}

  Outcome Start(const std::string& title) override {
    // An empty callback counts as a user who declined; either way no file has been made yet.
    const std::optional<std::string> path = ask_ ? ask_(title) : std::nullopt;
    if (!path) return Outcome::UserAborted;
    target_ = *path;
    const std::size_t slash = target_.rfind('/');
    // "out.pdf" gives ".", "/out.pdf" gives "/" and "/tmp/out.pdf" gives "/tmp".
    const std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : target_.substr(0, slash);
    const std::string name = target_.substr(slash == std::string::npos ? 0 : slash + 1);
    // The temporary file shares the target's directory because rename cannot cross file systems.
    if (const Outcome made = File().Make(directory, "." + name + "."); made != Outcome::Done) return made;
    StartPages();
    return Outcome::Done;
  }

 private:
  Outcome Deliver(const KeepGoing& keepGoing) override {
    // The last chance to stop before an existing target is replaced.
    if (!keepGoing()) return Outcome::Aborted;
    return File().KeepAs(target_);
  }

  AskFileName ask_;
  std::string target_;
};

}  // namespace

std::unique_ptr<Spool> OpenPdfFile(const AskFileName& ask, const Paper& paper, const PrinterFont& font) {
  return std::make_unique<PdfFileSpool>(ask, paper, font);
}

}  // namespace print
