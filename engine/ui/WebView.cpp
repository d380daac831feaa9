#include "engine/ui/WebView.h"

#include "engine/Renderer.h"

namespace engine::ui {
namespace {

constexpr Color kPageColor{244, 241, 232};
constexpr Color kAddressBarColor{218, 214, 204};
constexpr Color kInk{60, 70, 90};
constexpr float kFontSize = 20;
constexpr float kPadding = 12;

} // namespace

WebView::WebView(Size size, std::string url)
{
    setAnchor(kAnchorCenter);
    setBackgroundColor(kPageColor);
    setClipping(true);
    setTouchEnabled(true);
    m_address->setFontSize(kFontSize);
    m_address->setColor(kInk);
    m_address->setAnchor(kAnchorTopLeft);
    setSize(size);
    loadUrl(std::move(url));
}

void WebView::onSizeChanged()
{
    m_address->setDimensions({std::max(0.0f, size().width - 2 * kPadding), 0});
    m_address->setPosition({kPadding, size().height - kPadding});
}

void WebView::draw(Renderer& renderer, const Transform& transform, Color color)
{
    Panel::draw(renderer, transform, color);
    const float barHeight = m_address->size().height + 2 * kPadding;
    renderer.fillRect({0, size().height - barHeight, size().width, barHeight}, transform, kAddressBarColor * color);
    m_address->visit(renderer, transform, color);
}

} // namespace engine::ui
