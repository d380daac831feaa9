#pragma once

#include "core/UIBase.h"

namespace table {

struct AntiCheatTraits {
    /// Runs after the seat request, with the panel.
    std::function<void(engine::Node& panel)> onJoin;
    /// Otherwise the exit button only removes the panel.
    bool exitLeavesRoom = true;
    /// The back key does what the exit button does.
    bool takesBackKey = false;
};

/// What a lobby shows in place of the tables of an anti-cheat room, where the server seats the players: join or exit.
class AntiCheatLayer : public UILayer {
public:
    /// An `onJoin` that shows the wait pop-up.
    static void showGrouping(engine::Node& panel);

    explicit AntiCheatLayer(AntiCheatTraits traits) : m_traits(std::move(traits)) {}

private:
    void init() override;
    void join();
    void exit();

    const AntiCheatTraits m_traits;
};

} // namespace table
