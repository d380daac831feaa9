#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A bar that fills from the left, over an optional track, grey while it is not bright. It starts with the size of its
/// track, or else of its bar.
class LoadingBar : public Widget {
public:
    explicit LoadingBar(const std::string& bar = {}, const std::string& track = {});

    float percent() const { return m_percent; }
    /// Kept within 0 to 100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;

private:
    std::shared_ptr<ImageView> m_track;
    std::shared_ptr<ImageView> m_bar;
    float m_percent = 0;
};

/// A thumb that the player moves along a track, from 0 to 100.
class Slider : public Widget {
public:
    explicit Slider(const std::string& track = {}, const std::string& thumb = {}, const std::string& bar = {});

    int percent() const { return static_cast<int>(m_bar->percent()); }
    /// Kept within 0 to 100; tells nobody.
    void setPercent(int percent) { m_bar->setPercent(static_cast<float>(percent)); }
    /// For each new value that the player sets.
    void onChange(std::function<void(int percent)> handler) { m_onChange = std::move(handler); }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;
    void pressed(TouchPhase phase) override;

private:
    std::shared_ptr<LoadingBar> m_bar;
    std::shared_ptr<ImageView> m_thumb;
    std::function<void(int)> m_onChange;
};

} // namespace engine::ui
