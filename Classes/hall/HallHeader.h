#pragma once

#include "core/GameEvents.h"
#include "core/Wire.h"
#include "engine/Label.h"

class ClipText;

namespace hall {

/// What the plaza and the lobbies' header bar have in common: the player's head picture, nick name and gold, the notice
/// marquee, and the buttons that open the hall's screens.
class HallHeader : public engine::Layer {
public:
    static constexpr int kTagRoot = 50;
    static constexpr int kTagSceneNode = 51;

    /// The login server has raised the player's level and paid its reward.
    void LevelUpgrade(wire::Reader in);

protected:
    void buildHeader(const std::string& layout, engine::Vec2 nickNamePosition);
    void onEnterTransitionDidFinish() override;

    engine::Node& root() const { return *m_root; }
    engine::Node& sceneNode() const { return *m_sceneNode; }

private:
    void bindShortcuts();
    void openSharePanel();
    void showHead(const std::shared_ptr<engine::Node>& head);
    void showGold();
    void notifyFreshInfo(UserDataChange change);

    engine::Node* m_root = nullptr;
    engine::Node* m_sceneNode = nullptr;
    ClipText* m_nickName = nullptr;
    engine::Ref<> m_head;
    engine::Ref<> m_notice;
};

} // namespace hall
