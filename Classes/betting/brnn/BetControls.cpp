/*
 * Holds the betting controls: a bar of chips, the tappable areas and the amounts shown on them.
 * The bar keeps the player's choice apart from the chip that is lit, so that the light can go out
 * while the choice is remembered. The areas only report taps to their owner, and the amounts are
 * redrawn from the totals handed in.
 */
#include "betting/brnn/BetControls.h"

#include "core/ScoreText.h"
#include "engine/Caches.h"
#include "engine/Text.h"

namespace brnn_game {
namespace {

using namespace engine;

enum ChipLook { kResting, kPressed, kSelected, kDisabled };

constexpr int kLastLightFrame = 10;
constexpr float kLightFrameSeconds = 0.23F;
constexpr TextStyle kAmountStyle{.size = 20, .color = kScoreColor};

std::string chipPicture(size_t chip, ChipLook look)
{
    return picturePath(format("bt_score_%zu_%d", chip, look));
}

} // namespace

void ChipBar::init()
{
    // Made before any chip can be lit, as highlight plays this animation.
    m_light = numberedAnimation(picturePath("anim_light_%d"), 0, kLastLightFrame, kLightFrameSeconds);
    for (size_t chip = 0; chip < m_chips.size(); ++chip) {
        m_chips[chip] =
            &addAt<ui::Button>({.position = {kMiddle - 188 + 112 * chip, 42}, .tag = kTagFirstChip + int(chip)},
                               chipPicture(chip, kResting), chipPicture(chip, kPressed), chipPicture(chip, kDisabled));
        m_chips[chip]->onClick([this, chip] { scoretouchEvent(chip); });
    }
    // No chip can be used until updateScoreButton has been told how much room there is.
    disableAll();
}

std::optional<int64_t> ChipBar::value() const
{
    return m_selected ? std::optional(kChipValues[*m_selected]) : std::nullopt;
}

void ChipBar::deselect()
{
    // Forgets the choice as well as the light, unlike disableAll.
    m_selected.reset();
    highlight(std::nullopt);
}

void ChipBar::updateScoreButton(int64_t room)
{
    const size_t enabled = chipsWithin(room);
    for (size_t chip = 0; chip < m_chips.size(); ++chip)
        m_chips[chip]->setActive(chip < enabled);
    // With no chip in reach the choice is dropped; this also keeps enabled - 1 below from wrapping
    // round.
    if (enabled == 0)
        m_selected.reset();
    else
        m_selected = std::min(m_selected.value_or(enabled), enabled - 1);
    // With three chips enabled, no choice becomes chip 2, the highest in reach; chip 4 is lowered
    // to 2, and chip 1 stays.
    highlight(m_selected);
}

void ChipBar::disableAbove(int64_t room)
{
    // Only switches chips off: it enables none and leaves the choice and the light as they are.
    for (size_t chip = chipsWithin(room); chip < m_chips.size(); ++chip)
        m_chips[chip]->setActive(false);
}

void ChipBar::disableAll()
{
    disableAbove(0);
    // The choice itself survives, so value still returns it and the next updateScoreButton lights
    // it again if it is within reach.
    highlight(std::nullopt);
}

void ChipBar::scoretouchEvent(size_t chip)
{
    // A tap on the chosen chip makes no sound and changes nothing.
    if (m_selected == chip)
        return;
    playSound("choice_score.wav");
    m_selected = chip;
    highlight(chip);
}

void ChipBar::highlight(std::optional<size_t> chip)
{
    // Spares a chip that is lit already, whose light would otherwise start over with every update.
    if (chip == m_lit)
        return;
    if (m_lit) {
        m_chips[*m_lit]->setNormalPicture(chipPicture(*m_lit, kResting));
        // The running light is a child of the button, so this takes it away.
        m_chips[*m_lit]->removeAllChildren();
    }
    m_lit = chip;
    if (chip) {
        ui::Button& button = *m_chips[*chip];
        button.setNormalPicture(chipPicture(*chip, kSelected));
        addPicture(button, {button.size().center()}, "anim_light_0").runAction(act::forever(act::animate(m_light)));
    }
}

BetAreas::BetAreas(const std::function<void(size_t)>& onTap)
{
    for (int area = 0; area < int(kAreas); ++area) {
        const float x = kMiddle - 370 + kAreaPitch * area;
        const std::string face = picturePath(format("bt_area_%d", area));
        // The same picture serves for both looks, so a pressed area does not change.
        auto& button = addAt<ui::Button>({.position = {x, kHeight - 168}, .tag = kTagFirstArea + area}, face, face);
        button.setAnchor(kAnchorTop);
        // The lambda holds its own copy of the callback, which may thus outlive the constructor's
        // argument.
        button.onClick([onTap, area] { onTap(area); });
    }
}

AreaAmounts::AreaAmounts()
{
    for (int area = 0; area < int(kAreas); ++area) {
        // The same columns as in BetAreas; a change to one must be made in the other, or the
        // amounts drift off their areas.
        const float x = kMiddle - 370 + kAreaPitch * area;
        Texts& texts = m_texts[area];
        texts.total =
            &addText(*this, {.position = {x, kHeight - 194}, .tag = kTagFirstAreaTotal + area}, "", kAmountStyle);
        texts.badge =
            &addPicture(*this, {.position = {x, kHeight - 362}, .tag = kTagFirstOwnBet + area}, "im_self_score_bg");
        // A child of the badge, so hiding the badge hides the amount with it.
        texts.own = &addText(*texts.badge, {texts.badge->size().center()}, "", kAmountStyle);
    }
    // Empty stakes are all zero, so everything starts hidden.
    updateAreaScore({});
    updateAreaSelfScore({});
}

void AreaAmounts::updateAreaScore(const Stakes& totals)
{
    for (size_t area = 0; area < kAreas; ++area) {
        m_texts[area].total->setVisible(totals[area] > 0);
        m_texts[area].total->setText(getScoreString(totals[area]));
    }
}

void AreaAmounts::updateAreaSelfScore(const Stakes& own)
{
    for (size_t area = 0; area < kAreas; ++area) {
        m_texts[area].badge->setVisible(own[area] > 0);
        m_texts[area].own->setText(getScoreString(own[area]));
    }
}

} // namespace brnn_game
