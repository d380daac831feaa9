/*
 * Builds a modal password form and passes the text on once it meets the rules. The constructor
 * lays out the frame, addField creates m_field, and the OK button leads to confirm, which reads
 * that field, has it checked and, if it passes, closes the prompt and calls the answer. The close
 * button removes the prompt without calling it.
 */
#include "lobby/PasswordPrompt.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/TextUtil.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace lobby {
namespace {

constexpr int kLongestPassword = 32;
constexpr float kFrameWidth = 500;
constexpr float kTextLeft = 70;
constexpr float kTextWidth = 380;
constexpr float kFieldBelowNotice = 60;
constexpr float kCaptionWidth = 100;

// The constant false lets a check report and fail in one return statement.
bool complain(const char* text)
{
    HallDataMgr::getInstance().AddpopLayer("提示", text, ModeType::Message);
    return false;
}

Label& addText(Node& frame, Vec2 left, const char* text)
{
    auto& label = frame.addAt<Label>({.position = left}, text, 22);
    label.setBold(true);
    label.setAnchor(kAnchorLeft);
    return label;
}

} // namespace

// An empty password passes, so a caller that needs one has to test for it first, as confirm does.
bool checkPassword(const std::string& password)
{
    // strLength undercounts two-byte characters, so the field's own unit is checked too.
    if (strLength(password) > kLongestPassword || std::ssize(toUtf16(password)) > kLongestPassword)
        return complain("密码过长，请重新输入");
    if (password.find(' ') != std::string::npos)
        return complain("密码中不能有空格，请重新输入");
    return true;
}

PasswordPrompt::PasswordPrompt(const PromptStyle& style, const PasswordQuestion& question, Answer answer,
                               const std::string& prefilled)
    : m_allowsEmpty(question.allowsEmpty), m_answer(std::move(answer))
{
    setZOrder(kZOrder);
    setTouchListener({});
    add<ui::Panel>(size()).setBackgroundColor(kBlack.withAlpha(128));
    auto& frame = addAt<ui::ImageView>({.position = size().center()}, style.frame, Size(kFrameWidth, style.height));

    addText(frame, {kTextLeft, style.height - style.noticeDrop}, question.notice).setDimensions({kTextWidth, 0});
    addField(frame, style, question.caption);
    // m_field is null until addField has run, so the text is set after it.
    m_field->setText(prefilled);

    // With the default style the corner is (480, 260), and the OK button stands at (250, 60).
    const Vec2 corner(kFrameWidth - style.closeInset, style.height - style.closeInset);
    addButton(frame, "close_btn", {style.close, corner}, [this] { removeFromParent(); }).setScale(style.closeScale);
    addButton(frame, "sure_btn", {style.ok, {kFrameWidth / 2, style.height - style.okDrop}}, [this] { confirm(); });
}

void PasswordPrompt::addField(Node& frame, const PromptStyle& style, const char* caption)
{
    // With the default style this is 280 - 60 - 60 = 160.
    const float y = style.height - style.noticeDrop - kFieldBelowNotice;
    addText(frame, {kTextLeft, y}, caption);
    m_field = &frame.addAt<ui::EditBox>({.position = {kTextLeft + kCaptionWidth, y}, .name = "password"},
                                        style.fieldSize, style.field);
    m_field->setAnchor(kAnchorLeft);
    m_field->setPassword(true);
    m_field->setFontSize(28);
    m_field->setTextColor(style.fieldColor);
}

void PasswordPrompt::confirm()
{
    const std::string password = m_field->text();
    // Empty text is refused only when m_allowsEmpty is false. A refusal leaves the prompt open
    // with the text still in the field.
    const bool acceptable =
        password.empty() && !m_allowsEmpty ? complain("密码为空，请输入密码") : checkPassword(password);
    if (!acceptable)
        return;
    removeFromParent();
    m_answer(password);
}

} // namespace lobby
