#pragma once

#include "fishing/rules/Kinds.h"
#include "fishing/rules/MathAide.h"

// Where the eight seats are: 0 to 2 along the top, 3 at the right, 4 to 6 along the bottom and 7 at the left.
namespace lkpy_game {

enum class Side { Top, Right, Bottom, Left };

constexpr Side sideOf(Chair seat)
{
    using enum Side;
    return PerSeat<Side>{Top, Top, Top, Right, Bottom, Bottom, Bottom, Left}.at(seat);
}

/// The aim angle from the seat straight into the table.
constexpr float baseRotation(Chair seat)
{
    return std::array{kHalfTurn, -kQuarterTurn, 0.0F, kQuarterTurn}[static_cast<size_t>(sideOf(seat))];
}

/// One unit in that direction.
constexpr FPoint inwards(Chair seat)
{
    return std::array<FPoint, 4>{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}}[static_cast<size_t>(sideOf(seat))];
}

/// A cannon cannot shoot behind itself.
constexpr bool CanFire(Chair seat, FPoint cannon, FPoint target)
{
    const FPoint way = target - cannon;
    return way.x * inwards(seat).x + way.y * inwards(seat).y >= 0;
}

/// One point for each seat. In the turned view the long sides' seats shift, to stay clear of the button bar.
struct PointPosTurnClass {
    PerSeat<FPoint> normal;

    constexpr FPoint at(Chair seat, bool turned) const
    {
        constexpr FPoint kShift{0, 40};
        const bool onLongSide = sideOf(seat) == Side::Top || sideOf(seat) == Side::Bottom;
        return turned && onLongSide ? normal[seat] + kShift : normal[seat];
    }
};

// clang-format off
inline constexpr PointPosTurnClass
    kPosBoard    {{{{233, 47},  {700, 47},  {1155, 47},  {1319, 397}, {1137, 681}, {670, 681}, {215, 681}, {49, 371}}}},
    kPosDeco     {{{{233, 41},  {700, 41},  {1155, 41},  {1325, 397}, {1137, 687}, {670, 687}, {215, 687}, {42, 371}}}},
    kPosSeat     {{{{233, 21},  {700, 21},  {1155, 21},  {1345, 397}, {1137, 708}, {670, 708}, {215, 708}, {22, 371}}}},
    kPosGun      {{{{233, 67},  {700, 67},  {1155, 67},  {1299, 397}, {1137, 661}, {670, 661}, {215, 661}, {67, 371}}}},
    kPosCannonMul{{{{233, 25},  {700, 25},  {1155, 25},  {1340, 397}, {1137, 702}, {670, 702}, {215, 702}, {25, 371}}}},
    kPosScoreBox {{{{80, 45},   {528, 45},  {995, 45},   {1321, 236}, {1295, 683}, {828, 683}, {375, 683}, {46, 530}}}},
    kPosScore    {{{{22, 45},   {470, 45},  {935, 45},   {1321, 176}, {1353, 683}, {888, 683}, {434, 683}, {46, 590}}}},
    kPosStack    {{{{358, 0},   {825, 0},   {1280, 0},   {1366, 522}, {1012, 728}, {545, 728}, {90, 728},  {0, 246}}}},
    kPosCardIon  {{{{180, 162}, {650, 162}, {1100, 162}, {1204, 345}, {1190, 566}, {720, 566}, {270, 566}, {162, 422}}}},
    kPosLockFlag {{{{286, 162}, {750, 162}, {1210, 162}, {1204, 450}, {1085, 566}, {620, 566}, {160, 566}, {162, 320}}}};
// clang-format on

} // namespace lkpy_game
