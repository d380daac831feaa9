/*
 * Small value types for positions, sizes, rectangles, affine transforms and colours, with
 * arithmetic that is mostly constexpr. Rect is built from a Vec2 and a Size and hands them back
 * through origin() and size(), while Transform maps points directly and rectangles by way of their
 * centre. Operators return new values; only += and -= change their left side.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float toRadians(float degrees)
{
    return degrees * kPi / 180;
}
constexpr float toDegrees(float radians)
{
    return radians * 180 / kPi;
}

/// A point or an offset; y grows upwards. Any kind of number makes one, so layout arithmetic needs no casts.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    constexpr Vec2(X xValue, Y yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue))
    {
    }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
    float distance(Vec2 other) const { return (*this - other).length(); }
};

// Anchors are fractions of a size. As y grows upwards, the top is 1 and the bottom 0.
constexpr Vec2 kAnchorCenter{0.5, 0.5};
constexpr Vec2 kAnchorLeft{0, 0.5};
constexpr Vec2 kAnchorRight{1, 0.5};
constexpr Vec2 kAnchorTop{0.5, 1};
constexpr Vec2 kAnchorBottom{0.5, 0};
constexpr Vec2 kAnchorBottomLeft{0, 0};
constexpr Vec2 kAnchorTopLeft{0, 1};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W widthValue, H heightValue)
        : width(static_cast<float>(widthValue)), height(static_cast<float>(heightValue))
    {
    }

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    // A negative side counts as empty too.
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// In a node's space (x, y) is the bottom left corner; in a picture it is the top left one.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    // Takes four numbers of any mix of types; Vec2 and Size convert them to float.
    template <class X, class Y, class W, class H>
    constexpr Rect(X left, Y bottom, W w, H h) : Rect(Vec2(left, bottom), Size(w, h))
    {
    }

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    // All four edges belong to the rectangle, so a point on the border between two neighbours lies
    // in both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr bool intersects(const Rect& r) const
    {
        // Touching counts: 0 to 10 and 10 to 20 intersect along x, although intersection() gives
        // them a width of 0.
        return r.x <= maxX() && x <= r.maxX() && r.y <= maxY() && y <= r.maxY();
    }
    Rect intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    // The defaults form the identity, which leaves points where they are.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The transform that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const
    {
        // The order matters. With a move by 10 as the outer transform and a doubling as the inner
        // one, x = 3 goes to 6 and then to 16; the other way round it would go to 26.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // A transform that flattens everything has no inverse; the result then sends each point to one
    // spot far away.
    Transform inverse() const;
};

// Four bytes in the order r, g, b, a. Image copies whole rows of SDL's RGBA32 pixels to and from
// this layout, so the order and the size of the fields must stay.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const
    {
        // Multiplies channels as fractions of 255. Adding 127 rounds to the nearest value, and 255
        // changes nothing: (200 * 255 + 127) / 255 = 200. The products are ints, as they do not
        // fit into a byte.
        constexpr auto mix = [](int left, int right) { return static_cast<uint8_t>((left * right + 127) / 255); };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kYellow{255, 255, 0};
constexpr Color kGray{166, 166, 166};
constexpr Color kTransparent{0, 0, 0, 0};

} // namespace engine
