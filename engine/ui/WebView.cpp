#include "engine/ui/WebView.h"

#include "engine/Desktop.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine::ui {
namespace {

constexpr Color kPageColor{244, 241, 232};
constexpr Color kAddressBarColor{218, 214, 204};
constexpr Color kInk{60, 70, 90};
constexpr float kFontSize = 20;
constexpr float kPadding = 12;
/// What the view says in place of a page whose toolkit has gone.
constexpr char kCannotShow[] = "页面无法显示，请关闭后再试";
constexpr float kCannotShowSize = 22;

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
    m_cannotShow->setAnchor(kAnchorCenter);
    m_cannotShow->setFontSize(kCannotShowSize);
    m_cannotShow->setColor(kInk);
    m_cannotShow->setText(kCannotShow);
    setSize(size);
    if (!url.empty())
        loadUrl(std::move(url));
}

WebView::~WebView() = default;

void WebView::loadUrl(std::string url)
{
    if (!isWebPageAddress(url)) {
        logWarning("A web view loads only http and https addresses, not " + url);
        return;
    }
    m_url = std::move(url);
    m_address->setText(m_url);
    if (m_page)
        m_page->load(m_url);
}

void WebView::onSizeChanged()
{
    m_address->setDimensions({std::max(0.0f, size().width - 2 * kPadding), 0});
    m_address->setPosition({kPadding, size().height - kPadding});
    m_cannotShow->setPosition({size().width / 2, size().height / 2});
}

bool WebView::showsPage() const
{
    return m_page && !m_page->hasEnded();
}

bool WebView::cannotShowPage() const
{
    return m_page && m_page->hasEnded();
}

std::string WebView::shownText() const
{
    return cannotShowPage() ? kCannotShow : url();
}

bool WebView::openPage()
{
    // The toolkit starts with the first page that is drawn in the window, not with the client.
    if (!std::exchange(m_askedForPage, true)) {
        m_page = desktop().openPage();
        if (m_page && !m_url.empty())
            m_page->load(m_url);
    }
    return m_page != nullptr;
}

void WebView::draw(Renderer& renderer, const Transform& transform, Color color)
{
    Panel::draw(renderer, transform, color);
    if (cannotShowPage())
        return m_cannotShow->visit(renderer, transform, color);
    if (renderer.drawsWindow() && m_page)
        return;
    const float barHeight = m_address->size().height + 2 * kPadding;
    renderer.fillRect({0, size().height - barHeight, size().width, barHeight}, transform, kAddressBarColor * color);
    m_address->visit(renderer, transform, color);
}

void WebView::drawTree(Renderer& renderer, const Transform& transform, Color color, Color childColor)
{
    if (!renderer.drawsWindow() || !openPage())
        return Panel::drawTree(renderer, transform, color, childColor);
    // The page has gone with its toolkit: the view says so on its own, over nothing that stood in for the page.
    if (cannotShowPage())
        return draw(renderer, transform, color);
    // What the layout put into the view stands in for a page; the page itself covers the view. Only the background
    // is drawn, which shows while the page loads or makes way for what is drawn over it.
    if (color.a > 0)
        draw(renderer, transform, color);
    const Rect device = transform.apply(Rect({}, size()));
    const float ratio = renderer.windowPixelsPerDevicePixel();
    const Rect window{device.x * ratio, device.y * ratio, device.width * ratio, device.height * ratio};
    // The page grows with the window and the node's scale, as the rest of the screen does.
    const float zoom = size().width > 0 ? std::clamp(window.width / size().width, 0.25f, 5.0f) : 1.0f;
    // Watched from here on, so that only what is drawn over the view counts.
    m_page->place(window, zoom, renderer.watchCover(device));
}

} // namespace engine::ui
