#pragma once

#include "lobby/PasswordPrompt.h"

namespace lobby {

/// The looks of one desk. Its children's heights are measured from its middle.
struct DeskStyle {
    enum class PlayingMark {
        None,
        /// A picture over the desk.
        Overlay,
        /// The small table between the two seats changes its picture.
        Middle,
    };

    const char* picture = "room_res/desk_bg.png";
    float numberX = 50;
    /// The digit strip of the desk's number; without one the number is text.
    const char* numberStrip = nullptr;
    float lockX = 60;
    PlayingMark playingMark = PlayingMark::Overlay;

    /// Of the even and the odd chairs.
    std::array<const char*, 2> seatPictures{"plazz/desk_noBody.png", "plazz/desk_noBody.png"};
    engine::Vec2 firstSeat{116, 10};
    float seatPitch = 110;
    int firstSeatTag = 2;
    /// More would collide with the tags of the user panels.
    int mostChairs = 8;

    float panelWidth = 90;
    float headSize = 80;
    /// Cuts the heads to its shape, when it is given.
    const char* headStencil = "";
    engine::Size nameSize{82, 23};
    bool readyMark = true;
};

/// The paged view of the desks.
struct DeskPaging {
    engine::Size size{1136, 550};
    engine::Vec2 center{568, 265};
    std::optional<float> turnThreshold = 200;
    int desksPerPage = 3;
    /// The last page is filled up with desks that the room does not have.
    bool fillsLastPage = true;
    /// The middle of a page's desk number `slot`.
    engine::Vec2 (*place)(int slot, engine::Size page, float deskHeight) = [](int slot, engine::Size page,
                                                                              float height) {
        return engine::Vec2(page.width / 2, page.height - (height + 5) * (slot + 0.5f) - 42);
    };
};

enum class QuickEnter { SitAnywhere, RandomSeat, RandomSeatWithGold };

constexpr PromptStyle kSeatPrompt{.height = 300,
                                  .close = {"public_res/bt_close_0.png"},
                                  .closeInset = 31,
                                  .closeScale = 0.95f,
                                  .noticeDrop = 80,
                                  .field = "public_res/desk_pwd_text.png",
                                  .fieldColor = engine::kBlack,
                                  .ok = {"public_res/desk_sure.png"},
                                  .okDrop = 225};

constexpr PromptStyle kLockPrompt = [] {
    PromptStyle style = kSeatPrompt;
    style.fieldSize = {238, 42};
    return style;
}();

/// The lock prompt that goes with a seat prompt in the default style.
constexpr PromptStyle kDarkFieldLockPrompt{.height = 300, .noticeDrop = 80, .okDrop = 240};

/// All that sets one game's desk list apart from the others. The defaults are the golden-flower game's.
struct DeskListTraits {
    DeskPaging paging;
    DeskStyle desk;
    ButtonStyle returnButton = kHallReturnButton;
    ButtonStyle quickEnterButton{{"plazz/desk_quickEnter.png"}, {1030, 602}};
    ButtonStyle lockButton{{"plazz/desk_pwd.png"}, {870, 602}};
    QuickEnter quickEnter = QuickEnter::SitAnywhere;
    PromptStyle seatPrompt = kSeatPrompt;
    PromptStyle lockPrompt = kLockPrompt;
    /// Stores the answer to the room list's level query.
    bool takesLevelInfo = true;
    /// A desk's marks change as they happen, and not only when its page is turned to.
    bool followsDeskStatus = false;
    bool clearsGameOptionSent = true;
    bool takesBackKey = false;
};

/// The desk list of the stud and reel games: desks further apart, buttons lower down.
constexpr DeskListTraits kSpacedDeskList{
    .paging = {.place =
                   [](int slot, engine::Size page, float height) {
                       return engine::Vec2(page.width / 2, page.height - (height + 30) * (slot + 0.5f));
                   }},
    .returnButton = {{"login_res/bt_return_0.png", "login_res/bt_return_1.png"}, {55, 560}},
    .quickEnterButton = {{"plazz/desk_quickEnter.png"}, {976, 562}},
    .lockButton = {{"plazz/desk_pwd.png"}, {756, 562}},
};

} // namespace lobby
