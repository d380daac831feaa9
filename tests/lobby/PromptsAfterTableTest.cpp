// The lobbies' password prompts once a table has been left: the table's scene releases its sheets as it goes, and the
// prompts must not have been drawing from them.

#include "tests/lobby/LobbyJourney.h"
#include "tests/support/Tour.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"

namespace {

struct Lobby {
    int kind;
    /// The lobby lists tables or desks, with a lock button and seats to tap; otherwise only rooms.
    bool listsTables = true;
};

class PromptsAfterTable : public support::Tour, public testing::WithParamInterface<Lobby> {
protected:
    /// The shown prompt's box has its picture; then the prompt is closed.
    void expectPromptDrawn(const std::string& prompt)
    {
        settle();
        const auto* field = screen.find<engine::ui::EditBox>("password");
        ASSERT_TRUE(field) << "no " << prompt << " prompt";
        const engine::ui::ImageView* picture = field->background();
        EXPECT_TRUE(picture && picture->frame()) << "the " << prompt << " prompt's box has no picture";
        lookAt(prompt + "_after_table_" + std::to_string(GetParam().kind));
        ASSERT_TRUE(screen.tap("close_btn"));
        settle();
    }

    /// Presses the back key, and confirms what the table asks, until the lobby is back.
    void leaveTable(const char* lobbyShows)
    {
        screen.advance(2);
        screen.pressBack();
        ASSERT_TRUE(screen.waitUntil([&] {
            if (auto* popUp = screen.top<ModeLayer>(); popUp && popUp->find(ModeLayer::kTagEnsure))
                screen.tap(popUp->find(ModeLayer::kTagEnsure));
            screen.finishTransition();
            return !isInGame() && screen.isShown(lobbyShows);
        })) << "the back key did not lead back to the lobby";
        // A desk list asks for its players first.
        screen.advance(1.1);
        settle();
    }
};

TEST_P(PromptsAfterTable, HaveTheirPictures)
{
    const Lobby& lobby = GetParam();
    if (lobby.listsTables)
        servers.room(lobby.kind).table(2).lock("1234");
    goToTable(lobby.kind);
    // The locked table's seat is asked for, and not given.
    servers.ignore(Line::Room, 3, 3);

    if (lobby.listsTables) {
        leaveTable("locktable_btn");
        screen.tap("locktable_btn");
        expectPromptDrawn("lock");
        tapSeat(2, 0);
        expectPromptDrawn("seat");
        screen.tap("return_btn");
    } else {
        leaveTable("room_0");
    }
    ASSERT_TRUE(screen.waitFor("room_0"));
    tapRoom(standin::kPasswordRoom);
    expectPromptDrawn("room");
}

INSTANTIATE_TEST_SUITE_P(Lobby, PromptsAfterTable,
                         testing::Values(Lobby{200}, Lobby{26}, Lobby{27}, Lobby{36}, Lobby{6}, Lobby{50}, Lobby{801},
                                         Lobby{2010}, Lobby{104, false}, Lobby{127, false}),
                         kByKind);

} // namespace
