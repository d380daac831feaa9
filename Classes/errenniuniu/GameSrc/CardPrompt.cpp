/*
 * Shows the values of the cards that the player has raised and names the bull once they form a
 * base. The hand is set first; raising and lowering cards then changes the list of values, from
 * which refresh rewrites the labels.
 */
#include "errenniuniu/GameSrc/CardPrompt.h"

#include "table/bull/GameLogic.h"

namespace ernn_game {
namespace {

using namespace engine;

// One more than there are labels, so that a fourth raised card breaks the base instead of going
// unnoticed.
constexpr size_t kMostValues = 4;
constexpr char kNoBull[] = "无牛";
/// By the hand's points.
constexpr std::array kBulls{"牛牛", "牛一", "牛二", "牛三", "牛四", "牛五", "牛六", "牛七", "牛八", "牛九"};

} // namespace

CardPrompt::CardPrompt(Node& sprite)
    : m_sprite(sprite), m_type(sprite.addAt<Label>({.position = {472, 56}, .name = "prompt_type"}, kNoBull, 45))
{
    for (size_t i = 0; i < m_numbers.size(); ++i)
        m_numbers[i] = &sprite.addAt<Label>({.position = {85 + 125 * i, 56}}, "", 50);
    setHand({});
}

void CardPrompt::setHand(std::span<const Card> hand)
{
    m_hand.assign(hand.begin(), hand.end());
    m_values.clear();
    // The labels keep their old texts while hidden; the next add rewrites them before they can be
    // seen.
    m_sprite.setVisible(false);
}

void CardPrompt::add(Card raised)
{
    if (m_values.size() < kMostValues)
        m_values.push_back(bull::GameLogic::GetCardLogicValue(raised));
    m_sprite.setVisible(true);
    refresh();
}

void CardPrompt::remove(Card lowered)
{
    // Cards of equal value are interchangeable here, so the first match will do.
    const auto found = std::ranges::find(m_values, bull::GameLogic::GetCardLogicValue(lowered));
    if (found != m_values.end())
        m_values.erase(found);
    refresh();
}

void CardPrompt::refresh()
{
    for (size_t i = 0; i < m_numbers.size(); ++i)
        m_numbers[i]->setText(i < m_values.size() ? std::to_string(m_values[i]) : "");
    const bool isBase = m_values.size() == bull::kBaseSize && bull::GameLogic::IsIntValue(m_values);
    // The points come from the whole hand, not from the raised cards, and index the names
    // directly: 0 is the full bull, 7 the seventh.
    m_type.setText(isBase ? kBulls[bull::pointsOf(m_hand)] : kNoBull);
}

} // namespace ernn_game
