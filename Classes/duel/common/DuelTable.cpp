/*
 * Runs what the five-seat duel tables share: seats and their users, chat, the chip pile, dealt
 * cards and gold. The constructor builds the nodes, and `init` must follow to add the session and
 * connect the buttons. Chairs are the server's numbers and `seatOf` turns them into seats on the
 * screen, where the first seat is the player's own. Between hands `clearTable` empties the areas
 * and resets `m_playing` and `m_stakes`, on which the dealing and the derived game rely.
 */
#include "duel/common/DuelTable.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "core/AnimationMgr.h"
#include "core/AudioMgr.h"
#include "core/HeaderRequest.h"
#include "core/ScoreText.h"
#include "core/TextUtil.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "table/SeatNode.h"

using namespace engine;

namespace duel {

namespace {

constexpr int kChipZ = 1;
constexpr int kEffectZ = 10;
constexpr int kTipZ = 20;
constexpr int kChatZ = 100;
// A seat's cards are tagged in the order of dealing: 1000 for the first, 1002 for the third.
constexpr int kFirstCardTag = 1000;
constexpr int kEnteringNameMargin = 25;
constexpr int kNameMargin = 38;

} // namespace

void playSound(const std::string& name)
{
    AudioMgr::getInstance().playEffect("sound_res/" + name + ".wav");
}

// A choice that is not open now stays visible but inactive, so the row of buttons keeps its shape.
void offer(ui::Button& button, bool enabled)
{
    button.setVisible(true);
    button.setActive(enabled);
}

DuelTable::DuelTable(const DuelTraits& traits)
    : m_traits(traits), m_root(ui::addLayout(*this, traits.layout, 1)),
      m_chips(m_root.addAt({.z = kChipZ, .name = "chips"})), m_tips(addAt<TipStack>({.z = kTipZ})),
      m_info(ui::get(m_root, "userInfoBg"))
{
    for (int index = 0; index < kChairs; ++index)
        m_seats.emplace_back(m_root, index, traits.seat);
}

void DuelTable::init()
{
    m_session = &add<table::TableSession>(*this, m_traits.session);
    takeOwnChair();
    selfInfoInit();
    // The handlers keep references to the seats, so `m_seats` must not grow or shrink from here
    // on.
    for (const Seat& seat : m_seats)
        ui::onClick(seat.panel(), [this, &seat] { userInfoEvent(seat); });

    button("changeDeskBtn").setVisible(false);
    button("startBtn").onClick([] { GameDataMgr::getInstance().requestReady(); });
    button("leaveBtn").onClick([this] { onBackKey(); });
    button("setBtn").onClick([this] { addAt<SettingLayer>({.z = m_traits.settings.z}, m_traits.settings); });
    button("chatBtn").onClick([this] { openChat(); });
}

ui::Button& DuelTable::button(std::string_view path) const
{
    return ui::get<ui::Button>(m_root, path);
}

void DuelTable::takeOwnChair()
{
    // A chair outside 0 to 4, such as that of a player without a seat, leaves the last known one
    // in place.
    if (const Chair chair = HallDataMgr::getInstance().chair; chair < kChairs)
        m_ownChair = chair;
}

void DuelTable::selfInfoInit()
{
    const auto& hall = HallDataMgr::getInstance();
    if (const UserPtr own = hall.getUserData(hall.userId))
        m_seats.front().seatUser(own, m_traits.seat.ownNameMargin);
}

// Gives null if nobody with this id is seated.
Seat* DuelTable::findSeat(uint32_t userId)
{
    const auto found =
        std::ranges::find_if(m_seats, [&](const Seat& seat) { return seat.user() && seat.user()->userId == userId; });
    return found == m_seats.end() ? nullptr : &*found;
}

void DuelTable::updateSeat(const UserPtr& user, bool entering)
{
    // A user who has left no longer names a chair, so the seat is found by the user's id.
    if (user->table == kNoTable || user->chair == kNoChair) {
        if (Seat* seat = findSeat(user->userId))
            seat->clear();
        return;
    }
    const auto& hall = HallDataMgr::getInstance();
    if (user->table != hall.table || user->chair >= kChairs || !isAtTable(user->status))
        return;

    Seat& seat = seatOf(user->chair);
    // Seats the user only if the seat holds a different record. Further updates of the same user
    // just refresh the ready mark below. With `keepsUser`, a seat that is taken keeps the user it
    // has.
    if (seat.user() != user && !(seat.user() && m_traits.seat.keepsUser)) {
        seat.seatUser(user, entering ? kEnteringNameMargin : kNameMargin);
        onSeated(user->chair);
    }
    const bool ready = user->status == UserStatus::Ready;
    seat.part("readyImg").setVisible(ready);
    if (ready && user->userId == hall.userId) {
        showStartButton(false);
        onOwnReady(entering);
    }
}

void DuelTable::onChat(const tagChatRecord& line)
{
    // A sender without a seat here has the line shown at the seat of chair 0.
    const Seat* sender = findSeat(line.userId);
    (sender ? *sender : seatOf(0)).showChat(line);
    std::string name;
    if (sender)
        name = sender->shownName();
    else if (const UserPtr user = HallDataMgr::getInstance().getUserData(line.userId))
        name = table::shownName(*user);
    // A sender the room does not know has no name, but every line that was shown is kept.
    m_history.push_back({std::move(name), line});
}

void DuelTable::onUserDataChanged(UserDataChange /*what*/)
{
    // Whatever has changed, the player's own gold is shown afresh.
    m_seats.front().showGold(HallDataMgr::getInstance().gold);
}

void DuelTable::openChat()
{
    if (m_traits.chatsInAntiCheatRoom || !HallDataMgr::getInstance().room.isAntiCheat())
        addAt<ChatLayer>({.z = kChatZ}, m_traits.chat, m_history);
}

void DuelTable::userInfoEvent(const Seat& seat)
{
    // In an anti-cheat room only the player's own seat opens the panel.
    const bool hidden = seat.index() != 0 && HallDataMgr::getInstance().room.isAntiCheat();
    // A tap while the panel is still open or moving is ignored, so its content does not change in
    // view.
    if (!seat.user() || hidden || !m_info.isIdle())
        return;
    setUserInfo(m_info.node(), *seat.user());
    m_info.open(seat.panel().position());
}

void DuelTable::showIdentity(Node& panel, const UserData& user, Vec2 headAt, float headSize)
{
    // The former head goes first, so that heads do not pile up when the panel is used for another
    // user.
    panel.removeChildByName("head");
    panel.addChild(table::makeHead(user, headSize), 2).setPosition(headAt);
    auto& name = ui::get<Label>(panel, "userName");
    name.setText(getStringByWidth(user.nickName, static_cast<int>(name.fontSize()), 270, true));
    ui::setText(panel, "goldNum", getScorewithComma(user.gold));
}

void DuelTable::clearTable()
{
    // The chair may have changed since the last hand, and the mapping of chairs to seats depends
    // on it.
    takeOwnChair();
    showStartButton(false);
    // The height of the pile is taken from the number of children, so the next chip starts at the
    // bottom again.
    m_chips.removeAllChildren();
    m_playing = {};
    m_stakes = {};
    for (const Seat& seat : m_seats) {
        seat.cardArea().removeAllChildren();
        seat.part("addBg").setVisible(false);
    }
    m_seats.front().showStake("0");
}

int DuelTable::randomChip()
{
    return engine::random().between(1, 3);
}

void DuelTable::addChip(Vec2 from, int picture)
{
    // Counted before the chip is added, at 3 units a chip: with nine chips lying, the tenth lands
    // 27 units above the pile's base.
    const Vec2 top = m_traits.chip.pile + Vec2(0, 3 * m_chips.children().size());
    auto& chip = m_chips.addAt<Sprite>({.position = from}, format(m_traits.chip.picture, picture));
    chip.setScale(m_traits.chip.scale);
    chip.runAction(act::moveTo(0.15F, top));
}

void DuelTable::flyChipsTo(Chair winner)
{
    const Action flight = act::sequence(act::moveTo(0.25F, seatOf(winner).panel().position()), act::hide());
    size_t above = m_chips.children().size();
    // The chips leave 0.05 seconds apart, the last child first: of four, the first child waits
    // 0.15 seconds and the last not at all. They stay as hidden children until `clearTable`
    // removes them.
    for (const auto& chip : m_chips.children())
        chip->runAction(act::sequence(act::delay(0.05F * static_cast<float>(--above)), flight));
}

// Deals a card from the middle of the screen to its place in the seat. `m_playing` for the chair
// must be true by the time the card lands, or it stays face down.
CardSprite& DuelTable::addCard(Chair chair, const Deal& deal)
{
    const Seat& seat = seatOf(chair);
    const int tag = kFirstCardTag + static_cast<int>(seat.cards().size());
    // Each card area has its own coordinates, so the common starting point is converted for the
    // seat.
    const Vec2 deck = seat.cardArea().convertFromWorld(kDesignSize.center());
    auto& card = seat.cardArea().addAt<CardSprite>({.position = deck, .tag = tag}, m_traits.card, deal.card);
    const float seconds = m_traits.dealSeconds;
    // Waits, plays the sound, moves and scales over the same time and then turns up. The action
    // runs on the card itself, so the captured reference does not outlast it.
    card.runAction(act::sequence(
        act::delay(deal.delay), [] { playSound("SEND_CARD"); },
        act::spawn(act::moveTo(seconds, deal.place), act::scaleTo(seconds, deal.scale)),
        [this, &card, chair, turnsUp = deal.turnsUp] {
            // The player may have given up while the card was under way.
            if (turnsUp && m_playing[chair])
                card.turnUp();
        }));
    return card;
}

void DuelTable::settleGold(Chair chair, int64_t change)
{
    const Seat& seat = seatOf(chair);
    if (!seat.user())
        return;
    // Gold does not go below zero: 500 with a change of -800 gives 0.
    const int64_t gold = std::max<int64_t>(bounded(seat.user()->gold) + change, 0);
    seat.user()->gold = gold;
    // The hall's copy has to follow, because `onUserDataChanged` reads the gold from there and
    // would bring back the old sum.
    if (chair == m_ownChair)
        HallDataMgr::getInstance().gold = gold;
    seat.showGold(gold);
}

void DuelTable::showScore(Chair chair, int64_t score)
{
    // Only a gain needs its sign added: 50 becomes "+50", while -50 brings its own and 0 has none.
    seatOf(chair).showStake((score > 0 ? "+" : "") + std::to_string(score));
}

void DuelTable::playResultSound(bool won)
{
    after(0.2F, [won] { playSound(won ? "GAME_WIN" : "GAME_LOSE"); });
}

void DuelTable::playEffect(const std::string& animation, const std::string& firstFrame, float delay)
{
    // Without a loaded animation nothing is added. Otherwise the first frame stands still during
    // the delay, and the sprite removes itself at the end. It bears the animation's name so that
    // `stopEffect` can find it.
    if (const auto frames = AnimationMgr::getInstance().getAnimate({.name = animation, .apply = false})) {
        m_root.addAt<Sprite>({.position = {568, 340}, .z = kEffectZ, .name = animation}, firstFrame)
            .runAction(act::sequence(act::delay(delay), *frames, act::removeSelf()));
    }
}

void DuelTable::stopEffect(const std::string& animation)
{
    // Taking the sprite away also ends an effect that is still waiting for its delay.
    m_root.removeChildByName(animation);
}

} // namespace duel
