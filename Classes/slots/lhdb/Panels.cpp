/*
 * Builds the gem game's dialogs and number displays, and runs the ticker of other players' wins.
 * The dialogs load a layout, find its nodes by name and hand the player's choice back through
 * callbacks, so the names here must match those in the layouts. The ticker works from a queue of
 * wins and a short row of lines on screen: a new win starts a timer, which stops itself once both
 * are empty.
 */
#include "slots/lhdb/Panels.h"

#include "core/LabelFit.h"
#include "core/SoundOptions.h"
#include "engine/Log.h"
#include "engine/ui/Ui.h"

namespace lhdb_game {

using namespace engine;

namespace {

constexpr int kHelpPages = 4;
constexpr int kFullVolume = 100;

constexpr size_t kTickerLines = 2;
// Further wins are dropped while this many wait, so a busy server cannot grow the queue without
// limit.
constexpr size_t kMostWaitingWins = 100;
constexpr Vec2 kTickerEntry{350, 27};
constexpr Size kShortestTickerLine{346, 55};
constexpr float kTickerMargin = 25;
constexpr float kTickerPace = 2;
constexpr Color kWordColor{255, 255, 153};
constexpr Color kValueColor{153, 204, 153};

/// Gives the layer a dialog that pops up and has a close button.
void openDialog(Node& layer, const std::string& layout)
{
    Node& dialog = ui::get(ui::addLayout(layer, layout), "dialog");
    // Starts at half size, overshoots to 1.1 and settles at 1, which gives the pop.
    dialog.setScale(0.5F);
    dialog.runAction(act::sequence(act::scaleTo(0.11F, 1.1F), act::scaleTo(0.11F, 1)));
    ui::onClick(layer, "close", [&layer] { layer.removeFromParent(); });
}

void showBoxedPoints(Node& dialog, Points points)
{
    constexpr float kBoxWidth = 280;
    showFigure(dialog, "total_box", std::to_string(points.total), kBoxWidth);
    showFigure(dialog, "game_box", std::to_string(points.game), kBoxWidth);
}

void bindSwitch(Node& panel, const char* name, SoundOptions::Channel channel)
{
    auto& button = ui::get<ui::Button>(panel, name);
    Node& mark = ui::get(button, "mark");
    // A channel shows as off while the sound is muted, whatever its own volume is.
    mark.setVisible(!SoundOptions::isMuted() && SoundOptions::volume(channel) > 0);
    button.onClick([&mark, channel] {
        // The mark itself holds the switch's state, so it must flip before the volume is read from
        // it. The volume becomes 100 or 0: one of 40 shows as on, goes to 0 with the first click
        // and to 100 with the second.
        mark.setVisible(!mark.isVisible());
        SoundOptions::setVolume(channel, mark.isVisible() ? kFullVolume : 0);
    });
}

} // namespace

void showFigure(Node& root, std::string_view name, std::string text, float width)
{
    auto& figure = ui::get<AtlasLabel>(root, name);
    figure.setText(std::move(text));
    // The label is reused, so the scale left by a longer figure is undone before the new one is
    // fitted.
    figure.setScale(1);
    Labellengthdeal(figure, width);
}

void showStorage(Node& root, int64_t storage)
{
    // The figure is shown in whole hundreds, with the remainder cut off: 1299 appears as 12.
    showFigure(root, "storage", std::to_string(storage / 100), 270);
}

void showBalances(Node& root, Points points)
{
    constexpr float kBalanceWidth = 210;
    showFigure(root, "total_points", std::to_string(points.total), kBalanceWidth);
    showFigure(root, "game_points", std::to_string(points.game), kBalanceWidth);
}

SummaryDialog::SummaryDialog(Points points, float centerX, const std::function<void()>& onClosed)
{
    // Moves the dialog sideways only; its height stays as the layout has it.
    ui::get(ui::addLayout(*this, "game_res/Summary.json"), "dialog").setPositionX(centerX);
    showBoxedPoints(*this, points);
    for (const char* name : {"ensure", "close"}) {
        ui::onClick(*this, name, [this, onClosed] {
            removeFromParent();
            onClosed();
        });
    }
}

QuitDialog::QuitDialog(Points points, const std::function<void(bool)>& onQuit)
{
    openDialog(*this, "game_res/Quit.json");
    showBoxedPoints(*this, points);
    // The two leave buttons report the choice and do not remove the dialog themselves.
    ui::onClick(*this, "leave_saving", [onQuit] { onQuit(true); });
    ui::onClick(*this, "leave_giving_up", [onQuit] { onQuit(false); });
}

GameHelpLayer::GameHelpLayer()
{
    openDialog(*this, "help_res/GemHelp.json");
    ui::onClick(*this, "rules_tab", [this] { showTab(true); });
    ui::onClick(*this, "points_tab", [this] { showTab(false); });
    ui::onClick(*this, "previous", [this] { turnPage(-1); });
    ui::onClick(*this, "next", [this] { turnPage(1); });
    // Brings pages and tabs into a matching state from the start, whatever the layout shows.
    showTab(true);
}

void GameHelpLayer::showTab(bool rules)
{
    // One name serves both nodes: "rules" is the page, and "rules_tab" is the button that opens
    // it.
    for (const auto& [name, chosen] : {std::pair{"rules", rules}, std::pair{"points", !rules}}) {
        ui::get(*this, name).setVisible(chosen);
        auto& tab = ui::get<ui::Button>(*this, format("%s_tab", name));
        // The chosen tab is disabled, so the other one is the only one left to press.
        tab.setEnabled(!chosen);
        tab.setNormalPicture(chosen ? "help_res/bt_bg_1.png" : "help_res/bt_bg_0.png");
    }
}

void GameHelpLayer::turnPage(int by)
{
    // Stops at either end instead of wrapping round. Pictures count from 0 and the label from 1,
    // so the last page shows picture 3 and "4/4".
    m_page = std::clamp(m_page + by, 0, kHelpPages - 1);
    ui::get<Sprite>(*this, "points").setPicture(format("help_res/im_txt_%d.png", m_page));
    ui::setText(*this, "page", format("%d/%d", m_page + 1, kHelpPages));
}

SettingLayer::SettingLayer()
{
    openDialog(*this, "setting_res/GemSettings.json");
    // A click on the veil closes the settings too, beside the close button.
    ui::onClick(ui::get(*this, "veil"), [this] { removeFromParent(); });
    bindSwitch(*this, "music", SoundOptions::Channel::Music);
    bindSwitch(*this, "effect", SoundOptions::Channel::Effects);
}

void SettingLayer::onExit()
{
    SoundOptions::save();
}

GameWininfo::GameWininfo() : ClipRect({0, 0, 270, 40}) {}

void GameWininfo::addwininfo(const CMD_S_WinInfo& win)
{
    if (m_queue.size() < kMostWaitingWins)
        m_queue.push_back({win});
    // Scheduled with every win, since scroll takes the timer off when it runs dry.
    schedule("winupdate", 0, [this] { scroll(); });
}

void GameWininfo::scroll()
{
    // Tops the row up to two lines, taking the front win until its three showings are used. A lone
    // win thus appears twice in a row, and a third time when the first line has left.
    while (m_lines.size() < kTickerLines && !m_queue.empty()) {
        Node& line = initlayout(m_queue.front().win);
        // The first line starts at 350, beyond the 270 wide clip, and so slides in from the right.
        // A later one joins the right edge of the line before it.
        line.setPosition({m_lines.empty() ? kTickerEntry.x : m_lines.back()->boundingBox().maxX(), kTickerEntry.y});
        m_lines.push_back(&line);
        if (--m_queue.front().showingsLeft == 0)
            m_queue.pop_front();
    }
    // The queue is empty as well at this point, or the loop above would have added a line.
    if (m_lines.empty()) {
        unschedule("winupdate");
        return;
    }
    for (Node* line : m_lines)
        line->setPositionX(line->position().x - kTickerPace);
    // Lines leave in the order they came, so testing the front one is enough. It is removed from
    // the tree first, while the deque still holds its pointer.
    if (m_lines.front()->boundingBox().maxX() < 0) {
        m_lines.front()->removeFromParent();
        m_lines.pop_front();
    }
}

Node& GameWininfo::initlayout(const CMD_S_WinInfo& win)
{
    // The type comes from the server without a range check, so it is tested before it indexes the
    // names. An unknown one leaves an empty part, which keeps words and values alternating.
    const std::string gem = isGem(win.gemType) ? GemName[win.gemType] : "";
    const std::string parts[] = {"恭喜",  win.nickName, "拍出",     std::to_string(win.count),
                                 "连线",  gem,          "，共赢得", std::to_string(win.points),
                                 "点数！"};

    Node& line = add();
    float x = kTickerMargin;
    bool isValue = false;
    for (const std::string& part : parts) {
        auto& label = line.addAt<Label>({.position = {x, kShortestTickerLine.height / 2}}, part, 24.0F,
                                        isValue ? kValueColor : kWordColor);
        label.setAnchor(kAnchorLeft);
        x += label.size().width;
        isValue = !isValue;
    }
    // The width takes in the margin on both sides, so lines that join edge to edge keep a gap
    // between their texts.
    line.setSize({std::max(x + kTickerMargin, kShortestTickerLine.width), kShortestTickerLine.height});
    line.setAnchor(kAnchorLeft);
    return line;
}

} // namespace lhdb_game
