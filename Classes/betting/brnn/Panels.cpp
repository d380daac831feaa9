/*
 * Builds each panel as a cover over the whole table with one frame on it that holds the content.
 * openPanel makes that pair, and closing a panel removes the cover, which takes the frame and its
 * children along. The content is read from the state and the seated users at the moment of opening
 * and does not follow later changes; the banker list adds the player's own row itself after an
 * application. Wishes about the bank leave through the askFor callback, loudspeaker texts through
 * table::sendHorn.
 */
#include "betting/brnn/Panels.h"

#include "PublicSrc/Prompts.h"
#include "betting/brnn/Parts.h"
#include "core/HeaderRequest.h"
#include "core/ScoreText.h"
#include "core/TextUtil.h"
#include "engine/Shapes.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "table/SeatNode.h"
#include "table/panels/GameHornLayer.h"

namespace brnn_game {
namespace {

using namespace engine;

constexpr Vec2 kCenter{kMiddle, kHeight / 2};
constexpr Color kDim{0, 0, 0, 110};
constexpr TextStyle kRowStyle{.color = {122, 4, 5}, .anchor = kAnchorLeft, .bold = false};

/// Covers the table, and returns the frame that pops up on the cover.
ui::Button& openPanel(Node& table, Tag tag, Color shade, const std::string& picture)
{
    // A panel still open under this tag goes first, so opening twice replaces instead of stacking.
    // The loudspeaker editor and the user information share one tag and therefore also replace
    // each other.
    table.removeChildByTag(tag);
    auto& cover = table.addAt<ui::Panel>({.z = kPanelZ, .tag = tag}, table.size());
    cover.setBackgroundColor(shade);
    cover.onClick([&cover] { cover.removeFromParent(); });

    // Being a button, the frame takes the touches that fall on it, so they do not reach the cover
    // and close the panel. It grows from half size to 1.1 in 0.17 s and settles at 1 after 0.2 s.
    auto& frame = cover.addAt<ui::Button>({kCenter}, picture, picture);
    frame.setScale(0.5F);
    frame.runAction(act::sequence(act::scaleTo(0.17F, 1.1F), act::scaleTo(0.03F, 1)));
    return frame;
}

std::function<void()> closing(Node& frame)
{
    // Meant for a frame made by openPanel, whose parent is the cover; on another node it would
    // remove whatever holds that node.
    return [&frame] { frame.parent()->removeFromParent(); };
}

void addCloseButton(Node& frame, Vec2 fromTopRight)
{
    // The offset counts back from the corner: {40, 45} on a frame of 800 by 400 gives {760, 355}.
    const Vec2 position = Vec2(frame.size().width, frame.size().height) - fromTopRight;
    frame
        .addAt<ui::Button>({.position = position, .name = "close"}, "public_res/bt_close_0.png",
                           "public_res/bt_close_1.png")
        .onClick(closing(frame));
}

Node& openTitledPanel(Node& table, Tag tag, const std::string& title, Vec2 closeFromTopRight)
{
    Node& frame = openPanel(table, tag, kDim, picturePath("trend_bg"));
    addCloseButton(frame, closeFromTopRight);
    Node& plate = addPicture(frame, {{frame.size().width / 2, 360}}, "im_title_bg");
    addPicture(plate, {plate.size().center()}, title);
    return frame;
}

/// For the result's digit strips, which have the sign at "/" and the two units behind the digits.
std::string stripText(int64_t amount)
{
    std::string text = "/" + getScoreString(std::abs(amount));
    for (const auto& [unit, glyph] : {std::pair<std::string_view, char>("万", ':'), {"亿", ';'}}) {
        // The unit takes several bytes in UTF-8 and is swapped for a single character, so "/12万"
        // becomes "/12:". The label's cells start at '.', and '/', the digits, ':' and ';' follow
        // it without a gap in ASCII.
        if (text.ends_with(unit))
            text.replace(text.size() - unit.size(), unit.size(), 1, glyph);
    }
    return text;
}

void addResultLine(Node& frame, float y, const std::string& name, int64_t result)
{
    const float middle = frame.size().width / 2;
    // The name ends 10 left of the middle and the result starts at the middle, so the colons of
    // both lines stand under each other. A result of -250 reads ":-250", and 0 reads ":+0".
    addName(frame, {{middle - 10, y}}, name, 150, {.color = kGreen, .anchor = kAnchorRight});
    addText(frame, {{middle, y}}, (result < 0 ? ":-" : ":+") + std::to_string(std::abs(result)),
            {.color = kGreen, .anchor = kAnchorLeft});
}

void addRowName(Node& row, float x, const std::string& name)
{
    addName(row, {{x, row.size().height / 2}}, name, 270, kRowStyle);
}

void fillPlayerCell(Node& cell, const UserData& user)
{
    Node& row = addPicture(cell, {cell.size().center()}, "im_player_bg");
    const float y = row.size().height / 2;
    row.addChild(table::makeHead(user, 35)).setPosition({60, y});
    addRowName(row, 90, user.nickName);
    addPicture(row, {{476, y}}, "im_score");
    addText(row, {{512, y}}, getScoreString(user.gold), kRowStyle);
}

Node& addBankerRow(ui::ListView& list, const std::string& name, const std::string& gold)
{
    auto& row = list.addItem<Sprite>(picturePath("im_sz_frame"));
    addRowName(row, 64, name);
    addText(row, {{318, row.size().height / 2}}, gold, kRowStyle);
    return row;
}

Node& addBankerRow(ui::ListView& list, const UserData& user)
{
    return addBankerRow(list, user.nickName, getScoreString(user.gold));
}

Node& addHolderRow(ui::ListView& list, const TableState& state)
{
    constexpr int64_t kSystemGold = 8'888'888;
    // A known user in the banker's chair comes first. Otherwise hasBanker chooses between the
    // system's row and that of the empty bank. The system's gold is a fixed figure for show, not
    // one from the server.
    if (const UserPtr banker = getUserByChairID(state.terms.banker))
        return addBankerRow(list, *banker);
    return state.hasBanker() ? addBankerRow(list, kSystemName, getScoreString(kSystemGold))
                             : addBankerRow(list, kNoBankerName, "");
}

Place queueButtonPlace(const Node& frame, std::string name)
{
    return {.position = {frame.size().width / 2, 54}, .name = std::move(name)};
}

void addWithdrawButton(Node& frame, const std::function<void(BankerRole)>& askFor)
{
    // askFor is copied into the button, because the press comes long after this function has
    // returned.
    addButton(frame, queueButtonPlace(frame, "withdraw"), "bt_sz_1", [askFor, close = closing(frame)] {
        askFor(BankerRole::None);
        close();
    });
}

void sendHornText(const std::string& text)
{
    constexpr int kMostCharacters = 40;
    // The first check that fails decides the message. A length of exactly 40 passes, 41 is
    // refused.
    if (isBlank(text))
        hall::showMessage(hall::kSystemTitle, "喇叭发送内容不能为空");
    else if (strLength(text) > kMostCharacters)
        hall::showMessage(hall::kSystemTitle, "喇叭发送内容长度不能超过40个字，请重新输入");
    else
        table::sendHorn(table::HornKind::Big, text);
}

} // namespace

void showResultPanel(Node& table, const TableState& state)
{
    const CMD_S_GameEnd& end = state.round.end;
    // A result of 0 counts as a win. The word becomes part of the picture names, so every im_,
    // txt_ and num_ picture used here is needed once with "win" and once with "failure".
    const std::string mood = end.ownResult < 0 ? "failure" : "win";
    playSound(end.ownResult < 0 ? "gameLose.wav" : "gameWin.wav");

    Node& frame = openPanel(table, kTagResultPanel, kDim, picturePath("im_" + mood + "_bg"));
    frame.setPositionY(335);
    const float x = frame.size().width / 2;
    addPicture(frame, {{x, 350}}, "im_head_bg");
    addRoundHead(frame, {{x, 350}}, *ownUser());
    addPicture(frame, {{x, 280}}, "txt_" + mood);
    frame.addAt<AtlasLabel>({{x, 198}}, stripText(end.ownResult), picturePath("num_" + mood), Size(33, 48), '.')
        .setAnchor(kAnchorCenter);

    // The green lines need a dark ground to be read on either panel.
    constexpr Size kLinesShade{380, 70};
    frame.addAt<ColorLayer>({.position = {x - kLinesShade.width / 2, 70}}, kBlack.withAlpha(190), kLinesShade);
    const UserPtr banker = getUserByChairID(state.terms.banker);
    addResultLine(frame, 120, banker ? banker->nickName : kSystemName, end.bankerResult);
    // For the banker, the line above already tells the own result.
    if (state.role != BankerRole::Banker)
        addResultLine(frame, 90, ownUser()->nickName, end.ownResult);
    addButton(frame, {.position = {x, 45}, .name = "continue"}, "bt_continue", closing(frame));
}

void showGameRecord(Node& table, const std::deque<tagServerGameRecord>& games)
{
    Node& frame = openTitledPanel(table, kTagTrendPanel, "txt_trend", {40, 45});
    addPicture(frame, {{frame.size().width - 124, frame.size().height - 60}}, "txt_new");
    for (size_t area = 0; area < kAreas; ++area) {
        // The rows lie at 286, 219, 152 and 85, with a line between neighbours and none below the
        // last. Columns start at 138 and go 56 to the right for each game, so the last of ten is
        // at 642.
        const float y = 286 - 67.F * area;
        addPicture(frame, {{74, y}}, format("im_card_color_%zu", area));
        if (area + 1 < kAreas)
            addPicture(frame, {{75, y - 33}}, "im_line", kAnchorLeft);
        for (size_t game = 0; game < games.size(); ++game)
            addPicture(frame, {{138 + 56 * game, y}}, games[game][area] ? "im_win_circle" : "im_failure_circle");
    }
}

void showUserList(Node& table)
{
    std::vector<UserPtr> users = seatedUsers();
    // Richest first; the stable sort leaves users with equal gold in the order of seatedUsers.
    std::ranges::stable_sort(users, std::greater(), &UserData::gold);
    // The source holds its own copies of the count and the list, since the table view still calls
    // it after this function has returned. The shared pointers keep the records alive if users
    // leave meanwhile.
    const ui::TableView::Source source{
        .cellSize = {650, 62},
        .count = [count = users.size()] { return count; },
        .fill = [users](Node& cell, size_t index) { fillPlayerCell(cell, *users[index]); }};
    Node& frame = openTitledPanel(table, kTagPlayersPanel, "txt_player", {40, 40});
    frame.addAt<ui::TableView>({{65, 38}}, Size(650, 280), ui::Direction::Vertical, source).reloadData();
}

void showUserInfo(Node& table, const UserPtr& user)
{
    constexpr std::array kCaptions{"昵称：", "ID：", "性别：", "携带游戏币："};
    constexpr TextStyle kValueStyle{.size = 30, .color = {250, 234, 123}, .anchor = kAnchorLeft};
    ui::Button& frame = openPanel(table, kTagSmallPanel, kTransparent, "public_res/pop_frame.png");
    // Slicing lets the picture stretch to the new size without distorting its border. The size
    // must be set before the close button and lineY read it.
    frame.face().setSliced();
    frame.setSize({500, 320});
    addCloseButton(frame, {45, 45});

    // With the height of 320 the four lines lie at 240, 180, 120 and 60.
    const auto lineY = [&](size_t line) { return frame.size().height - 80 - 60.F * line; };
    for (size_t line = 0; line < kCaptions.size(); ++line)
        addText(frame, {{50, lineY(line)}}, kCaptions[line], {.size = 30, .anchor = kAnchorLeft});
    addName(frame, {{130, lineY(0)}}, user ? user->nickName : kSystemName, 320, kValueStyle);
    addText(frame, {{130, lineY(1)}}, user ? std::to_string(user->gameId) : "000000", kValueStyle);
    // Without a user the system banker is shown as a woman; for a user, any value other than
    // kGenderWoman counts as a man.
    addText(frame, {{130, lineY(2)}}, user && user->gender != kGenderWoman ? "男" : "女", kValueStyle);
    addText(frame, {{216, lineY(3)}}, user ? std::to_string(user->gold) : "888.8万", kValueStyle);
}

void showApplyBankerList(Node& table, const TableState& state, const std::function<void(BankerRole)>& askFor)
{
    Node& frame = openPanel(table, kTagBankerListPanel, kDim, picturePath("im_sz_bg"));
    addCloseButton(frame, {60, 50});
    auto& list = frame.addAt<ui::ListView>(
        {.position = {frame.size().width / 2, frame.size().height - 85}, .name = "bankers"}, Size(500, 175));
    list.setAnchor(kAnchorTop);
    list.setBounce(true);
    list.setItemMargin(6);

    Node& holder = addHolderRow(list, state);
    addPicture(holder, {{30, holder.size().height / 2}}, "im_zhuang", kAnchorLeft).setScale(0.57F);
    for (const Chair chair : state.queue.chairs()) {
        // A queued chair without a known user gets no row.
        if (const UserPtr user = getUserByChairID(chair))
            addBankerRow(list, *user);
    }

    // Whoever waits in the queue or holds the bank can only withdraw, so the condition and the
    // apply button are left out.
    if (state.role != BankerRole::None) {
        addWithdrawButton(frame, askFor);
        return;
    }
    addText(frame, {{frame.size().width / 2, 95}}, "上庄至少需要" + getScoreString(state.terms.bankerCondition),
            {.size = 20});
    auto& apply = addButton(frame, queueButtonPlace(frame, "apply"), "bt_sz_0", [&frame, &list, askFor] {
        askFor(BankerRole::Waiting);
        // The list was filled when the panel opened, so the own row has to be added by hand,
        // behind those already waiting.
        addBankerRow(list, *ownUser());
        frame.removeChildByName("apply");
        addWithdrawButton(frame, askFor);
    });
    // Gold equal to the condition is enough.
    apply.setActive(ownUser()->gold >= state.terms.bankerCondition);
}

void showEditHorn(Node& table)
{
    Node& frame = openPanel(table, kTagSmallPanel, kTransparent, picturePath("im_horn_bg"));
    // Replaces the centred place from openPanel: the frame hangs by its top right corner at {1086,
    // 575} and grows out of that corner.
    frame.setAnchor({1, 1});
    frame.setPosition({kWidth - 50, kHeight - 65});
    const float y = frame.size().height / 2;
    addButton(frame, {.position = {frame.size().width - 100, y}, .name = "send"}, "bt_send", [&frame] {
        const auto* box = frame.child<ui::EditBox>("text");
        closing(frame)();
        if (box)
            sendHornText(box->text());
    });
    // The delay equals the pop-up's 0.17 + 0.03 s, so the box appears once the frame has come to
    // rest. Until then the send button finds no box and just closes the panel.
    frame.after(0.2F, [&frame, y] {
        auto& box =
            frame.addAt<ui::EditBox>({.position = {20, y}, .name = "text"}, Size(438, 65), picturePath("im_horn_edit"));
        box.setAnchor(kAnchorLeft);
        box.setFontSize(28);
        box.setPlaceholder("发送1条喇叭1万金币");
        box.placeholderLabel().setFontSize(26);
    });
}

} // namespace brnn_game
