#include "gradebook/editing/category_box.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/window/main_window.h"
#include "markolet_fixture.h"

namespace {

// Categories 0 and 2 named, 1 not; weights on 0 and 2. Task 0 is in category 0, task 1 in 2.
GradeBook CategorisedClass() {
  GradeBook book = FixtureClass();
  PutText(book.categories[0].name, "Homework");
  book.categories[0].weight = 40;
  PutText(book.categories[2].name, "Tests");
  book.categories[2].weight = 60;
  book.taskCategory[1] = 2;
  book.taskCategory[3] = 1;
  return book;
}

using Categories = MarkoletTest;

TEST_F(Categories, ListHoldsTheNamedCategoriesInOrder) {
  Start(SaveDocument("CLASS.MKL", CategorisedClass()));
  EXPECT_TRUE(IsWindowVisible(CategoryBox));
  EXPECT_EQ(SendMessage(CategoryBox, CB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(CategoryListPosition[0], 0);
  EXPECT_EQ(CategoryListPosition[1], -1);
  EXPECT_EQ(CategoryListPosition[2], 1);
  const struct {
    int column;
    LRESULT selection;
  } cases[] = {{3, 0}, {4, 1}, {6, -1}};  // task 3's category 1 has no name
  for (const auto& c : cases) {
    ClickCell(c.column, 5);
    EXPECT_EQ(SendMessage(CategoryBox, CB_GETCURSEL, 0, 0), c.selection) << c.column;
  }
  ClickCell(1, 5);
  EXPECT_FALSE(IsWindowEnabled(CategoryBox));
  EXPECT_EQ(SendMessage(CategoryBox, CB_GETCURSEL, 0, 0), -1);
  // Back in a task, the box shows that task's category again.
  ClickCell(4, 5);
  EXPECT_TRUE(IsWindowEnabled(CategoryBox));
  EXPECT_EQ(SendMessage(CategoryBox, CB_GETCURSEL, 0, 0), 1);
}

TEST_F(Categories, BoxIsHiddenWhenNoCategoryIsNamed) {
  Start(SaveDocument("CLASS.MKL", FixtureClass()));
  EXPECT_FALSE(IsWindowVisible(CategoryBox));
}

TEST_F(Categories, ChosenCategoryIsStoredAtOnceAndGradedWhenTheBoxIsLeft) {
  Start(SaveDocument("CLASS.MKL", CategorisedClass()));
  ClickCell(3, 3);
  Key('T', {false, true, false});
  EXPECT_EQ(GetFocus(), CategoryBox);
  Key(VK_DOWN);
  EXPECT_EQ(Book->taskCategory[0], 2);
  EXPECT_TRUE(DocumentChanged);
  EXPECT_STREQ(Book->students[0].final, "84");  // not yet recomputed
  Key(VK_RETURN);
  EXPECT_EQ(GetFocus(), CellEditor);
  // Both of Ann's tasks are now Tests: 30 of 35 points.
  EXPECT_STREQ(Book->students[0].final, "86");
  EXPECT_EQ(Book->taskCategory[0], 2);
}

// Opening the list commits the edited cell and repaints its Final cell; the re-selection after
// that paint must not take the focus back from the list just opened, by key or by mouse.
TEST_F(Categories, ListOpenedRightAfterTypingStaysOpen) {
  Start(SaveDocument("CLASS.MKL", CategorisedClass()));
  Key(VK_DOWN);
  Key(VK_UP);
  Type("5");
  Key('T', {false, true, false});
  EXPECT_EQ(GetFocus(), CategoryBox);
  EXPECT_TRUE(SendMessage(CategoryBox, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_STREQ(Book->students[0].scores[0], "5");
  Key(VK_DOWN);
  Key(VK_RETURN);
  EXPECT_EQ(Book->taskCategory[0], 2);
  EXPECT_EQ(GetFocus(), CellEditor);
  // Both of Ann's tasks are now Tests: 20 of 35 points.
  EXPECT_STREQ(Book->students[0].final, "57");

  ClickCell(3, 4);
  Type("7");
  Driver().Click(CategoryBox, 10, 5);
  EXPECT_EQ(GetFocus(), CategoryBox);
  EXPECT_TRUE(SendMessage(CategoryBox, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_STREQ(Book->students[1].scores[0], "7");
}

// A dropped list takes the click that closes it; the next click on the grid edits that cell.
TEST_F(Categories, ClickOnTheGridAfterTheListReturnsToTheGrid) {
  Start(SaveDocument("CLASS.MKL", CategorisedClass()));
  Key('T', {false, true, false});
  ASSERT_TRUE(SendMessage(CategoryBox, CB_GETDROPPEDSTATE, 0, 0));
  ClickCell(4, 6);
  EXPECT_FALSE(SendMessage(CategoryBox, CB_GETDROPPEDSTATE, 0, 0));
  ClickCell(4, 6);
  EXPECT_EQ(GetFocus(), CellEditor);
  EXPECT_EQ(Current(), (GridCell{4, 6, ScoreCell}));
}

TEST_F(Categories, CtrlTDoesNothingWithoutWeights) {
  GradeBook book = CategorisedClass();
  book.categories[0].weight = 0;
  book.categories[2].weight = 0;
  Start(SaveDocument("CLASS.MKL", book));
  ClickCell(3, 3);
  Key('T', {false, true, false});
  EXPECT_EQ(GetFocus(), CellEditor);
}

TEST_F(Categories, CtrlTDoesNothingInAName) {
  Start(SaveDocument("CLASS.MKL", CategorisedClass()));
  ClickCell(1, 3);
  Key('T', {false, true, false});
  EXPECT_EQ(GetFocus(), CellEditor);
}

}  // namespace
