#pragma once

#include "engine/Label.h"
#include "engine/ui/Panel.h"

namespace engine {
class DesktopPage;
}

namespace engine::ui {

/// Shows a web page on its rectangle. On a desktop display the page is the toolkit's, laid over the game's window
/// while the node is drawn, and it takes the pointer and the keys while the pointer is over it; should the toolkit's
/// process end, the view says itself that the page cannot be shown. Elsewhere (no display, no toolkit) the view shows
/// the page's address instead. It anchors in the middle.
class WebView : public Panel {
public:
    explicit WebView(Size size = {}, std::string url = {});
    ~WebView() override;

    /// Only http and https addresses load; any other is refused with a log line and the page stays as it was.
    void loadUrl(std::string url);
    /// The address last loaded.
    const std::string& url() const { return m_url; }
    std::string shownText() const override;
    /// Whether the toolkit's page is shown in place of the address.
    bool showsPage() const;
    /// Whether the view had a page of the toolkit's, whose process has ended since.
    bool cannotShowPage() const;

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;
    void drawTree(Renderer& renderer, const Transform& transform, Color color, Color childColor) override;
    void onSizeChanged() override;

private:
    bool openPage();

    std::string m_url;
    std::shared_ptr<Label> m_address = make<Label>();
    std::shared_ptr<Label> m_cannotShow = make<Label>();
    std::shared_ptr<DesktopPage> m_page;
    bool m_askedForPage = false;
};

} // namespace engine::ui
