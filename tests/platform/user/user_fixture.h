// Each test runs on a fresh headless backend with the recording window class registered.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/headless_backend.h"
#include "message_log.h"

namespace user_test {

class UserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A case that shares its process with others starts with nothing recorded or scripted.
    Log() = MessageLog();
    ForgetAnswers();
    auto backend = std::make_unique<host::HeadlessBackend>();
    backend_ = backend.get();
    host::InstallBackend(std::move(backend));
    RegisterRecorderClass(ClassStyle(), ClassBackground());
  }

  virtual UINT ClassStyle() const { return 0; }
  virtual HBRUSH ClassBackground() const { return 0; }

  HWND Make(const std::string& name, DWORD style, RECT rect, HWND parent = 0, WORD id = 0, void* params = nullptr) {
    const HWND window = CreateWindow(kRecorderClass, name.c_str(), style, rect.left, rect.top, rect.right - rect.left,
                                     rect.bottom - rect.top, parent, HMENU{id}, HINSTANCE{1}, params);
    Log().Name(window, name);
    return window;
  }

  // A shown, painted top-level window with nothing recorded yet.
  HWND MakeShownTopLevel(const std::string& name, DWORD style = WS_OVERLAPPEDWINDOW, RECT rect = {100, 100, 500, 400}) {
    const HWND window = Make(name, style, rect);
    ShowWindow(window, SW_SHOWNORMAL);
    Log().Pump();
    Log().Clear();
    return window;
  }

  host::HeadlessBackend& Backend() { return *backend_; }

 private:
  host::HeadlessBackend* backend_ = nullptr;
};

}  // namespace user_test
