/*
 * Drives scroll views, lists, pages and tables with simulated drags, wheel turns and taps, and
 * checks offsets, visible texts and the rows that were tapped. The shared view is 200 high and a
 * row 50, so four rows fit and ten rows scroll by at most 300. Dragging up raises a vertical
 * offset. Row buttons record their index in one vector, which shows both taps that must count and
 * taps that must not.
 */
#include "engine/ui/Ui.h"
#include "tests/support/EngineTest.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

constexpr Place kCorner{.position = {100, 100}};
constexpr Size kView{300, 200};
constexpr Size kRow{300, 50};

class ScrollViewTest : public support::EngineTest {
protected:
    void makeRow(Button& row, size_t index)
    {
        row.setSize(kRow);
        row.setName("row" + std::to_string(index));
        row.setTitle(std::to_string(index));
        // The index is captured by value, as the parameter ends with this call while the row lives
        // on.
        row.onClick([this, index] { tapped.push_back(index); });
    }

    ListView& addList(size_t rows)
    {
        auto& list = stage().addAt<ListView>(kCorner, kView);
        for (size_t index = 0; index < rows; ++index)
            makeRow(list.addItem<Button>(), index);
        screen.step();
        return list;
    }

    std::vector<size_t> tapped;
};

TEST_F(ScrollViewTest, DragOnAListIsNoTapAndWhatIsScrolledAwayTakesNone)
{
    auto& list = addList(10);
    EXPECT_THAT(screen.texts(), ElementsAre("0", "1", "2", "3"));

    // Five units of movement still count as a tap, which is where the 1 in the result comes from;
    // the drag of 100 below scrolls and taps nothing.
    screen.drag("row1", {0, 5});
    screen.drag("row3", {0, 100});
    screen.advance(1);
    EXPECT_NEAR(list.offset(), 100, 0.01);
    // By now row 0 lies above the view's top edge, with its centre at y 375 against 300, so this
    // tap must miss it.
    screen.tap(screen.find("row0")->worldBox().center());
    screen.reveal("row9");
    screen.tap("row9");
    EXPECT_THAT(tapped, ElementsAre(1, 9));
}

TEST_F(ScrollViewTest, FlingCoastsAndOnlyABouncingViewPassesItsEnds)
{
    auto& list = addList(30);
    screen.press(list);
    for (int frame = 1; frame <= 4; ++frame) {
        screen.moveTo(list.worldBox().center() + Vec2(0, 20 * frame));
        screen.step();
    }
    screen.release();
    screen.waitUntil([&] { return !list.isMoving(); });
    // The finger covers only 80, so the rest comes from coasting after the release.
    EXPECT_GT(list.offset(), 200);

    for (const bool bounces : {false, true}) {
        list.setBounce(bounces);
        list.scrollToStart();
        screen.drag(list, {0, -80});
        // Pulled back beyond its start, a bouncing view goes below 0 and then returns; the other
        // never leaves 0.
        EXPECT_EQ(list.offset() < 0, bounces);
        screen.advance(1);
        EXPECT_EQ(list.offset(), 0);
    }
}

TEST_F(ScrollViewTest, WheelScrollsUnlessTheViewIsFrozenOrCovered)
{
    auto& list = addList(10);
    screen.turnWheel(list, -100);
    // A hundred notches would go far beyond the end; the offset stops at 500 - 200 = 300.
    EXPECT_EQ(list.offset(), 300);

    list.setScrollEnabled(false);
    screen.turnWheel(list, 1);
    screen.drag(list, {0, -50});
    EXPECT_EQ(list.offset(), 300);

    list.setScrollEnabled(true);
    auto& cover = stage().add<Panel>(winSize());
    cover.setTouchEnabled(true);
    screen.turnWheel(list, 1);
    // Even with an empty listener the cover still keeps the wheel from the list beneath it.
    cover.setTouchListener({});
    screen.turnWheel(list, 1);
    EXPECT_EQ(list.offset(), 300);
}

TEST_F(ScrollViewTest, ListClosesUpAndStaysWithinItsContent)
{
    auto& list = addList(6);
    list.removeItem(1);
    screen.find("row2")->removeFromParent();
    // An index beyond the last item is ignored.
    list.removeItem(99);
    const auto first = make<Button>();
    makeRow(*first, 7);
    list.insertItem(0, first);
    list.setItemMargin(10);
    list.scrollToEnd();
    // Five rows and four margins make 290, so the end was at 90. Without the last row the content
    // is 230, and the offset has to come back to 30.
    list.removeItem(4);

    EXPECT_THAT(screen.texts(), ElementsAre("7", "0", "3", "4"));
    EXPECT_EQ(list.offset(), 30);
    EXPECT_EQ(list.item(3)->worldBox(), Rect(kCorner.position, kRow));
}

TEST_F(ScrollViewTest, PageViewRestsOnWholePages)
{
    auto& pages = stage().addAt<PageView>(kCorner, kView);
    std::vector<size_t> turns;
    pages.onTurn([&](size_t index) { turns.push_back(index); });
    pages.setTurnThreshold(100);
    // A drag with no pages yet must neither turn a page nor upset those added later.
    screen.drag(pages, {-150, 0});
    screen.advance(1);
    for (int page = 0; page < 3; ++page)
        pages.addPage();

    // Less than the threshold of 100 springs back, more turns to the next page, and the last page,
    // at 600, cannot be dragged further.
    for (const auto& [way, offset] : {std::pair{-90, 0}, {-110, 300}, {-400, 600}, {-200, 600}, {120, 300}}) {
        screen.drag(pages, {way, 0});
        screen.advance(1);
        EXPECT_EQ(pages.offset(), offset) << way;
    }
    // There is no page 3, so this call and the wheel together add a single turn, to page 2.
    pages.scrollToPage(3);
    screen.turnWheel(pages, -1);
    EXPECT_THAT(turns, ElementsAre(1, 2, 1, 2));

    pages.removeAllItems();
    EXPECT_EQ(pages.currentPage(), 0u);
}

TEST_F(ScrollViewTest, TableBuildsOnlyTheCellsInSight)
{
    size_t count = 100'000;
    const TableView::Source source{
        .cellSize = kRow,
        .count = [&] { return count; },
        .fill = [](Node& cell, size_t index) { cell.addAt<Label>({.position = kRow.center()}, std::to_string(index)); },
        .touched = [&](Node&, size_t index) { tapped.push_back(index); },
    };
    auto& table = stage().addAt<TableView>(kCorner, kView, Direction::Vertical, source);
    table.reloadData();
    table.scrollToCell(500);
    screen.drag(table, {0, 50});
    // Cell 500 starts at the top; 50 further on, cells 501 to 504 fill the view exactly, and no
    // others exist.
    EXPECT_EQ(table.content().children().size(), 4u);
    screen.tapText("504");
    EXPECT_THAT(tapped, ElementsAre(504));

    count = 2;
    // The count is asked for anew, and the offset, far beyond two cells, must return to where both
    // are in sight.
    table.reloadData();
    screen.advance(1);
    EXPECT_THAT(screen.texts(), ElementsAre("0", "1"));
}

TEST_F(ScrollViewTest, DragOutlivesTheCellThatItBeganOn)
{
    const TableView::Source source{
        .cellSize = kRow,
        .count = [] { return 20; },
        .fill = [&](Node& cell, size_t index) { makeRow(cell.addAt<Button>({.position = kRow.center()}), index); },
        .bottomUp = true,
    };
    auto& table = stage().addAt<TableView>(kCorner, kView, Direction::Vertical, source);
    table.reloadData();
    screen.press("row19");
    for (const int y : {400, 600}) {
        screen.moveTo({250, y});
        screen.step();
    }
    EXPECT_EQ(table.cellAt(19), nullptr);
    // The press is at the centre of the top row, y 275, so moving to 600 scrolls by 325. The
    // pressed button has gone with its cell, yet the drag goes on, even outside the view, and ends
    // without a tap.
    EXPECT_EQ(table.offset(), 325);
    screen.release();
    EXPECT_FALSE(table.isDragging());
    EXPECT_THAT(tapped, testing::IsEmpty());
}

} // namespace
} // namespace engine::ui
