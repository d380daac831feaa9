#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

enum class Blend { Normal, Additive };

/// A picture. It takes the size of each frame that it is given; `setSize` afterwards stretches it. A name is that of
/// a sheet frame or of a file, and one that is missing draws nothing and is a resource error.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(const std::string& picture);
    /// `area` is measured from the picture's top left corner.
    Sprite(const std::string& picture, const Rect& area);
    explicit Sprite(SpriteFrame frame);
    explicit Sprite(Image pixels);

    void setPicture(const std::string& picture);
    virtual void setFrame(SpriteFrame frame);
    /// Shows another rectangle of the same texture.
    void setTextureRect(const Rect& area);
    const SpriteFrame& frame() const { return m_frame; }
    const std::string& pictureName() const { return m_frame.name; }

    bool isFlippedX() const { return m_flippedX; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isGrey() const { return m_grey; }
    void setGrey(bool grey) { m_grey = grey; }
    void setBlend(Blend blend) { m_blend = blend; }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;
    Blend blend() const { return m_blend; }

private:
    SpriteFrame m_frame;
    Blend m_blend = Blend::Normal;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_grey = false;
};

/// The widths of a picture's borders that do not stretch.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A picture that keeps its corners when it is stretched. Without insets each border is a third of the picture.
class NineSlice : public Sprite {
public:
    using Sprite::Sprite;
    NineSlice(const std::string& picture, Size size);

    /// All zero stretches the whole picture.
    void setInsets(const Insets& insets) { m_insets = insets; }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;

private:
    std::optional<Insets> m_insets;
};

/// Shows a share of a picture, as a bar or as the sweep of a clock's hand from twelve o'clock.
class ProgressTimer : public Sprite {
public:
    enum class Direction { Clockwise, CounterClockwise, LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    ProgressTimer(const std::string& picture, Direction direction);

    float percent() const { return m_percent; }
    void setPercent(float percent);
    void setDirection(Direction direction) { m_direction = direction; }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;

private:
    void drawSweep(Renderer& renderer, const Transform& transform, Color color) const;

    Direction m_direction;
    float m_percent = 0;
};

} // namespace engine
