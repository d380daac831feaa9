/*
 * Builds the scenery around the betting areas in one pass and then keeps its labels current. init
 * creates the children and stores pointers to those that change later, so the public methods need
 * it to have run. After that update redraws the time of day, while the banker, the own score, the
 * bank role and the countdown change when the owner calls in. Taps go the other way: a handler
 * passes its tag to m_onButton, whose receiver decides what happens.
 */
#include "betting/brnn/TableFrame.h"

#include "LibExSrc/NameLabel.h"
#include "core/ScoreText.h"
#include "core/TimeText.h"
#include "table/HornTicker.h"

namespace brnn_game {
namespace {

using namespace engine;

// Shown as the banker's score while the system holds the bank, because no user record supplies a
// figure then.
constexpr int64_t kSystemGold = 8'888'800;
constexpr float kNameWidth = 130;
constexpr TextStyle kNameStyle{.size = 20, .color = {50, 17, 0}};
constexpr TextStyle kScoreStyle{.size = 25, .color = kScoreColor, .anchor = kAnchorLeft, .bold = false};

} // namespace

void TableFrame::init()
{
    addPicture(*this, {{kMiddle, kHeight / 2}}, "game_bg");
    addPicture(*this, {{kMiddle, kHeight}}, "im_top", kAnchorTop);
    addPicture(*this, {{kMiddle - 40, 0}}, "im_bottom", kAnchorBottom);
    const Vec2 clockAt{kMiddle - 408, kHeight - 26};
    addPicture(*this, {clockAt}, "im_time_bg");
    // '/' comes right before '0' in ASCII, so one unbroken run of glyphs covers both the digits
    // and the separator.
    m_clock = &addAt<AtlasLabel>({.position = clockAt, .tag = kTagClock}, "00/00", picturePath("num_time"),
                                 Size(13, 19), '/');
    m_clock->setAnchor(kAnchorCenter);

    addButtons();
    addBankerDisplay();
    addOwnDisplay();
    addTicker();
    addCountdown();
    scheduleUpdate();
}

void TableFrame::update(float)
{
    m_clock->setText(getCurrentTime());
}

void TableFrame::addButtons()
{
    const auto addTagged = [this](Tag tag, Vec2 position, const char* stem) {
        // The handler copies the tag, since it runs long after this call and its parameter are
        // gone.
        return &addButton(*this, {.position = position, .tag = tag}, stem, [this, tag] { m_onButton(tag); });
    };
    addTagged(kTagBankButton, {kMiddle + 340, kHeight - 40}, "bt_bank");
    addTagged(kTagHornButton, {kMiddle + 440, kHeight - 40}, "bt_horn");
    addTagged(kTagTrendButton, {kMiddle + 480, 34}, "bt_trend");
    addTagged(kTagPlayersButton, kPlayersButtonAt, "bt_player");
    // Starts with the pictures of BankerRole::None, number 0. Its tag stays the same when the role
    // changes, so the receiver must look at the role to know what a tap means.
    m_bankerButton = addTagged(kTagBankerButton, {kMiddle + 172, kHeight - 30}, "bt_sz_0");
    addAt<ui::Button>({.position = {1092, 589}, .tag = kTagReturn}, "login_res/bt_return_1.png",
                      "login_res/bt_return_0.png")
        .onClick([this] { m_onButton(kTagReturn); });
}

void TableFrame::addHeadButton(Tag tag, Vec2 position)
{
    addAt<ui::Button>({.position = position, .tag = tag}, picturePath("im_head_bg")).onClick([this, tag] {
        m_onButton(tag);
    });
}

void TableFrame::addBankerDisplay()
{
    addPicture(*this, {{kMiddle - 166, kHeight - 48}}, "im_score_bg");
    addHeadButton(kTagBankerHeadButton, kBankerHeadAt);
    // The raised z keeps this mark above the head, which showBanker removes and adds again later.
    addPicture(*this, {.position = {kMiddle - 256, kHeight - 34}, .z = 1, .tag = kTagBankerMark}, "im_zhuang");
    addPicture(*this, {.position = {kMiddle - 216, kHeight - 48}, .tag = kTagBankerGoldIcon}, "im_small_gold");
    m_bankerName =
        &addName(*this, {.position = {kMiddle - 166, kHeight - 17}, .tag = kTagBankerName}, "", kNameWidth, kNameStyle);
    m_bankerScore =
        &addText(*this, {.position = {kMiddle - 196, kHeight - 48}, .tag = kTagBankerScore}, "", kScoreStyle);
}

void TableFrame::addOwnDisplay()
{
    // The own user must be known by the time init runs, as head and name are read from the record
    // here. Neither is refreshed afterwards; just the score has an update method.
    const UserPtr user = ownUser();
    const float x = kOwnHeadAt.x;
    addPicture(*this, {{x + 114, 22}}, "im_score_bg");
    addHeadButton(kTagOwnHeadButton, kOwnHeadAt);
    addRoundHead(*this, {kOwnHeadAt}, *user);
    addName(*this, {{x + 127, 58}}, user->nickName, kNameWidth, kNameStyle);
    addPicture(*this, {{x + 64, 22}}, "im_small_gold");
    m_ownScore = &addText(*this, {.position = {x + 79, 22}, .tag = kTagOwnScore}, "", kScoreStyle);
}

void TableFrame::addTicker()
{
    constexpr float kY = kHeight - 142;
    // With no handler and disabled, this button serves as a plain icon.
    addButton(*this, {.position = {250, kY}, .tag = kTagHornIcon}, "bt_small_horn", {}).setEnabled(false);
    addPicture(*this, {{280, kY}}, "im_horn_frame", kAnchorLeft);
    addAt<table::HornTicker>({.position = {290, kY}, .tag = kTagTicker}).setAnchor(kAnchorLeft);
}

void TableFrame::addCountdown()
{
    // The caption is anchored at its right end and the number stands 30 further right, so captions
    // of different length grow to the left and leave the number in place.
    const Vec2 at{kMiddle + 20, 110};
    m_caption =
        &addText(*this, {.position = at, .tag = kTagCountdownCaption}, "", {.size = 28, .anchor = kAnchorRight});
    m_seconds = &addText(*this, {.position = at + Vec2(30, 0), .tag = kTagCountdownNumber}, "", {.size = 28});
    m_countdown = &add<table::Countdown>([this](int left) { m_seconds->setText(std::to_string(left)); });
    // Has to come last, since it uses the caption, the number and the countdown made above.
    hideCountDown();
}

void TableFrame::showBanker(const TableTerms& terms)
{
    // The old head goes first, so that repeated calls don't stack heads on one another.
    removeChildByTag(kTagBankerHead);
    const Place head{.position = kBankerHeadAt, .tag = kTagBankerHead};
    // No chair means either the system's bank or no bank at all. Both get the system's head; the
    // name and the gold, kSystemGold or 0, tell them apart.
    if (terms.banker == kNoChair) {
        addPicture(*this, head, "im_sys_head");
        m_bankerName->setstring(terms.systemBanker ? kSystemName : kNoBankerName);
        m_bankerScore->setText(getScoreString(terms.systemBanker ? kSystemGold : 0));
    } else if (const UserPtr banker = getUserByChairID(terms.banker)) {
        addRoundHead(*this, head, *banker);
        m_bankerName->setstring(banker->nickName);
        m_bankerScore->setText(getScoreString(banker->gold));
    }
}

void TableFrame::updateApplyBankerButton(BankerRole role)
{
    // The enum's number is part of the picture's name: Banker is 2 and loads "bt_sz_2_0" and
    // "bt_sz_2_1". Reordering BankerRole would therefore change the pictures.
    const std::string stem = "bt_sz_" + std::to_string(int(role));
    m_bankerButton->setPictures(picturePath(stem + "_0"), picturePath(stem + "_1"));
}

void TableFrame::updateselfscore(int64_t score)
{
    m_ownScore->setText(getScoreString(score));
}

void TableFrame::showCountDown(Phase phase, int seconds)
{
    // Any phase other than Free gets the betting caption.
    m_caption->setText(phase == Phase::Free ? "休息一下..." : "请下注");
    m_seconds->setText(std::to_string(seconds));
    m_caption->setVisible(true);
    m_seconds->setVisible(true);
    m_countdown->stop();
    m_countdown->start(seconds);
}

void TableFrame::hideCountDown()
{
    m_caption->setVisible(false);
    m_seconds->setVisible(false);
    m_countdown->stop();
}

} // namespace brnn_game
