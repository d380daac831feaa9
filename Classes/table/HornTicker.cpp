/*
 * Moves lines of text in two ways: strips that cross the screen and then remove themselves, and a
 * ticker window that shows one line at a time. The ticker runs on one timer: hornUpdate drops the
 * old line, puts up the next and schedules itself for as long as that line asks. Events only wake
 * it while that timer is not pending, so they never interrupt a line. Queued messages go before
 * notices, which are read from the hall at each step.
 */
#include "table/HornTicker.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/GameEvents.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace table {
namespace {

using namespace engine;

constexpr char kStepKey[] = "hornshow";
constexpr Size kWindow{540, 48};
constexpr float kLineHeight = 40;
constexpr float kFontSize = 24;
constexpr float kMargin = 30;
constexpr float kCrossingSeconds = 100;
constexpr float kNoticeSeconds = 4;
constexpr size_t kMostWaiting = 100;
/// Above the table, below the pop-up.
constexpr int kStripZ = 10;

/// Returns the label's width.
float addText(Node& line, const std::string& text, Color color, float x)
{
    auto& label = line.addAt<Label>({.position = {x, kLineHeight / 2}}, text, kFontSize, color);
    label.setBold(true);
    label.setAnchor(kAnchorLeft);
    return label.size().width;
}

Node& addLine(Node& parent, Vec2 position)
{
    auto& line = parent.addAt({.position = position, .name = "horn_line"});
    line.setAnchor(kAnchorLeft);
    return line;
}

/// Returns the width of sender and message together.
float addHorn(Node& line, const TrumpetData& horn, Color senderColor, float x)
{
    const float senderWidth = addText(line, horn.sender, senderColor, x);
    return senderWidth + addText(line, horn.message, kYellow, x + senderWidth);
}

} // namespace

void showHornStrip(Node& parent, const TrumpetData& horn, float y, const char* backing)
{
    Node& strip = addLine(parent, {kDesignSize.width + 1, y});
    const float width = addHorn(strip, horn, kGreen, -kMargin);
    if (backing) {
        // Round the texts, which begin a margin before the strip does.
        constexpr float kPad = 12;
        auto& plate = strip.addAt<NineSlice>({.position = {-kMargin - kPad, kLineHeight / 2}, .z = -1}, backing,
                                             Size(width + 2 * kPad, kLineHeight));
        plate.setAnchor(kAnchorLeft);
    }
    strip.setSize({width, kLineHeight});
    strip.setZOrder(kStripZ);
    // The time is fixed, so a wider strip moves faster. At a width of 300 it stops at -300, where
    // its texts end at -30 and its plate at -18, both past the left edge.
    strip.runAction(act::sequence(act::moveTo(kCrossingSeconds, {-width, y}), act::removeSelf()));
}

HornTicker::HornTicker(const TickerStyle& style) : m_style(style), m_nextNotice(style.firstNotice)
{
    setSize(kWindow);
}

void HornTicker::init()
{
    keep(events().listen(qvNd_Horn_Message, [this](const TrumpetData& horn) {
        // A full queue gives up its oldest message for the new one.
        if (m_queue.size() == kMostWaiting)
            m_queue.pop_front();
        m_queue.push_back(horn);
        wake();
    }));
    keep(events().listen(qvNd_Sys_Chat, [this] { wake(); }));
    wake();
}

void HornTicker::wake()
{
    // With nothing to show, hornUpdate schedules no step, so the ticker rests until an event calls
    // this.
    if (!isScheduled(kStepKey))
        hornUpdate();
}

void HornTicker::hornUpdate()
{
    removeAllChildren();
    const auto& notices = HallDataMgr::getInstance().notices;
    if (!m_queue.empty()) {
        // The message is popped only after showMessage has returned, because it is passed by
        // reference from the queue.
        scheduleOnce(kStepKey, showMessage(m_queue.front()), [this] { hornUpdate(); });
        m_queue.pop_front();
    } else if (!notices.empty()) {
        // The remainder is taken at the moment of use, so the index stays valid when the list
        // changes length. Starting from 1, three notices come in the order 1, 2, 0.
        scheduleOnce(kStepKey, showNotice(notices[m_nextNotice++ % notices.size()]), [this] { hornUpdate(); });
    }
}

float HornTicker::showMessage(const TrumpetData& horn)
{
    Node& line = addLine(*this, {0, kWindow.height / 2});
    const float width = addHorn(line, horn, kWhite, kMargin) + 2 * kMargin;
    line.setSize({width, kLineHeight});
    line.setPositionX(m_style.widestStill);
    // A text of 300 makes a line of 360, which by default goes from 560 to -360. The next
    // hornUpdate removes it.
    line.runAction(act::moveBy(kCrossingSeconds, {-width - m_style.widestStill, 0}));
    // Only notices that wait for their turn cut a crossing short.
    return HallDataMgr::getInstance().notices.empty() ? kCrossingSeconds : m_style.messageSeconds;
}

float HornTicker::showNotice(const std::string& notice)
{
    Node& line = addLine(*this, {0, kWindow.height / 2});
    const float width = addText(line, notice, kRed, kMargin) + 2 * kMargin;
    line.setSize({width, kLineHeight});
    const float overhang = width - m_style.widestStill;
    if (overhang <= 0)
        return kNoticeSeconds;

    // By default a line of 660 overhangs by 100 and takes 2 seconds each way. It stays 4 seconds,
    // or 8 if the style waits for the swing.
    const float seconds = overhang * m_style.swingSecondsPerPoint;
    const Action swing = act::moveBy(seconds, {-overhang, 0});
    line.runAction(act::forever(act::sequence(swing, swing.reversed())));
    return kNoticeSeconds + (m_style.waitsForSwing ? 2 * seconds : 0);
}

} // namespace table
