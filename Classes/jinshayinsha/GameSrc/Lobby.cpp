/*
 * Describes the game's room list and its row in the game table. The row opens the room list, and
 * names `GameLayer` as the table's scene, which in turn goes back to this list on leaving.
 */
#include "jinshayinsha/GameSrc/Lobby.h"

#include "jinshayinsha/GameSrc/GameLayer.h"
#include "lobby/rooms/RoomLayer.h"

namespace jsys_game {

using namespace lobby;

namespace {

constexpr RoomListTraits kRooms{
    .list = kGrid,
    .card = {.picture = kGridCardPicture,
             .title = {{"room_res/room_type_%d.png", gradeOrOne}, {51, 135}, true},
             .figures = RoomCardStyle::Figures::WithUnits,
             .rows = {{{240, 77}, {240, 49}, {276, 18}}}},
    .prompt = kLightFieldRoomPrompt,
    .online = {.first = 0.5f},
    .levelQuery = LevelQuery::Always,
    .enteredRoom = EnteredRoom::ServerIdUnlessPassword,
    .afterLogon = requestQuickSeat,
    .takesBackKey = true,
};

} // namespace

ScenePtr RoomLayer::createScene()
{
    // The qualifier is needed, because this namespace's own `RoomLayer` hides the lobby's in spite
    // of the using directive.
    return lobby::RoomLayer::createScene(kRooms);
}

GameRow gameRow()
{
    GameRow row = roomListRow(127, "RXJSYS/", RoomLayer::createScene);
    row.hostBackKey = true;
    row.takesGoldWithoutRoom = true;
    row.table = {GameLayer::createScene, SceneChange::Fade};
    return row;
}

} // namespace jsys_game
