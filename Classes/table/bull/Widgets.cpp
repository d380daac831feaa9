/*
 * Formats amounts and drives three small displays of a table: the hand type in glyphs, the
 * floating score and the clock. The score display borrows a label from the layout and remembers
 * its original place and scale, so that each show starts from the same state. The clock remembers
 * what it was last started for, which lets a caller stop one kind of countdown without touching
 * another.
 */
#include "table/bull/Widgets.h"

#include "core/LabelFit.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Shapes.h"
#include "engine/Sprite.h"

namespace bull {
namespace {

using namespace engine;

constexpr uint64_t kWan = 10'000;
constexpr uint64_t kYi = 100'000'000;
constexpr int kCountDownSeconds = 30;
constexpr Size kGlyph{47, 42};
enum Glyph { kNone = 0, kFour = 4, kFive = 5, kBull = 10, kFace = 11, kFaceBull = 12 };

uint64_t magnitude(int64_t amount)
{
    // Negating as unsigned also covers the lowest 64-bit value, whose positive counterpart does
    // not fit into a signed one.
    return amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
}

// The numbers are cell indexes in the strip: type 7 gives cells 10 and 7, `kBullBull` gives cell
// 10 twice, and `kFourFaces` gives 4, 11 and 12. Other types give none.
std::vector<int> glyphsOf(emNiuNiuType type)
{
    if (type == kNoBull)
        return {kNone, kBull};
    if (type <= kBullBull)
        return {kBull, type};
    if (type == kFourFaces || type == kFiveFaces)
        return {type == kFourFaces ? kFour : kFive, kFace, kFaceBull};
    return {};
}

} // namespace

std::string formatScore(int64_t amount)
{
    const uint64_t size = magnitude(amount);
    // 10,000 is still written out. 25,000 becomes "2.50 万", 1,000,000 "100.00 万" and 1,000,001
    // just "100 万", with the remainder cut off. 100,000,000 still counts in 万, while 250,000,000
    // becomes "2.50 亿".
    if (size <= kWan)
        return std::to_string(size);
    const uint64_t unit = size <= kYi ? kWan : kYi;
    const bool hasDecimals = unit == kWan ? size <= 100 * kWan : size < 100 * kYi;
    const std::string number =
        hasDecimals ? format("%.2f", static_cast<float>(size) / static_cast<float>(unit)) : std::to_string(size / unit);
    return number + (unit == kWan ? " 万" : " 亿");
}

std::string formatResult(int64_t amount)
{
    return (amount > 0 ? "+" : amount < 0 ? "-" : "") + formatScore(amount);
}

void NiuNiuNode::refreshNiuNiu(emNiuNiuType type)
{
    reSet();
    if (type == kNoBull && m_style.noBull) {
        add<Sprite>(m_style.noBull);
    } else {
        for (const int glyph : glyphsOf(type))
            addAt<Sprite>({.tag = glyph}, m_style.strip, Rect({glyph * kGlyph.width, 0}, kGlyph));
    }
    arrange();
}

void NiuNiuNode::arrange()
{
    // Taken before the plate is added, so the plate is not treated as a glyph. With no glyphs
    // there is no plate either.
    const auto glyphs = children();
    if (glyphs.empty())
        return;
    const float middle = static_cast<float>(glyphs.size() % 2 ? glyphs.size() : glyphs.size() - 1) / 2;
    for (size_t i = 0; glyphs.size() > 1 && i < glyphs.size(); ++i)
        glyphs[i]->setPositionX((static_cast<float>(i) - middle) * m_style.pitch);

    // A dark plate keeps the glyphs readable on top of cards.
    constexpr float kMargin = 6;
    // Measured after the glyphs have been positioned, since the plate spans from the first one's
    // left edge to the last one's right edge. Its z of -1 puts it behind them.
    const float left = glyphs.front()->boundingBox().x - kMargin;
    const Size plate{glyphs.back()->boundingBox().maxX() + kMargin - left, kGlyph.height + kMargin};
    addAt<ColorLayer>({.position = {left, -plate.height / 2}, .z = -1}, kBlack.withAlpha(170), plate);
}

ScoreFloat::ScoreFloat(AtlasLabel& digits, const ScoreFloatStyle& style)
    : m_digits(digits), m_style(style), m_home(digits.position()), m_ownScale(digits.scaleX())
{
    reSet();
}

void ScoreFloat::show(int64_t score)
{
    // Zero returns before the reset, so an amount still floating carries on undisturbed.
    if (score == 0)
        return;
    reSet();
    if (score > 0)
        m_digits.setStrip(m_style.gainDigits, m_style.gainCell, '/');
    else
        m_digits.setStrip(m_style.lossDigits, m_style.lossCell, '/');
    // '/' is the character just before '0', so the sign takes the cell in front of the digits.
    m_digits.setText("/" + std::to_string(magnitude(score)));
    // An earlier wide amount may have left the label shrunk. Text and scale must both be set
    // before the next line, which measures the label as it stands at home.
    m_digits.setScale(m_ownScale);
    m_digits.setPosition(placeWithinRoom());
    fitLabelInto(m_digits, m_room.value_or(Rect({}, winSize())), m_ownScale);
    // Fading in and rising run together and the longer one counts: with the default style the
    // label rises for 0.5 s, then fades out for 0.2 s.
    m_digits.runAction(
        act::sequence(act::spawn(act::fadeIn(m_style.fadeSeconds), act::moveBy(m_style.riseSeconds, {0, 20})),
                      act::delay(m_style.staySeconds), act::fadeOut(m_style.fadeSeconds)));
}

// Expects the label at home with its final text and own scale. With an inner room from 100 to 300,
// digits from 250 to 330 shift by -30, while digits 220 wide are centred on 200. The shift is
// measured in world units, so the home point is converted to the world and back.
Vec2 ScoreFloat::placeWithinRoom() const
{
    const Node* parent = m_digits.parent();
    if (!m_room || !parent)
        return m_home;
    const Rect shown = m_digits.worldBox();
    // Within the margin that the fitting keeps, so that an amount moved as far as it must keeps its own size.
    const Rect room(m_room->x + kFitMargin, m_room->y, m_room->width - 2 * kFitMargin, m_room->height);
    float shift = 0;
    if (shown.width >= room.width)
        shift = (room.x + room.width / 2) - (shown.x + shown.width / 2);
    else if (shown.x < room.x)
        shift = room.x - shown.x;
    else if (shown.maxX() > room.maxX())
        shift = room.maxX() - shown.maxX();
    const Vec2 anchor = parent->convertToWorld(m_home);
    return parent->convertFromWorld({anchor.x + shift, anchor.y});
}

void ScoreFloat::reSet()
{
    // Stopped first, or a running fade or rise would go on changing the opacity and position set
    // below.
    m_digits.stopAllActions();
    m_digits.setText("");
    m_digits.setOpacity(0);
    m_digits.setPosition(m_home);
}

// The callback must not be empty, as it is called without a check when time runs out.
TableClock::TableClock(const table::ClockStyle& style, std::function<void(enCountDownTag)> countDownCallBack)
    : GameClockNode(style), m_expired(std::move(countDownCallBack))
{
}

void TableClock::start(enCountDownTag purpose)
{
    m_purpose = purpose;
    // The purpose is captured by value, so the callback reports what this countdown was started
    // for.
    startCountDown(kCountDownSeconds, [this, purpose] {
        logInfo(format("倒计时结束 %d", static_cast<int>(purpose)));
        m_expired(purpose);
    });
}

void TableClock::stopIf(enCountDownTag purpose)
{
    if (m_purpose == purpose)
        stopCountDown();
}

} // namespace bull
