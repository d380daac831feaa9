#pragma once

#include "tests/standin/Bytes.h"

#include <array>

// The fishing server's records, for its dealer and for tests that play the server themselves.
namespace standin::fishing {

struct Point {
    float x = 0;
    float y = 0;
};

/// What a fish of that kind pays for each unit of the bullet.
int multipleOf(int kind);

/// Sub 100. One purchase is a thousand smallest shots, at one gold a point.
Bytes config(int gameKind, int smallestShot, int largestShot);
/// One fish of sub 101.
Bytes fish(int id, int kind, const std::vector<Point>& controls, bool curved = false);

struct Fire {
    int chair = 0;
    int bulletKind = 0;
    int bulletId = 1;
    int proxy = 0xFFFF;
    float angle = 0;
    int multiple = 10;
    int lock = 0;
};
/// Sub 103.
Bytes fire(const Fire& shot);
/// Sub 104.
Bytes caught(int chair, int id, int kind, int64_t score, bool ion = false);
/// Sub 108.
Bytes swept(int chair, int id, int64_t score, const std::vector<int>& ids);

/// The kinds that fill a formation, in its order.
std::vector<int> formationKinds(int sceneKind);
/// Sub 110; the fish are numbered from `firstId` on.
Bytes switchScene(int sceneKind, int firstId);

} // namespace standin::fishing
