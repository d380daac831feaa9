#pragma once

#include "core/Records.h"
#include "engine/Label.h"
#include "engine/ui/ImageView.h"

namespace lobby {

/// The player's experience, and what the next level takes and brings.
class LevelPopup : public engine::ui::ImageView {
public:
    explicit LevelPopup(const tagLevelInfo& level);

private:
    engine::Label& addLine(engine::Vec2 fromTopLeft, const std::string& text, engine::Color color = engine::kWhite);
};

} // namespace lobby
