#pragma once

#include "core/UIBase.h"
#include "table/bull/Widgets.h"

namespace nn_game {

inline constexpr bull::GlyphStyle kGlyphs{"game/game_cardtype.png", "game/game_cardtype_wuniu.png"};

/// The count-the-bull panel: the point values of up to three raised cards, and the type that they make.
class CalculateNiuItem : public UINode {
public:
    CalculateNiuItem();

    void reSet();
    void refreshNumber(const std::array<uint8_t, bull::kBaseSize>& points);
    /// Into the first free place, or else the last.
    void addNumber(uint8_t points);
    /// Empties the first place that holds the value.
    void cutNumber(uint8_t points);
    void showResult(bull::emNiuNiuType type) { m_result.refreshNiuNiu(type); }
    void hideResult() { m_result.reSet(); }

private:
    void showNumbers();

    engine::Node& m_root;
    bull::NiuNiuNode& m_result;
    /// 0 is a free place.
    std::array<uint8_t, bull::kBaseSize> m_points{};
};

} // namespace nn_game
