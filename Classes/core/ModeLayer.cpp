/*
 * Builds the modal pop-ups from a frame, texts, spinners and buttons. The constructor picks the
 * parts by the pop-up's type: it dims the screen for some types and hands those that have a frame
 * to one build method. Each build method gets a translucent frame with a solid backing and places
 * its contents in the frame's own coordinates. The buttons all end in touchEvent, which removes
 * the pop-up before it runs a callback; a reminder and a wait with patience are removed by timers
 * instead.
 */
#include "core/ModeLayer.h"

#include "engine/Director.h"
#include "engine/Shapes.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

constexpr Color kDimming{0, 0, 0, 100};
constexpr Color kTitleColor{255, 214, 102};
constexpr int kFrameOpacity = 230;
/// How far inside the frame's edge its solid backing begins: under the rim, so that the rim keeps its look.
constexpr float kBackingInset = 12;
constexpr const char* kBackingName = "frame_backing";
constexpr float kTitleSize = 32;
constexpr float kTextSize = 28;
constexpr float kSmallestTextSize = 14;
constexpr float kReminderSeconds = 1.2f;

Node& addFrame(Node& popUp, Vec2 center, Size size)
{
    return addBackedFrame(popUp, center, "public_res/pop_frame.png", size, kFrameOpacity);
}

// Starts a little small, overshoots to 1.05 in 0.15 s and settles at 1 after another 0.07 s.
void popIn(Node& frame)
{
    frame.setScale(0.9f);
    frame.runAction(act::sequence(act::scaleTo(0.15f, 1.05f), act::scaleTo(0.07f, 1)));
}

Node& addSpinner(Node& parent, Vec2 position)
{
    auto& spinner = parent.addAt<Sprite>({.position = position}, "public_res/waiting.png");
    spinner.runAction(act::forever(act::rotateBy(1.2f, 360)));
    return spinner;
}

/// A text that would be higher than its room, as a server's may be, gets a smaller font.
Label& addText(Node& frame, const std::string& text, Vec2 position, Size room)
{
    auto& label = frame.addAt<Label>({.position = position}, text, kTextSize);
    label.setAlignment(Align::Center);
    // Only the width is fixed here, so the wrapped text's own height can be measured in the loop
    // below.
    label.setDimensions({room.width, 0});
    // The font shrinks in steps of 2, from 28 to 14 at the least, so the loop ends after seven
    // steps at most.
    while (label.size().height > room.height && label.fontSize() > kSmallestTextSize)
        label.setFontSize(label.fontSize() - 2);
    // A text that is still too high at the smallest size is confined to the room, so that it
    // cannot spread over the buttons or the spinner below.
    if (label.size().height > room.height)
        label.setDimensions(room);
    return label;
}

} // namespace

NineSlice& addBackedFrame(Node& parent, Vec2 center, const std::string& picture, Size size, int opacity)
{
    auto& frame = parent.addAt<NineSlice>({.position = center}, picture, size);
    // Without this the backing and the texts would take on the frame's opacity too, and the screen
    // behind would show through them.
    frame.setCascades(false);
    frame.setOpacity(opacity);
    // The frame lets the screen behind show a little; what the pop-up says lies on a solid backing.
    frame.addAt<NineSlice>({.z = -1, .name = kBackingName}, picture, size);
    // The backing was added at the full size; this insets it. It has to exist by now, because
    // fitFrame looks it up by name.
    fitFrame(frame, size);
    return frame;
}

// Works only on a frame from addBackedFrame, whose backing it finds by name and uses unchecked. A
// frame of 541 x 287 gets a backing of 517 x 263, centred in it.
void fitFrame(Node& frame, Size size)
{
    frame.setSize(size);
    Node& backing = *frame.find<Node>(kBackingName);
    backing.setSize({size.width - 2 * kBackingInset, size.height - 2 * kBackingInset});
    backing.setPosition(size.center());
}

ModeLayer::ModeLayer(std::string title, std::string text, ModeType type, bool closable)
    : m_title(std::move(title)), m_text(std::move(text)), m_type(type), m_closable(closable)
{
    setTouchListener({.wheel = [](Vec2, float) { return true; }});
    const Vec2 center = director().visibleRect().center();
    switch (type) {
    case ModeType::Wait:
        add<ColorLayer>(kDimming);
        m_spinner = &addSpinner(*this, center);
        break;
    case ModeType::WaitText:
        buildWaitText(center);
        break;
    case ModeType::Message:
    case ModeType::Question:
        add<ColorLayer>(kDimming);
        buildDialog(center);
        break;
    case ModeType::Reminder:
        buildReminder(center);
        break;
    case ModeType::Close:
        break;
    }
}

std::shared_ptr<ModeLayer> ModeLayer::createBytype(std::string title, std::string text, ModeType type, bool closable)
{
    return make<ModeLayer>(std::move(title), std::move(text), type, closable);
}

void ModeLayer::setPatience(float seconds, std::function<void()> onGiveUp)
{
    scheduleOnce("patience", seconds, [this, onGiveUp = std::move(onGiveUp)] {
        removeFromParent();
        if (onGiveUp)
            onGiveUp();
    });
}

void ModeLayer::setSpinnerPosition(Vec2 world)
{
    // Only the Wait type sets m_spinner. The spinner of a WaitText sits inside the frame and stays
    // where it is.
    if (m_spinner)
        m_spinner->setPosition(convertFromWorld(world));
}

void ModeLayer::buildWaitText(Vec2 center)
{
    constexpr Size kFrame{450, 160};
    Node& frame = addFrame(*this, center + Vec2(0, 50), kFrame);
    // The text hangs from y = 124 and is at most 60 high, so it ends at 64 or above and leaves the
    // lower part to the spinner at 40.
    addText(frame, m_text, {kFrame.width / 2, kFrame.height - 36}, {410, 60}).setAnchor(kAnchorTop);
    if (m_closable)
        addButton(frame, "public_res/bt_close_0.png", kTagClose, {kFrame.width - 10, kFrame.height - 10});
    addSpinner(frame, {kFrame.width / 2, 40});
    popIn(frame);
}

void ModeLayer::buildDialog(Vec2 center)
{
    constexpr Size kFrame{541, 287};
    // Everything in the dialog is placed downwards from the middle of the top edge: the title at y
    // = 232, the text from 201 down to 91 at the lowest, the buttons at 57.
    constexpr Vec2 kTop{kFrame.width / 2, kFrame.height};
    Node& frame = addFrame(*this, center, kFrame);
    frame.addAt<Label>({.position = kTop - Vec2(0, 55)}, m_title, kTitleSize, kTitleColor).setBold(true);
    addText(frame, m_text, kTop - Vec2(0, 86), {465, 110}).setAnchor(kAnchorTop);

    const Vec2 buttons = kTop - Vec2(0, 230);
    // A question puts its buttons at x = 130.5 and 410.5; a message has no spread, so its only
    // button is in the middle at 270.5.
    const Vec2 spread{m_type == ModeType::Question ? 140 : 0, 0};
    addButton(frame, "public_res/bt_ensure.png", kTagEnsure, buttons - spread);
    if (m_type == ModeType::Question)
        addButton(frame, "public_res/bt_cancle.png", kTagCancel, buttons + spread);
    popIn(frame);
}

void ModeLayer::buildReminder(Vec2 center)
{
    constexpr Size kFrame{540, 200};
    constexpr float kMargins = 140;
    Node& frame = addFrame(*this, center, kFrame);
    // The text has no position yet, because the frame's final height depends on the text. Its room
    // is the layer's height less the margins, so the grown frame still fits on the screen.
    Label& text = addText(frame, m_text, {}, {420, size().height - kMargins});
    text.setBold(true);
    // A text 50 high leaves the frame at 200; one 100 high stretches it to 240.
    fitFrame(frame, {kFrame.width, std::max(kFrame.height, text.size().height + kMargins)});
    text.setPosition(frame.size().center());
    after(kReminderSeconds, [this] { removeFromParent(); });
}

void ModeLayer::addButton(Node& frame, const char* picture, int tag, Vec2 position)
{
    // Indexed by tag, so the order has to follow kTagEnsure, kTagCancel and kTagClose.
    constexpr const char* kNames[] = {"pop_ensure", "pop_cancel", "pop_close"};
    auto& button = frame.addAt<ui::Button>({.position = position, .tag = tag, .name = kNames[tag]}, picture);
    button.onClick([this, tag] { touchEvent(tag); });
}

void ModeLayer::touchEvent(int tag)
{
    // Copied before the removal, which may release the pop-up and its members with it. The close
    // button has no callback.
    const auto callback = tag == kTagEnsure ? m_ensure : tag == kTagCancel ? m_cancel : nullptr;
    removeFromParent();
    if (callback)
        callback();
}
