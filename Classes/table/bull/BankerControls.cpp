/*
 * Turns the touches of a player at a banker table into messages to the server, and shows bets and
 * results at the seats. BetButtons remembers in m_due that a bet is still owed: updateCallScoreBtn
 * sets it, and a touch, hide or betIfDue clears it, so one request leads to one automatic bet at
 * most. The free functions check the hand with GameLogic or pass on the player's answer, with
 * sound.
 */
#include "table/bull/BankerControls.h"

#include <algorithm>

#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "core/LabelFit.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "table/bull/BankerProtocol.h"
#include "table/bull/Widgets.h"

namespace bull {

using namespace engine;

BetButtons::BetButtons(Node& root, int firstNumber)
{
    // The handlers capture this and the index, which is also the number of halvings. With
    // firstNumber 5 the buttons are score_btn5 to score_btn8.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i] = &ui::onClick(root, format("score_btn%zu", firstNumber + i), [this, i] { touchCallScore(i); });
    hide();
}

void BetButtons::updateCallScoreBtn(int64_t maximum)
{
    m_maximum = maximum;
    m_due = true;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        // Each shift halves and rounds down: 100 gives 100, 50, 25 and 12, and a maximum below 8
        // leaves 0 on the last button.
        m_buttons[i]->setTitle(formatScore(maximum >> i));
        m_buttons[i]->setVisible(true);
    }
}

void BetButtons::hide()
{
    m_due = false;
    for (ui::Button* button : m_buttons)
        button->setVisible(false);
}

void BetButtons::betIfDue()
{
    // The flag is cleared as it is read, so a second call sends nothing.
    if (std::exchange(m_due, false))
        userAddScore(m_maximum);
}

void BetButtons::touchCallScore(size_t index)
{
    m_due = false;
    userAddScore(m_maximum >> index);
    AudioMgr::getInstance().playNiuNiuAddScoreAudio(m_maximum >> index);
}

BetMark::BetMark(Node& root, size_t seat)
    : m_background(ui::get(root, format("callscore%zu_bg", seat))),
      m_text(ui::get<Label>(root, format("callscore%zu", seat)))
{
    hide();
}

void BetMark::showBet(int64_t bet)
{
    show(bet != 0, formatScore(bet));
}

void BetMark::showResult(int64_t score)
{
    show(score != 0, formatResult(score));
}

void BetMark::show(bool shown, std::string text)
{
    m_background.setVisible(shown);
    m_text.setVisible(shown);
    m_text.setText(std::move(text));
    // The plate's chip takes its left end and the text stands right of it: the text keeps to the part of the plate
    // that is as wide on its left as on its right, with some air to the chip and to the plate's end.
    constexpr float kAir = 4;
    // An earlier fit may have left the label scaled, so it is measured at its natural size.
    m_text.setScale(1);
    const Rect plate = m_background.worldBox();
    const Rect drawn = m_text.worldBox();
    const float middle = drawn.x + m_text.anchor().x * drawn.width;
    // With a plate from 0 to 100 and the text's anchor at 60, the mirrored end is 20. With the air
    // the box runs from 24 to 96, so its centre is 60 again.
    const float left = std::max(plate.x, 2 * middle - plate.maxX()) + kAir;
    fitLabelInto(m_text, Rect(left, plate.y, plate.maxX() - kAir - left, plate.height));
}

bool suggestBase(CardsNode& hand)
{
    std::vector<Card> cards = hand.cards();
    tagSearchCardResult found;
    GameLogic::SearchOutCard(cards, found);
    if (!found.results.empty())
        hand.suggestShootCards(found.results.front());
    return !found.results.empty();
}

void openHand(const CardsNode& hand, bool claimed)
{
    std::vector<Card> cards = hand.cards();
    AudioMgr::getInstance().playOpenCardAudio();
    // A claim alone is not enough: the cards must also hold a bull by GetOxCard. Without a claim
    // they are not looked at, and false is sent.
    userOpenCard(claimed && GameLogic::GetOxCard(cards));
}

void callBanker(bool call)
{
    userCallBanker(call);
    AudioMgr::getInstance().playCallBankerAudio(HallDataMgr::getInstance().userId, call);
}

} // namespace bull
