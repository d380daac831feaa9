#pragma once

#include "core/UIBase.h"

namespace table {

struct HelpTraits {
    /// Brings the lobby back.
    std::function<void()> back;
    /// The texts are the files that "public_res/help.json" lists, the last on top, and not "public_res/help.txt".
    bool listsFiles = false;
    /// 0: nearly the view's width.
    float textWidth = 0;
};

/// The rules screen of a table game's lobby: a scrolling text from the game's package, and a back button.
class HelpLayer : public UILayer {
public:
    static std::shared_ptr<engine::Scene> createScene(const HelpTraits& traits);
    explicit HelpLayer(const HelpTraits& traits);
};

} // namespace table
