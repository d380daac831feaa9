#pragma once

#include "DownManager/DownManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace hall {

/// Covers a tile with a spinner and a percentage while its package downloads, and takes the tile's taps.
class Progress : public engine::ui::Panel {
public:
    explicit Progress(const std::string& picture);

    void updatePercent(int percent);

private:
    engine::Label* m_percent = nullptr;
};

/// One game's tile in the plaza. Its tag is the game kind.
class GameList : public engine::ui::Button {
public:
    explicit GameList(int kind);
    static std::string nameOf(int kind);

    DownLoadInfo::State state() const { return m_state; }
    void setState(DownLoadInfo::State state) { m_state = state; }

    void addProgress();
    void removeProgress() { m_progress.remove(); }
    /// Null while nothing downloads.
    Progress* progress() const { return m_progress.get(); }

private:
    DownLoadInfo::State m_state = DownLoadInfo::State::None;
    engine::Ref<Progress> m_progress;
};

/// A plainer tile, for layouts that name a game's family under a smaller picture. Its tag is the game kind.
std::shared_ptr<engine::ui::Button> initOneList(int kind);

} // namespace hall
