// Records what window procedures receive, in order, so tests can compare the sequence with a
// table: message, sent or posted, and the parameters where they matter.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "user/user.h"

namespace user_test {

struct Received {
  std::string window;  // the name the test gave it (given after creation: names are looked up late)
  HWND handle = 0;
  UINT message = 0;
  bool posted = false;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// One row of an expected sequence; parameters left out are not compared.
struct Expect {
  Expect(std::string windowName, UINT expectedMessage, bool isPosted = false, std::optional<WPARAM> w = std::nullopt,
         std::optional<LPARAM> l = std::nullopt)
      : window(std::move(windowName)), message(expectedMessage), posted(isPosted), wParam(w), lParam(l) {}
  // The messages that carry a handle in wParam (WM_SETFOCUS, WM_MOUSEACTIVATE, WM_INITMENU, ...).
  template <win16::AnyHandle Handle>
  Expect(std::string windowName, UINT expectedMessage, bool isPosted, Handle w, std::optional<LPARAM> l = std::nullopt)
      : Expect(std::move(windowName), expectedMessage, isPosted, static_cast<WPARAM>(w), l) {}

  std::string window;
  UINT message = 0;
  bool posted = false;
  std::optional<WPARAM> wParam;
  std::optional<LPARAM> lParam;
};

inline constexpr bool kSent = false;
inline constexpr bool kPosted = true;

std::string MessageName(UINT message);

class MessageLog {
 public:
  void Name(HWND window, std::string name) { names_[window] = std::move(name); }
  std::string NameOf(HWND window) const;
  void Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Clear() { received_.clear(); }
  // The messages received, keeping only those in `only` when it is not empty.
  std::vector<Received> Messages(const std::vector<UINT>& only = {}) const;

  // Dispatches every queued message (paints and due timers included); what the procedures
  // receive at the outermost level of a dispatch counts as posted.
  void Pump();

  bool dispatching = false;
  MSG current{};

 private:
  std::map<HWND, std::string> names_;
  std::vector<Received> received_;
  int depth_ = 0;
  friend LRESULT RecordingProc(HWND, UINT, WPARAM, LPARAM);
};

MessageLog& Log();

// The class every test window uses: it records and then does the default processing, or
// answers a message as the test scripted (Answer).
inline constexpr char kRecorderClass[] = "Recorder";
LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Answer(UINT message, LRESULT result);
void ForgetAnswers();
void RegisterRecorderClass(UINT classStyle = 0, HBRUSH background = 0);

// Compares a recorded sequence with the table; the failure lists both.
::testing::AssertionResult SequenceIs(const std::vector<Received>& actual, const std::vector<Expect>& expected);

}  // namespace user_test
