/*
 * Draws a bar revealed from the left up to a percentage, and a thumb that turns the position of a
 * touch into that percentage. The slider keeps no value of its own: its loading bar holds it,
 * `pressed` writes it there, and `draw` places the thumb from it.
 */
#include "engine/ui/Slider.h"

#include "engine/Renderer.h"
#include "engine/ui/Part.h"

namespace engine::ui {
namespace {

constexpr float kFull = 100;
constexpr float kLeastReach = 12;
constexpr Color kDimTint{150, 150, 150};

/// A picture whose rounded ends survive any length.
std::shared_ptr<ImageView> makeStrip(const std::string& picture)
{
    auto strip = make<ImageView>(picture);
    // At most a third of the width, so that a middle is left to stretch: 90 by 40 gives ends of
    // 20, and 30 by 40 gives 10.
    const float end = std::floor(std::min(strip->size().height / 2, strip->size().width / 3));
    strip->setSliced({.left = end, .right = end});
    return strip;
}

} // namespace

LoadingBar::LoadingBar(const std::string& bar, const std::string& track)
    : m_track(makeStrip(track)), m_bar(makeStrip(bar))
{
    setSize((m_track->frame() ? m_track : m_bar)->size());
}

void LoadingBar::setPercent(float percent)
{
    // Written so that NaN also becomes 0.
    m_percent = percent > 0 ? std::min(percent, kFull) : 0;
}

void LoadingBar::draw(Renderer& renderer, const Transform& transform, Color color)
{
    m_track->setGrey(!isBright());
    m_bar->setGrey(!isBright());
    spread(*m_track, *this).visit(renderer, transform, color);

    // A bar that was drawn smaller than its track stays inside it by the same distance.
    const Size track = m_track->frame().rect.size();
    const Size bar = m_bar->frame().rect.size();
    // With a track picture 200 wide and a bar picture 190 wide, 10 is taken off the width, 5 at
    // each side once centred.
    const Size filled(size().width - std::max(0.0f, track.width - bar.width),
                      size().height - std::max(0.0f, track.height - bar.height));
    m_bar->setSize(filled);
    m_bar->setPosition(size().center());
    Rect shown = m_bar->boundingBox();
    // Clipped instead of resized, so the picture is not squeezed at low values.
    shown.width *= m_percent / kFull;
    renderer.clipped(shown, transform, [&] { m_bar->visit(renderer, transform, color); });
}

Slider::Slider(const std::string& track, const std::string& thumb, const std::string& bar)
    : m_bar(make<LoadingBar>(bar, track)), m_thumb(make<ImageView>(thumb))
{
    setSize(m_bar->size());
    // The thumb's centre reaches both ends, so half of it sticks out there and must still take
    // touches.
    const float sideways = std::max(kLeastReach, m_thumb->size().width / 2);
    const float upright = std::max(kLeastReach, (m_thumb->size().height - size().height) / 2);
    setTouchMargin({sideways, upright, sideways, upright});
    setTouchEnabled(true);
}

void Slider::draw(Renderer& renderer, const Transform& transform, Color color)
{
    const Color tint = isBright() ? color : color * kDimTint;
    // Greyed as well as dimmed: a dimmed bar in warm colours still passes for a live one.
    m_bar->setBright(isBright());
    m_thumb->setGrey(!isBright());
    spread(*m_bar, *this).visit(renderer, transform, tint);
    m_thumb->setPosition({size().width * m_bar->percent() / kFull, size().height / 2});
    m_thumb->visit(renderer, transform, tint);
}

void Slider::pressed(TouchPhase phase)
{
    if (phase == TouchPhase::Cancelled || size().empty())
        return;
    // Whole numbers are compared, so a move within the same percent tells nobody.
    const int before = percent();
    m_bar->setPercent(std::round(convertFromWorld(touch().location).x / size().width * kFull));
    if (percent() != before)
        notify(m_onChange, percent());
}

} // namespace engine::ui
