#pragma once

#include "engine/Label.h"
#include "engine/ui/Panel.h"

namespace engine::ui {

/// Stands where a web page belongs and shows its address: there is no browser to embed. It anchors in the middle.
class WebView : public Panel {
public:
    explicit WebView(Size size = {}, std::string url = {});

    void loadUrl(std::string url) { m_address->setText(std::move(url)); }
    const std::string& url() const { return m_address->text(); }
    std::string shownText() const override { return url(); }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;
    void onSizeChanged() override;

private:
    std::shared_ptr<Label> m_address = make<Label>();
};

} // namespace engine::ui
