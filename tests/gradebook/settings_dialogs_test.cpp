// The Categories, Minimum Percent, Weight Factor and About dialogs as a teacher uses them:
// what each shows, what typed text becomes in the class, and how each closes.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gradebook/calculation/final_grade.h"
#include "gradebook/editing/category_box.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/markolet_ids.h"
#include "gradebook/window/main_window.h"
#include "markolet_fixture.h"

namespace {

constexpr char CATEGORIES[] = "Categories";
constexpr char MIN_PERCENT[] = "Minimum Percent";
constexpr char WEIGHT_FACTOR[] = "Weight Factor";

GradeBook CategorisedClass() {
  GradeBook book = FixtureClass();
  PutText(book.categories[0].name, "Homework");
  book.categories[0].weight = 40;
  PutText(book.categories[2].name, "Tests");
  book.taskCategory[1] = 2;
  return book;
}

// The grades of every student as RecalculateAll leaves them.
GradeBook Regraded(GradeBook book) {
  for (int student = 0; student < MAX_STUDENTS; ++student) GradeStudent(book, student);
  return book;
}

using SettingsDialogs = MarkoletTest;

TEST_F(SettingsDialogs, CategoriesShowNamesAndWeightsWithAnEmptyFieldForNoWeight) {
  Start(SaveDocument("CLASS.MKL", CategorisedClass()));
  Command(CMD_CATEGORIES);
  ASSERT_TRUE(ShownDialog(CATEGORIES));
  EXPECT_EQ(FieldText(CATEGORIES, FIRST_CATEGORY_NAME_ID), "Homework");
  EXPECT_EQ(FieldText(CATEGORIES, FIRST_CATEGORY_WEIGHT_ID), "40");
  EXPECT_EQ(FieldText(CATEGORIES, FIRST_CATEGORY_NAME_ID + 2), "Tests");
  EXPECT_EQ(FieldText(CATEGORIES, FIRST_CATEGORY_WEIGHT_ID + 2), "");
  EXPECT_EQ(GetFocus(), GetDlgItem(ShownDialog(CATEGORIES), CATEGORIES_OK_ID));
}

// Tab goes from OK and Cancel through the rows, a name and then its weight.
TEST_F(SettingsDialogs, CategoriesTabOrderAlternatesNameAndWeight) {
  Start();
  Command(CMD_CATEGORIES);
  std::vector<int> order;
  for (int step = 0; step < 18; ++step) {
    order.push_back(GetDlgCtrlID(GetFocus()));
    Key(VK_TAB);
  }
  std::vector<int> expected{CATEGORIES_OK_ID, CATEGORIES_CANCEL_ID};
  for (int row = 0; row < MAX_CATEGORIES; ++row) {
    expected.push_back(FIRST_CATEGORY_NAME_ID + row);
    expected.push_back(FIRST_CATEGORY_WEIGHT_ID + row);
  }
  EXPECT_EQ(order, expected);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), CATEGORIES_OK_ID);
}

struct TypedCase {
  const char* typed;
  int stored;  // -1: refused
};

// What a typed weight becomes: two characters at most, read as a number; a minus sign is
// refused with a beep and the dialog stays open.
TEST_F(SettingsDialogs, CategoryWeightsAsTyped) {
  const TypedCase cases[] = {{"", 0},   {"0", 0},   {"ab", 0},  {"7", 7},   {"45", 45}, {"99", 99},
                             {"123", 12}, {" 5", 5}, {"+5", 5}, {"5x", 5}, {"-5", -1}, {"-", 0}};
  Start(SaveDocument("CLASS.MKL", CategorisedClass()));
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.typed);
    const GradeBook before = *Book;
    Command(CMD_CATEGORIES);
    TypeIntoField(CATEGORIES, FIRST_CATEGORY_WEIGHT_ID + 2, c.typed);
    const int beeps = Driver().BeepCount();
    Key(VK_RETURN);
    if (c.stored < 0) {
      EXPECT_EQ(Driver().BeepCount(), beeps + 1);
      ASSERT_TRUE(ShownDialog(CATEGORIES));
      EXPECT_EQ(GetFocus(), GetDlgItem(ShownDialog(CATEGORIES), FIRST_CATEGORY_WEIGHT_ID + 2));
      EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(before)));
      ClickDialogButton(CATEGORIES, CATEGORIES_CANCEL_ID);
    } else {
      EXPECT_FALSE(ShownDialog(CATEGORIES));
      EXPECT_EQ(Book->categories[2].weight, c.stored);
      EXPECT_EQ(Book->categories[0].weight, 40);
    }
  }
}

// A name fills its 13 bytes with its NUL; a longer one is cut where typing stops.
TEST_F(SettingsDialogs, CategoryNamesAsTyped) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {{"Quizzes", "Quizzes"}, {"Presentation", "Presentation"}, {"Presentations", "Presentation"}};
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Command(CMD_CATEGORIES);
    TypeIntoField(CATEGORIES, FIRST_CATEGORY_NAME_ID + 5, c.typed);
    Key(VK_RETURN);
    EXPECT_EQ(std::string(Book->categories[5].name, CATEGORY_NAME_SIZE),
              std::string(c.stored) + std::string(CATEGORY_NAME_SIZE - std::strlen(c.stored), '\0'));
  }
  ASSERT_EQ(SendMessage(CategoryBox, CB_GETCOUNT, 0, 0), 1);
  EXPECT_TRUE(IsWindowVisible(CategoryBox));
}

// A cleared name leaves the category's tasks in it but takes it out of the list.
TEST_F(SettingsDialogs, ClearingANameKeepsItsTasks) {
  Start(SaveDocument("CLASS.MKL", CategorisedClass()));
  Command(CMD_CATEGORIES);
  TypeIntoField(CATEGORIES, FIRST_CATEGORY_NAME_ID + 2, "");
  ClickDialogButton(CATEGORIES, CATEGORIES_OK_ID);
  EXPECT_EQ(Book->taskCategory[1], 2);
  EXPECT_EQ(SendMessage(CategoryBox, CB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(CategoryListPosition[2], -1);
}

// OK with nothing changed still marks the class changed and grades every student; Cancel and
// Escape change nothing, and Escape leaves the dialog open.
TEST_F(SettingsDialogs, CategoriesOkCancelAndEscape) {
  const GradeBook book = CategorisedClass();
  Start(SaveDocument("CLASS.MKL", book));
  Command(CMD_CATEGORIES);
  Key(VK_ESCAPE);
  EXPECT_TRUE(ShownDialog(CATEGORIES));
  ClickDialogButton(CATEGORIES, CATEGORIES_CANCEL_ID);
  EXPECT_FALSE(ShownDialog(CATEGORIES));
  EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(book)));
  EXPECT_FALSE(DocumentChanged);

  Command(CMD_CATEGORIES);
  ClickDialogButton(CATEGORIES, CATEGORIES_OK_ID);
  EXPECT_FALSE(ShownDialog(CATEGORIES));
  EXPECT_TRUE(DocumentChanged);
  EXPECT_STRNE(Book->students[1].final, "77");
  EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(Regraded(book))));
}

// A weight on any category makes the grades weighted by category: 60 and 40 on the two that
// the student has points in.
TEST_F(SettingsDialogs, CategoryWeightsWeightTheGrades) {
  GradeBook book = CategorisedClass();
  book.categories[0].weight = 0;
  Start(SaveDocument("CLASS.MKL", book));
  EXPECT_FALSE(CategoryWeighting);
  Command(CMD_CATEGORIES);
  TypeIntoField(CATEGORIES, FIRST_CATEGORY_WEIGHT_ID, "60");
  TypeIntoField(CATEGORIES, FIRST_CATEGORY_WEIGHT_ID + 2, "40");
  Key(VK_RETURN);
  EXPECT_TRUE(CategoryWeighting);
  // Ann: 15 of 20 in category 1 (75 %), 10 of 10 in category 3 (100 %): 0.6 x 75 + 0.4 x 100.
  EXPECT_STREQ(Book->students[0].final, "85");
  // Bob has points in category 1 only.
  EXPECT_STREQ(Book->students[1].final, "100");
}

TEST_F(SettingsDialogs, MinimumPercentAsTyped) {
  const TypedCase cases[] = {{"60", 60}, {"", 0}, {"0", 0}, {"ab", 0}, {"123", 12}, {" 7", 7}, {"-5", -1}};
  GradeBook book = FixtureClass();
  book.minPercent = 30;
  Start(SaveDocument("CLASS.MKL", book));
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Command(CMD_MIN_PERCENT);
    ASSERT_TRUE(ShownDialog(MIN_PERCENT));
    EXPECT_EQ(FieldText(MIN_PERCENT, MIN_PERCENT_FIELD_ID), std::to_string(Book->minPercent));
    const GradeBook before = *Book;
    TypeIntoField(MIN_PERCENT, MIN_PERCENT_FIELD_ID, c.typed);
    const int beeps = Driver().BeepCount();
    Key(VK_RETURN);
    if (c.stored < 0) {
      EXPECT_EQ(Driver().BeepCount(), beeps + 1);
      ASSERT_TRUE(ShownDialog(MIN_PERCENT));
      EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(before)));
      Key(VK_ESCAPE);
    } else {
      EXPECT_FALSE(ShownDialog(MIN_PERCENT));
      EXPECT_EQ(Book->minPercent, c.stored);
    }
  }
}

// 60 % floors Ann's 15 of 20 (75 %) not at all and Bob's missing task 2 not (it has no score);
// a task worth 5 of 20 counts as 12.
TEST_F(SettingsDialogs, MinimumPercentFloorsEveryStudent) {
  GradeBook book = FixtureClass();
  PutText(book.students[1].scores[0], "5");
  Start(SaveDocument("CLASS.MKL", book));
  Command(CMD_MIN_PERCENT);
  TypeIntoField(MIN_PERCENT, MIN_PERCENT_FIELD_ID, "60");
  ClickDialogButton(MIN_PERCENT, IDOK);
  EXPECT_TRUE(DocumentChanged);
  EXPECT_STREQ(Book->students[1].final, "60");
  EXPECT_STREQ(Book->students[0].final, "86");
}

// OK unchanged marks the class changed and grades it again; CANCEL and Escape change nothing.
TEST_F(SettingsDialogs, MinimumPercentOkAndCancel) {
  const GradeBook book = FixtureClass();
  Start(SaveDocument("CLASS.MKL", book));
  for (bool escape : {false, true}) {
    Command(CMD_MIN_PERCENT);
    if (escape) Key(VK_ESCAPE);
    else ClickDialogButton(MIN_PERCENT, IDCANCEL);
    EXPECT_FALSE(ShownDialog(MIN_PERCENT));
    EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(book)));
    EXPECT_FALSE(DocumentChanged);
  }
  Command(CMD_MIN_PERCENT);
  ClickDialogButton(MIN_PERCENT, IDOK);
  EXPECT_TRUE(DocumentChanged);
  EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(Regraded(book))));
}

struct FactorCase {
  const char* typed;
  float stored;
};

// Five characters at most, read as a decimal number; anything not above 0, above 100 or not
// a number is 1.0 without a word.
TEST_F(SettingsDialogs, WeightFactorsAsTyped) {
  const FactorCase cases[] = {{"2.5", 2.5f},   {"1", 1.0f},     {"0", 1.0f},    {"-3", 1.0f},   {"100", 100.0f},
                              {"100.5", 1.0f}, {"101", 1.0f},   {"abc", 1.0f},  {"", 1.0f},     {".5", 0.5f},
                              {"99.99", 99.99f}, {"1e2", 100.0f}, {"1e3", 1.0f}, {"nan", 1.0f},  {"inf", 1.0f},
                              {"0x10", 1.0f},  {"123456", 1.0f}, {"3abc", 3.0f}, {"1e-99", 1.0f}, {" 4", 4.0f}};
  Start(SaveDocument("CLASS.MKL", FixtureClass()));
  ClickCell(5, 3);
  for (const FactorCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Command(CMD_TASK_WEIGHT);
    TypeIntoField(WEIGHT_FACTOR, WEIGHT_FIELD_ID, c.typed);
    Key(VK_RETURN);
    EXPECT_FALSE(ShownDialog(WEIGHT_FACTOR));
    EXPECT_EQ(Book->taskWeight[2], c.stored);
    EXPECT_TRUE(DocumentChanged);
  }
}

// The field shows the factor with two decimals, 100 with six characters though five can be typed.
TEST_F(SettingsDialogs, WeightFactorShowsTheTaskAndItsFactor) {
  GradeBook book = FixtureClass();
  book.taskWeight[3] = 100.0f;
  Start(SaveDocument("CLASS.MKL", book));
  const struct {
    int column;
    const char* number;
    const char* factor;
  } cases[] = {{3, "1", "1.00"}, {4, "2", "1.50"}, {5, "3", "2.00"}, {6, "4", "100.00"}};
  for (const auto& c : cases) {
    ClickCell(c.column, 4);
    Command(CMD_TASK_WEIGHT);
    EXPECT_EQ(FieldText(WEIGHT_FACTOR, WEIGHT_TASK_NUMBER_ID), c.number);
    EXPECT_EQ(FieldText(WEIGHT_FACTOR, WEIGHT_FIELD_ID), c.factor);
    EXPECT_EQ(GetFocus(), GetDlgItem(ShownDialog(WEIGHT_FACTOR), WEIGHT_FIELD_ID));
    Key(VK_ESCAPE);
  }
}

// Scrolled ten tasks to the right, the twelfth task column is task 22, entry 21 (in a window
// wide enough to show twelve).
TEST_F(SettingsDialogs, WeightFactorOfAScrolledColumn) {
  Start("", 1200, 560);
  Scroll(WM_HSCROLL, SB_THUMBTRACK, 10);
  ClickCell(14, 3);
  Command(CMD_TASK_WEIGHT);
  EXPECT_EQ(FieldText(WEIGHT_FACTOR, WEIGHT_TASK_NUMBER_ID), "22");
  TypeIntoField(WEIGHT_FACTOR, WEIGHT_FIELD_ID, "3");
  ClickDialogButton(WEIGHT_FACTOR, IDOK);
  EXPECT_EQ(Book->taskWeight[21], 3.0f);
  EXPECT_EQ(Book->taskWeight[13], 1.0f);
}

// The Max cell of the task shows "*" for a factor other than 1, and only that cell is drawn.
TEST_F(SettingsDialogs, WeightFactorMarksTheMaxCell) {
  Start(SaveDocument("CLASS.MKL", FixtureClass()));
  ClickCell(3, 3);
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"2.5", "20*"}, {"1", "20"}};
  for (const auto& c : cases) {
    Command(CMD_TASK_WEIGHT);
    TypeIntoField(WEIGHT_FACTOR, WEIGHT_FIELD_ID, c.typed);
    gdi::ClearTextTrace();
    Key(VK_RETURN);
    std::vector<std::string> drawn;
    for (const gdi::DrawnText& text : MainWindowTexts()) drawn.push_back(text.text);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), c.shown), drawn.end()) << c.typed;
  }
}

TEST_F(SettingsDialogs, WeightFactorCancelChangesNothing) {
  const GradeBook book = FixtureClass();
  Start(SaveDocument("CLASS.MKL", book));
  ClickCell(4, 3);
  for (bool escape : {false, true}) {
    Command(CMD_TASK_WEIGHT);
    TypeIntoField(WEIGHT_FACTOR, WEIGHT_FIELD_ID, "7");
    if (escape) Key(VK_ESCAPE);
    else ClickDialogButton(WEIGHT_FACTOR, IDCANCEL);
    EXPECT_FALSE(ShownDialog(WEIGHT_FACTOR));
    EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(book)));
    EXPECT_FALSE(DocumentChanged);
  }
}

// Texts of up to seven characters from the ones that numbers are made of, and some that they
// are not, the same on every run.
std::vector<std::string> TypedTexts(int count) {
  constexpr char ALPHABET[] = "0123456789-+.eE xXnaif\xe9";
  std::uint32_t state = 12345;
  const auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return state >> 16;
  };
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) {
    std::string text;
    for (std::uint32_t length = 1 + next() % 7; length > 0; --length) text += ALPHABET[next() % (sizeof ALPHABET - 1)];
    texts.push_back(text);
  }
  return texts;
}

// Whatever is typed, a dialog sets only its own value, within its range, or refuses and changes
// nothing; the rest of the class moves only as the grades follow.
TEST_F(SettingsDialogs, AnyTypedTextChangesOnlyWhatItsDialogSets) {
  Start(SaveDocument("CLASS.MKL", CategorisedClass()));
  ClickCell(4, 3);
  for (const std::string& text : TypedTexts(40)) {
    SCOPED_TRACE(text);
    GradeBook expected = *Book;
    Command(CMD_TASK_WEIGHT);
    TypeIntoField(WEIGHT_FACTOR, WEIGHT_FIELD_ID, text.c_str());
    Key(VK_RETURN);
    const float factor = Book->taskWeight[1];
    EXPECT_TRUE(factor > 0.0f && factor <= 100.0f) << factor;
    expected.taskWeight[1] = factor;
    EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(Regraded(expected))));

    expected = *Book;
    Command(CMD_MIN_PERCENT);
    TypeIntoField(MIN_PERCENT, MIN_PERCENT_FIELD_ID, text.c_str());
    Key(VK_RETURN);
    if (ShownDialog(MIN_PERCENT)) Key(VK_ESCAPE);
    EXPECT_LE(Book->minPercent, 99);
    expected.minPercent = Book->minPercent;
    EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(Regraded(expected))));

    expected = *Book;
    Command(CMD_CATEGORIES);
    TypeIntoField(CATEGORIES, FIRST_CATEGORY_NAME_ID + 4, text.c_str());
    TypeIntoField(CATEGORIES, FIRST_CATEGORY_WEIGHT_ID + 4, text.c_str());
    Key(VK_RETURN);
    if (ShownDialog(CATEGORIES)) {
      ClickDialogButton(CATEGORIES, CATEGORIES_CANCEL_ID);
    } else {
      EXPECT_EQ(std::string(Book->categories[4].name), text.substr(0, CATEGORY_NAME_SIZE - 1));
    }
    EXPECT_LE(Book->categories[4].weight, 99);
    expected.categories[4] = Book->categories[4];
    EXPECT_TRUE(SameImage(BookBytes(), ImageBytes(Regraded(expected))));
  }
}

TEST_F(SettingsDialogs, AboutShowsAtStartAndClosesOnlyWithOk) {
  Start();
  EXPECT_TRUE(aboutShownAtStart_);
  for (bool click : {false, true}) {
    Command(CMD_ABOUT);
    const HWND about = AboutBox();
    ASSERT_TRUE(about);
    char version[40];
    GetWindowText(GetWindow(GetDlgItem(about, IDOK), GW_HWNDLAST), version, sizeof version);
    EXPECT_STREQ(version, "Markolet version 1.1");
    Key(VK_ESCAPE);
    EXPECT_TRUE(AboutBox());
    if (click) {
      RECT rect;
      GetClientRect(GetDlgItem(about, IDOK), &rect);
      Driver().Click(GetDlgItem(about, IDOK), rect.right / 2, rect.bottom / 2);
    } else {
      Key(VK_RETURN);
    }
    EXPECT_FALSE(AboutBox());
  }
  EXPECT_FALSE(DocumentChanged);
}

}  // namespace
