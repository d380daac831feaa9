#pragma once

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "core/GameTable.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "tests/support/Journey.h"
#include "tests/support/Look.h"

using standin::Bytes;
using standin::Line;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// A journey that stays in the lobbies: no room ever starts a table's game.
class LobbyJourney : public support::Journey {
protected:
    static constexpr uint16_t kAny = 0xFFFF;

    LobbyJourney() { servers.ignore(Line::Room, 100, 1); }

    static HallDataMgr& hall() { return HallDataMgr::getInstance(); }
    static Bytes sitDownRequest(uint16_t table, uint16_t chair, const std::string& password = {})
    {
        return Bytes(70).u16(0, table).u16(2, chair).text(4, 33, password);
    }
    static Bytes pageRequest(uint16_t firstTable) { return Bytes(6).u32(0, 0xFFFF).u16(4, firstTable); }

    /// Seat requests are recorded and left unanswered.
    void ignoreSeatRequests()
    {
        servers.ignore(Line::Room, 3, 3);
        servers.ignore(Line::Room, 3, 10);
    }

    bool isInRoom()
    {
        settle();
        return servers.connection(Line::Room) != nullptr;
    }

    void dismiss(const std::string& text)
    {
        settle();
        EXPECT_EQ(popUpText(), text);
        screen.advance(0.3);
        screen.tap(screen.top<ModeLayer>()->find(ModeLayer::kTagEnsure));
    }

    void givePassword(const std::string& password)
    {
        screen.fill("password", password);
        screen.tap("sure_btn");
        settle();
    }

    /// Swipes through the space between the tables. Negative turns back.
    void turnPage(int direction = 1)
    {
        screen.drag(engine::Vec2(direction > 0 ? 1070 : 135, 300), {-700 * direction, 0});
        screen.advance(0.5);
        screen.waitUntil([this] { return !popUpText(); });
    }

    std::string deskText(int table) { return screen.textOf("desk_" + std::to_string(table)); }

    /// How many pictures of a desk are shown whose names contain this.
    /// The pictures on a table whose names hold `part`.
    std::vector<const engine::Sprite*> spritesOn(int table, const std::string& part)
    {
        settle();
        const engine::Node* desk = screen.find("desk_" + std::to_string(table));
        std::vector<const engine::Sprite*> found;
        for (const engine::Sprite* sprite : screen.all<engine::Sprite>()) {
            const engine::Node* above = sprite->parent();
            while (above && above != desk)
                above = above->parent();
            if (above && sprite->pictureName().find(part) != std::string::npos)
                found.push_back(sprite);
        }
        return found;
    }
    int picturesOn(int table, const std::string& part) { return static_cast<int>(spritesOn(table, part).size()); }
};

// At the two-seat desks a name's box reaches 3 units into the head above it and the seat behind it, where their fixed
// places put them; the letters themselves stay clear.
inline constexpr support::LookAllowance kTwoSeatDesks[] = {{"seat_name", "*"}};
inline constexpr int kTwoSeatKind = 50;

/// Names a parameterised test by its game's kind.
inline const auto kByKind = [](const auto& test) {
    if constexpr (requires { test.param.kind; })
        return "kind" + std::to_string(test.param.kind);
    else
        return "kind" + std::to_string(test.param);
};
