/*
 * Builds fixed-size binary records for a fishing game by writing each field at its byte offset.
 * Small lookups give the box, speed and multiple of a kind, and the configuration record stores
 * them as parallel arrays indexed by kind. A scene change first expands a formation into one kind
 * per fish and then numbers the fish in that same order. Beyond constant tables the functions
 * share no state, so they can be called in any order.
 */
#include "tests/standin/dealers/fishing/FishingRecords.h"

namespace standin::fishing {
namespace {

constexpr int kKinds = 40;
constexpr int kFirstGroup = 24;
constexpr int kFirstKing = 30;
constexpr int kThirdTitle = 2015;

// Covers kinds 0 to 29; `multipleOf` answers for the later ones without looking here.
constexpr std::array kMultiples{2,  2,  3,  4,  5,   6,  7,  8,  9,  10, 12, 15, 18, 20, 25,
                                30, 35, 40, 80, 120, 40, 20, 20, 50, 12, 15, 21, 24, 32, 40};

using Boxes = std::array<std::pair<int, int>, kFirstGroup>;
constexpr Boxes kBoxes{{{70, 24},  {54, 24},   {78, 40},   {95, 50},   {115, 40},  {100, 55},  {115, 55},  {125, 60},
                        {150, 60}, {125, 110}, {175, 65},  {145, 130}, {200, 75},  {270, 60},  {170, 200}, {280, 80},
                        {280, 80}, {470, 180}, {450, 100}, {310, 150}, {250, 200}, {150, 100}, {140, 130}, {170, 170}}};
constexpr Boxes kThirdTitleBoxes{{{58, 40},   {95, 45},   {90, 50},   {95, 70},   {115, 60},  {115, 60},
                                  {115, 75},  {100, 95},  {125, 80},  {120, 100}, {170, 60},  {200, 80},
                                  {190, 80},  {255, 60},  {230, 110}, {160, 200}, {190, 190}, {290, 240},
                                  {290, 260}, {340, 170}, {270, 260}, {90, 70},   {170, 120}, {210, 150}}};

std::pair<int, int> boxOf(int gameKind, int kind)
{
    if (kind >= kFirstKing)
        return {130, 130};
    // Kinds 24 to 26 are 430 wide, 27 to 29 are 570. This return and the one above keep the index
    // below within the 24 table entries.
    if (kind >= kFirstGroup)
        return {kind < 27 ? 430 : 570, 130};
    return (gameKind == kThirdTitle ? kThirdTitleBoxes : kBoxes)[kind];
}

int speedOf(int kind)
{
    if (kind < 4)
        return 4;
    return kind < 15 || kind >= kFirstKing ? 3 : 2;
}

} // namespace

int multipleOf(int kind)
{
    // A negative kind becomes a huge index, for which `at` throws.
    return kind >= kFirstKing ? 10 : kMultiples.at(kind);
}

Bytes config(int gameKind, int smallestShot, int largestShot)
{
    Bytes record(892);
    record.array(0, 4, {1, 1, 1000 * smallestShot, smallestShot, largestShot, 600, 400});
    for (int kind = 0; kind < kKinds; ++kind) {
        const auto [width, height] = boxOf(gameKind, kind);
        // Five arrays of 40 four-byte values follow the 28-byte head, 160 bytes apart: kind 3 has
        // its multiple at 40 and its speed at 200. A larger `kKinds` would make them overlap.
        record.i32(28 + 4 * kind, multipleOf(kind)).i32(188 + 4 * kind, speedOf(kind));
        record.i32(348 + 4 * kind, width).i32(508 + 4 * kind, height).i32(668 + 4 * kind, height / 2);
    }
    return record.array(828, 4, {24, 24, 24, 24, 30, 30, 30, 30}).array(860, 4, {65, 65, 80, 90, 65, 65, 80, 90});
}

Bytes fish(int id, int kind, const std::vector<Point>& controls, bool curved)
{
    Bytes record(56);
    // The x values own bytes 0 to 19 and the y values 20 to 39, so a path has at most five points;
    // a sixth x would land on the first y.
    for (size_t i = 0; i < controls.size(); ++i)
        record.f32(4 * i, controls[i].x).f32(20 + 4 * i, controls[i].y);
    return record.i32(40, std::ssize(controls)).i32(44, kind).i32(48, id).i32(52, curved);
}

Bytes fire(const Fire& shot)
{
    Bytes record(32);
    record.i32(0, shot.bulletKind).i32(4, shot.bulletId).u16(8, shot.chair).u16(10, shot.proxy);
    return record.f32(12, shot.angle).i32(16, shot.multiple).i32(20, shot.lock).i64(24, -int64_t{shot.multiple});
}

Bytes caught(int chair, int id, int kind, int64_t score, bool ion)
{
    return Bytes(19).u16(0, chair).i32(2, id).i32(6, kind).u8(10, ion).i64(11, score);
}

Bytes swept(int chair, int id, int64_t score, const std::vector<int>& ids)
{
    // An 18-byte head leaves room for 300 ids.
    return Bytes(1218).u16(0, chair).i32(2, id).i64(6, score).i32(14, std::ssize(ids)).array(18, 4, ids);
}

std::vector<int> formationKinds(int sceneKind)
{
    /// So many fish of that kind.
    using Runs = std::vector<std::pair<int, int>>;
    // The runs add up to 210, 214, 242, 64 and 236 fish. A formation must stay within the 300
    // places that `switchScene` has.
    const std::array<Runs, 5> formations{{
        {{100, 0}, {17, 2}, {17, 3}, {30, 1}, {30, 1}, {15, 5}, {1, 23}},
        {{200, 0},
         {1, 13},
         {1, 14},
         {1, 15},
         {1, 16},
         {1, 17},
         {1, 18},
         {1, 19},
         {1, 13},
         {1, 14},
         {1, 15},
         {1, 16},
         {1, 17},
         {1, 18},
         {1, 19}},
        {{50, 0}, {40, 2}, {30, 3}, {1, 15}, {50, 1}, {40, 4}, {30, 5}, {1, 16}},
        {{8, 10}, {8, 11}, {8, 12}, {8, 13}, {8, 14}, {8, 15}, {8, 16}, {8, 9}},
        {{40, 0}, {40, 1}, {40, 2}, {40, 4}, {24, 5}, {24, 3}, {13, 6}, {13, 7}, {1, 16}, {1, 15}},
    }};
    std::vector<int> kinds;
    for (const auto& [count, kind] : formations.at(sceneKind))
        kinds.insert(kinds.end(), count, kind);
    return kinds;
}

Bytes switchScene(int sceneKind, int firstId)
{
    const std::vector<int> kinds = formationKinds(sceneKind);
    Bytes record(2408);
    record.i32(0, sceneKind).i32(4, std::ssize(kinds)).array(8, 4, kinds);
    // Kind and id of a fish share an index, 1200 bytes apart. In formation 0 the single fish of
    // kind 23 comes last and gets `firstId + 209`.
    for (int i = 0; i < std::ssize(kinds); ++i)
        record.i32(1208 + 4 * i, firstId + i);
    return record;
}

} // namespace standin::fishing
