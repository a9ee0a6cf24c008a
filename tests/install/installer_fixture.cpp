/*
 * Puts a setup script and its files on D:, runs WinMain under a ProgramDriver and plays the user
 * by finding windows by caption and sending them clicks and keys. A test writes the script first,
 * then calls Start, then works the dialogs and at the end asks for the exit code. Shown decides
 * which window a caption means, and the helpers that read, click or type go through it. Start
 * creates the driver, so the helpers that send input need it to have run.
 */
#include "installer_fixture.h"

#include "backend/headless_backend.h"
#include "kernel/disk_faults.h"
#include "user/message_box.h"
#include "win16.h"

// `rest` follows directly on the [disks] entries, so it has to open with a section header; lines
// before one would join the disk table.
void InstallerTest::WriteScript(const std::string& rest, const std::string& neededSpace) {
  distribution.Write("APPSETUP.INF", "[dialog]\n"
                                     "caption = \"" + std::string(TEST_CAPTION) + "\"\n"
                                     "[data]\n"
                                     "defdir = C:\\APP\n"
                                     "[needed.space]\n"
                                     "minspace = " + neededSpace + "\n"
                                     "[disks]\n"
                                     "1 = ., \"Disk One\"\n"
                                     "2 = .\\DISK2, \"Disk Two\"\n" + rest);
}

void InstallerTest::WriteDistribution() {
  WriteScript("[app.copy.appstuff]\n"
              "#program, 0:\n"
              "#help, 0:HELP\n"
              "[program]\n"
              "1:PROG.EXE, \"the program\"\n"
              "2:DATA.DAT, \"the data\"\n"
              "1:README.TXT\n"
              "[help]\n"
              "1:HELP.HLP\n");
  distribution.Write("PROG.EXE", "MZ program");
  distribution.Write("README.TXT", "read me");
  distribution.Write("DISK2/DATA.DAT", std::string(100000, 'd'));
  distribution.Write("HELP.HLP", "help");
}

void InstallerTest::Start(const std::string& commandLine) {
  // An earlier run ends first: a driver must not outlive the backend the next one installs.
  driver_.reset();
  driver_ = std::make_unique<host::ProgramDriver>(WinMain, commandLine);
}

// The program is ended while its drives still exist, since they are destroyed with the test object
// after this.
void InstallerTest::TearDown() {
  driver_.reset();
  kernel::ClearDiskFaults();
}

// The modal dialog in front first: the install, insert-disk and progress dialogs share their
// caption.
HWND InstallerTest::Shown(const char* caption) const {
  const HWND active = GetActiveWindow();
  char text[128] = {};
  GetWindowText(active, text, sizeof text);
  if (active && std::string(text) == caption) return active;
  const HWND dialog = FindWindow("#32770", caption);
  // A dialog that exists but is hidden counts as not shown.
  return dialog && IsWindowVisible(dialog) ? dialog : 0;
}

std::string InstallerTest::ItemText(const char* caption, int id) const {
  char text[256] = {};
  GetDlgItemText(Shown(caption), id, text, sizeof text);
  return text;
}

void InstallerTest::Click(const char* caption, int id) {
  const HWND button = GetDlgItem(Shown(caption), id);
  ASSERT_TRUE(button) << "no button " << id << " in " << caption;
  RECT rect;
  GetClientRect(button, &rect);
  // A client rectangle starts at 0,0, so half of right and bottom is the middle of the button.
  driver_->Click(button, rect.right / 2, rect.bottom / 2);
}

std::string InstallerTest::Answer(const char* caption, int id) {
  if (!Shown(caption)) return "(none)";
  // Read before the click, which closes the box.
  const std::string text = ItemText(caption, MESSAGE_BOX_TEXT_ID);
  Click(caption, id);
  return text;
}

void InstallerTest::TypeInto(const char* caption, int id, const char* text) {
  const HWND field = GetDlgItem(Shown(caption), id);
  ASSERT_TRUE(field) << "no field " << id << " in " << caption;
  SetWindowText(field, "");
  // The click gives the field the focus; without it the typed text would go to whatever control
  // has it.
  driver_->Click(field, 2, 2);
  driver_->Type(text);
}

void InstallerTest::PressKeys(std::vector<UINT> keys, std::vector<UINT> laterKeys) {
  const auto queue = [this](UINT vk, bool later) {
    for (const host::EventKind kind : {host::EventKind::KeyDown, host::EventKind::KeyUp}) {
      host::Event event = host::EventOf(kind);
      event.vk = vk;
      // Only the key-down carries the character, so one press enters one carriage return.
      if (kind == host::EventKind::KeyDown && vk == VK_RETURN) event.text = "\r";
      if (later)
        driver_->HostBackend().QueueLaterEvent(event);
      else
        driver_->HostBackend().QueueEvent(event);
    }
  };
  for (UINT vk : keys) queue(vk, false);
  for (UINT vk : laterKeys) queue(vk, true);
  driver_->RunFor(0);
}

void InstallerTest::Continue() {
  ASSERT_TRUE(Shown(TEST_CAPTION)) << "no install dialog";
  driver_->Key(VK_RETURN);
}

int InstallerTest::ExitCode() const {
  // ASSERT cannot be used in a function that returns a value, so -1 stands for a program still
  // running.
  EXPECT_TRUE(driver_->Finished()) << "the installer still runs";
  return driver_->Finished() ? driver_->ExitCode() : -1;
}
