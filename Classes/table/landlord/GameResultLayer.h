#pragma once

#include "DataMgrSrc/GameDataMgr.h"
#include "core/UIBase.h"
#include "table/landlord/rules/Cards.h"

class ClipText;

namespace landlord {

enum class Spring { None, Spring, AntiSpring };

/// One line of the result panel.
struct tagSettle {
    std::string name;
    engine::Color nameColor = engine::kWhite;
    std::string score;
    engine::Color scoreColor = engine::kWhite;
    Spring flag = Spring::None;
};

struct tagGameResult {
    WinDir winDir = WinDir::None;
    /// By chair, not by seat on the screen.
    std::array<tagSettle, kSeats> settle;
};

/// The panel with a round's outcome and scores. Nothing below it can be touched while it is shown.
class GameResultLayer : public UILayer {
public:
    void showGameResult(const tagGameResult& result);
    void hideGameResult() { setVisible(false); }

    /// Gives a button of the layout its job, which runs once the panel has closed.
    void onButton(std::string_view name, std::function<void()> action);

protected:
    void init() override;

private:
    engine::Node* m_root = nullptr;
    std::array<ClipText*, kSeats> m_names{};
};

} // namespace landlord
