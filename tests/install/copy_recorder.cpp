/*
 * Logs the events the copy engine sends and answers them from a table indexed by event kind.
 * EVENTPROC is static, so it reaches its recorder through ActiveRecorder, which the constructor
 * sets and the destructor clears. A recorder must therefore be alive for the whole copy, and one
 * made later takes over from an earlier one.
 */
#include "copy_recorder.h"

#include <ostream>

namespace {

CopyRecorder* ActiveRecorder = nullptr;

const char* KindName(UINT kind) {
  switch (kind) {
    case COPY_ERROR: return "COPY_ERROR";
    case COPY_PROGRESS: return "COPY_PROGRESS";
    case COPY_NEEDDISK: return "COPY_NEEDDISK";
    case COPY_FILTER: return "COPY_FILTER";
    case COPY_BEGIN: return "COPY_BEGIN";
    case COPY_END: return "COPY_END";
    default: return "unknown event";
  }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const CopyEvent& event) {
  return out << KindName(event.kind) << "(" << event.value << ", \"" << event.text << "\")";
}

CopyRecorder::CopyRecorder() {
  ActiveRecorder = this;
  // Calling an empty std::function throws, so the kinds get their answers before the engine can
  // send an event.
  Answer(COPY_ERROR, COPY_ANSWER_STOP);
  Answer(COPY_PROGRESS, 1);
  Answer(COPY_NEEDDISK, COPY_ANSWER_STOP);
  Answer(COPY_FILTER, 1);
  Answer(COPY_BEGIN, 1);
  Answer(COPY_END, 1);
}

CopyRecorder::~CopyRecorder() { ActiveRecorder = nullptr; }

UINT CopyRecorder::EVENTPROC(UINT kind, UINT value, LPSTR text) {
  CopyRecorder& recorder = *ActiveRecorder;
  // Logged before the answer runs, because an answer may overwrite the text, as one for
  // COPY_NEEDDISK does with the new directory.
  recorder.events_.push_back({kind, value, text ? text : ""});
  return kind <= COPY_END ? recorder.answers_[kind](kind, value, text) : 0;
}

std::vector<CopyEvent> CopyRecorder::EventsOf(UINT kind) const {
  std::vector<CopyEvent> found;
  for (const CopyEvent& event : events_) {
    if (event.kind == kind) found.push_back(event);
  }
  return found;
}

std::vector<std::string> CopyRecorder::ItemsBegun() const {
  std::vector<std::string> items;
  for (const CopyEvent& event : EventsOf(COPY_PROGRESS)) {
    if (event.value == 0) items.push_back(event.text);
  }
  return items;
}
