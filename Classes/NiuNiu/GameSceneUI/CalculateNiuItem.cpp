/*
 * Keeps the point values in a fixed row of places and redraws all their texts after each change;
 * the type result is a separate widget, shown and hidden independently of the numbers.
 */
#include "NiuNiu/GameSceneUI/CalculateNiuItem.h"

#include "engine/Text.h"
#include "engine/ui/Ui.h"

namespace nn_game {

using namespace engine;

CalculateNiuItem::CalculateNiuItem()
    : m_root(ui::addLayout(*this, "game/AddNiuNiuItem.csb")),
      m_result(m_root.addAt<bull::NiuNiuNode>({.position = {195, 7}}, kGlyphs))
{
    setName("calculator");
}

void CalculateNiuItem::reSet()
{
    refreshNumber({});
    hideResult();
}

void CalculateNiuItem::refreshNumber(const std::array<uint8_t, bull::kBaseSize>& points)
{
    m_points = points;
    showNumbers();
}

// The search leaves out the last place, so a full row yields that place instead of the end: 3, 5
// and 10 become 3, 5 and 7 when 7 is added.
void CalculateNiuItem::addNumber(uint8_t points)
{
    *std::find(m_points.begin(), m_points.end() - 1, 0) = points;
    showNumbers();
}

void CalculateNiuItem::cutNumber(uint8_t points)
{
    if (const auto place = std::ranges::find(m_points, points); place != m_points.end())
        *place = 0;
    showNumbers();
}

void CalculateNiuItem::showNumbers()
{
    for (size_t i = 0; i < m_points.size(); ++i)
        ui::setText(m_root, format("text%zu", i), m_points[i] == 0 ? "" : std::to_string(m_points[i]));
}

} // namespace nn_game
