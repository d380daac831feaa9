#pragma once

#include "engine/Node.h"

namespace engine::ui {
class ScrollView;
}

// What the hall's screens are built from.
namespace hall {

/// The z-order of a screen over the plaza, a header bar or another screen.
constexpr int kScreenOrder = 10;

/// The hall is laid out 1136 wide and stretched to the visible width.
void stretchToView(engine::Node& root);
/// Adds a full-screen layout, stretched like that.
engine::Node& addHallLayout(engine::Node& parent, const std::string& layout);

/// Sets a label's text and shrinks it to that width if need be.
void setFittedText(engine::Node& root, std::string_view label, std::string text, float width);

/// What an edit box holds.
const std::string& typedText(engine::Node& root, std::string_view box);

/// A tab or radio button, which shows one picture while it is chosen and the other while it is not or is pressed.
struct Choice {
    const char* button;
    const char* chosenPicture;
    const char* otherPicture;

    void show(engine::Node& root, bool chosen) const;
};

/// Puts a mark inside each end of a list that shows, while the list is shown, that more of it lies beyond that end:
/// a list must either fit or say that it scrolls. The marks, "more_before" and "more_after", are the list holder's
/// children and follow the list while `owner` lives.
void markListEnds(engine::Node& owner, engine::ui::ScrollView& list);

/// Replaces the running scene through a short fade.
void fadeTo(std::shared_ptr<engine::Scene> scene);

/// A scene that holds that one layer.
std::shared_ptr<engine::Scene> sceneOf(const std::shared_ptr<engine::Node>& layer);

/// A full-screen page that slides in from the right and keeps touches from what lies below.
class SlidePage : public engine::Layer {
protected:
    /// `closeButton` slides the page out and removes it.
    SlidePage(std::string layout, std::string closeButton, float closeSeconds = 0.4f);

    void init() override;
    void slideIn(float seconds, std::function<void()> then = {});
    engine::Node& root() const { return *m_root; }

private:
    void slideOut();

    std::string m_layout;
    std::string m_closeButton;
    float m_closeSeconds;
    engine::Node* m_root = nullptr;
};

/// Adds a page under its `kTag` and starts it with `pop`. Null, with nothing done, while the parent has that page.
template <class Page>
Page* openPage(engine::Node& parent, void (Page::*pop)())
{
    if (parent.child(Page::kTag))
        return nullptr;
    Page& page = parent.addAt<Page>({.z = kScreenOrder, .tag = Page::kTag});
    (page.*pop)();
    return &page;
}

/// Makes a dialog grow from half its size, a little too far and back.
void springIn(engine::Node& dialog);

template <class Dialog>
Dialog& popUp(engine::Node& parent)
{
    Dialog& dialog = parent.addAt<Dialog>({.z = kScreenOrder});
    springIn(dialog);
    return dialog;
}

} // namespace hall
