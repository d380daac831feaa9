#pragma once

#include "core/Commands.h"
#include "core/GameTable.h"
#include "lobby/Navigation.h"
#include "lobby/PasswordPrompt.h"
#include "lobby/RoomRequests.h"

namespace lobby {

/// Where the room cards go.
struct RoomArrangement {
    enum class Kind {
        /// A list of columns of two.
        Columns,
        /// Pages of two rows of two.
        Grid,
        /// One row, in the list of the layout "room_res/SceneRoom.csb".
        LayoutRow,
    };

    Kind kind = Kind::Columns;
    float bottom = 122;
    float height = 367;
    /// Between columns.
    float margin = 50;
    /// The middle of a grid's upper row.
    float upperRow = 285;
};

// How a room's grade picks a picture.
constexpr int gradeItself(int grade)
{
    return grade;
}
constexpr int gradeOrOne(int grade)
{
    return grade == 0 ? 1 : grade;
}
constexpr int gradeUpToSix(int grade)
{
    return grade >= 1 && grade <= 6 ? grade : 1;
}
constexpr int gradeUpToTen(int grade)
{
    return std::min(gradeOrOne(grade), 10);
}
constexpr int oneOfThree(int grade)
{
    return grade % 3;
}
constexpr int oneOfFour(int grade)
{
    return grade & 3;
}
constexpr int cappedOneOfFour(int grade)
{
    return oneOfFour(gradeUpToTen(grade));
}

/// A picture whose name may hold a number that follows from the room's grade.
struct GradedPicture {
    const char* pattern = nullptr;
    int (*number)(int grade) = gradeItself;
};

/// The looks of a room's card.
struct RoomCardStyle {
    enum class Figures {
        /// Bare golden numbers. Every position is measured from the card's middle.
        Plain,
        /// Numbers with their units, each in its colour. Positions are measured from the bottom left corner.
        WithUnits,
    };
    struct Decal {
        GradedPicture picture;
        engine::Vec2 position;
        /// The x is measured from the card's middle.
        bool fromMiddle = false;
    };

    GradedPicture picture;
    Decal title;
    /// Lies behind the title; optional.
    Decal backing;
    Figures figures = Figures::Plain;
    /// Of the cell score, the minimum score and the online count.
    std::array<engine::Vec2, 3> rows;
    /// The x of the captions, where the picture has none of its own. Figures with units then follow their captions.
    std::optional<float> captionsAt;
};

struct OnlinePolling {
    /// Seconds from building the screen to the first request; none is ever sent without it.
    std::optional<float> first;
    std::optional<float> interval;
    /// After an answer the cards show the first count alone instead of the sum of the two.
    bool showsFirstCount = false;
};

/// What the game data manager's entered room becomes.
enum class EnteredRoom { Unchanged, Index, ServerIdUnlessPassword };

/// When a player whom a table's game awaits asks for its scene.
enum class Rejoin {
    Always,
    UnlessAsked,
    /// As `UnlessAsked`, and notes that it has asked.
    Once,
    /// The own status is ignored, and no table password is sent.
    Never,
};

constexpr uint32_t kOlderClientVersion = 0x06060003;

/// All that sets one game's room list apart from the others.
struct RoomListTraits {
    RoomArrangement list;
    RoomCardStyle card;
    ButtonStyle returnButton = kHallReturnButton;
    PromptStyle prompt;
    /// Runs when the screen is built; optional.
    void (*loadRes)() = nullptr;
    /// Replaces the hall's music until the player leaves; optional.
    const char* music = nullptr;

    OnlinePolling online;
    LevelQuery levelQuery = LevelQuery::Never;

    uint32_t clientVersion = kClientVersion;
    /// A room with a password is connected only once it is typed, and choosing a room makes a sound.
    bool connectsLate = false;
    EnteredRoom enteredRoom = EnteredRoom::Unchanged;
    /// The step after the logon for a player without a seat.
    void (*afterLogon)() = nullptr;
    Rejoin rejoin = Rejoin::Always;

    bool takesBackKey = false;
    /// Runs on the way to the plaza; optional.
    void (*freeCaches)() = nullptr;
    /// The current game kind is cleared on the way to the plaza, and not only when it has arrived.
    bool clearsKind = false;
};

// What several games have in common.

constexpr RoomArrangement kHighColumns{.bottom = 160, .height = 360};
constexpr RoomArrangement kGrid{.kind = RoomArrangement::Kind::Grid};
constexpr RoomArrangement kHighGrid{.kind = RoomArrangement::Kind::Grid, .bottom = 170, .height = 350, .upperRow = 260};

constexpr ButtonPictures kCommonReturnPictures{"common_res/common_return_0.png", "common_res/common_return_1.png"};
constexpr ButtonPictures kLoginReturnPictures{"login_res/bt_return_0.png", "login_res/bt_return_1.png"};

constexpr GradedPicture kGridCardPicture{"room_res/bt_room%d_0.png", oneOfThree};

/// The card of the column lists whose pictures have no captions.
constexpr RoomCardStyle captionedColumnCard(GradedPicture picture, const char* titlePattern)
{
    return {.picture = picture,
            .title = {{titlePattern, gradeUpToTen}, {18, 55}},
            .rows = {{{8, 8}, {8, -16}, {46, -41}}},
            .captionsAt = -44};
}

/// The card of the grids whose pictures have no captions.
constexpr RoomCardStyle captionedGridCard(int (*titleNumber)(int grade))
{
    return {.picture = kGridCardPicture,
            .title = {{"room_res/room_type_%d.png", titleNumber}, {18, 155}, true},
            .figures = RoomCardStyle::Figures::WithUnits,
            .rows = {{{176, 100}, {176, 75}, {176, 50}}},
            .captionsAt = 176};
}

constexpr PromptStyle kTallRoomPrompt{.height = 300,
                                      .closeInset = 45,
                                      .noticeDrop = 70,
                                      .field = "bank_res/edit_frame.png",
                                      .ok = {"public_res/bt_ensure_0.png", "public_res/bt_ensure_1.png"},
                                      .okDrop = 230};

constexpr PromptStyle kLightFieldRoomPrompt{.close = {"public_res/bt_close_0.png"},
                                            .closeInset = 32,
                                            .field = "public_res/desk_pwd_text.png",
                                            .fieldSize = {238, 42},
                                            .fieldColor = engine::kBlack,
                                            .ok = {"public_res/desk_sure.png"},
                                            .okDrop = 205};

/// The lobby's part of the row of a game whose package is that folder.
GameRow roomListRow(int kind, std::string folder, SceneFactory createRoomList);

// Steps after the logon.

/// Sits down at the one table that everybody shares.
void sitAtSharedTable();
/// Asks for any free seat, behind the pop-up of the logon.
void sitAtRandom();

} // namespace lobby
