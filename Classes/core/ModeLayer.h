#pragma once

#include "engine/Sprite.h"

enum class ModeType {
    /// A spinner.
    Wait,
    /// A spinner with a text, and with a close button if it is closable.
    WaitText,
    /// A title and a text with OK.
    Message,
    /// A title and a text with OK and cancel.
    Question,
    /// A text that closes itself.
    Reminder,
    /// No pop-up: tells HallDataMgr::AddpopLayer to close the current one.
    Close,
};

/// A pop-up's frame: a nine-slice picture that lets the screen behind show a little at `opacity`, over a solid
/// backing of the same picture inside its rim, on which what the pop-up holds stays readable. Its children keep
/// their own opacity.
engine::NineSlice& addBackedFrame(engine::Node& parent, engine::Vec2 center, const std::string& picture,
                                  engine::Size size, int opacity);
/// Gives such a frame, and its backing with it, another size.
void fitFrame(engine::Node& frame, engine::Size size);

/// How long a spinner waits for the answer to a request before it gives up.
constexpr float kReplyPatience = 30;
/// What the player reads when it has.
inline constexpr char kNoReplyText[] = "服务器连接超时，请稍后重试";

/// The modal pop-up. It covers the screen and takes every touch. Show it with HallDataMgr::AddpopLayer.
/// Its buttons are named "pop_ensure", "pop_cancel" and "pop_close".
class ModeLayer : public engine::Layer {
public:
    static constexpr int kTagEnsure = 0;
    static constexpr int kTagCancel = 1;
    static constexpr int kTagClose = 2;

    ModeLayer(std::string title, std::string text, ModeType type, bool closable = false);
    static std::shared_ptr<ModeLayer> createBytype(std::string title, std::string text, ModeType type,
                                                   bool closable = false);

    /// A button's callback runs after the pop-up has removed itself. Any other removal runs neither.
    void setEnsureCallback(std::function<void()> callback) { m_ensure = std::move(callback); }
    void setCancelCallback(std::function<void()> callback) { m_cancel = std::move(callback); }
    /// A pop-up that is still up after that long on the frame clock removes itself, then runs `onGiveUp`.
    void setPatience(float seconds, std::function<void()> onGiveUp);
    /// Moves the spinner of a plain wait to a point of the world, for a screen whose middle is taken.
    void setSpinnerPosition(engine::Vec2 world);

    ModeType type() const { return m_type; }
    const std::string& title() const { return m_title; }
    const std::string& text() const { return m_text; }

private:
    void buildWaitText(engine::Vec2 center);
    void buildDialog(engine::Vec2 center);
    void buildReminder(engine::Vec2 center);
    void addButton(engine::Node& frame, const char* picture, int tag, engine::Vec2 position);
    void touchEvent(int tag);

    std::string m_title;
    std::string m_text;
    ModeType m_type;
    bool m_closable;
    std::function<void()> m_ensure;
    std::function<void()> m_cancel;
    engine::Node* m_spinner = nullptr;
};
