/*
 * Places finished room cards in one of three sideways views, picked by the arrangement's kind.
 * Columns and grid build their own view over the full window width, while the layout row fills a
 * list that comes from a layout file. The cards are taken in the order given.
 */
#include "lobby/rooms/RoomArrangement.h"

#include "engine/Director.h"
#include "engine/ui/Ui.h"
#include "lobby/rooms/RoomListTraits.h"

using namespace engine;

namespace lobby {
namespace {

using Cards = std::vector<std::shared_ptr<Node>>;

constexpr float kRowPitch = 180;

template <class View>
View& addView(Node& parent, const RoomArrangement& arrangement)
{
    auto& view = parent.addAt<View>({.position = {0, arrangement.bottom}, .name = "room_list"},
                                    Size(winSize().width, arrangement.height), ui::Direction::Horizontal);
    view.setBounce(true);
    return view;
}

// Even cards open a new column and sit at its top, odd ones go below them: five cards make three
// columns, the last with an upper card alone.
void arrangeInColumns(Node& parent, const RoomArrangement& arrangement, const Cards& cards)
{
    constexpr float kSpacerWidth = 50;
    auto& list = addView<ui::ListView>(parent, arrangement);
    list.setItemMargin(arrangement.margin);
    list.setGravity(ui::ListView::Gravity::End);
    // An empty first item keeps the first column off the view's edge.
    list.addItem(Size(kSpacerWidth, arrangement.height));

    Node* column = nullptr;
    for (size_t i = 0; i < cards.size(); ++i) {
        const Size card = cards[i]->size();
        const bool upper = i % 2 == 0;
        if (upper)
            column = &list.addItem(Size(card.width, 2 * card.height));
        column->addChild(cards[i]).setPosition(card.center() + Vec2(0, upper ? kRowPitch : 0));
    }
}

void arrangeInGrid(Node& parent, const RoomArrangement& arrangement, const Cards& cards)
{
    constexpr size_t kCardsPerPage = 4;
    constexpr float kLeftColumn = 330;
    constexpr float kColumnPitch = 515;
    auto& view = addView<ui::ScrollView>(parent, arrangement);
    const float pageWidth = view.size().width;
    // Rounds up: five cards give (5 + 3) / 4 = 2 pages.
    const size_t pages = (cards.size() + kCardsPerPage - 1) / kCardsPerPage;
    view.setContentSize({pageWidth * pages, arrangement.height});

    for (size_t i = 0; i < cards.size(); ++i) {
        // Card 6 has slot 2 on page 1: left column, lower row, so x is pageWidth + 330 and y is
        // 180 below upperRow.
        const size_t slot = i % kCardsPerPage;
        view.content().addChild(cards[i]).setPosition(
            {pageWidth * (i / kCardsPerPage) + kLeftColumn + kColumnPitch * (slot % 2),
             arrangement.upperRow - kRowPitch * (slot / 2)});
    }
}

void arrangeInLayoutRow(Node& parent, const Cards& cards)
{
    Node& root = ui::addLayout(parent, "room_res/SceneRoom.csb");
    ui::get(root, "Image_bg").setVisible(false);
    auto& list = ui::get<ui::ListView>(root, "ListView_room");
    list.setPosition({129, 404});
    // Drops whatever items the layout brought along, so that only the rooms are listed.
    list.removeAllItems();
    for (const auto& card : cards)
        list.pushItem(card);
}

} // namespace

void arrangeRooms(Node& parent, const RoomArrangement& arrangement, const Cards& cards)
{
    switch (arrangement.kind) {
    case RoomArrangement::Kind::Columns:
        return arrangeInColumns(parent, arrangement, cards);
    case RoomArrangement::Kind::Grid:
        return arrangeInGrid(parent, arrangement, cards);
    case RoomArrangement::Kind::LayoutRow:
        return arrangeInLayoutRow(parent, cards);
    }
}

} // namespace lobby
