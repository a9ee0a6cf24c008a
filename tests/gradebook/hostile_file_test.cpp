#include <cstring>

#include "gradebook/calculation/final_grade.h"
#include "gradebook/editing/current_cell.h"
#include "gradebook/window/main_window.h"
#include "markolet_fixture.h"

namespace {

// A file may hold any bytes: texts without NULs, categories past the eighth, NaN weights, the
// largest minimum percent. The program shows it, edits it and grades it within its fields.
class HostileFile : public MarkoletTest {
 protected:
  void ShowEditAndGrade(BYTE fill) {
    GradeBook book;
    std::memset(&book, fill, sizeof book);
    Start(SaveDocument("ODD.MKL", book));
    ASSERT_EQ(std::memcmp(Book, &book, sizeof book), 0);
    Repaint();
    EXPECT_FALSE(MainWindowTexts().empty());
    RecalculateAll();
    for (const StudentRow& row : Book->students) EXPECT_LT(std::strlen(row.final), sizeof row.final);
    // The name shows cut to its 24 characters; one replaced is stored with its NUL.
    ClickCell(1, 4);
    Key(VK_DELETE);
    Type("x");
    ClickCell(4, 2);
    EXPECT_EQ(Book->students[1].name[NAME_SIZE - 1], '\0');
    Key(VK_DOWN, {true, false, false});
    Key('T', {false, true, false});
    Key(VK_RETURN);
    EXPECT_TRUE(IsWindow(MainWindow));
  }
};

TEST_F(HostileFile, AllBitsSet) { ShowEditAndGrade(0xFF); }
TEST_F(HostileFile, AllDigits) { ShowEditAndGrade('9'); }

}  // namespace
