#pragma once

#include "core/UIBase.h"
#include "core/Wire.h"

namespace shz_game {

/// A sequence of numbered picture files below "shz_res/".
struct Clip {
    const char* pattern;
    int last;
    float frameSeconds = 0.1F;
    int first = 1;

    engine::Action once() const;
    engine::Action looped() const { return engine::act::forever(once()); }
};

/// What the reels, the dice and the ring share: a layout with figures, of which one is the player's gold. The reel
/// layer holds the table's session, and hands the messages to whichever of the three is on top.
class MachineLayer : public UILayer {
public:
    /// The layer's tag in its scene.
    static constexpr int kTag = 100;

    virtual void onGameMassage(uint16_t sub, wire::Reader in) = 0;
    /// Whether a message of that sub is this layer's while it is on top; the reels take the others.
    virtual bool takes(uint16_t /*sub*/) const { return true; }
    void showGold(int64_t gold);

protected:
    explicit MachineLayer(const std::string& layout);

    engine::Node& node(std::string_view path);
    void showFigure(std::string_view name, int64_t value);
    /// Runs the action on the "Sprite_1" of that node, in place of what it was running.
    engine::Node& play(const std::string& name, const engine::Action& action);
    /// Brings the reels back.
    void close();
    int64_t shownGold() const { return m_gold; }

private:
    int64_t m_gold = 0;
};

} // namespace shz_game
