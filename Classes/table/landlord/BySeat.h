#pragma once

#include "DataMgrSrc/GameDataMgr.h"
#include "engine/Director.h"
#include "table/landlord/rules/Cards.h"

namespace landlord {

using Dir = enGameRoleDir;

constexpr std::array<Dir, kSeats> kDirs{Dir::Own, Dir::Next, Dir::Previous};

/// One thing for each seat on the screen: the own at the bottom, the next on the right, the previous on the left.
template <class T>
struct BySeat : std::array<T, kSeats> {
    constexpr T& operator[](Dir dir) { return this->at(static_cast<size_t>(dir)); }
    constexpr const T& operator[](Dir dir) const { return this->at(static_cast<size_t>(dir)); }
};

template <class T>
constexpr BySeat<T> bySeat(T own, T next, T previous)
{
    return {{own, next, previous}};
}

/// `Dir::None` for `kNoChair`.
inline Dir dirOf(Chair chair)
{
    return chair < kSeats ? GameDataMgr::getInstance().getRoleDir(chair) : Dir::None;
}

/// A chair's seat direction, for the log.
inline int seatNumber(Chair chair)
{
    return static_cast<int>(dirOf(chair));
}

/// The point at these shares of the screen's width and height.
inline engine::Vec2 onScreen(engine::Vec2 share)
{
    return {share.x * engine::winSize().width, share.y * engine::winSize().height};
}

} // namespace landlord
