/*
 * Builds and runs the pop-ups of the five-seat tables: chat, settings, short notices and the user
 * panel. The chat layer fills its three lists once, in its constructor, and then switches between
 * them by visibility; a sent message goes out through GameDataMgr and the layer removes itself.
 * The settings panel hands its sliders and buttons to a SoundControls child, which does the work
 * behind them. Notices share one queue whose front is the oldest. The user panel is a single
 * layout node that is moved, scaled and hidden, and is never rebuilt here.
 */
#include "duel/common/Panels.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "core/Commands.h"
#include "core/ModeLayer.h"
#include "core/SoundControls.h"
#include "core/TextUtil.h"
#include "engine/Log.h"
#include "table/ChatReader.h"

using namespace engine;

namespace duel {

namespace {

// One tab of the chat layer. The picture is a format that takes 0 for the tab being shown and 1
// for the others.
struct ChatTab {
    const char* button;
    const char* list;
    const char* picture;
};

// The position in this array is the tab's number for showTab(), so the first entry is the tab that
// the layer opens with.
constexpr std::array<ChatTab, 3> kTabs{{{"textsBtn", "textScrollView", "studioUi/chat/chat_texts_%d.png"},
                                        {"browBtn", "browScrollView", "studioUi/chat/chat_brow_%d.png"},
                                        {"recordBtn", "recordScrollView", "studioUi/chat/chat_record_%d.png"}}};

constexpr float kHistoryFont = 22;
constexpr float kTipSpacing = 60;
constexpr float kTipPopSeconds = 0.17F;
// Scales that stand for "closed". A notice is folded in its width alone, the user panel in both
// directions.
constexpr float kFoldedTip = 0.1F;
constexpr float kFoldedInfo = 0.01F;

// Scales and moves at the same time. The move takes slightly longer, so the whole motion lasts
// 0.45 seconds.
Action infoMotion(float scale, Vec2 to)
{
    return act::spawn(act::scaleTo(0.4F, scale), act::moveTo(0.45F, to));
}

// Faces in a received line are counted from 1 and their pictures from 0, so face 1 shows
// brow0.png. Texts get a fixed width of 500, and the caller measures the height that results.
Node& addHistoryContent(Node& list, const tagChatRecord& line)
{
    if (line.kind == tagChatRecord::Kind::Face) {
        Node& face = list.add<Sprite>(format("brow%u.png", line.faceNumber - 1));
        face.setScale(0.75F);
        return face;
    }
    auto& text = list.add<Label>(line.text, kHistoryFont);
    text.setDimensions({500, 0});
    return text;
}

} // namespace

std::string browPicture(uint32_t index)
{
    return format("studioUi/brow/%u.png", index);
}

// The lists are filled before showTab(0) hides all but the first. The callbacks hold `this` and
// the input box, both of which live as long as the buttons of this layout.
ChatLayer::ChatLayer(const ChatStyle& style, const std::vector<ChatEntry>& history)
    : m_style(style), m_root(ui::addLayout(*this, "studioUi/chatLayout.json"))
{
    auto& input = ui::get<ui::EditBox>(m_root, "chatInput");
    input.setMaxLength(style.longestInput);
    ui::onClick(m_root, "sendChatBtn", [this, &input] { sendText(input.text()); });
    ui::onClick(m_root, "exitBtn", [this] { removeFromParent(); });
    for (size_t tab = 0; tab < kTabs.size(); ++tab)
        ui::onClick(m_root, kTabs[tab].button, [this, tab] { showTab(tab); });
    initPhrases();
    initBrows();
    initRecordUi(history);
    showTab(0);
}

// Phrases come from the layout, and a phrase's place among its siblings is also the number of its
// sound. The third phrase of a woman plays speak_2_2.wav, so moving an item in the layout changes
// which sound belongs to it.
void ChatLayer::initPhrases()
{
    int index = 0;
    for (const auto& item : ui::get<ui::ScrollView>(m_root, "textScrollView").content().children()) {
        ui::onClick(*item, [this, index, text = ui::get<Label>(*item, "textLabel").text()] {
            const int voice = HallDataMgr::getInstance().gender == kGenderWoman ? 2 : 1;
            // A refused text makes no sound, and the layer stays open with the notice on top.
            if (sendText(text))
                AudioMgr::getInstance().playEffect(format("sound_res/speak_%d_%d.wav", voice, index));
        });
        ++index;
    }
}

void ChatLayer::initBrows()
{
    constexpr int kPerRow = 6;
    // Rounds up, so that a last row that is not full still gets its height: 20 faces would need 4
    // rows.
    constexpr int kRows = (table::kFaceCount + kPerRow - 1) / kPerRow;
    auto& list = ui::get<ui::ScrollView>(m_root, "browScrollView");
    for (uint16_t index = 0; index < table::kFaceCount; ++index) {
        auto& button = list.content().addAt<ui::Button>({.name = format("brow%d", index)}, browPicture(index));
        const Vec2 step(button.size().width + 35, button.size().height + 13);
        // The height of a row is known once the first button has its picture, and the positions
        // below count on it.
        if (index == 0)
            list.setContentSize({list.size().width, kRows * step.y});
        // Rows are counted from the top while y grows upwards. Index 7 is column 1 of the second
        // row, at y = (kRows - 1.5) * step.y.
        button.setPosition({index % kPerRow * step.x + 52, (kRows - index / kPerRow - 0.5F) * step.y});
        button.onClick([this, index] {
            GameDataMgr::getInstance().browChat(index);
            removeFromParent();
        });
    }
}

// Lists the newest line first by walking the history backwards. `y` runs downwards from the holder
// node, so it stays negative and -y is the height used so far. With a content 30 high, the first
// entry spans -45 to -75, its line is drawn at -78 and the next entry starts at -94.
void ChatLayer::initRecordUi(const std::vector<ChatEntry>& history)
{
    constexpr float kLeft = 10;
    auto& list = ui::get<ui::ScrollView>(m_root, "recordScrollView");
    // The entries hang from a point, which goes to the top once their height is known.
    Node& entries = list.content().add();
    float y = -27;
    for (auto entry = history.rbegin(); entry != history.rend(); ++entry) {
        // A sender whom the room does not know has no name to show: the line keeps its place without one.
        if (!entry->sender.empty())
            entries.addAt<Label>({.position = {kLeft, y}}, entry->sender + ":", kHistoryFont, kRed)
                .setAnchor(kAnchorLeft);
        Node& content = addHistoryContent(entries, entry->line);
        content.setAnchor(kAnchorTopLeft);
        content.setPosition({kLeft, y - 18});
        // Measured after scaling and wrapping, so faces and texts of several lines push the next
        // entry down by their real height.
        y = content.boundingBox().y - 3;
        entries.addAt<Sprite>({.position = {list.size().width / 2, y}}, "studioUi/chat/line.png");
        y -= 16;
    }
    list.setContentSize({list.size().width, -y});
    // Takes the height from the list instead of reusing -y, so the entries hang from the top of
    // whatever height the content has ended up with.
    entries.setPositionY(list.content().size().height);
}

void ChatLayer::showTab(size_t shown)
{
    for (size_t tab = 0; tab < kTabs.size(); ++tab) {
        ui::get(m_root, kTabs[tab].list).setVisible(tab == shown);
        ui::get<ui::Button>(m_root, kTabs[tab].button).setPictures(format(kTabs[tab].picture, tab == shown ? 0 : 1));
    }
}

// Checks two limits: kChatUnits for the stored length, and the table's own limit for the
// characters as getStringLength() counts them. One Chinese character takes several units, so a
// text can pass one check and fail the other.
bool ChatLayer::sendText(const std::string& text)
{
    if (text.size() > kChatUnits || getStringLength(text) > m_style.longestLine) {
        HallDataMgr::getInstance().AddpopLayer("系统提示", "内容长度不符合规范,请输入0～128位字符", ModeType::Message);
        return false;
    }
    GameDataMgr::getInstance().textChat(text.size(), text);
    // Comes after the sending, because `text` can belong to a button's callback inside this layer.
    removeFromParent();
    return true;
}

SettingLayer::SettingLayer(const SettingStyle& style)
{
    const auto file = [&](const std::string& name) { return style.folder + name + ".png"; };
    Node& panel = addAt<Sprite>({.position = size().center(), .name = "settings"}, style.background);
    const Size box = panel.size();
    auto& sound = add<SoundControls>();

    // Places a caption, and 48 below it a slider between its minus and plus buttons. The music row
    // has its caption 63 below the panel's top and its slider at 111.
    const auto addVolume = [&](SoundControls::Channel channel, const std::string& name, float labelY) {
        const float y = labelY - 48;
        panel.addAt<Sprite>({.position = {170, labelY}}, file("txt_" + name));
        sound.bindSlider(channel,
                         panel.addAt<ui::Slider>({.position = {box.width / 2, y}, .name = name}, file("slider_bg"),
                                                 file("slider_thumb"), file("slider_progress")));
        sound.bindSteps(channel,
                        panel.addAt<ui::Button>({.position = {47, y}, .name = name + "Minus"}, file("bt_minus")),
                        panel.addAt<ui::Button>({.position = {625, y}, .name = name + "Plus"}, file("bt_plus")));
    };
    addVolume(SoundControls::Channel::Music, "music", box.height - 63);
    addVolume(SoundControls::Channel::Effects, "effect", box.height - 165);

    const float muteY = box.height - 301;
    auto& mute = panel.addAt<ui::Button>({.position = {405, muteY}, .name = "mute"}, file("bt_check_no"));
    // The file names are completed in the capture, since `file` and `style` do not outlive the
    // constructor. The two pictures swap places with the state.
    sound.bindMuteButton(mute, [&mute, yes = file("bt_check_yes"), no = file("bt_check_no")](bool muted) {
        mute.setPictures(muted ? yes : no, muted ? no : yes);
    });
    panel.addAt<Sprite>({.position = {480, muteY}}, file("txt_sound_off")).setAnchor(kAnchorLeft);

    setTouchListener({.ended = [this, &panel](const Touch& touch) {
        if (!panel.hitTest(touch.location))
            removeFromParent();
    }});
}

// The box is 60 wider than its text and starts folded; the other overload unfolds it.
void TipStack::showTips(const std::string& text)
{
    const auto label = make<Label>(text, 20, kYellow);
    const auto box = make<NineSlice>("game_res/clew_box.png", Size(label->size().width + 60, 40));
    box->addChild(label).setPosition(box->size().center());
    box->setScaleX(kFoldedTip);
    showTips(box);
}

// Makes room first, so the new notice takes one of three places, at 120, 180 or 240 below the top.
// All notices live equally long, about 5.3 seconds, so the one whose sequence ends is the front
// one, which is what removeOldest() takes away.
void TipStack::showTips(const std::shared_ptr<Node>& tip)
{
    constexpr size_t kMostTips = 3;
    if (m_tips.size() == kMostTips)
        removeOldest();
    tip->setPosition({kDesignSize.width / 2, kDesignSize.height - 120 - kTipSpacing * m_tips.size()});
    m_tips.push_back(&addChild(tip));
    tip->runAction(act::sequence(act::scaleTo(kTipPopSeconds, 1), act::delay(5),
                                 act::scaleTo(kTipPopSeconds, kFoldedTip, 1), [this] { removeOldest(); }));
}

// Needs at least one notice. The queue holds plain pointers to children, so a node and its pointer
// have to go together; the rest then climb by one place.
void TipStack::removeOldest()
{
    m_tips.front()->removeFromParent();
    m_tips.pop_front();
    for (Node* tip : m_tips)
        tip->runAction(act::moveBy(0.2F, {0, kTipSpacing}));
}

// The listener keeps `this`, which is why the class cannot be copied. A touch during a motion is
// taken but starts nothing, so growing and shrinking do not overlap.
UserInfoPanel::UserInfoPanel(Node& panel) : m_panel(panel)
{
    m_panel.setVisible(false);
    m_panel.setTouchListener({.began = [this](const Touch& touch) {
        if (isIdle() && !m_panel.hitTest(touch.location))
            m_panel.runAction(act::sequence(infoMotion(kFoldedInfo, m_origin), act::hide()));
        return true;
    }});
}

// Remembers the starting point, because the panel later shrinks back to it. isIdle() turns true
// again when the motion has ended.
void UserInfoPanel::open(Vec2 from)
{
    m_origin = from;
    m_panel.setPosition(from);
    m_panel.setScale(kFoldedInfo);
    m_panel.setVisible(true);
    m_panel.runAction(infoMotion(1, kDesignSize.center()));
}

} // namespace duel
