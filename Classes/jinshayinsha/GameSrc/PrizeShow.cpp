/*
 * Plays the winning animals in the middle of the ring and keeps the strip of past results. The
 * show works by actions on its sprites: a shark's loops end in the caller's callback, and a second
 * animal's loops end in the pair standing side by side. Stopping a sprite's actions therefore also
 * cancels what was to follow. The strip has sprites of its own, so clearing the show leaves it
 * untouched.
 */
#include "jinshayinsha/GameSrc/PrizeShow.h"

#include "engine/ui/Layout.h"
#include "jinshayinsha/GameSrc/AnimalArt.h"

using namespace engine;

namespace jsys_game {
namespace {

constexpr Vec2 kMiddle{568, 320};
constexpr Vec2 kSharkOfPair{274, 325};
constexpr int kLoops = 12;

constexpr float kFlightSeconds = 1.3F;
constexpr float kFlightDegrees = 1440;
constexpr float kRingScale = 0.28F;
constexpr float kPanelScale = 0.2F;

const char* backgroundOf(int cell)
{
    switch (GetAnimalType(cell)) {
    case kAreaBirds:
        return "lottery/feiqinbeijing.png";
    case kAreaBeasts:
        return "lottery/zousoubeijing.png";
    // The sharks land here, as their type is their own area, 8 or 9, and not a group.
    default:
        return "lottery/jinsayinsabeijing.png";
    }
}

Vec2 GetHistoryPosition(size_t index)
{
    // The strip fills from right to left: place 0 lies at x 916 and place 9 at 916 - 693 = 223.
    return {916 - 77 * index, 170};
}

} // namespace

void PrizeShow::Spot::show(Animal shown, int64_t times) const
{
    // A loop left from the last animal would otherwise go on replacing the new picture.
    animal.stopAllActions();
    animal.setPicture(stillPicture(shown));
    animal.setVisible(true);
    multiplier.setText(multiplierText(times));
    multiplier.setVisible(true);
}

void PrizeShow::Spot::hide() const
{
    animal.stopAllActions();
    animal.setVisible(false);
    multiplier.setVisible(false);
}

PrizeShow::PrizeShow(Node& layout, const Multipliers& multipliers)
    : m_multipliers(multipliers),
      m_background(ui::get<Sprite>(layout, "ImgBack")), m_middle{ui::get<Sprite>(layout, "Animals"),
                                                                 ui::get<AtlasLabel>(layout, "AtlasLabel_4")},
      m_left{ui::get<Sprite>(layout, "PrizeLeft"), ui::get<AtlasLabel>(layout, "PrizeLeftX")},
      m_right{ui::get<Sprite>(layout, "PrizeRight"), ui::get<AtlasLabel>(layout, "PrizeRightX")}
{
    // The same point from which `RecordHistory` lets a single result fly off.
    m_middle.animal.setPosition(kMiddle);
    StopAnimal();
}

void PrizeShow::ShowPrizeAnimal(int cell)
{
    m_background.setPicture(backgroundOf(cell));
    m_middle.show(GetAnimal(cell), multiplierOf(GetAnimal(cell)));
}

void PrizeShow::showShark(const CMD_S_GameEnd& draw, std::function<void()> done)
{
    ShowPrizeAnimal(draw.firstCell);
    const Animal shark = GetAnimal(draw.firstCell);
    Action loops = act::repeat(animalAnimation(shark), kLoops);
    if (shark == Animal::GoldShark) {
        const auto showBonus = [this, bonus = draw.bonus] { m_middle.multiplier.setText(multiplierText(bonus)); };
        // Half the loops each, so 6 of the shark and 6 of the bonus. With a multiplier of 100 and
        // a bonus of 50 the label reads /100, then /50, and later /150 in the pair.
        loops = act::sequence(act::repeat(animalAnimation(shark), kLoops / 2), showBonus,
                              act::repeat(bonusAnimation(), kLoops / 2));
    }
    m_middle.animal.runAction(act::sequence(loops, [this, done = std::move(done)] {
        // `StopAnimal` stops this sprite's actions, the one that is calling here among them, so
        // `done` goes first. It must not show anything in the middle at once, as that would be
        // hidden again right away.
        done();
        StopAnimal();
    }));
}

void PrizeShow::showResult(const CMD_S_GameEnd& draw)
{
    // The second cell, if there is one, is the draw's last animal. Without it a shark is shown
    // like any other animal.
    const int cell = draw.secondCell.value_or(draw.firstCell);
    ShowPrizeAnimal(cell);
    const Action loop = animalAnimation(GetAnimal(cell));
    // The draw is captured by value, because the pair appears only after 12 loops, when the
    // caller's reference may no longer hold.
    if (draw.secondCell)
        m_middle.animal.runAction(act::sequence(act::repeat(loop, kLoops), [this, draw] { showPair(draw); }));
    else
        m_middle.animal.runAction(act::forever(loop));
}

void PrizeShow::showPair(const CMD_S_GameEnd& draw)
{
    const Animal shark = GetAnimal(draw.firstCell);
    const Animal second = GetAnimal(*draw.secondCell);
    m_left.show(shark, multiplierOf(shark) + (shark == Animal::GoldShark ? draw.bonus : 0));
    m_left.animal.runAction(act::forever(animalAnimation(shark)));
    m_right.show(second, multiplierOf(second));
    m_right.animal.runAction(act::forever(animalAnimation(second)));
    // Has to stay last: it stops the action that called this method, and `draw` refers to the copy
    // held by that action.
    m_middle.hide();
}

void PrizeShow::StopAnimal()
{
    m_middle.hide();
    m_left.hide();
    m_right.hide();
}

HistoryStrip::HistoryStrip(Node& layout, const std::function<Sprite&(size_t)>& copy)
{
    for (size_t index = 0; index < m_entries.size(); ++index) {
        m_entries[index] = {&ui::get<Sprite>(layout, "HistoryPrize" + std::to_string(index)), &copy(index)};
        m_entries[index].inRing->setVisible(false);
        m_entries[index].onPanel->setVisible(false);
        m_entries[index].onPanel->setScale(kPanelScale);
    }
}

void HistoryStrip::RecordHistory(Animal animal, bool afterSecondRun)
{
    // When the strip is full, the pictures move down one place and the sprites stay where they
    // are. The oldest, in place 0, drops out and place 9 becomes free for the new one.
    if (m_count == m_entries.size()) {
        --m_count;
        for (size_t index = 0; index < m_count; ++index) {
            // One frame serves both rows, since they show the same still pictures.
            const SpriteFrame next = m_entries[index + 1].inRing->frame();
            m_entries[index].inRing->setFrame(next);
            m_entries[index].onPanel->setFrame(next);
        }
    }
    const auto [inRing, onPanel] = m_entries[m_count];
    for (Sprite* sprite : {inRing, onPanel}) {
        sprite->setPicture(stillPicture(animal));
        sprite->setVisible(true);
    }
    // In a full strip place 9 is used again each time, so a flight still under way is stopped and
    // the position, scale and turn it left are reset.
    inRing->stopAllActions();
    inRing->setPosition(afterSecondRun ? kSharkOfPair : kMiddle);
    inRing->setScale(1);
    inRing->setRotation(0);
    // The 1440 degrees are four whole turns, so the animal arrives upright.
    inRing->runAction(act::spawn(act::moveTo(kFlightSeconds, GetHistoryPosition(m_count)),
                                 act::rotateBy(kFlightSeconds, kFlightDegrees),
                                 act::scaleTo(kFlightSeconds, kRingScale)));
    ++m_count;
}

} // namespace jsys_game
