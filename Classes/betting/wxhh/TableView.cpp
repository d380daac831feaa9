/*
 * Draws the table: it loads the layout, moves and resizes its nodes once, and from then on writes
 * the figures it is given. Nodes are looked up by name, so the names here must match those in the
 * layout, and the area numbers in them run from 0 to 4. A phase message and the countdown's
 * callback write to the same clock digits. The road is rebuilt from nothing on each call.
 */
#include "betting/wxhh/TableView.h"

#include "core/HeaderRequest.h"
#include "core/LabelFit.h"
#include "core/ScoreText.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "table/HornTicker.h"

namespace wxhh_game {
namespace {

using namespace engine;

constexpr table::TickerStyle kTicker{
    .widestStill = 540, .messageSeconds = 17, .swingSecondsPerPoint = 0.03F, .waitsForSwing = true, .firstNotice = 0};

constexpr int kRoadColumns = 7;
constexpr int kRoadRows = 12;
constexpr float kRoadWidth = 705;
constexpr float kRoadScale = 1.2F;
// Slots stay below 100, the length of the road, so the tags of pictures and values never meet.
constexpr int kFirstRoadValueTag = 100;
// Indexed by the card's colour, so the order must follow that of the betting areas.
constexpr std::array kRoadPictures{"hei", "hong", "mei", "fang", "king"};

void shift(Node& node, Vec2 by)
{
    const Vec2 moved = node.position() + by;
    // Fractions are cut toward zero, which keeps nodes on whole positions: 10.7 becomes 10.
    node.setPosition({std::trunc(moved.x), std::trunc(moved.y)});
}

void reshape(Node& node, Size size, Vec2 by)
{
    node.setSize(size);
    shift(node, by);
}

void showFitted(Node& label, float width)
{
    // Undoes the scale left by an earlier, longer text before the new one is fitted.
    label.setScale(1);
    Labellengthdeal(label, width);
}

const char* clockCaption(Phase phase)
{
    return phase == Phase::Free ? "free" : phase == Phase::Betting ? "add" : "end";
}

void addRoadEntry(Node& frame, int slot, Card card)
{
    // Seven entries to a row, 100 apart, with each row 42 lower: slot 9 is column 2 of row 1, so
    // its cell is (200, -42).
    const Vec2 cell{100 * (slot % kRoadColumns), -42 * (slot / kRoadColumns)};
    frame
        .addAt<Sprite>({.position = cell + Vec2(isJoker(card) ? 47 : 32, 482), .tag = slot},
                       format("game_res/im_road_%s.png", kRoadPictures[cardColor(card)]))
        .setScale(kRoadScale);
    // A joker gets a picture only. Other values are counted on from '0' in the character table, so
    // 9 gives "9" and a jack, 11, gives ";".
    if (isJoker(card))
        return;
    // The strip goes on behind "9" with ten, jack, queen and king.
    auto& value = frame.addAt<AtlasLabel>({.position = cell + Vec2(73, 480), .tag = kFirstRoadValueTag + slot},
                                          std::string(1, char('0' + cardValue(card))), "game_res/im_road_num_w.png",
                                          Size(38, 32), '1');
    value.setAnchor(kAnchorCenter);
    value.setScale(kRoadScale);
}

} // namespace

std::string nameOfArea(const char* stem, size_t area)
{
    return stem + std::to_string(area);
}

// The layout has to come first, since the steps after it look up their nodes there.
void TableView::init()
{
    m_layout = &ui::addLayout(*this, "game_res/LayerGame.csb");
    m_countdown = &add<table::Countdown>([this](int left) { showSeconds(left); });
    inituserinfo();
    initbutton();
    shift(ui::get(*m_layout, "Panel_horn"), {-24, 10});
    ui::get(*m_layout, "Panel_horn_text").add<table::HornTicker>(kTicker);
    InterfaceAdjustment();
}

void TableView::inituserinfo()
{
    Node& button = ui::get(*m_layout, "Button_head");
    HeaderRequest& head = button.addChild(HeaderRequest::createOwn());
    head.setHeadSize(42);
    head.setPosition(button.size().center());
    head.addCusEvent();
}

void TableView::initbutton()
{
    for (size_t area = 0; area < kAreas; ++area) {
        Node& button = ui::get(*m_layout, nameOfArea("Button_add_", area));
        button.setSize({114, 96});
        // The five buttons land at x 269, 428, 587, 746 and 905.
        button.setPositionX(269 + 159.F * area);
    }
    reshape(ui::get(*m_layout, "Button_switch_chip"), {168, 61}, {-15, -1});
    reshape(ui::get(*m_layout, "Button_clear"), {110, 56}, {21, 6});
    reshape(ui::get(*m_layout, "Button_continue"), {151, 59}, {31, 3});
}

void TableView::InterfaceAdjustment()
{
    if (Node* counts = digits("AtlasLabel_game_count").parent())
        shift(*counts, {0, 10});
    for (const char* name : {"Image_road_frame", "Panel_road_clip", "Panel_road"}) {
        Node& box = ui::get(*m_layout, name);
        box.setSize({kRoadWidth, box.size().height});
    }
    Node& road = ui::get(*m_layout, "Panel_road");
    // Panel_road got its width in the loop above; here it also grows by 14 in height and is moved.
    reshape(road, {kRoadWidth, road.size().height + 14}, {-20, -18});

    for (size_t area = 0; area < kAreas; ++area) {
        for (const char* stem : {"AtlasLabel_play_", "AtlasLabel_all_"})
            digits(nameOfArea(stem, area)).setPositionX(275 + 160.F * area);
    }
    reshape(ui::get(*m_layout, "Image_time_bg"), {138, 108}, {-36, -103});
    shift(ui::get(*m_layout, "Image_time_text"), {-7, 20});
    AtlasLabel& seconds = digits("AtlasLabel_time_num");
    seconds.setStrip("game_res/im_num_time.png", {32, 47});
    seconds.setText("0");
    shift(seconds, {16, 12});
    shift(ui::get(*m_layout, "Sprite_card"), {-21, -2});
}

AtlasLabel& TableView::digits(const std::string& name) const
{
    return ui::get<AtlasLabel>(*m_layout, name);
}

void TableView::ShowGameTime(Phase phase, int seconds)
{
    ui::get(*m_layout, "Image_time_bg").setVisible(true);
    ui::get<Sprite>(*m_layout, "Image_time_text")
        .setPicture(format("game_res/im_time_text_%s.png", clockCaption(phase)));
    showSeconds(seconds);
    // The count of the phase before is stopped before the new one starts, as both would write to
    // the same digits.
    m_countdown->stop();
    m_countdown->start(seconds);
}

void TableView::showSeconds(int seconds)
{
    digits("AtlasLabel_time_num").setText(format("%02d", seconds));
}

void TableView::ShowCurrentChip(int64_t chip)
{
    digits("AtlasLabel_current_chip").setText(std::to_string(chip));
}

void TableView::ShowAddInfo(const Stakes& own, const Stakes& all)
{
    for (size_t area = 0; area < kAreas; ++area) {
        digits(nameOfArea("AtlasLabel_play_", area)).setText(std::to_string(own[area]));
        digits(nameOfArea("AtlasLabel_all_", area)).setText(std::to_string(all[area]));
    }
}

void TableView::ShowCurrentGameScore(int64_t score)
{
    // The strip draws "/" as the minus sign.
    AtlasLabel& label = digits("AtlasLabel_current_score");
    // The sign is taken off the number first, so -250 becomes "/250" and no real minus reaches the
    // strip.
    label.setText((score < 0 ? "/" : "") + std::to_string(std::abs(score)));
    showFitted(label, 130);
}

void TableView::ShowRoadBill(const RoadBill& road, int gameCount, const SuitCounts& counts)
{
    digits("AtlasLabel_game_count").setText(format("%02d", gameCount));
    for (size_t area = 0; area < kAreas; ++area)
        digits(nameOfArea("AtlasLabel_color_count_", area)).setText(format("%02d", counts[area]));

    Node& frame = ui::get(*m_layout, "Image_road_frame");
    // Slots are given out anew on each call, so old entries left here would share places and tags
    // with the new ones.
    frame.removeAllChildren();
    // Only whole rows are skipped, so a card keeps its column, and the newest game stays within
    // the 12 rows. For 100 games, 100 / 7 = 14, 14 - 11 = 3, and 3 * 7 = 21 entries are left out;
    // up to 83 games none are.
    const int first = std::max(gameCount / kRoadColumns - (kRoadRows - 1), 0) * kRoadColumns;
    for (int entry = first; entry < int(road.size()); ++entry) {
        if (road[entry] != kNoCard)
            addRoadEntry(frame, entry - first, road[entry]);
    }
}

void TableView::updateselfscore(int64_t gold)
{
    auto& label = ui::get<Label>(*m_layout, "Panel_top/Text_score");
    label.setText(getScorewithComma(gold));
    showFitted(label, 160);
}

void TableView::UpdateButtonState(const std::string& name, bool on)
{
    ui::get<ui::Button>(*m_layout, name).setActive(on);
}

} // namespace wxhh_game
