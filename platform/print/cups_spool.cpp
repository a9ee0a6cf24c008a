/*
 * Prints a document through a CUPS server. Start makes the temporary file, the connection and the
 * job, in that order, before the pages begin; Deliver later streams the file over the same
 * connection. A nonzero job_ marks a job still to be cancelled, and Abort, which the destructor
 * also runs, acts on it. Each failure can therefore simply return and leave the tidying to Abort.
 */
#include "print/cups_spool.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "print/pdf_spool.h"
#include "print/print_libraries.h"
#include "text/conversion.h"

namespace print {
namespace {

std::string TemporaryDirectory() {
  const char* directory = std::getenv("TMPDIR");
  return directory && *directory ? directory : "/tmp";
}

class CupsSpool final : public PdfSpool {
 public:
  CupsSpool(std::string queue, const Paper& paper, const PrinterFont& font)
      : PdfSpool(paper, font), queue_(std::move(queue)), cups_(Cups()) {}
  ~CupsSpool() override { Abort(); }

  Outcome Start(const std::string& title) override {
    // Without the library http_ and job_ keep their empty values, so Abort never reaches through
    // the null cups_.
    if (cups_ == nullptr) return Outcome::Failed;
    if (const Outcome made = File().Make(TemporaryDirectory(), "win16-print-"); made != Outcome::Done) return made;
    // The connection is a blocking one, and connecting is given up after 30000 milliseconds.
    http_ = cups_->httpConnect2(cups_->cupsServer(), cups_->ippPort(), nullptr, AF_UNSPEC, cups_->cupsEncryption(), 1,
                                30000, nullptr);
    if (http_ == nullptr) return Outcome::Failed;
    job_ = cups_->cupsCreateJob(http_, queue_.c_str(), text::Utf8FromAnsi(title).c_str(), 0, nullptr);
    if (job_ == 0) return Outcome::Failed;
    StartPages();
    return Outcome::Done;
  }

  void Abort() override {
    PdfSpool::Abort();
    // The connection may be in the middle of the document; the cancel goes on a fresh one.
    Close();
    if (job_ != 0) cups_->cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job_, 0);
    // Cleared so that a second Abort, such as the destructor's after an explicit one, does not
    // cancel again.
    job_ = 0;
  }

 private:
  Outcome Deliver(const KeepGoing& keepGoing) override {
    const int fd = File().Fd();
    // The whole file must be sent, so reading starts from its first byte wherever the position
    // stands.
    if (::lseek(fd, 0, SEEK_SET) != 0) return Outcome::Failed;
    if (cups_->cupsStartDocument(http_, queue_.c_str(), job_, "report", CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) {
      return Outcome::Failed;
    }
    std::array<char, 32768> buffer;
    for (;;) {
      // Asked before every read of up to 32768 bytes, so a long transfer can be stopped between
      // pieces; job_ is still set then.
      if (!keepGoing()) return Outcome::Aborted;
      const ssize_t read = ::read(fd, buffer.data(), buffer.size());
      if (read < 0 && errno == EINTR) continue;
      if (read < 0) return Outcome::Failed;
      if (read == 0) break;
      if (cups_->cupsWriteRequestData(http_, buffer.data(), static_cast<size_t>(read)) != HTTP_STATUS_CONTINUE) {
        return Outcome::Failed;
      }
    }
    if (cups_->cupsFinishDocument(http_, queue_.c_str()) != IPP_STATUS_OK) return Outcome::Failed;
    // The server has the complete document now. Clearing the number keeps the destructor from
    // cancelling a job that is to be printed.
    job_ = 0;
    Close();
    return Outcome::Done;
  }

  void Close() {
    if (http_ != nullptr) cups_->httpClose(http_);
    http_ = nullptr;
    File().Remove();
  }

  std::string queue_;
  const CupsLibrary* cups_;  // null when the host has no CUPS: the job fails
  http_t* http_ = nullptr;
  int job_ = 0;
};

}  // namespace

std::unique_ptr<Spool> OpenCupsQueue(const std::string& queue, const Paper& paper, const PrinterFont& font) {
  return std::make_unique<CupsSpool>(queue, paper, font);
}

std::vector<CupsDestination> CupsDestinations() {
  const CupsLibrary* cups = Cups();
  if (cups == nullptr) return {};
  cups_dest_t* dests = nullptr;
  const int count = cups->cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  std::vector<CupsDestination> found;
  for (int i = 0; i < count; ++i) {
    // Instances are option sets of a queue; the queue itself is what prints.
    if (dests[i].instance != nullptr) continue;
    found.push_back(CupsDestination{dests[i].name, dests[i].is_default != 0});
  }
  cups->cupsFreeDests(count, dests);
  // The names were copied into `found` before the list was freed. The stable partition moves the
  // default queue forward and leaves the others in the order CUPS gave.
  std::stable_partition(found.begin(), found.end(), [](const CupsDestination& d) { return d.isDefault; });
  return found;
}

}  // namespace print
