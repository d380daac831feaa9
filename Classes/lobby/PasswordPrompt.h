#pragma once

#include "lobby/Controls.h"

namespace engine::ui {
class EditBox;
}

namespace lobby {

/// Says what is wrong and returns false when a typed password is too long or holds a space.
bool checkPassword(const std::string& password);

/// The looks of a password prompt. Heights are measured down from the frame's top.
struct PromptStyle {
    const char* frame = "public_res/pop_frame.png";
    float height = 280;
    ButtonPictures close{"public_res/bt_close_0.png", "public_res/bt_close_1.png"};
    /// From the frame's top right corner.
    float closeInset = 20;
    float closeScale = 1;
    float noticeDrop = 60;
    const char* field = "login_res/register_frame.png";
    engine::Size fieldSize{250, 59};
    engine::Color fieldColor = engine::kWhite;
    ButtonPictures ok{"login_res/bt_ensure_0.png", "login_res/bt_ensure_1.png"};
    float okDrop = 220;
};

/// What a prompt asks for.
struct PasswordQuestion {
    const char* notice;
    const char* caption;
    bool allowsEmpty = false;
};

constexpr PasswordQuestion kRoomPassword{"该房间已设置进入密码，请输入密码", "房间密码："};
constexpr PasswordQuestion kSeatPassword{"该桌子已设置进入密码，请输入密码", "桌子密码："};
constexpr PasswordQuestion kOwnTablePassword{"你已设置了桌子密码，如要更改，请输入密码！如要解锁，请清空密码。",
                                             "桌子密码：", true};
/// The own-table lock before any password has been set.
constexpr PasswordQuestion kFirstTablePassword{"你还没有设置桌子密码，如要加锁，请输入密码！", "桌子密码：", true};

/// The modal password prompt of the room lists and desk lists. It removes itself when it is closed, and before it
/// hands over an acceptable password.
class PasswordPrompt : public engine::Layer {
public:
    using Answer = std::function<void(const std::string& password)>;

    static constexpr int kZOrder = 3;

    PasswordPrompt(const PromptStyle& style, const PasswordQuestion& question, Answer answer,
                   const std::string& prefilled = {});

private:
    void addField(engine::Node& frame, const PromptStyle& style, const char* caption);
    void confirm();

    bool m_allowsEmpty;
    Answer m_answer;
    engine::ui::EditBox* m_field = nullptr;
};

} // namespace lobby
