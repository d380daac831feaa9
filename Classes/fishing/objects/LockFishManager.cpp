/*
 * Aims each locked seat's gun at its fish and draws the lock. UpdateLockTrace stores a line of
 * points from cannon to fish; OnFrame turns the gun towards the end of that line, and OnRender
 * lays the dots and the flag along it. LoadGameResource has to run first, because clearing a lock,
 * setting its kind and drawing it use the sprites without checking them.
 */
#include "fishing/objects/LockFishManager.h"

#include "engine/Caches.h"
#include "engine/Text.h"

namespace lkpy_game {

using namespace engine;

namespace {

constexpr size_t kDots = 100;
constexpr float kDotSpacing = 64;
constexpr float kSpriteScale = 0.5F;
constexpr int kIconColumns = 8;
constexpr int kIconRows = 5;

} // namespace

void LockFishManager::LoadGameResource()
{
    m_icons = picture("lock_flag.png");
    const SpriteFrame dot = picture("lock_line.png");
    for (Chair seat = 0; seat < kSeats; ++seat) {
        Lock& lock = m_locks[seat];
        lock.flag = &m_stage.addSprite(picture(format("lock_flag_%d.png", seat + 1)), kZGun, kSpriteScale);
        lock.flag->setName(format("lockFlag%d", seat));
        while (lock.dots.size() < kDots)
            lock.dots.push_back(&m_stage.addSprite(dot, kZGun, kSpriteScale));
        lock.icon = &m_stage.addSprite({}, kZGun);
        lock.icon->setName(format("lockIcon%d", seat));
        lock.icon->setScale(m_stage.view.scale().x, m_stage.view.scale().y);
    }
}

void LockFishManager::SetLockFishID(Chair seat, FishId id)
{
    // Only the end of a lock clears the picture. A change from one fish to another keeps the old
    // line until the next UpdateLockTrace.
    if (id == kNoFish && GetLockFishID(seat) != kNoFish)
        ClearLockTrace(seat);
    m_locks.at(seat).id = id;
}

void LockFishManager::SetLockFishKind(Chair seat, FishKind kind)
{
    // The card sheet has 8 columns and 5 rows, so kind 10 is the cell in column 2 of row 1,
    // counted from 0.
    const Size cell{std::floor(m_icons.rect.width / kIconColumns), std::floor(m_icons.rect.height / kIconRows)};
    Lock& lock = m_locks.at(seat);
    lock.kind = kind;
    lock.icon->setFrame(isFishKind(kind) ? gridCell(m_icons, cell, kIconColumns, kind) : SpriteFrame());
}

void LockFishManager::UpdateLockTrace(Chair seat, FPoint fish)
{
    m_locks.at(seat).line = MathAide::BuildLinear<FPoint>(m_cannons.GetCannonPos(seat), fish, kDotSpacing);
}

void LockFishManager::ClearLockTrace(Chair seat)
{
    Lock& lock = m_locks.at(seat);
    lock.id = kNoFish;
    lock.line.clear();
    // The sprites must be hidden here, because OnRender skips a seat without a lock and would
    // leave them standing.
    lock.flag->setVisible(false);
    lock.icon->setVisible(false);
    for (Sprite* dot : lock.dots)
        dot->setVisible(false);
}

FPoint LockFishManager::LockPos(Chair seat) const
{
    const Trace& line = m_locks.at(seat).line;
    return line.empty() ? FPoint{} : line.back();
}

void LockFishManager::OnFrame()
{
    for (Chair seat = 0; seat < kSeats; ++seat) {
        if (m_locks[seat].id != kNoFish)
            m_cannons.SetCurrentAngle(seat, MathAide::CalcAngle(LockPos(seat), m_cannons.GetCannonPos(seat)));
    }
    m_iconSwing.advance();
}

void LockFishManager::OnRender(FPoint offset)
{
    for (Chair seat = 0; seat < kSeats; ++seat) {
        if (m_locks[seat].id != kNoFish && !m_locks[seat].line.empty())
            render(seat, offset);
    }
}

void LockFishManager::render(Chair seat, FPoint offset)
{
    const Lock& lock = m_locks[seat];
    const TableView& view = m_stage.view;
    // Like the rest of the seat, they face its player, also when the table is turned.
    const auto show = [&](Sprite& sprite, FPoint point) { view.place(sprite, point, baseRotation(seat)); };
    show(*lock.icon, view.seatPoint(kPosLockFlag, seat) + m_iconSwing.offset());
    show(*lock.flag, lock.line.back() + offset);
    for (size_t i = 0; i < kDots; ++i) {
        // The last point belongs to the flag. A line of 4 points shows dots 0 to 2, and the other
        // 97 are hidden again in case the line was longer before.
        if (i + 1 < lock.line.size())
            show(*lock.dots[i], lock.line[i] + offset);
        else
            lock.dots[i]->setVisible(false);
    }
}

} // namespace lkpy_game
