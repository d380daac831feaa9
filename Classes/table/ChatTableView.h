#pragma once

#include "core/Records.h"
#include "engine/ui/ScrollView.h"

namespace table {

/// What differs between the games' chat panels.
struct ChatTraits {
    /// In characters; 0 is no limit.
    size_t longestInput = 0;
    float rowWidth = 530;
    engine::Color nameColor = engine::kWhite;
    const char* facePage = "face_bg.png";
    const char* separator = "xgmm_line.png";
};

/// One row of the chat panel: a quick phrase, or a line that somebody has sent, under the sender's name.
class ChatItem : public engine::ui::Widget {
public:
    ChatItem(const ChatTraits& traits, const std::string& phrase);
    ChatItem(const ChatTraits& traits, const tagChatRecord& line);

private:
    ChatItem(const ChatTraits& traits, float height);
    /// Returns the text's height.
    float addText(const std::string& text, engine::Color color);
};

/// A page of 40 faces in four rows.
class BrowPanel : public engine::Node {
public:
    static constexpr int kFaces = 40;

    BrowPanel(const ChatTraits& traits, int firstFace, const std::function<void(int faceNumber)>& onFace);
};

/// A list of the chat panel. Its rows, of any height, stack from the bottom; it opens at the top.
class ChatTableView : public engine::ui::ScrollView {
public:
    using ScrollView::ScrollView;

    void reloadData(const std::vector<std::shared_ptr<engine::Node>>& rows);
};

} // namespace table
