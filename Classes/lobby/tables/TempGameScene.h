#pragma once

#include "core/UIBase.h"

namespace lobby {

/// How one game's waiting scene differs from the others.
struct WaitingTraits {
    /// Before the names of the two backgrounds, and of the notice's pictures: nothing for frames of the table's sheet.
    const char* backgroundFolder = "";
    const char* noticeFolder = "";
    /// What an anti-cheat room shows instead of the grouping notice; optional.
    std::shared_ptr<engine::Node> (*createDiversion)() = nullptr;
};

/// The bare table that a table game shows between two desks, and while an anti-cheat room groups its players.
class TempGameScene : public UIScene {
public:
    explicit TempGameScene(const WaitingTraits& traits);

    /// Removes the grouping notice.
    void registerCallBack();

private:
    void addGroupingNotice(const std::string& folder);
};

} // namespace lobby
