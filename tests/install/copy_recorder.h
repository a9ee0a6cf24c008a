// A copy event procedure that records every event and answers as the test tells it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "install/copy_engine.h"

struct CopyEvent {
  UINT kind;
  UINT value;
  std::string text;  // empty for none
  bool operator==(const CopyEvent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CopyEvent& event);

class CopyRecorder {
 public:
  using AnswerProc = std::function<UINT(UINT kind, UINT value, LPSTR text)>;

  // By default every item is copied, the quit message is never seen and errors stop the line.
  CopyRecorder();
  ~CopyRecorder();
  CopyRecorder(const CopyRecorder&) = delete;
  CopyRecorder& operator=(const CopyRecorder&) = delete;

  // The event procedure to hand to the engine: it reports to the recorder alive at the time.
  static UINT EVENTPROC(UINT kind, UINT value, LPSTR text);

  // Answers one kind of event; the other kinds keep their answers.
  void Answer(UINT kind, AnswerProc answer) { answers_[kind] = std::move(answer); }
  void Answer(UINT kind, UINT answer) {
    answers_[kind] = [answer](UINT, UINT, LPSTR) { return answer; };
  }

  const std::vector<CopyEvent>& Events() const { return events_; }
  std::vector<CopyEvent> EventsOf(UINT kind) const;
  // The items in the order they were begun (the texts of COPY_PROGRESS with value 0).
  std::vector<std::string> ItemsBegun() const;

 private:
  std::vector<CopyEvent> events_;
  AnswerProc answers_[COPY_END + 1];
};
