/*
 * Plays two card tables, kinds 6 and 801, through the screen and checks what it shows and what it
 * sends. A test either lets the server deal whole rounds or sits on chair 1 of a silent table and
 * sends the server's records itself, as bytes with fields at fixed offsets. Chairs are the
 * server's numbers and seats the screen's, with the own chair at seat 0, so chair c is at seat (c
 * + 4) % 5. A scripted test sits down first, then starts a hand unless the scene already holds
 * one, and only then sends turns, comparisons and the end, advancing the clock between them for
 * the animations.
 */
#include "DataMgrSrc/HallDataMgr.h"
#include "duel/common/DuelTable.h"
#include "tests/duel/DuelJourney.h"
#include "tests/support/Sight.h"

namespace {

// Adds to the journey what both tables need: reading a seat's cards and playing whole rounds by
// tapping what is offered.
class FiveSeatTable : public DuelJourney {
protected:
    // Gives the cell that each card of a seat shows now, in child order, and skips children that
    // are no cards. A face is its card byte; 0x50 and 0x51 are backs, and 0x52 is what the loser
    // of a comparison at table 6 shows. The seat's layout must be on the screen.
    std::vector<int> cardsAt(int seat) const
    {
        std::vector<int> shown;
        for (const auto& child : screen.find("cardLayout" + std::to_string(seat))->children()) {
            if (const auto* card = dynamic_cast<duel::CardSprite*>(child.get()))
                shown.push_back(card->shown());
        }
        return shown;
    }

    /// Taps the first of those buttons that is offered until a game is over, three times, and leaves.
    void playRounds(int kind, const std::vector<const char*>& choices)
    {
        // The order of the choices is their priority, since each second taps the first one
        // offered. The round is over once the start button is back.
        sitDown(kind);
        lookAt("waiting-" + std::to_string(kind));
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(screen.tap("startBtn"));
            screen.advance(1);
            ASSERT_FALSE(screen.isShown("startBtn"));
            // The limit of 300 seconds keeps a hand that never ends from hanging the test.
            for (int second = 0; second < 300 && !screen.isShown("startBtn"); ++second) {
                const auto choice = std::ranges::find_if(choices, [&](const char* name) { return isOffered(name); });
                if (choice != choices.end())
                    screen.tap(*choice);
                screen.advance(1);
            }
            // The last messages must be in before the gold is compared, as the client's amount has
            // to match the server's account after each round.
            settle();
            EXPECT_EQ(HallDataMgr::getInstance().gold, servers.accounts().first().gold);
        }
        screen.advance(1);
        lookAt("rounds-" + std::to_string(kind));
        screen.pressBack();
        EXPECT_TRUE(screen.waitUntil([&] { return !screen.top<duel::DuelTable>(); }));
        EXPECT_FALSE(HallDataMgr::getInstance().inGame);
    }
};

// Adds the records of table 6 and a contrast measure. Here the client sends its stake as sub 1 and
// gives up with sub 2, the other way round from table 801.
class GoldenFlower : public FiveSeatTable {
protected:
    /// How far a colour stands out from the lightest of a picture of the screen in a box of the world, as the ratio of
    /// their luminances, each with 0.05 added.
    static double contrastOver(const engine::Image& shot, const engine::Rect& box, engine::Color color)
    {
        // The relative luminance of WCAG: each sRGB channel is made linear, then weighted by how
        // bright it looks to the eye.
        const auto luminance = [](engine::Color of) {
            const auto linear = [](uint8_t channel) {
                const double c = channel / 255.0;
                return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(of.r) + 0.7152 * linear(of.g) + 0.0722 * linear(of.b);
        };
        // The box is in world units with y going up, while the picture has its own pixel size and
        // its rows go down. So the top of the box, maxY, gives the first row, and the limits are
        // clamped to the picture.
        const engine::Rect visible = engine::director().visibleRect();
        const double across = shot.width / visible.width;
        const double down = shot.height / visible.height;
        std::vector<double> values;
        for (int y = std::max(0, static_cast<int>(shot.height - (box.maxY() - visible.y) * down));
             y < std::min(shot.height, static_cast<int>(shot.height - (box.y - visible.y) * down)); ++y) {
            for (int x = std::max(0, static_cast<int>((box.x - visible.x) * across));
                 x < std::min(shot.width, static_cast<int>((box.maxX() - visible.x) * across)); ++x)
                values.push_back(luminance(shot.pixels[static_cast<size_t>(y) * shot.width + x]));
        }
        // A box wholly off the picture covers nothing that could make the text hard to read, so it
        // gets a ratio above any limit used here.
        if (values.empty())
            return 100;
        // The lightest fiftieth, so that a few stray pixels do not count.
        std::ranges::sort(values);
        // With 1000 pixels this takes index 980 and leaves the 19 lightest out.
        const double lightest = values[values.size() * 49 / 50];
        // The ratio has a direction: white over black gives 1.05 / 0.05 = 21, while a colour
        // darker than what it covers gives less than 1 and fails.
        return (luminance(color) + 0.05) / (lightest + 0.05);
    }

    // Builds the start record, which needs at least 41 bytes. Offset 34 is the chair that opens,
    // here the own one, and the five bytes from 36 tell which chairs play: 0 to 3 do, 4 is empty.
    // With 86 bytes the same layout begins a scene record.
    static Bytes game(size_t size)
    {
        return Bytes(size).array(0, 8, {100, 10, 1, 2000}).u16(32, 0).u16(34, 1).raw(36, {1, 1, 1, 1, 0});
    }
    // What the client sends for a stake; the field at 8 is 1 when the stake pays for a comparison.
    static Bytes stake(int64_t amount, int compares = 0) { return Bytes(10).i64(0, amount).u16(8, compares); }
    // The server's word that a chair has staked and whose turn is next. The client's own stakes
    // need it as well, so tests send it after their taps.
    void staked(int chair, int64_t amount, int next)
    {
        sendGame(101, Bytes(22).u16(0, next).u16(2, chair).i64(6, amount).i64(14, 2));
    }
};

TEST_F(GoldenFlower, RoundsAgainstTheDealer)
{
    playRounds(6, {"checkBtn", "followGoldBtn", "addGoldBtn", "addBtn0", "giveUpBtn"});
}

TEST_F(GoldenFlower, RaiseLookFollowCompareAndResult)
{
    sitAtScriptedTable(6, {});
    EXPECT_TRUE(screen.isShown("infoBtn1/readyImg"));
    startHand(game(41));
    screen.advance(2);
    // Nobody at a hand in play is waiting to start any more.
    for (int seat = 0; seat < 5; ++seat)
        EXPECT_FALSE(screen.isShown("infoBtn" + std::to_string(seat) + "/readyImg")) << seat;
    // Nothing has been staked yet in this hand, so the opener can neither follow nor compare.
    EXPECT_FALSE(isOffered("followGoldBtn") || isOffered("compareBtn"));
    screen.tap("addGoldBtn");
    lookAt("zjh-add");
    screen.tap("addBtn0");
    staked(1, 20, 2);
    staked(2, 20, 1);
    screen.tap("checkBtn");
    // The answer to the look: the chair, then its three cards. Until it arrives the own cards stay
    // face down.
    sendGame(106, Bytes(5).u16(0, 1).raw(2, {0x01, 0x11, 0x25}));
    EXPECT_EQ(cardsAt(0), (std::vector{0x01, 0x11, 0x25}));
    screen.advance(0.5);
    lookAt("zjh-turn");
    screen.tap("followGoldBtn");
    staked(1, 40, 1);
    screen.tap("compareBtn");
    staked(1, 80, 1);
    // The comparison is paid for and now waits for an opponent to be picked, so the turn's buttons
    // are away.
    EXPECT_FALSE(screen.isShown("giveUpBtn"));
    screen.tap("infoBtn2");
    // The raise made the stake 20. After the look, following costs twice that, 40, and the
    // comparison twice again, 80.
    EXPECT_EQ(sentGame(1), (Requests{stake(20), stake(40), stake(80, 1)}));
    // Seat 2 belongs to chair 3, and the message must name the chair.
    EXPECT_EQ(sentGame(3), Requests{Bytes(2).u16(0, 3)});
    EXPECT_EQ(sentGame(4).size(), 1U);

    // The four numbers are the next chair, the two that compare, and the loser: chair 1 meets
    // chair 3, and chair 3 loses.
    sendGame(105, Bytes(10).array(0, 2, {1, 1, 3, 3}));
    screen.advance(1.5);
    lookAt("zjh-compare");
    EXPECT_EQ(cardsAt(2), std::vector(3, 0x52));
    // Chair 2 gives up, which leaves chair 0 as the only opponent. The next comparison therefore
    // goes to chair 0 without a tap on a seat.
    sendGame(102, Bytes(2).u16(0, 2));
    screen.advance(2.5);
    screen.tap("compareBtn");
    EXPECT_EQ(sentGame(3).back(), Bytes(2).u16(0, 0));

    // The comparison ends the game before its cards break: the end shows the loser's hand instead.
    sendGame(105, Bytes(10).array(0, 2, {kNone, 1, 0, 0}));
    // Results stand from offset 8, eight bytes a chair, and hands from 48, three cards a chair. So
    // chair 1 has +50 and the cards at 51, and chair 3 has those at 57.
    Bytes end = Bytes(103).array(8, 8, {-10, 50, -30, -10}).raw(48, {0x07, 0x18, 0x2B, 0x01, 0x11, 0x25});
    end.raw(54, {2, 3, 4, 0x12, 0x17, 0x19});
    // From 71 on stand the chairs that the own chair has compared with, 3 and 0. Their hands are
    // the ones turned up, at seats 2 and 4.
    sendGame(104, end.array(71, 2, {3, 0, kNone, kNone}));
    screen.advance(1);
    lookAt("zjh-end");
    EXPECT_FALSE(screen.isShown("vs_animate"));
    // The own cards, back from the comparison, leave the own "looked" mark in sight.
    ASSERT_TRUE(screen.isShown("infoBtn0/eye"));
    const engine::Rect looked = screen.find("infoBtn0/eye")->worldBox();
    for (const auto& card : screen.find("cardLayout0")->children())
        EXPECT_FALSE(card->isVisible() && card->worldBox().intersects(looked)) << "a card at y " << card->worldBox().y;
    // After the game the own seat counts; its clock is by the own seat, not out on the felt.
    ASSERT_TRUE(screen.isShown("infoBtn0/countBg"));
    const engine::Rect clock = screen.find("infoBtn0/countBg")->worldBox();
    const engine::Rect seat = screen.find("infoBtn0")->worldBox();
    EXPECT_LT(clock.x - seat.maxX(), 40) << clock.x << " after " << seat.maxX();
    EXPECT_EQ(cardsAt(2), (std::vector{0x12, 0x17, 0x19}));
    EXPECT_EQ(cardsAt(4), (std::vector{0x07, 0x18, 0x2B}));
    EXPECT_EQ(screen.textOf("infoBtn0/addBg"), "+50");
    // This is longer than the clock after a game runs, and its end must not send a give-up as the
    // end of a turn does.
    screen.advance(31);
    EXPECT_TRUE(sentGame(2).empty());
}

TEST_F(GoldenFlower, EachSeatsClockStandsBySeatAndCoversNothing)
{
    sitAtScriptedTable(6, {});
    startHand(game(41));
    screen.advance(2);
    // The own chair opens the betting; then each chair stakes in turn, and only the own turn offers buttons.
    screen.tap("addGoldBtn");
    screen.tap("addBtn0");
    int staking = 1;
    // The exchange hands over the chair that stakes now and keeps the next one for the following
    // pass: 1 stakes before 2, 2 before 3, 3 before 0 and 0 before 1. The clock thus visits seats
    // 1, 2, 4 and 0.
    for (int next : {2, 3, 0, 1}) {
        staked(std::exchange(staking, next), 20, next);
        screen.advance(1.5);
        EXPECT_EQ(screen.isShown("addGoldBtn"), next == 1) << next;
        const int seat = (next + 4) % 5;
        const std::string clock = "infoBtn" + std::to_string(seat) + "/countBg";
        ASSERT_TRUE(screen.isShown(clock)) << clock;
        lookAt("zjh-clock-" + std::to_string(seat));
        // Clearly nearer to its own seat's panel or cards than to any other seat's.
        const engine::Vec2 at = screen.find(clock)->worldBox().center();
        // Distance from the clock's centre to the nearest edge of a seat's panel or cards. Each
        // axis counts as 0 while the centre lies within the box's span, so a clock on top of a box
        // is at distance 0.
        const auto distanceTo = [&](int other) {
            float nearest = 1e6F;
            for (const std::string part : {"infoBtn", "cardLayout"}) {
                const engine::Rect box = screen.find(part + std::to_string(other))->worldBox();
                const float dx = std::max({box.x - at.x, 0.0F, at.x - box.maxX()});
                const float dy = std::max({box.y - at.y, 0.0F, at.y - box.maxY()});
                nearest = std::min(nearest, std::hypot(dx, dy));
            }
            return nearest;
        };
        // Seat 3 is chair 4, where nobody sits. The margin of 30 units rules out a clock that
        // stands halfway between two seats.
        for (int other : {0, 1, 2, 4})
            EXPECT_TRUE(other == seat || distanceTo(seat) + 30 < distanceTo(other))
                << clock << " is near seat " << other;
    }
}

TEST_F(GoldenFlower, EachComparisonBreaksItsOwnLosersCards)
{
    sitAtScriptedTable(6, {});
    startHand(game(41));
    screen.advance(2);
    // Chair 2 loses to chair 0, and 0.3 s later, with that comparison still running, chair 3 loses
    // to chair 0. Seats 1 and 2 must break, and seat 4, the winner of both, must stay whole. A
    // loser kept in one shared place would be overwritten by the second record.
    sendGame(105, Bytes(10).array(0, 2, {1, 0, 2, 2}));
    screen.advance(0.3);
    sendGame(105, Bytes(10).array(0, 2, {1, 3, 0, 3}));
    screen.advance(1.5);
    EXPECT_EQ(cardsAt(1), std::vector(3, 0x52));
    EXPECT_EQ(cardsAt(2), std::vector(3, 0x52));
    EXPECT_EQ(cardsAt(4), std::vector(3, 0x51));
}

TEST_F(GoldenFlower, TwoComparisonsThatShareAChairEachKeepTheirHandsUntilTheyEnd)
{
    sitAtScriptedTable(6, {});
    startHand(game(41));
    screen.advance(2);
    // The own chair is 1, so chair c sits at seat (c + 4) % 5.
    const auto area = [&](int chair) { return screen.find("cardLayout" + std::to_string((chair + 4) % 5)); };
    std::map<int, engine::Vec2> home;
    for (int chair : {0, 2, 3})
        home[chair] = area(chair)->position();
    const auto cards = [&](int chair) {
        std::vector<const engine::Node*> found;
        for (const auto& child : area(chair)->children()) {
            if (dynamic_cast<const duel::CardSprite*>(child.get()))
                found.push_back(child.get());
        }
        return found;
    };
    // The box around all cards of a hand. It starts inside out, so the first card sets all four
    // sides; a hand without cards would leave it so.
    const auto handBox = [&](int chair) {
        float left = 1e6F, bottom = 1e6F, right = -1e6F, top = -1e6F;
        for (const engine::Node* card : cards(chair)) {
            const engine::Rect box = card->worldBox();
            left = std::min(left, box.x);
            bottom = std::min(bottom, box.y);
            right = std::max(right, box.maxX());
            top = std::max(top, box.maxY());
        }
        return engine::Rect(left, bottom, right - left, top - bottom);
    };

    // Chair 0 beats chair 2, and 0.2 s later chair 3 compares with chair 0 too.
    sendGame(105, Bytes(10).array(0, 2, {3, 0, 2, 2}));
    screen.advance(0.2);
    sendGame(105, Bytes(10).array(0, 2, {1, 3, 0, 3}));
    screen.advance(1);
    lookAt("zjh-compare-twice");
    // Where the hands lie while they compare. They must have left home by more than 100 units, and
    // no two may overlap; skipping other <= chair checks each pair once.
    std::map<int, engine::Vec2> duel;
    for (int chair : {0, 2, 3}) {
        duel[chair] = area(chair)->position();
        EXPECT_GT(duel[chair].distance(home[chair]), 100) << chair;
        for (int other : {0, 2, 3})
            EXPECT_TRUE(other <= chair || !handBox(chair).intersects(handBox(other))) << chair << " covers " << other;
    }
    // The first ends 2.8 s after it began and the second 0.2 s later; until its last one ends, a hand stays.
    const std::map<int, float> ends{{0, 3}, {2, 2.8F}, {3, 3}};
    // 1.2 s have gone by since the first record, so the first step of the loop brings the clock to
    // 1.3 s, and at stays equal to the time since then.
    for (float at = 1.3F; at < 4.6F; at += 0.1F) {
        screen.advance(0.1F);
        for (const auto& [chair, end] : ends) {
            // Nothing is checked from just before an end until 0.85 s after it, because the hand
            // is on its way home then. Chair 0 takes part in both comparisons, so it has to wait
            // for the later end, 3 s, and not go home at 2.8 s.
            if (at < end - 0.05F) {
                EXPECT_LT(area(chair)->position().distance(duel[chair]), 1) << chair << " at " << at << " s";
                for (const engine::Node* card : cards(chair))
                    EXPECT_FLOAT_EQ(card->scaleX(), 1) << chair << " at " << at << " s";
            } else if (at > end + 0.85F) {
                EXPECT_LT(area(chair)->position().distance(home[chair]), 1) << chair << " at " << at << " s";
            }
        }
    }
    EXPECT_EQ(cardsAt(1), std::vector(3, 0x52));
    EXPECT_EQ(cardsAt(2), std::vector(3, 0x52));
    EXPECT_EQ(cardsAt(4), std::vector(3, 0x51));
    EXPECT_TRUE(screen.isShown("giveUpBtn"));
}

TEST_F(GoldenFlower, RestoreBadRecordsAndTimeOut)
{
    // Joins a hand in play. The stakes from offset 46, 30 + 30 + 30 + 10, make the total of 100.
    // The byte at 39 takes chair 3 out of the hand, which is why seat 2 shows 0x52.
    sitAtScriptedTable(6, {100, game(86).u8(39, 0).u8(42, 1).array(46, 8, {30, 30, 30, 10})});
    EXPECT_EQ(screen.textOf("totalBet"), "100");
    EXPECT_EQ(cardsAt(0), std::vector(3, 0x51));
    EXPECT_EQ(cardsAt(2), std::vector(3, 0x52));
    // Each record is either the wrong length, such as 40 bytes of 41 or 102 of 103, or names a
    // chair outside 0 to 4, or carries an amount too large to add up. The picture is compared
    // after every one, so a record applied in part shows up as well.
    expectNoEffect({{100, Bytes(40)},
                    {100, game(41).u16(34, 5)},
                    {101, Bytes(22).u16(2, 5)},
                    {101, Bytes(22).i64(6, INT64_MAX)},
                    {102, Bytes(2).u16(0, kNone)},
                    {104, Bytes(102)},
                    {105, Bytes(10).u16(6, 9)},
                    {106, Bytes(4)},
                    {107, Bytes(1)}});
    screen.tap("compareBtn");
    EXPECT_EQ(sentGame(1), Requests{stake(40, 1)});
    EXPECT_TRUE(screen.isShown("arrowImg"));
    // The turn runs out while an opponent is still to be picked: one give-up goes out, not one per
    // second, and the picking arrows disappear.
    screen.advance(65);
    EXPECT_EQ(sentGame(2).size(), 1U);
    EXPECT_FALSE(screen.isShown("arrowImg"));

    // The last two compare, and the game ends at once: the loser's cards still break; only the own are shown.
    sendGame(102, Bytes(2).u16(0, 1));
    sendGame(105, Bytes(10).array(0, 2, {kNone, 0, 2, 2}));
    Bytes end = Bytes(103).array(8, 8, {50, -30, -20}).raw(48, {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23});
    // With kNone in all four places the own chair has compared with nobody. Chair 0's cards are in
    // the record all the same, but seat 4 must go on showing backs.
    sendGame(104, end.array(71, 2, {kNone, kNone, kNone, kNone}));
    screen.advance(4);
    EXPECT_EQ(cardsAt(0), (std::vector{0x11, 0x12, 0x13}));
    EXPECT_EQ(cardsAt(1), std::vector(3, 0x52));
    EXPECT_EQ(cardsAt(4), std::vector(3, 0x51));
}

TEST_F(GoldenFlower, TheLoudspeakerStripCrossesTheSeatsOnAPlateThatKeepsItReadable)
{
    static constexpr char kSender[] = "小明:";
    static constexpr char kText[] = "今晚八点大赛开始,大家快来报名参加";
    // The strip comes in at the right edge and leaves at the left one.
    constexpr std::array<support::LookAllowance, 2> kStrip{{{kSender, ""}, {kText, ""}}};
    sitAtScriptedTable(6, {});
    startHand(game(41));
    send(Line::Room, 3, 305, Bytes(330).text(10, 32, "小明").text(74, 128, kText));
    int crossings = 0;
    for (int second = 2; second < 100; second += 2) {
        screen.advance(2);
        ASSERT_TRUE(screen.showsText(kText)) << second;
        // The full look is taken once, at 12 s, and the lighter readability check at the other
        // multiples of 4. The order matters, as 12 is one of them too.
        if (second == 12)
            lookAt("zjh-horn", kStrip);
        else if (second % 4 == 0)
            support::expectReadable("horn after " + std::to_string(second) + " s", kStrip);

        // On its way it passes over the seats at its height, their heads and their cards: there the text must stand out
        // from the lightest of what it covers as well as on the felt.
        std::vector<engine::Rect> seats;
        for (int seat = 0; seat < 5; ++seat) {
            for (const std::string part : {"infoBtn", "cardLayout"}) {
                if (const engine::Node* node = screen.find(part + std::to_string(seat)))
                    seats.push_back(node->worldBox());
            }
        }
        std::vector<engine::Label*> texts;
        for (const auto& child : screen.find("horn_line")->children()) {
            if (auto* label = dynamic_cast<engine::Label*>(child.get()))
                texts.push_back(label);
        }
        ASSERT_EQ(texts.size(), 2U);
        // The texts are hidden for the picture, or their own light pixels would be measured as the
        // background. Each is shown again before its box is taken.
        for (engine::Label* text : texts)
            text->setVisible(false);
        const engine::Image behind = engine::director().screenshot();
        for (engine::Label* text : texts) {
            text->setVisible(true);
            const engine::Rect box = text->toWorld().apply(text->linesBox());
            for (const engine::Rect& seat : seats) {
                if (!seat.intersects(box))
                    continue;
                ++crossings;
                const double contrast = contrastOver(behind, box.intersection(seat), text->color());
                EXPECT_GE(contrast, 3) << text->text() << " over a seat at " << second << " s, at x " << box.x;
            }
        }
    }
    // Without this the test would pass for a strip that never crosses a seat, since the contrast
    // is checked only at crossings.
    EXPECT_GT(crossings, 10);
}

TEST_F(GoldenFlower, LongChatKeepsEveryBubbleOnTheScreenAndOffTheButtons)
{
    sitAtScriptedTable(6, {});
    std::string line;
    for (int i = 0; i < 100; ++i)
        line += "长";
    for (int chair : {0, 2, 3}) {
        const uint32_t sender = servers.table().at(chair)->account.userId;
        // The length counts bytes of UTF-16: 100 characters of two bytes make 200.
        send(Line::Room, 100, 10, Bytes(14).u16(0, 200).u32(6, sender).appendText(line));
    }
    screen.advance(0.2);
    lookAt("chat-long");
    std::vector<engine::Node*> bubbles = screen.all<engine::Node>();
    std::erase_if(bubbles, [](const engine::Node* node) { return !node->name().starts_with("chatBg"); });
    ASSERT_THAT(bubbles, testing::SizeIs(3));
    for (engine::Node* bubble : bubbles) {
        const std::string where = support::describeNode(*bubble);
        // The part in sight equals the whole box only if no edge of the bubble is cut off.
        EXPECT_EQ(support::boxInSight(*bubble), bubble->worldBox()) << where;
        for (const support::Target other : {"chatBtn", "setBtn"})
            EXPECT_FALSE(bubble->worldBox().intersects(other.node()->worldBox()))
                << where << " covers " << other.describe();
        for (const engine::Node* next : bubbles)
            EXPECT_TRUE(next == bubble || !bubble->worldBox().intersects(next->worldBox())) << where;
        EXPECT_TRUE(screen.textOf(bubble).ends_with("...")) << where;
    }
}

TEST_F(GoldenFlower, ChatAndPanels)
{
    sitAtScriptedTable(6, {});
    screen.tap("chatBtn");
    std::string tooLong;
    // Each of these emoji takes four bytes, so 33 make 132, just over the 128 allowed, while 32
    // would still fit.
    for (int i = 0; i < 33; ++i)
        tooLong += "😀";
    screen.find<engine::ui::EditBox>("chatInput")->setText(tooLong);
    screen.tap("sendChatBtn");
    EXPECT_EQ(popUpText(), "内容长度不符合规范,请输入0～128位字符");
    HallDataMgr::getInstance().closePopLayer();
    lookAt("chat");
    screen.fill("chatInput", "你好");
    screen.tap("sendChatBtn");
    // The length of 6 is two characters and the closing zero, two bytes each. The own bubble shows
    // the line at once, with no answer from the server.
    EXPECT_EQ(sent(Line::Room, 100, 10), Requests{Bytes(22).u16(0, 6).u32(2, 0xFFFFFF).text(10, 6, "你好")});
    EXPECT_EQ(screen.textOf("chatBg0"), "你好");
    screen.tap("chatBtn");
    screen.tap("browBtn");
    screen.tap("brow7");
    EXPECT_EQ(sent(Line::Room, 100, 11), Requests{Bytes(6).u16(0, 7)});
    // From somebody the room does not know: the line goes into chair 0's bubble, and into the history all the same.
    send(Line::Room, 100, 10, Bytes(14).u16(0, 12).u32(6, 987654).appendText("路过看看👋"));
    EXPECT_EQ(screen.textOf("chatBg4"), "路过看看👋");
    // The own expression and that line show at once, apart and off the seats.
    ASSERT_TRUE(screen.isShown("chatBg0") && screen.isShown("chatBg4"));
    const engine::Rect own = screen.find("chatBg0")->worldBox();
    const engine::Rect other = screen.find("chatBg4")->worldBox();
    EXPECT_FALSE(own.intersects(other)) << own.y << " under " << other.maxY();
    for (int seat = 0; seat < 5; ++seat) {
        // The empty seat 3 has no panel in sight.
        if (const engine::Node* panel = screen.find("infoBtn" + std::to_string(seat))) {
            EXPECT_FALSE(own.intersects(panel->worldBox()) || other.intersects(panel->worldBox())) << "seat " << seat;
        }
    }
    screen.tap("chatBtn");
    screen.tap("recordBtn");
    EXPECT_TRUE(screen.showsPicture("brow7.png"));
    // Newest first; the line of nobody known has no name and no lone colon.
    EXPECT_THAT(screen.textOf("recordScrollView"), testing::StartsWith("路过看看👋 alice:"));
    lookAt("chat-history");
    screen.tap("exitBtn");

    screen.tap("setBtn");
    screen.tap("musicMinus");
    EXPECT_EQ(HallDataMgr::getInstance().musicVolume, 90);
    lookAt("settings");
    // The mute switch reads with its label, not as a stray box.
    for (const auto* sprite : screen.all<engine::Sprite>()) {
        if (support::ownPicture(*sprite).ends_with("txt_sound_off.png")) {
            EXPECT_LT(sprite->worldBox().x - screen.find("mute")->worldBox().maxX(), 30);
        }
    }
    screen.tap(engine::Vec2(568, 620));
    screen.tap("typeBtn");
    // The fourth tip pushes out the first, while the second stays. Six seconds later the last has
    // gone as well, but the player's panel stays until a tap beside it.
    for (const char* tip : {"欢迎入座", "请准备", "等待其他玩家", "牌局即将开始"})
        screen.top<duel::DuelTable>()->tips().showTips(tip);
    screen.advance(1);
    EXPECT_TRUE(screen.showsText("请准备") && !screen.showsText("欢迎入座"));
    lookAt("zjh-types");
    screen.tap("infoBtn1");
    screen.advance(6);
    EXPECT_TRUE(screen.isShown("userInfoBg") && !screen.showsText("牌局即将开始"));
    lookAt("zjh-info");
    screen.tap(engine::Vec2(568, 620));
    screen.advance(1);
    EXPECT_FALSE(screen.isShown("userInfoBg"));
}

TEST_F(GoldenFlower, CardCellsAndSelection)
{
    sitAtScriptedTable(6, {});
    const auto card = engine::make<duel::CardSprite>(duel::CardStyle{"card2.png", 0x51, true}, 0x3D);
    card->turnUp();
    card->changeDisplay(0x53);
    // The sheet has a column for each rank and a row for each suit: 0x3D is rank 13 in suit 3, so
    // column 12, row 3, in cells of 89 by 119. A value that is no card, such as 0x0F, falls back
    // to the style's back, 0x51.
    EXPECT_EQ(card->frame().rect, engine::Rect(12 * 89, 3 * 119, 89, 119));
    card->showFace(0x0F);
    EXPECT_EQ(card->shown(), 0x51);

    card->selectSelf();
    // A second call before moveCallBack has no effect. Only after the move has ended does the next
    // call take the selection back.
    card->selectSelf();
    EXPECT_TRUE(card->isSelected());
    card->moveCallBack();
    card->selectSelf();
    EXPECT_FALSE(card->isSelected());
}

// The records of table 801, where sub 2 is the stake and sub 1 gives up.
class Stud : public FiveSeatTable {
protected:
    static Bytes stake(int64_t amount) { return Bytes(8).i64(0, amount); }
    // One new card for each chair from offset 13, in chair order, so the own one is the second,
    // 0x19. The byte at 12 is the number of cards a chair gets.
    static Bytes newCards() { return Bytes(18).u16(0, 1).i64(4, 2000).u8(12, 1).raw(13, {0x0A, 0x19, 0x2A, 0x3A}); }
    void staked(int chair, int64_t total, int64_t amount, int next)
    {
        sendGame(101, Bytes(20).u16(0, next).u16(2, chair).i64(4, total).i64(12, amount));
    }
};

TEST_F(Stud, RoundsAgainstTheDealer)
{
    playRounds(801, {"followGoldBtn"});
}

TEST_F(Stud, PassFollowSliderShowHandAndResult)
{
    sitAtScriptedTable(801, {0, Bytes(124)});
    // The byte at 34 is the own hidden card, and one open card a chair follows: 0x08 for chair 0,
    // 0x11 for the own chair 1.
    startHand(Bytes(65).array(0, 8, {10, 2000, 500, 10}).u16(32, 1).raw(34, {0x01, 0x08, 0x11, 0x28, 0x38}));
    screen.advance(1);
    EXPECT_FALSE(isOffered("suoHaBtn"));
    // Pressing the hidden card shows it only for as long as the finger is down.
    screen.press(screen.find("cardLayout0")->children().front()->worldBox().origin() + engine::Vec2(10, 60));
    EXPECT_EQ(cardsAt(0), (std::vector{0x01, 0x11}));
    screen.release();
    EXPECT_EQ(cardsAt(0), (std::vector{0x50, 0x11}));
    screen.tap("followGoldBtn");
    staked(2, 40, 30, 3);
    sendGame(102, Bytes(20).u16(0, 3).u16(2, 1).i64(4, 2000).i64(12, 500));
    screen.advance(0.3);
    lookAt("stud-turn");
    screen.tap("followGoldBtn");
    staked(1, 40, 30, kNone);
    sendGame(103, newCards());
    screen.advance(2);
    screen.tap("addGoldBtn");
    screen.slide("slideLine", 50);
    lookAt("stud-slider");
    screen.tap("addGoldBtn");
    staked(1, 990, 950, 1);
    screen.tap("suoHaBtn");
    // The first follow is a pass, worth 0. The next adds 30 to the 10 already in, making 40. After
    // 950 more the total is 990, and showing the hand stakes the 1010 that lead up to the limit of
    // 2000.
    EXPECT_EQ(sentGame(2), (Requests{stake(0), stake(30), stake(950), stake(1010)}));

    sendGame(103, newCards().raw(13, {0x0B, 0x29, 0x2B}));
    sendGame(103, newCards().raw(13, {0x0C, 0x0D, 0x1C}));
    screen.advance(2);
    const int64_t gold = HallDataMgr::getInstance().gold;
    sendGame(104, Bytes(45).raw(0, {0x18, 0x01, 0x3D}).array(5, 8, {-10, 60, -40, -10}));
    screen.advance(1);
    lookAt("stud-end");
    EXPECT_EQ(HallDataMgr::getInstance().gold, gold + 60);
    EXPECT_EQ(cardsAt(2), std::vector(2, 0x50));
    // The own hand is 0x01, 0x11, 0x19, 0x29 and 0x0D, two aces and two nines. Two pairs are
    // column 2 of the genre picture, after high card and one pair.
    EXPECT_EQ(screen.find<engine::Sprite>("cardLayout0/handType")->frame().rect.x, 2 * 159);
    EXPECT_FALSE(screen.isShown("giveUpBtn"));
    // The hand's genre leaves the rank and suit in each card's upper corner in sight.
    const engine::Rect genre = screen.find("cardLayout0/handType")->worldBox();
    for (const auto& child : screen.find("cardLayout0")->children()) {
        if (const auto* card = dynamic_cast<duel::CardSprite*>(child.get())) {
            const engine::Rect face = card->worldBox();
            const engine::Rect corner(face.x, face.y + face.height * 2 / 3, face.width / 4, face.height / 3);
            EXPECT_FALSE(corner.intersects(genre)) << support::describeNode(*card) << " " << genre.y;
        }
    }
}

TEST_F(Stud, ActionTipsStayOnTheScreenAndCoverNoButtonOrText)
{
    // All five chairs are taken here, so that every other seat shows a tip; sitAtScriptedTable
    // would seat only four.
    servers.silenceDealer(801, {0, Bytes(124)}, 5);
    sitDown(801, standin::kOpenRoom, 1);
    screen.advance(2);
    startHand(Bytes(65).array(0, 8, {10, 2000, 500, 10}).u16(32, 0).raw(34, {0x01, 0x08, 0x11, 0x28, 0x38}));
    screen.advance(1);
    for (int chair : {0, 2, 3, 4})
        staked(chair, 20, 10, (chair + 1) % 5);
    std::vector<engine::Node*> tips = screen.all<engine::Node>();
    std::erase_if(tips, [](const engine::Node* node) { return node->name() != "operateTip"; });
    ASSERT_THAT(tips, testing::SizeIs(4));
    // The chips leave the round stake boxes for the pile, so each box's amount can be read while the tips show.
    screen.advance(0.2);
    for (int seat = 1; seat < 5; ++seat) {
        auto* amount = screen.find("infoBtn" + std::to_string(seat) + "/addBg_2/addNum");
        ASSERT_TRUE(amount) << seat;
        EXPECT_EQ(screen.textOf(amount), "10");
        for (const auto* sprite : screen.all<engine::Sprite>())
            EXPECT_FALSE(support::ownPicture(*sprite).find("bigchip") != std::string::npos &&
                         sprite->worldBox().intersects(amount->worldBox()))
                << support::describeNode(*sprite) << " over seat " << seat;
    }
    lookAt("stud-tips");
    for (const engine::Node* tip : tips) {
        const std::string where = support::describeNode(*tip);
        EXPECT_EQ(support::boxInSight(*tip), tip->worldBox()) << where;
        for (auto* button : screen.all<engine::ui::Button>())
            EXPECT_FALSE(screen.isShown(button) && tip->worldBox().intersects(button->worldBox()))
                << where << " under " << support::describeNode(*button);
        for (auto* text : screen.all<engine::Label>())
            EXPECT_FALSE(screen.isShown(text) && tip->worldBox().intersects(text->worldBox()))
                << where << " over " << support::describeNode(*text);
    }
}

TEST_F(Stud, ASceneOfTheStartRecordsSizeDealsAndTheAddPanelKeepsToTheRange)
{
    // A scene may also have the start record's 65 bytes and then deals like a start. The third
    // limit is 35 here instead of 500, which puts one of the raise buttons out of range.
    sitAtScriptedTable(801, {100, Bytes(65).array(0, 8, {10, 2000, 35, 10}).u16(32, 1).raw(34, {0x01, 0x08, 0x11})});
    EXPECT_EQ(cardsAt(0), (std::vector{0x50, 0x11}));
    screen.tap("addGoldBtn");
    EXPECT_FALSE(isOffered("addBtn1"));
    screen.tap("addBtn2");
    EXPECT_EQ(sentGame(2), Requests{stake(20)});
}

TEST_F(Stud, TheRaisePanelClosesWhenTheTurnRunsOut)
{
    sitAtScriptedTable(801, {0, Bytes(124)});
    startHand(Bytes(65).array(0, 8, {10, 2000, 500, 10}).u16(32, 1).raw(34, {0x01, 0x08, 0x11, 0x28, 0x38}));
    screen.advance(1);
    screen.tap("addGoldBtn");
    screen.slide("slideLine", 50);
    // With the second before it this makes 29 s of the turn, and the panel is still open; at 30.5
    // s it must be closed. Unlike table 6, this table sends nothing when the time is up.
    screen.advance(28);
    EXPECT_TRUE(screen.isShown("slideLine"));
    screen.advance(1.5);
    EXPECT_FALSE(screen.isShown("slideLine") || screen.isShown("addBtn0") || screen.isShown("giveUpBtn"));
    EXPECT_TRUE(sentGame(2).empty());
    EXPECT_TRUE(sentGame(1).empty()) << "the table gives up for nobody";

    // The next turn offers the buttons again.
    staked(2, 20, 10, 1);
    EXPECT_TRUE(isOffered("followGoldBtn"));
}

TEST_F(Stud, RestoreBadRecordsAndGivingUp)
{
    Bytes scene = Bytes(270).array(0, 8, {10, 2000, 2000, 50}).array(72, 8, {50, 30, 10}).u16(113, 1);
    // From 115 stand five flags for who still plays, then five card counts, and from 125 a row of
    // five cards a chair. Chair 1's row begins at 130: 0x01, 0x11, 0x21. Chair 2 is out, so its
    // two cards show backs, although the record names the open 0x0D.
    scene.raw(115, {1, 1, 0, 0, 0, 3, 3, 2}).raw(125, {0, 0x08, 0x09, 0, 0, 0x01, 0x11, 0x21, 0, 0, 0, 0x0D});
    sitAtScriptedTable(801, {100, scene});
    EXPECT_EQ(sentGame(3).size(), 1U);
    EXPECT_EQ(cardsAt(0), (std::vector{0x50, 0x11, 0x21}));
    EXPECT_EQ(cardsAt(1), std::vector(2, 0x50));
    // The two records of sub 103 fail for different reasons: 17 bytes are one short for a single
    // card a chair, while 28 fit three cards a chair, 13 + 3 * 5, and it is the count itself that
    // is refused.
    expectNoEffect({{100, Bytes(39)},
                    {101, Bytes(20).u16(2, 5)},
                    {102, Bytes(19)},
                    {103, Bytes(17).u8(12, 1)},
                    {103, Bytes(28).u8(12, 3)},
                    {104, Bytes(45).i64(5, INT64_MIN)}});
    screen.tap("giveUpBtn");
    EXPECT_EQ(sentGame(1), Requests{Bytes()});
    sendGame(104, Bytes(45).raw(0, {0x18, 0x01}).array(5, 8, {-50, 60, -10}));
    // Three aces are column 3. The genre is shown at the end even though the own chair has given
    // up.
    EXPECT_EQ(screen.find<engine::Sprite>("cardLayout0/handType")->frame().rect.x, 3 * 159);
    screen.tap("optionBtn");
    screen.tap("setBtn");
    EXPECT_TRUE(screen.isShown("mute"));
    screen.tap(engine::Vec2(900, 620));
    screen.tap("infoBtn0");
    screen.advance(1);
    lookAt("stud-info");
}

} // namespace
