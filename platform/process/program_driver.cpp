#include "process/program_driver.h"

#include <cstdio>
#include <stdexcept>

#include "backend/png_file.h"
#include "backend/us_keyboard.h"
#include "process/program_ending.h"
#include "process/program_instance.h"
#include "process/program_thread.h"
#include "text/conversion.h"
#include "user/program_classes.h"
#include "user/user.h"
#include "user/user_backend.h"
#include "user/user_init.h"

namespace host {

namespace {

constexpr int kLeftButton = 1;
constexpr int kMiddleButton = 2;

// The mask of a button among those held (Event::button of a MouseMove).
int MaskOf(int button) { return 1 << (button - 1); }

// A program an earlier driver ended inside a modal loop leaves the quit message that loop passed
// on for its outer loop; the next program must not take it as its own.
void DropStaleQuit() {
  MSG message;
  while (PeekMessage(&message, 0, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

}  // namespace

class ProgramDriver::Impl {
 public:
  Impl(ProgramEntry entry, std::string commandLine) : commandLine_(std::move(commandLine)) {
    auto backend = std::make_unique<HeadlessBackend>();
    backend_ = backend.get();
    InstallBackend(std::move(backend));
    backend_->SetIdleHandler([this] { program_.Yield(); });
    DropStaleQuit();
    try {
      program_.Start([this, entry] {
        // USER first, so that its services (the critical-error prompt) serve the program's first call.
        user::EnsureInitialised();
        const int exitCode = entry(kProgramInstance, 0, commandLine_.data(), SW_SHOWNORMAL);
        // A task that ends takes its windows with it, as it would on Windows; their WM_DESTROY
        // frees what the program made for them, and then its classes go, so a next program in
        // this process starts clean.
        DestroyTopLevelWindows();
        user::UnregisterClassesOf(kProgramInstance);
        return exitCode;
      });
    } catch (...) {
      // The program failed before it was ever idle; no destructor will unhook the driver.
      backend_->SetIdleHandler({});
      throw;
    }
  }

  ~Impl() {
    try {
      ProgramEnding ending([this](Event event) { backend_->QueueEvent(std::move(event)); });
      while (!program_.Finished() && ending.NextStep()) Run();
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "ProgramDriver: the program failed while ending: %s\n", failure.what());
    }
    // The backend stays installed after the driver; it must not call back into it.
    backend_->SetIdleHandler({});
  }

  void Run() { program_.Resume(); }

  void Send(Event event) {
    backend_->QueueEvent(std::move(event));
    Run();
  }

  void Mouse(EventKind kind, HWND window, int x, int y, int clicks = 1, int button = kLeftButton) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    if (kind != EventKind::MouseMove && (point.x != pointer_.x || point.y != pointer_.y)) {
      // A real pointer passes over the place before it presses there.
      Mouse(EventKind::MouseMove, window, x, y);
    }
    pointer_ = point;
    if (kind == EventKind::MouseDown) buttonsHeld_ |= MaskOf(button);
    if (kind == EventKind::MouseUp) buttonsHeld_ &= ~MaskOf(button);
    Event event = EventOf(kind);
    event.x = point.x;
    event.y = point.y;
    event.button = kind == EventKind::MouseMove ? buttonsHeld_ : button;
    event.clicks = clicks;
    Send(std::move(event));
  }

  void Key(EventKind kind, UINT vk, Modifiers modifiers) {
    Event event = EventOf(kind);
    event.vk = vk;
    event.modifiers = modifiers;
    // Ctrl turns letters into control characters; USER makes those, so no text comes with them.
    if (kind == EventKind::KeyDown && !modifiers.ctrl) {
      if (auto character = CharacterOfKey(vk, modifiers.shift)) event.text = std::string(1, *character);
    }
    Send(std::move(event));
  }

  // The modifier keys go down before the key and come up after it, as a user presses them.
  void Stroke(UINT vk, Modifiers modifiers) {
    const Modifiers shiftOnly{.shift = modifiers.shift};
    const Modifiers withoutAlt{.shift = modifiers.shift, .ctrl = modifiers.ctrl};
    if (modifiers.shift) Key(EventKind::KeyDown, VK_SHIFT, shiftOnly);
    if (modifiers.ctrl) Key(EventKind::KeyDown, VK_CONTROL, withoutAlt);
    if (modifiers.alt) Key(EventKind::KeyDown, VK_MENU, modifiers);
    Key(EventKind::KeyDown, vk, modifiers);
    Key(EventKind::KeyUp, vk, modifiers);
    if (modifiers.alt) Key(EventKind::KeyUp, VK_MENU, withoutAlt);
    if (modifiers.ctrl) Key(EventKind::KeyUp, VK_CONTROL, shiftOnly);
    if (modifiers.shift) Key(EventKind::KeyUp, VK_SHIFT, {});
  }

  void Type(char character) {
    if (auto key = KeyOfCharacter(character)) {
      Stroke(key->vk, {.shift = key->shift});
    } else {
      Event event = EventOf(EventKind::Text);
      event.text = text::Utf8FromAnsi(std::string_view(&character, 1));
      Send(std::move(event));
    }
  }

  HeadlessBackend& Backend() const { return *backend_; }
  const ProgramThread& Program() const { return program_; }

 private:
  std::string commandLine_;  // WinMain's command line points into it for the program's life
  HeadlessBackend* backend_ = nullptr;
  ProgramThread program_;
  POINT pointer_{-1, -1};
  int buttonsHeld_ = 0;
};

ProgramDriver::ProgramDriver(ProgramEntry entry, std::string commandLine)
    : impl_(std::make_unique<Impl>(entry, std::move(commandLine))) {}

ProgramDriver::~ProgramDriver() = default;

void ProgramDriver::Click(HWND window, int x, int y) {
  impl_->Mouse(EventKind::MouseDown, window, x, y);
  impl_->Mouse(EventKind::MouseUp, window, x, y);
}

void ProgramDriver::DoubleClick(HWND window, int x, int y) {
  Click(window, x, y);
  impl_->Mouse(EventKind::MouseDown, window, x, y, 2);
  impl_->Mouse(EventKind::MouseUp, window, x, y, 2);
}

void ProgramDriver::MiddleClick(HWND window, int x, int y) {
  impl_->Mouse(EventKind::MouseDown, window, x, y, 1, kMiddleButton);
  impl_->Mouse(EventKind::MouseUp, window, x, y, 1, kMiddleButton);
}

void ProgramDriver::MouseDown(HWND window, int x, int y) { impl_->Mouse(EventKind::MouseDown, window, x, y); }
void ProgramDriver::MouseMove(HWND window, int x, int y) { impl_->Mouse(EventKind::MouseMove, window, x, y); }
void ProgramDriver::MouseUp(HWND window, int x, int y) { impl_->Mouse(EventKind::MouseUp, window, x, y); }

void ProgramDriver::Key(UINT vk, Modifiers modifiers) { impl_->Stroke(vk, modifiers); }
void ProgramDriver::KeyDown(UINT vk, Modifiers modifiers) { impl_->Key(EventKind::KeyDown, vk, modifiers); }
void ProgramDriver::KeyUp(UINT vk, Modifiers modifiers) { impl_->Key(EventKind::KeyUp, vk, modifiers); }

void ProgramDriver::Type(std::string_view text) {
  for (char character : text) impl_->Type(character);
}

void ProgramDriver::ResizeHostWindow(HWND window, int width, int height) {
  Event event = EventOf(EventKind::Resize, static_cast<HostWindowId>(window));
  event.width = width;
  event.height = height;
  impl_->Send(std::move(event));
}

void ProgramDriver::CloseHostWindow(HWND window) {
  impl_->Send(EventOf(EventKind::Close, static_cast<HostWindowId>(window)));
}

void ProgramDriver::RunFor(int milliseconds) {
  if (milliseconds > 0) impl_->Backend().LetTimePass(static_cast<std::uint32_t>(milliseconds));
  impl_->Run();
}

bool ProgramDriver::Finished() const { return impl_->Program().Finished(); }
int ProgramDriver::ExitCode() const { return impl_->Program().ExitCode(); }
std::chrono::nanoseconds ProgramDriver::ProgramCpuTime() const { return impl_->Program().BodyCpuTime(); }

void ProgramDriver::SavePng(const std::string& path) const {
  if (!WritePng(Screen(), path)) throw std::runtime_error("cannot write the snapshot " + path);
}

const host::Surface& ProgramDriver::Screen() const { return impl_->Backend().Screen(); }
int ProgramDriver::BeepCount() const { return impl_->Backend().BeepCount(); }
HeadlessBackend& ProgramDriver::HostBackend() const { return impl_->Backend(); }

}  // namespace host
