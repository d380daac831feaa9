/*
 * Drives the double-up panel with timed actions on nodes that are looked up once in the layout and
 * kept by reference, so `root` must outlive the view. One card cycles through the lucky cards
 * until a guess sends a copy of it to a star. The number of the guess, counted from 1, gives both
 * the star's name and the copy's tag. Opening and closing both begin with `freeze`, because the
 * actions call back into this object.
 */
#include "duel/att/LuckTimeView.h"

#include "engine/Caches.h"
#include "engine/Log.h"

using namespace engine;

namespace att_game {

namespace {

// Indexed by the value of `HandType`, so the order here must follow that enum.
constexpr std::array kHandNames{"【五条.5K】", "【同花大顺.RS】", "【同花顺.SF】", "【四条.4K】", "【葫芦.FH】",
                                "【同花.FL】", "【顺子.ST】",     "【三对.3K】",   "【两对.2P】", "【一对.1P】"};
constexpr char kLitStar[] = "attRes/STAR_LIGHT.png";
constexpr char kGirlFrames[] = "attRes/animation/girl/att_Girl_%d.png";
// The card of guess n carries the tag 1000 + n, which gives 1001 to 1006 for six guesses.
constexpr int kGuessTags = 1000;
constexpr int kClockSeconds = 10;

} // namespace

// Members are initialised in the order of their declaration. The stage is looked up in the panel
// and the card is added to the stage, so the header must keep panel, stage and card in that order.
LuckTimeView::LuckTimeView(Node& root)
    : m_panel(ui::get(root, "luckTimeBack")), m_stage(ui::get(m_panel, "luckyTime")),
      m_girl(ui::get<Sprite>(root, "Image_girl")), m_clock(ui::get<AtlasLabel>(m_panel, "timeLab")),
      m_switchCard(m_stage.addAt<AttCardSprite>(
          {.position = ui::get(m_stage, "switchCardPos").position(), .name = "switchCard"}, kNoCard, cardType::Back)),
      m_guessButtons{&ui::get(m_panel, "BtnBig"), &ui::get(m_panel, "BtnSmall")}
{
}

void LuckTimeView::open()
{
    freeze();
    m_panel.setVisible(true);
    removeLuckyTimeCards();
    // Comes after `freeze`, since a cycle still running would turn up a face again on its next
    // tick.
    m_switchCard.updateCardType(cardType::Back);
    for (size_t guess = 1; guess <= kMaxGuesses; ++guess) {
        star(guess).setPicture("attRes/STAR_PALE.png");
        star(guess).setVisible(true);
    }
}

void LuckTimeView::close()
{
    freeze();
    removeLuckyTimeCards();
    m_panel.setVisible(false);
}

void LuckTimeView::freeze()
{
    stopClock();
    stopCycling();
    animationWithGirl(false);
    showLuckTimeButton(false, false);
    // Ends the flights of guessed cards and the blinking of stars too, and with them their pending
    // `done` calls.
    for (const auto& child : m_stage.children())
        child->stopAllActions();
}

void LuckTimeView::showLuckTimeTitle(const Hand& cards)
{
    // A hand without a type leaves the former text in the label.
    if (const HandType type = AttGameLogic::GetCardType(cards); type != HandType::Nothing)
        ui::setText(m_stage, "cardTypeLab", kHandNames[static_cast<size_t>(type)]);
}

void LuckTimeView::showLuckTimeButton(bool guesses, bool finish)
{
    for (Node* button : m_guessButtons)
        button->setVisible(guesses);
    ui::get(m_panel, "BtnFinish").setVisible(finish);
}

void LuckTimeView::showLuckTimeStatus(const std::vector<Card>& guessed)
{
    for (size_t guess = 1; guess <= guessed.size(); ++guess) {
        addGuessedCard(guessed[guess - 1], guess, placeAbove(guess));
        star(guess).setPicture(kLitStar);
    }
}

void LuckTimeView::showLuckTimeClock(Done expired)
{
    // Ends an earlier countdown first, otherwise its callback would still come as well.
    stopClock();
    m_clock.setVisible(true);
    m_clock.setText(std::to_string(kClockSeconds));
    std::vector<Action> ticks;
    // Each of the eleven steps waits a second before it writes. The 10 set above is written again
    // after 1 second, 09 follows after 2 and 00 after 11, when the clock hides and `expired` runs.
    for (int left = kClockSeconds; left >= 0; --left)
        ticks.push_back(act::sequence(act::delay(1), [this, left] { m_clock.setText(format("%02d", left)); }));
    m_clock.runAction(act::sequence(act::sequence(std::move(ticks)), act::hide(), act::call(std::move(expired))));
}

void LuckTimeView::stopClock()
{
    m_clock.stopAllActions();
    m_clock.setVisible(false);
}

void LuckTimeView::animationWithLuckTimeCard(const LuckyCards& cards)
{
    stopCycling();
    showLuckTimeButton(true, false);
    // Holds its own copy of the cards, as the action runs on after this call returns. Index and
    // face change together, so `getLuckTimeCardIndex` and `shownCard` describe the same card.
    const auto show = [this, cards](size_t index) {
        m_shownIndex = index % cards.size();
        m_switchCard.updateCardWithData(cards[m_shownIndex], cardType::Fixed);
    };
    // The cycle begins with a delay, so the first card is shown directly.
    show(0);
    m_switchCard.runAction(act::forever(act::sequence(act::delay(0.1F), [this, show] { show(m_shownIndex + 1); })));
    for (Node* button : m_guessButtons)
        button->runAction(act::forever(act::sequence(act::scaleTo(0.2F, 1.2F), act::scaleTo(0.2F, 1))));
}

void LuckTimeView::stopCycling()
{
    m_switchCard.stopAllActions();
    for (Node* button : m_guessButtons) {
        button->stopAllActions();
        // The pulse can be stopped anywhere between 1 and 1.2, so the scale is put back by hand.
        button->setScale(1);
    }
}

void LuckTimeView::animationWithGuess(bool won, size_t guess, Done done)
{
    const Action flight = act::moveTo(0.3F, placeAbove(guess));
    // The copy takes the face showing at this moment and starts on top of the cycling card, whose
    // later changes do not touch it.
    Node& card = addGuessedCard(shownCard(), guess, m_switchCard.position());
    if (!won) {
        card.runAction(act::sequence(flight, std::move(done)));
        return;
    }
    card.runAction(flight);
    animationWithGirl(true);
    // The blinking lasts 1.5 seconds and the flight 0.3, so the card has landed by the time `done`
    // runs.
    star(guess).runAction(act::sequence(act::blink(1.5F, 9), [this, guess, done = std::move(done)] {
        star(guess).setPicture(kLitStar);
        animationWithGirl(false);
        done();
    }));
}

Sprite& LuckTimeView::star(size_t guess) const
{
    return ui::get<Sprite>(m_stage, "start" + std::to_string(guess));
}

Vec2 LuckTimeView::placeAbove(size_t guess) const
{
    // Two thirds of a card's height above the star: 60 units for a card 90 high.
    return star(guess).position() + Vec2(0, m_switchCard.size().height * 2 / 3);
}

AttCardSprite& LuckTimeView::addGuessedCard(Card card, size_t guess, Vec2 at)
{
    const int tag = kGuessTags + static_cast<int>(guess);
    // A card already there for this guess is replaced, so showing the same guesses again piles
    // nothing up.
    m_stage.removeChildByTag(tag);
    return m_stage.addAt<AttCardSprite>({.position = at, .tag = tag}, card, cardType::Fixed);
}

void LuckTimeView::removeLuckyTimeCards()
{
    for (int guess = 1; guess <= static_cast<int>(kMaxGuesses); ++guess)
        m_stage.removeChildByTag(kGuessTags + guess);
}

void LuckTimeView::animationWithGirl(bool run)
{
    m_girl.stopAllActions();
    const auto rest = [this] { m_girl.setPicture(format(kGirlFrames, 1)); };
    // Goes back to the first picture in either case, since stopping the actions may leave a frame
    // from the middle.
    rest();
    if (run)
        m_girl.runAction(
            act::sequence(act::repeat(act::animate(numberedAnimation(kGirlFrames, 1, 10, 0.1F)), 3), rest));
}

} // namespace att_game
