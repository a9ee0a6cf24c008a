// Windows too narrow or too short for a task column or a student row: whatever key is pressed,
// the editor lies over a cell the grid shows whole, and what is typed lands in the cell whose
// task number and row number the grid shows at the editor.
#include <cstdlib>
#include <string>
#include <vector>

#include "gradebook/document/grade_book.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/window/geometry.h"
#include "gradebook/window/main_window.h"
#include "markolet_fixture.h"

namespace {

// A field of the document that the editor can change.
struct Field {
  BYTE kind = NoCell;
  int student = -1;
  int task = -1;
};

bool operator==(const Field& a, const Field& b) {
  return a.kind == b.kind && a.student == b.student && a.task == b.task;
}

std::ostream& operator<<(std::ostream& out, const Field& field) {
  static const char* const kinds[] = {"nothing", "name", "score", "info", "max"};
  return out << kinds[field.kind] << " of student " << field.student << ", task " << field.task;
}

// The editable fields in which two documents differ.
std::vector<Field> ChangedFields(const GradeBook& before, const GradeBook& after) {
  const auto differ = [](const char* a, const char* b, int size) { return std::string(a, size) != std::string(b, size); };
  std::vector<Field> changed;
  for (int s = 0; s < MAX_STUDENTS; ++s) {
    if (differ(before.students[s].name, after.students[s].name, NAME_SIZE)) changed.push_back({NameCell, s, -1});
    for (int t = 0; t < MAX_TASKS; ++t)
      if (differ(before.students[s].scores[t], after.students[s].scores[t], SCORE_SIZE))
        changed.push_back({ScoreCell, s, t});
  }
  for (int t = 0; t < MAX_TASKS; ++t) {
    if (differ(before.tasks[t].info, after.tasks[t].info, INFO_SIZE)) changed.push_back({InfoCell, -1, t});
    if (differ(before.tasks[t].max, after.tasks[t].max, MAX_SIZE)) changed.push_back({MaxCell, -1, t});
  }
  return changed;
}

const char* TextOf(const GradeBook& book, const Field& field) {
  switch (field.kind) {
    case NameCell: return book.students[field.student].name;
    case ScoreCell: return book.students[field.student].scores[field.task];
    case InfoCell: return book.tasks[field.task].info;
    default: return book.tasks[field.task].max;
  }
}

struct WindowSize {
  const char* what;
  int width;
  int height;
};

std::ostream& operator<<(std::ostream& out, const WindowSize& size) { return out << size.what; }

struct KeyPress {
  const char* name;
  UINT vk;
  host::Modifiers modifiers;
};

constexpr host::Modifiers none{};
constexpr host::Modifiers shift{true, false, false};
constexpr host::Modifiers ctrl{false, true, false};

// Every key that moves the cell or scrolls the grid, in an order that visits the corners.
const KeyPress kKeys[] = {
    {"Ctrl+End", VK_END, ctrl},       {"End", VK_END, none},           {"Page Up", VK_PRIOR, none},
    {"Ctrl+Page Up", VK_PRIOR, ctrl}, {"Down", VK_DOWN, none},         {"Right", VK_RIGHT, none},
    {"Shift+Right", VK_RIGHT, shift}, {"Shift+Down", VK_DOWN, shift},  {"Enter", VK_RETURN, none},
    {"Page Down", VK_NEXT, none},     {"Ctrl+Page Down", VK_NEXT, ctrl}, {"Up", VK_UP, none},
    {"Left", VK_LEFT, none},          {"Tab", VK_TAB, none},           {"Shift+Tab", VK_TAB, shift},
    {"Home", VK_HOME, none},          {"Ctrl+Home", VK_HOME, ctrl},    {"Up", VK_UP, none},
};

class NarrowWindow : public MarkoletTest, public testing::WithParamInterface<WindowSize> {
 protected:
  void SetUp() override {
    MarkoletTest::SetUp();
    Start(SaveDocument("CLASS.MKL", FixtureClass()));
    Driver().ResizeHostWindow(MainWindow, GetParam().width, GetParam().height);
    GetClientRect(MainWindow, &client_);
  }

  RECT EditorRect() const {
    RECT rect;
    GetWindowRect(CellEditor, &rect);
    POINT origin{0, 0};
    ClientToScreen(MainWindow, &origin);
    OffsetRect(&rect, -origin.x, -origin.y);
    return rect;
  }

  // The part of the grid in which whole cells show: left of the vertical scroll bar, above the
  // horizontal one, and in the task and student areas only as far as whole columns and rows go.
  testing::AssertionResult InsideWholeCells(const RECT& editor) const {
    const int gridRight = client_.right - GetSystemMetrics(SM_CXVSCROLL);
    const int gridBottom = client_.bottom - GetSystemMetrics(SM_CYHSCROLL);
    int right = gridRight, bottom = gridBottom;
    if (editor.left >= TaskAreaLeft) right = TaskAreaLeft + (gridRight - TaskAreaLeft) / TaskColumnWidth * TaskColumnWidth;
    if (editor.top >= StudentAreaTop) bottom = StudentAreaTop + (gridBottom - StudentAreaTop) / RowHeight * RowHeight;
    if (editor.left >= 0 && editor.top >= 0 && editor.right <= right && editor.bottom <= bottom)
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << "editor " << editor.left << ", " << editor.top << " to " << editor.right
                                       << ", " << editor.bottom << " reaches past " << right << ", " << bottom;
  }

  // The cell the grid shows at the editor, read from what it paints: the task number over the
  // editor's column and the row number beside its row.
  Field FieldShownAt(const RECT& editor) {
    Repaint();
    Field field;
    field.kind = editor.left < TaskAreaLeft ? NameCell
                 : editor.top < RowHeight * 2 ? InfoCell
                 : editor.top < StudentAreaTop ? MaxCell
                                               : ScoreCell;
    for (const gdi::DrawnText& text : MainWindowTexts()) {
      if (text.fromDrawText) continue;
      const int number = std::atoi(text.text.c_str());
      if (field.kind != NameCell && text.y == RowHeight / 5 && editor.left <= text.x && text.x < editor.right)
        field.task = number - 1;
      if ((field.kind == NameCell || field.kind == ScoreCell) && text.x == NumberColumnWidth / 2 && text.y == editor.top)
        field.student = number - 1;
    }
    return field;
  }

  // Types `text` and leaves the editor, which commits it.
  void TypeAndCommit(const std::string& text) {
    Type(text.c_str());
    SetFocus(MainWindow);
    Driver().RunFor(0);
  }

  RECT client_{};
};

TEST_P(NarrowWindow, EveryKeyLeavesTheEditorOverAWholeCellAndTypingLandsInTheCellShownThere) {
  int typed = 10;
  for (const KeyPress& key : kKeys) {
    SCOPED_TRACE(key.name);
    Key(key.vk, key.modifiers);
    const GradeBook before = *Book;
    const std::string text = std::to_string(typed++);
    if (!IsWindowVisible(CellEditor)) {
      TypeAndCommit(text);
      EXPECT_TRUE(ChangedFields(before, *Book).empty()) << "no cell shows, so none is edited";
      continue;
    }
    const RECT editor = EditorRect();
    EXPECT_TRUE(InsideWholeCells(editor));
    const Field shown = FieldShownAt(editor);
    TypeAndCommit(text);
    const std::vector<Field> changed = ChangedFields(before, *Book);
    ASSERT_EQ(changed.size(), 1u) << "the cell shown is " << shown;
    EXPECT_EQ(changed[0], shown);
    EXPECT_NE(std::string(TextOf(*Book, changed[0])).find(text), std::string::npos);
  }
}

// Client areas of 372 and 292 pixels wide leave no room for a task column beside the fixed
// columns and the scroll bar, 422 for one; 115 pixels high none for a student row, 55 not
// the whole header rows.
INSTANTIATE_TEST_SUITE_P(Sizes, NarrowWindow,
                         testing::Values(WindowSize{"380x300, no task column", 380, 300},
                                         WindowSize{"430x300, one task column", 430, 300},
                                         WindowSize{"800x160, no student row", 800, 160},
                                         WindowSize{"430x160, one task column and no student row", 430, 160},
                                         WindowSize{"300x300, names only", 300, 300},
                                         WindowSize{"380x160, no whole cell", 380, 160},
                                         WindowSize{"800x100, tasks but no whole header row", 800, 100},
                                         WindowSize{"800x600, room for many", 800, 600}),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                           return std::string("w") + std::to_string(info.param.width) + "h" +
                                  std::to_string(info.param.height);
                         });

class ReportedNarrowWindow : public MarkoletTest {};

// The fault as it was found: at 380 x 300 Ctrl+End scrolled to the last tasks while the
// editor, left over the partly shown first column, kept the first task's score, and a score
// typed then went into that first task.
TEST_F(ReportedNarrowWindow, CtrlEndThenAScoreNeverReachesATaskTheWindowDoesNotShow) {
  Start(SaveDocument("CLASS.MKL", FixtureClass()));
  Driver().ResizeHostWindow(MainWindow, 380, 300);
  ASSERT_EQ(VisibleTaskColumns, 0);
  const GradeBook before = *Book;
  Key(VK_END, ctrl);
  ASSERT_EQ(FirstVisibleTask, MaxFirstTask);
  Type("9");
  SetFocus(MainWindow);
  Driver().RunFor(0);
  EXPECT_STREQ(Book->students[0].scores[0], before.students[0].scores[0]);
  for (const Field& field : ChangedFields(before, *Book)) EXPECT_EQ(field.kind, NameCell) << field;
  RECT editor;
  GetWindowRect(CellEditor, &editor);
  POINT origin{0, 0};
  ClientToScreen(MainWindow, &origin);
  EXPECT_LE(editor.right - origin.x, NumberColumnWidth + NameColumnWidth) << "over the name column";
}

}  // namespace
