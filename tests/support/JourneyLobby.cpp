// The way from the login to a seat, for any game.

#include "tests/support/Journey.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/GameTable.h"
#include "engine/ui/TableView.h"
#include "lobby/Controls.h"

namespace support {
namespace {

/// The buttons that ask for any seat, the topmost first.
constexpr std::array kAnySeatButtons{"join_btn", "distributeBtn", lobby::kQuickEnterButtonName};

bool hasSeat()
{
    return isAtTable(HallDataMgr::getInstance().userStatus);
}

} // namespace

// Turns a failed step into an exception that carries a dump of the screen, so the steps after it
// do not run against the wrong screen.
void Journey::require(bool done, const std::string& step) const
{
    if (!done)
        throw std::runtime_error("could not " + step + "; the screen shows:\n" + screen.dump());
}

void Journey::openLobby(int kind)
{
    require(launch(kind), "launch the game");
}

void Journey::tapRoom(int index)
{
    screen.finishTransition();
    const std::string card = "room_" + std::to_string(index);
    // The cards lie two to a cell: room 5 is in cell 5 / 2 = 2, together with room 4.
    if (auto* columns = screen.find<engine::ui::TableView>("room_list"))
        columns->scrollToCell(index / 2);
    require(screen.reveal(card) && screen.tap(card), "tap the room");
    // A table game's card first plays its press.
    if (screen.find<engine::ui::TableView>("room_list"))
        screen.advance(0.25);
    settle();
}

void Journey::enterRoom(int index)
{
    tapRoom(index);
    if (screen.isShown("password"))
        require(screen.fill("password", standin::kRoomPassword) && screen.tap("sure_btn"), "give the room's password");
    // While a modal pop-up is on top, the seat buttons do not count as offered, even if they are
    // shown beneath it.
    const auto offersSeats = [this] {
        return !popUpText() && std::ranges::any_of(kAnySeatButtons, [this](auto name) { return screen.isShown(name); });
    };
    // Either outcome ends the wait: a seat at once, or a choice of seats. A change of scene may
    // begin during the wait, so each check finishes the transition before it looks.
    require(screen.waitUntil([&] {
        screen.finishTransition();
        return hasSeat() || offersSeats();
    }),
            "enter the room");
    settle();
}

void Journey::tapSeat(int table, int chair)
{
    screen.finishTransition();
    require(screen.waitUntil([this] { return !popUpText(); }), "get past the pop-up");
    engine::Node* desk = screen.find("desk_" + std::to_string(table));
    require(desk != nullptr, "find the table");
    engine::Node* seat = desk->find("chair_" + std::to_string(chair));
    // A seat is looked up by name first, such as "chair_3", and if there is none, by the bare
    // number 3.
    require(screen.tap(seat ? seat : desk->find(chair)), "tap the seat");
    settle();
}

// Reads from the client's state how far the player has come and takes only the steps that are
// left. A started client with this game selected skips the lobby, and a seat button in sight skips
// the room.
void Journey::sitDown(int kind, int room, std::optional<int> chair)
{
    if (!isStarted() || HallDataMgr::getInstance().gameKind != kind)
        openLobby(kind);
    const auto anySeatButton = [this] {
        const auto found = std::ranges::find_if(kAnySeatButtons, [this](auto name) { return screen.isShown(name); });
        return found == kAnySeatButtons.end() ? nullptr : *found;
    };
    screen.finishTransition();
    if (!anySeatButton())
        enterRoom(room);
    else
        require(screen.waitUntil([this] { return !popUpText(); }), "get past the pop-up");

    // Entering the room may already have given a seat; then no seat is tapped, and the chair asked
    // for has no effect.
    if (!hasSeat() && chair)
        tapSeat(0, *chair);
    else if (!hasSeat())
        require(screen.tap(anySeatButton()), "ask for a seat");

    // A game whose row can create no table never gets further than the seat here, so the seat
    // itself ends the wait.
    const bool hasTable = bool(GameTable::getInstance().rowOf(kind).table.create);
    require(screen.waitUntil([&] { return hasTable ? HallDataMgr::getInstance().inGame.load() : hasSeat(); }),
            "reach the table");
    screen.finishTransition();
    settle();
}

} // namespace support
