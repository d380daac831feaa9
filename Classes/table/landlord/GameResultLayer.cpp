/*
 * Fills and shows the panel at the end of a round. `init` loads the layout, lays a name field over
 * each chair's placeholder and leaves the panel hidden; `showGameResult` then rewrites every line,
 * so no text of the previous round remains. `init` has to come first, because `showGameResult` and
 * `onButton` work on `m_root`.
 */
#include "table/landlord/GameResultLayer.h"

#include "LibExSrc/ClipText.h"
#include "core/LabelFit.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"

namespace landlord {
namespace {

namespace ui = engine::ui;

constexpr int kNameFontSize = 30;

const char* markOf(Spring flag)
{
    return flag == Spring::Spring ? "春天*2" : flag == Spring::AntiSpring ? "反春天*2" : "";
}

} // namespace

void GameResultLayer::init()
{
    m_root = &ui::addLayout(*this, "game/GameResultLayer.csb");
    engine::Node& lines = ui::get(*m_root, "u_group");
    for (int chair = 0; chair < kSeats; ++chair) {
        const engine::Node& place = ui::get(lines, engine::format("user%dText", chair));
        m_names[chair] = &lines.addAt<ClipText>({.position = place.position()}, place.size(), "", kNameFontSize);
        m_names[chair]->setAnchorPoint(engine::kAnchorCenter);
    }
    setTouchListener({});
    hideGameResult();
}

void GameResultLayer::onButton(std::string_view name, std::function<void()> action)
{
    ui::onClick(*m_root, name, [this, action = std::move(action)] {
        hideGameResult();
        action();
    });
}

void GameResultLayer::showGameResult(const tagGameResult& result)
{
    setVisible(true);
    auto& outcome = ui::get<engine::Sprite>(*m_root, "spResult");
    // The enum's number is part of the picture's name, so reordering `WinDir` would change the
    // pictures. `None` has no picture and hides the sprite.
    outcome.setVisible(result.winDir != WinDir::None);
    if (outcome.isVisible())
        outcome.setPicture(engine::format("gameend_%d_pic.png", static_cast<int>(result.winDir)));

    for (int chair = 0; chair < kSeats; ++chair) {
        const tagSettle& line = result.settle[chair];
        m_names[chair]->setString(line.name);
        m_names[chair]->setTextColor(line.nameColor);
        auto& score = ui::get<engine::Label>(*m_root, engine::format("user%dCoin", chair));
        score.setText(line.score);
        score.setColor(line.scoreColor);
        auto& mark = ui::get<engine::Label>(*m_root, engine::format("flag%d", chair));
        mark.setText(markOf(line.flag));
        // The score's column lies between the name's field and the mark.
        const engine::Rect name = ui::get(*m_root, engine::format("user%dText", chair)).worldBox();
        // With a name field ending at x = 300 and a mark beginning at 420, the score gets 120
        // units from 300 on. The mark's text is set before its box is measured.
        const engine::Rect column(name.maxX(), name.y, mark.worldBox().x - name.maxX(), name.height);
        fitLabelInto(score, column);
    }
}

} // namespace landlord
