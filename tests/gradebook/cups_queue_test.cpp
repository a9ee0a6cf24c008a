// The Print command against a real CUPS scheduler that the test starts with a configuration of
// its own: a private server on 127.0.0.1 whose one queue hands each job to a backend that
// writes the job's title and document into a folder. The test skips when cupsd cannot start.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <cups/cups.h>

#include "gdi/printer_dc.h"
#include "gradebook/window/main_window.h"
#include "print/printers.h"
#include "print_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr char kScheduler[] = "/usr/sbin/cupsd";
// Needed besides the scheduler itself: cupsd starts its backends through this helper.
constexpr char kExecHelper[] = "/usr/lib/cups/daemon/cups-exec";

// A port nobody listens on just now.
int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which makes bind choose a free one; getsockname then reads back which.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return ntohs(address.sin_port);
}

bool Listening(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // On the loopback a successful connect means that somebody is listening; no request is sent.
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

// The stream is a temporary that closes at the end of the statement, so the file is complete
// before cupsd reads it.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

std::string Read(const fs::path& path) {
  std::ostringstream text;
  // A file that cannot be opened reads as empty text, so a missing log does not break a failure
  // message.
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

class CupsQueueTest : public PrintReportTest {
 protected:
  void TearDown() override {
    PrintReportTest::TearDown();
    // Zero means there is no scheduler to stop; kill with pid 0 would signal the test's whole
    // process group.
    if (scheduler_ > 0) {
      ::kill(scheduler_, SIGTERM);
      ::waitpid(scheduler_, nullptr, 0);
    }
    ::unsetenv("CUPS_SERVER");
    // Comes after the wait, so that the scheduler no longer writes into the folder.
    fs::remove_all(root_);
  }

  // The scheduler listening, or a reason why it is not.
  std::string StartScheduler() {
    if (!fs::exists(kScheduler) || !fs::exists(kExecHelper)) return "the cups package is not installed";
    // The process id keeps test runs side by side apart; a folder left by an earlier process with
    // the same id is cleared first.
    root_ = fs::temp_directory_path() / ("cups_queue_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    for (const char* folder : {"conf", "spool", "cache", "state", "log", "bin/backend", "bin/daemon", "out"}) {
      fs::create_directories(root_ / folder);
    }
    // The backend runs as the scheduler's unprivileged user.
    fs::permissions(root_ / "out", fs::perms::all);
    // ServerBin points into this folder, so cupsd looks for its helper here and not in the
    // system's folder.
    fs::create_symlink(kExecHelper, root_ / "bin/daemon/cups-exec");
    const fs::path backend = root_ / "bin/backend/capture";
    // Called without arguments, a CUPS backend lists its devices; with a job, $3 is the title and
    // $6 the document file, which otherwise comes on standard input. The title is written last and
    // moved into place, so once out/title exists both files are complete.
    Write(backend,
          "#!/bin/sh\n"
          "[ $# -eq 0 ] && { echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; }\n"
          "out=${DEVICE_URI#capture:}\n"
          "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$out/document\"\n"
          "printf '%s' \"$3\" > \"$out/title.part\" && mv \"$out/title.part\" \"$out/title\"\n");
    // Others may read and execute it, because cupsd runs a backend without those permissions as
    // root. Nobody but the owner may write to it.
    fs::permissions(backend, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    port_ = FreePort();
    const std::string r = root_.string();
    // Configuration, spool, cache, state and logs all lie under the test's folder, apart from
    // those of an installed scheduler.
    Write(root_ / "conf/cups-files.conf", "ServerRoot " + r + "/conf\nRequestRoot " + r + "/spool\nCacheDir " + r +
                                              "/cache\nStateDir " + r + "/state\nTempDir " + r + "/spool\nErrorLog " +
                                              r + "/log/error_log\nAccessLog " + r + "/log/access_log\nPageLog " + r +
                                              "/log/page_log\nServerBin " + r + "/bin\nSandboxing Relaxed\n");
    // Listens on the loopback alone and asks for no login, so the test can also cancel a job
    // without a password.
    Write(root_ / "conf/cupsd.conf", "Listen 127.0.0.1:" + std::to_string(port_) +
                                         "\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                         "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                         "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                                         "  </Limit>\n</Policy>\n");
    // The scheme of the device URI names the backend program, here bin/backend/capture; the rest
    // is the folder it writes to. DefaultPrinter makes this queue the default.
    Write(root_ / "conf/printers.conf", "<DefaultPrinter grades>\nState Idle\nAccepting Yes\nDeviceURI capture:" + r +
                                            "/out\n</DefaultPrinter>\n");
    const std::string conf = r + "/conf/cupsd.conf";
    const std::string files = r + "/conf/cups-files.conf";
    // With -f cupsd stays in the foreground, so the spawned process is the scheduler itself.
    // Otherwise it would fork away, and waiting for or killing this pid would miss it.
    char* arguments[] = {const_cast<char*>(kScheduler), const_cast<char*>("-f"), const_cast<char*>("-c"),
                         const_cast<char*>(conf.c_str()), const_cast<char*>("-s"), const_cast<char*>(files.c_str()),
                         nullptr};
    if (::posix_spawn(&scheduler_, kScheduler, nullptr, nullptr, arguments, environ) != 0) {
      // A failed spawn leaves the pid without a meaning; zero keeps TearDown from signalling it.
      scheduler_ = 0;
      return "cupsd could not be started";
    }
    for (int wait = 0; wait < 100; ++wait) {
      if (Listening(port_)) return {};
      // Looks without blocking whether cupsd has ended, for instance over its configuration. It is
      // reaped by this call, so the pid must be cleared: it may soon belong to another process.
      if (::waitpid(scheduler_, nullptr, WNOHANG) == scheduler_) {
        scheduler_ = 0;
        return "cupsd ended at once: " + Read(root_ / "log/error_log");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // 100 tries of 50 ms. The pid stays set here, so TearDown still stops the scheduler.
    return "cupsd did not listen within 5 seconds";
  }

  bool WaitFor(const fs::path& path) {
    // At most 200 waits of 50 ms, 10 seconds in all.
    for (int wait = 0; wait < 200 && !fs::exists(path); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return fs::exists(path);
  }

  fs::path root_;
  int port_ = 0;
  pid_t scheduler_ = 0;
};

TEST_F(CupsQueueTest, TheReportGoesToTheDefaultQueueNamedAfterTheWindowTitle) {
  // An empty string means the scheduler is listening. TearDown also runs after a skip and clears
  // up what was begun.
  if (const std::string why = StartScheduler(); !why.empty()) GTEST_SKIP() << why;
  // The program's thread asks this server for its printers and sends it the job.
  ::setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(port_)).c_str(), 1);
  StartWith(ClassOf({{"Ann", "90"}, {"Bob", "75"}}), PrinterSource::Host);
  Print();
  EXPECT_EQ(printerShown_, "grades") << "the default queue is not the one chosen first";
  // The backend puts the title in place last, so the document can be read below without another
  // wait.
  ASSERT_TRUE(WaitFor(root_ / "out/title")) << Read(root_ / "log/error_log");
  char title[40];
  GetWindowText(MainWindow, title, sizeof title);
  EXPECT_EQ(Read(root_ / "out/title"), title);
  EXPECT_EQ(Read(root_ / "out/document").substr(0, 5), "%PDF-");
  ExpectClassAsBefore();
}

TEST_F(CupsQueueTest, AJobDroppedBeforeItsEndIsCancelledOnTheServer) {
  if (const std::string why = StartScheduler(); !why.empty()) GTEST_SKIP() << why;
  ::setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(port_)).c_str(), 1);
  // Unlike the test above, this one drives the printer directly from the test's own thread,
  // without starting the program.
  const std::vector<print::Printer> printers = print::Printers();
  ASSERT_EQ(printers.front().name, "grades");
  const HDC dc = gdi::CreatePrinterDC(printers.front(), nullptr);
  // Returning FALSE asks for the job to be aborted. Without captures the lambda converts to a
  // plain function pointer, which Escape takes in its data argument.
  const AbortProc stop = [](HDC, int) -> BOOL { return FALSE; };
  Escape(dc, SETABORTPROC, 0, reinterpret_cast<LPCSTR>(stop), nullptr);
  // 7 is the length of "Dropped".
  ASSERT_GT(Escape(dc, STARTDOC, 7, "Dropped", nullptr), 0);
  TextOut(dc, 150, 0, "Never printed", 13);
  // The end of the page reports the abort; the job's end is not reached.
  EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), SP_APPABORT);
  DeleteDC(dc);
  cups_job_t* jobs = nullptr;
  // Asks for jobs in every state, since a cancelled one is no longer active, and for those of all
  // users.
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "grades", 0, CUPS_WHICHJOBS_ALL);
  ASSERT_EQ(count, 1);
  EXPECT_STREQ(jobs[0].title, "Dropped");
  EXPECT_EQ(jobs[0].state, IPP_JSTATE_CANCELED);
  cupsFreeJobs(count, jobs);
  // The backend writes this file when it is given a job, so its absence shows that the job did not
  // get that far.
  EXPECT_FALSE(fs::exists(root_ / "out/document"));
}

}  // namespace
