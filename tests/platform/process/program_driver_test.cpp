// The driver against small programs that take host events directly, so that the hand-over
// of control is tested apart from USER.
#include "process/program_driver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "backend/keys.h"
#include "backend/us_keyboard.h"
#include "text/conversion.h"

namespace host {
namespace {

// What the fake programs saw; each test case runs in its own process.
std::vector<Event> seen;
std::string commandLineSeen;
int timerFires = 0;

// Takes events until the session ends, as a message loop waits for messages.
int RecordingProgram(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  // Copied into a string of the test's own, so that it can be read after the driver's constructor
  // has returned.
  commandLineSeen = commandLine;
  for (;;) {
    auto event = CurrentBackend().NextEvent(-1);
    // An empty result brings no event, so the loop asks again instead of recording it.
    if (!event) continue;
    seen.push_back(*event);
    // Quit and Close return different codes, 0 and 3, so a test can tell from ExitCode() which
    // event ended the program.
    if (event->kind == EventKind::Quit) return 0;
    if (event->kind == EventKind::Close) return 3;
  }
}

// Takes no event at all, so it has already returned when the driver's constructor hands control
// back.
int ProgramThatEndsAtOnce(HINSTANCE, HINSTANCE, LPSTR, int) { return 7; }

int ProgramThatFailsAfterAKey(HINSTANCE, HINSTANCE, LPSTR, int) {
  while (!CurrentBackend().NextEvent(-1)) {
  }
  // Nothing here catches it: the exception leaves the program function, and the driver has to
  // carry it to the test step that sent the key.
  throw std::runtime_error("broken");
}

// A timer every 100 ms of the backend's clock, waited for as USER waits for its timers.
int TimerProgram(HINSTANCE, HINSTANCE, LPSTR, int) {
  Backend& backend = CurrentBackend();
  std::uint32_t due = backend.Milliseconds() + 100;
  for (;;) {
    // The comparison comes first because both values are unsigned: with due at 100 and the clock
    // at 130, the bare subtraction would wrap to a huge wait instead of 0.
    const int wait = due > backend.Milliseconds() ? static_cast<int>(due - backend.Milliseconds()) : 0;
    // Events other than Quit are dropped, and the next round works out the rest of the wait
    // afresh, so a key does not put the timer off.
    if (auto event = backend.NextEvent(wait)) {
      if (event->kind == EventKind::Quit) return 0;
    }
    if (backend.Milliseconds() >= due) {
      ++timerFires;
      // Counted from the old deadline, not from the present time, so late wake-ups do not add up.
      // If several deadlines have passed, the wait is 0 and each round catches up one of them.
      due += 100;
    }
  }
}

// The part of an event that the key tests compare. The defaulted comparison lets whole vectors be
// checked at once, order included.
struct KeySeen {
  EventKind kind;
  UINT vk;
  std::string text;
  bool shift;
  bool ctrl;

  bool operator==(const KeySeen&) const = default;
};

// Picks the key and text events out of what was seen, in their order; mouse, window and quit
// events are left out.
std::vector<KeySeen> KeysSeen() {
  std::vector<KeySeen> keys;
  for (const Event& event : seen) {
    if (event.kind == EventKind::KeyDown || event.kind == EventKind::KeyUp || event.kind == EventKind::Text) {
      keys.push_back({event.kind, event.vk, event.text, event.modifiers.shift, event.modifiers.ctrl});
    }
  }
  return keys;
}

constexpr EventKind kDown = EventKind::KeyDown;
constexpr EventKind kUp = EventKind::KeyUp;

class ProgramDriverTest : public ::testing::Test {
 protected:
  // The globals are cleared before a test builds its driver, because the constructor already runs
  // the program up to its first wait.
  void SetUp() override {
    seen.clear();
    commandLineSeen.clear();
    timerFires = 0;
  }
};

// The constructor returns once the program waits for input. The command line is therefore recorded
// by then, while no event has been delivered.
TEST_F(ProgramDriverTest, StartsTheProgramWithItsCommandLineAndWaitsUntilItIsIdle) {
  ProgramDriver driver(RecordingProgram, "C:\\CLASS.MKL");
  EXPECT_EQ(commandLineSeen, "C:\\CLASS.MKL");
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(driver.Finished());
}

TEST_F(ProgramDriverTest, EachStepRunsTheProgramUntilItHasTakenAllInput) {
  ProgramDriver driver(RecordingProgram, "");
  driver.Key('A', {.shift = true});
  // One Key step with shift makes four events. The character comes with the key-down only, and the
  // release of Shift already reports shift as false.
  EXPECT_EQ(KeysSeen(), (std::vector<KeySeen>{{kDown, VK_SHIFT, "", true, false},
                                              {kDown, 'A', "A", true, false},
                                              {kUp, 'A', "", true, false},
                                              {kUp, VK_SHIFT, "", false, false}}));
}

TEST_F(ProgramDriverTest, KeysTypeTheirCharacterExceptWithCtrl) {
  ProgramDriver driver(RecordingProgram, "");
  driver.KeyDown(VK_RETURN);
  // KeyDown with a modifier only marks the event as shifted; no VK_SHIFT event goes before it,
  // unlike Key, which presses and releases the modifier around the key.
  driver.KeyDown(VK_OEM_1, {.shift = true});
  driver.KeyDown(VK_F2);
  driver.Key('S', {.ctrl = true});
  EXPECT_EQ(KeysSeen(), (std::vector<KeySeen>{{kDown, VK_RETURN, "\r", false, false},
                                              {kDown, VK_OEM_1, ":", true, false},
                                              {kDown, VK_F2, "", false, false},
                                              {kDown, VK_CONTROL, "", false, true},
                                              {kDown, 'S', "", false, true},
                                              {kUp, 'S', "", false, true},
                                              {kUp, VK_CONTROL, "", false, false}}));
}

TEST_F(ProgramDriverTest, TypeUsesKeysWhereTheLayoutHasThemAndTextElse) {
  ProgramDriver driver(RecordingProgram, "");
  // 'b' and '7' have keys and give a down and an up each. The byte 0xE9 has none, so it arrives as
  // one Text event with key code 0 and its text in UTF-8.
  driver.Type("b7\xE9");
  EXPECT_EQ(KeysSeen(), (std::vector<KeySeen>{{kDown, 'B', "b", false, false},
                                              {kUp, 'B', "", false, false},
                                              {kDown, '7', "7", false, false},
                                              {kUp, '7', "", false, false},
                                              {EventKind::Text, 0, text::Utf8FromAnsi("\xE9"), false, false}}));
}

TEST_F(ProgramDriverTest, MouseStepsMoveThePointerThereFirst) {
  ProgramDriver driver(RecordingProgram, "");
  driver.Click(0, 30, 40);
  driver.DoubleClick(0, 30, 40);
  std::vector<std::tuple<EventKind, int, int, int>> mouse;
  for (const Event& event : seen) mouse.emplace_back(event.kind, event.x, event.y, event.clicks);
  using E = EventKind;
  // The double click starts where the pointer already is, so no second MouseMove appears. It
  // consists of two full clicks, and only the last down and up carry a click count of 2.
  EXPECT_EQ(mouse, (std::vector<std::tuple<EventKind, int, int, int>>{
                       {E::MouseMove, 30, 40, 1}, {E::MouseDown, 30, 40, 1}, {E::MouseUp, 30, 40, 1},
                       {E::MouseDown, 30, 40, 1}, {E::MouseUp, 30, 40, 1}, {E::MouseDown, 30, 40, 2},
                       {E::MouseUp, 30, 40, 2}}));
}

TEST_F(ProgramDriverTest, HostWindowStepsNameTheWindow) {
  ProgramDriver driver(RecordingProgram, "");
  // The handle need not belong to a real window, since RecordingProgram just stores the number it
  // is given.
  driver.ResizeHostWindow(HWND{5}, 300, 200);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, EventKind::Resize);
  EXPECT_EQ(seen[0].window, 5u);
  EXPECT_EQ(seen[0].width, 300);
  EXPECT_EQ(seen[0].height, 200);
  driver.CloseHostWindow(HWND{5});
  EXPECT_TRUE(driver.Finished());
  // 3 is what RecordingProgram returns for Close, so the event reached it and was not turned into
  // a Quit.
  EXPECT_EQ(driver.ExitCode(), 3);
}

TEST_F(ProgramDriverTest, AProgramThatEndsByItselfIsFinished) {
  ProgramDriver driver(ProgramThatEndsAtOnce, "");
  EXPECT_TRUE(driver.Finished());
  EXPECT_EQ(driver.ExitCode(), 7);
  driver.Key('A');  // input for a program that has ended goes nowhere
  EXPECT_TRUE(driver.Finished());
}

TEST_F(ProgramDriverTest, AnExceptionThatEndsTheProgramReachesTheTestStep) {
  ProgramDriver driver(ProgramThatFailsAfterAKey, "");
  // The throw happens inside the program, yet it comes out of Key, the step that let the program
  // run on. Afterwards the program counts as finished.
  EXPECT_THROW(driver.Key('A'), std::runtime_error);
  EXPECT_TRUE(driver.Finished());
}

TEST_F(ProgramDriverTest, RunForLetsTimersFireAndIdleTimeDoesNot) {
  ProgramDriver driver(TimerProgram, "");
  // A key wakes the program before its deadline without moving the clock, so nothing may fire yet.
  driver.Key('A');
  EXPECT_EQ(timerFires, 0);
  // Deadlines lie at 100, 200, 300 and 400 ms after the start: 350 ms pass three of them, and the
  // next 50 ms reach the fourth exactly.
  driver.RunFor(350);
  EXPECT_EQ(timerFires, 3);
  driver.RunFor(50);
  EXPECT_EQ(timerFires, 4);
}

TEST_F(ProgramDriverTest, ATestThatWaitsForInputItselfIsStoppedWithAMessage) {
  // The program's thread runs beside the test, so the death test starts afresh in a new process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ProgramDriver driver(RecordingProgram, "");
  // This call comes from the test's side, where no one could ever supply the event, so the process
  // must die with a message rather than hang.
  EXPECT_DEATH(CurrentBackend().NextEvent(-1), "the test itself waited for input");
}

TEST_F(ProgramDriverTest, DestructorEndsARunningProgram) {
  {
    // The inner block ends the driver while the program still waits; its destructor has to send
    // the Quit that lets the program return.
    ProgramDriver driver(RecordingProgram, "");
  }
  // Checked first, since back() on an empty vector is undefined.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().kind, EventKind::Quit);
}

}  // namespace
}  // namespace host
