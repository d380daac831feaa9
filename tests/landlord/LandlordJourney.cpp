/*
 * Drives a landlord table for the tests: it builds records that come from the dealer, finds cards
 * and buttons in the running scene, and plays whole rounds by hints. A scripted test begins with
 * sitAtScriptedTable and then sends its own records, while playRound needs a dealer that answers.
 * The look-ups read the scene anew on each call, so they follow cards that have moved or been
 * played.
 */
#include "tests/landlord/LandlordJourney.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/ui/Button.h"
#include "lobby/tables/PlazaScene.h"
#include "tests/support/TreeSnapshot.h"

namespace landlord::test {

Bytes played(int chair, int current, const Cards& cards)
{
    // Five cards make ten bytes: the count, the chair to move next, the chair that played, then
    // the cards.
    return Bytes(5).u8(0, cards.size()).u16(1, current).u16(3, chair).append(Bytes::of(cards));
}

Bytes passed(int chair, int current, bool trickOver)
{
    // Byte 0, the card count in a play, tells here whether the trick is over.
    return Bytes(5).u8(0, trickOver).u16(1, current).u16(3, chair);
}

Bytes ownPlay(const Cards& cards)
{
    return Bytes(1).u8(0, cards.size()).append(Bytes::of(cards));
}

void LandlordJourney::sitAtScriptedTable(int kind, int room)
{
    // The dealer is silenced before the player sits down, so that no message of its own can slip
    // in between the scripted ones.
    servers.silenceDealer(kind, {0, Bytes(4).i32(0, 50)}, 3);
    sitDown(kind, room, kOwn);
    ASSERT_TRUE(screen.tap("ready_btn"));
    settle();
    servers.table().startRound();
    settle();
}

void LandlordJourney::restore(int status, const Bytes& record)
{
    // The record does not carry its status, so the status has to arrive first.
    send(Line::Room, 100, 100, Bytes(2).u8(0, status));
    send(Line::Room, 100, 101, record);
}

CardsNode& LandlordJourney::hand(int dir)
{
    // Throws because the assertions of GoogleTest that stop a test cannot be used in a function
    // that returns a value.
    auto* found = screen.find<CardsNode>("hand" + std::to_string(dir));
    if (!found)
        throw std::runtime_error("no table is shown:\n" + screen.dump());
    return *found;
}

void LandlordJourney::expectHandOnFelt()
{
    // Both tables' rims begin this far from the screen's right edge.
    constexpr float kRim = 36;
    // These starting values let an empty hand pass, so check the card count as well.
    float left = engine::winSize().width;
    float right = 0;
    for (const auto* card : hand().sprites()) {
        left = std::min(left, card->worldBox().x);
        right = std::max(right, card->worldBox().maxX());
    }
    EXPECT_GE(left, kRim);
    EXPECT_LE(right, engine::winSize().width - kRim);
}

std::string LandlordJourney::trick(int dir)
{
    Cards lying;
    // A direction without a group gives an empty text. The card byte is read from the tag of its
    // node.
    if (const engine::Node* group = screen.find("outcards_control")->children().front()->child(dir))
        for (const auto& card : group->children())
            lying.push_back(static_cast<Card>(card->tag()));
    return ranks(lying);
}

std::string LandlordJourney::tip(int dir)
{
    return screen.find<engine::Sprite>("state_sp" + std::to_string(dir))->pictureName();
}

bool LandlordJourney::isOffered(const char* button)
{
    const auto* found = screen.find<engine::ui::Button>(button);
    // Asks for touches rather than visibility, so a button that is shown but disabled does not
    // count as offered.
    return found && found->takesTouches();
}

engine::Vec2 LandlordJourney::pointOn(Card card)
{
    const table::CardSprite* sprite = hand().spriteOf(card);
    if (!sprite)
        throw std::runtime_error("the hand has no " + ranks({&card, 1}));
    // Neighbouring cards overlap, so the point stays 20 units from the left edge; the middle may
    // lie under the next card.
    return {sprite->worldBox().x + 20, sprite->worldBox().center().y};
}

void LandlordJourney::tapCards(const Cards& picked)
{
    for (const Card card : picked)
        screen.tap(pointOn(card));
}

void LandlordJourney::dragOver(Card from, Card to)
{
    // The second argument is the way to go, not the end point.
    screen.drag(pointOn(from), pointOn(to) - pointOn(from));
}

void LandlordJourney::playRound(const std::function<void()>& answerQuestion)
{
    // 2000 steps of 0.3 seconds give up after ten minutes of game time, and a failed check ends
    // the loop early.
    for (int turn = 0; turn < 2000 && !screen.isShown("btnContinue") && !HasFailure(); ++turn) {
        screen.advance(0.3);
        answerQuestion();
        if (!isOffered("suggest_btn"))
            continue;
        const size_t held = hand().getHandCardCount();
        screen.tap("suggest_btn");
        // With nothing to beat the trick, the hint button has already passed and there is nothing
        // to play.
        if (const size_t hinted = hand().getSelectCards().size(); hinted > 0) {
            screen.tap("showcard_btn");
            EXPECT_EQ(hand().getHandCardCount(), held - hinted);
        }
    }
    ASSERT_TRUE(screen.isShown("btnContinue"));
    const auto left = [&](int dir) { return hand(dir).getHandCardCount(); };
    // The round ends when one hand is empty, so exactly one of the three must be.
    EXPECT_EQ((left(0) == 0) + (left(1) == 0) + (left(2) == 0), 1);
}

void LandlordJourney::expectIgnored(const std::vector<std::pair<int, Bytes>>& messages,
                                    const std::vector<std::pair<int, Bytes>>& scenes)
{
    // All records are compared with this one picture, so small changes cannot add up unnoticed.
    // The first difference stops the run, as later comparisons would tell nothing.
    const std::string before = support::snapshotScene();
    for (const auto& [sub, record] : messages) {
        sendGame(static_cast<uint16_t>(sub), record);
        ASSERT_EQ(support::snapshotScene(), before) << "sub " << sub << ": " << record;
    }
    for (const auto& [status, record] : scenes) {
        restore(status, record);
        ASSERT_EQ(support::snapshotScene(), before) << "status " << status << ": " << record;
    }
}

void LandlordJourney::expectLobby()
{
    EXPECT_TRUE(screen.waitUntil([this] { return dynamic_cast<lobby::PlazaScene*>(screen.scene()) != nullptr; }, 5));
    screen.finishTransition();
    EXPECT_FALSE(HallDataMgr::getInstance().inGame);
}

void LandlordJourney::shot(const std::string& name, std::span<const support::LookAllowance> allowed)
{
    screen.advance(0.7);
    lookAt(name, allowed);
}

} // namespace landlord::test
