/*
 * Draws the table from its layout file and changes it when the game layer asks. The layout's
 * buttons and areas are looked up once at the start and kept in vectors whose order the other
 * methods rely on. Cards, captions and results are laid under one node of their own, so that a
 * round can be cleared without touching the layout. The countdown drives the clock between the
 * server's messages.
 */
#include "betting/brhj/GameShow.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "table/CardSprite.h"

namespace brhj {
namespace {

using namespace engine;

// The name is the part of the picture's file name that stands for the value.
struct Chip {
    const char* name;
    int64_t value;
};

// Must stay in ascending order, because updateJeton stops at the first chip above the limit. The
// index also chooses the layout's button, btn_chip_0 to btn_chip_6.
constexpr std::array<Chip, 7> kChips{{{"100", 100},
                                      {"1000", 1'000},
                                      {"1w", 10'000},
                                      {"10w", 100'000},
                                      {"50w", 500'000},
                                      {"100w", 1'000'000},
                                      {"500w", 5'000'000}}};
// The order is that of the winning flags from DeduceWinner: first the three areas on which a hand
// lies, then the three that need two winning hands.
constexpr std::array kAreaNames{"ani_shunmen", "ani_daomen",     "ani_duimen",
                                "ani_qiao",    "ani_leftCorner", "ani_rightCorner"};
constexpr Size kLayoutSize{1335, 750};
constexpr int kTagLayout = 1;
constexpr int kTagFirstChip = 1000;

constexpr table::CardSheet kCards{"game/card.png", {70, 98}};
constexpr float kCardStep = 76;
constexpr Vec2 kBankerHand{998, 690};
constexpr Vec2 kBankerCaption{886, 690};
/// From an area's middle.
constexpr Vec2 kHandOffset{0, -45};
constexpr Vec2 kResultOffset{128, 0};
constexpr Color kWinColor{255, 214, 90};
constexpr Color kLossColor{190, 190, 190};

std::string chipPicture(size_t chip, bool selected)
{
    return format("game/dropCoin_%s_%d.png", kChips[chip].name, selected ? 0 : 1);
}

} // namespace

void GameShow::initShow()
{
    Node& root = ui::addLayout(*this, "game/MainScene.csb", 0, kTagLayout);
    // Width and height are scaled separately, so the layout fills the design size even if the
    // proportions differ. Positions below the root stay in the layout's own 1335 by 750 units.
    setScale(kDesignSize.width / kLayoutSize.width, kDesignSize.height / kLayoutSize.height);
    ui::onClick(root, "btn_back", m_onBackRoom);
    for (size_t chip = 0; chip < kChips.size(); ++chip) {
        m_chips.push_back(&ui::onClick(root, format("btn_chip_%zu", chip), [this, chip] { buttonEventJeton(chip); }));
        m_chips.back()->setTag(kTagFirstChip + int(chip));
    }
    for (const char* name : kAreaNames)
        m_areas.push_back(&ui::get(root, name));

    // Parent of all that showHands draws; clearHands empties it at once.
    m_hands = &root.add();
    m_timeType = &ui::get<Sprite>(root, "time_type");
    m_clock = &ui::get(root, "game_clock");
    m_digits = &m_clock->addAt<AtlasLabel>({.position = m_clock->size().center(), .tag = 0}, "", "game/clock-num.png",
                                           Size(20, 30));
    m_digits->setAnchor(kAnchorCenter);
    // Reports the seconds left to updateClock, so the digits and the hiding at zero have one path.
    m_countdown = &add<table::Countdown>([this](int left) { updateClock(left); });
    updateClock(0);
    disableJetons();
}

void GameShow::setClockTime(int seconds)
{
    // Sets the digits and the visibility at once, without waiting for the countdown's first
    // report.
    updateClock(seconds);
    m_countdown->start(seconds);
}

void GameShow::updateClock(int secondsLeft)
{
    m_digits->setText(std::to_string(secondsLeft));
    // At zero the clock and the phase icon vanish together; a new positive time brings both back.
    m_clock->setVisible(secondsLeft > 0);
    m_timeType->setVisible(secondsLeft > 0);
}

void GameShow::setTimeType(TimeType type)
{
    const char* icon = type == TimeType::Free ? "free" : type == TimeType::Betting ? "drop" : "open";
    m_timeType->setPicture(format("game/%s_timeIcon.png", icon));
}

void GameShow::updateJeton(int64_t limit)
{
    // A limit of 600000 reaches the first five chips and stops at 1000000; a limit of zero or less
    // reaches none.
    for (size_t chip = 0; chip < kChips.size() && kChips[chip].value <= limit; ++chip) {
        // The table only shows the dealer's rounds: a chip can be picked, but stays greyed so that it never looks
        // like a bet that the table would take.
        m_chips[chip]->setEnabled(true);
        // This also takes the mark off a chip picked earlier, as the picture is the only place
        // where the choice is kept.
        m_chips[chip]->setNormalPicture(chipPicture(chip, false));
    }
}

void GameShow::disableJetons()
{
    for (ui::Button* chip : m_chips)
        chip->setActive(false);
}

void GameShow::buttonEventJeton(size_t touched)
{
    for (size_t chip = 0; chip < kChips.size(); ++chip) {
        // Chips that are not enabled keep their picture; among the others, exactly the touched one
        // gets the selected look and the rest lose it.
        if (m_chips[chip]->isEnabled())
            m_chips[chip]->setNormalPicture(chipPicture(chip, chip == touched));
    }
}

void GameShow::showHands(const std::array<Hand, 4>& hands, const AreaFlags& wins)
{
    // Without this, a second call would lay new cards and captions over the old ones.
    clearHands();
    const auto layHand = [this](const Hand& hand, Vec2 middle) {
        for (size_t card = 0; card < hand.size(); ++card) {
            // Puts the two cards half a step to either side of the middle: for the banker at 998,
            // at 960 and 1036.
            const float x = middle.x + (float(card) - 0.5F) * kCardStep;
            m_hands->addAt<table::CardSprite>({.position = {x, middle.y}}, kCards, hand[card]);
        }
    };
    layHand(hands[0], kBankerHand);
    m_hands->addAt<Label>({.position = kBankerCaption}, "庄家", 26.0F, kWinColor);
    // Hand 0 is the banker's, so hands 1 to 3 lie on areas 0 to 2.
    for (size_t hand = 1; hand < hands.size(); ++hand)
        layHand(hands[hand], m_areas[hand - 1]->position() + kHandOffset);
    // All six areas get a caption, including the three without a hand of their own.
    for (size_t area = 0; area < kAreas; ++area) {
        const Vec2 at = m_areas[area]->position() + kResultOffset;
        m_hands->addAt<Label>({.position = at}, wins[area] ? "赢" : "输", 30.0F, wins[area] ? kWinColor : kLossColor);
    }
}

void GameShow::clearHands()
{
    m_hands->removeAllChildren();
    stopAnimArea();
}

// The table marks a winning area with its caption only; the areas themselves never blink, so that an area, its
// name and the hand lying on it stay on the table while the result is shown.
void GameShow::setAnimArea(const AreaFlags& /*blinking*/) {}

void GameShow::stopAnimArea()
{
    // Ends whatever actions run on an area and shows it again, since an action may have been
    // stopped while the area was hidden.
    for (Node* area : m_areas) {
        area->stopAllActions();
        area->setVisible(true);
    }
}

void GameShow::cleanJetton()
{
    // Removes only what hangs on the areas themselves; the hands and results belong to another
    // node and stay.
    for (Node* area : m_areas)
        area->removeAllChildren();
}

} // namespace brhj
