/*
 * Gathers quads and triangles into a batch of vertices in device pixels and hands it to SDL when
 * the texture, clip, blend mode or target changes. The public calls work on one shared State. Both
 * present and capture run their content through drawPicture, which sets the target, viewport and
 * clip that the drawing calls rely on. Masks draw into scratch pictures, which are then laid over
 * the outer target. Whatever changes the clip, a blend mode or the target must flush first, or
 * waiting vertices would be drawn under the new setting.
 */
#include "engine/Renderer.h"

#include <algorithm>
#include <array>
#include <ctime>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Window.h"

// Everything on the device has premultiplied alpha. Filtering then leaves no dark fringes, and additive drawing is
// normal drawing with an alpha of zero, so it needs no change of state.

namespace engine {
namespace {

// The same factors apply to color and alpha: result = new * source + old * destination.
SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor destination)
{
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode over()
{
    return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

Color premultiplied(Color color)
{
    // Red 200 at alpha 128 becomes about 100. An opaque color would not change.
    return color.a == 255 ? color : color * Color{color.a, color.a, color.a};
}

Color straight(Color color)
{
    // Turns 100 at alpha 128 back into 199. Additive drawing can leave a value above its alpha,
    // such as 130 at 128, which would give 258 and is held at 255. Alpha 0 is handled below,
    // before any division.
    const auto restore = [&](int value) { return static_cast<uint8_t>(std::min(255, value * 255 / color.a)); };
    return color.a == 0 || color.a == 255 ? color
                                          : Color{restore(color.r), restore(color.g), restore(color.b), color.a};
}

SDL_Color inkOf(Paint paint)
{
    const Color ink = premultiplied(paint.color);
    // With alpha 0 the destination keeps its full weight, so the ink is simply added to it.
    return {ink.r, ink.g, ink.b, paint.blend == Blend::Additive ? uint8_t(0) : ink.a};
}

SDL_Rect wholePixels(const Rect& rect)
{
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    // Rounds the edges, not the width, so rectangles that share an edge still meet without a gap.
    // From x 0.4 with width 10.2 it spans 0 to 11.
    return {round(rect.x), round(rect.y), round(rect.maxX()) - round(rect.x), round(rect.maxY()) - round(rect.y)};
}

/// Without a display, presenting does not make the driver draw, and the frames that it queues up fill the memory.
/// Reading a pixel back does.
void finishUnseenFrame(SDL_Renderer& device)
{
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen")
        return;
    const SDL_Rect corner{0, 0, 1, 1};
    Color pixel;
    SDL_RenderReadPixels(&device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

/// Adds the time that it lives to a total.
class Stopwatch {
public:
    // Counts processor time of the calling thread, so waiting is left out. Stopwatches on the same
    // total must not overlap, or time counts twice.
    explicit Stopwatch(double& total) : m_total(total) {}
    ~Stopwatch() { m_total += threadSeconds() - m_start; }

private:
    double& m_total;
    double m_start = threadSeconds();
};

} // namespace

/// A picture on the graphics device.
class Surface {
public:
    Surface(std::shared_ptr<SDL_Renderer> device, Size pixels, SDL_TextureAccess access)
        : size(pixels), m_device(std::move(device)),
          m_handle(SDL_CreateTexture(m_device.get(), SDL_PIXELFORMAT_RGBA32, access, static_cast<int>(pixels.width),
                                     static_cast<int>(pixels.height)),
                   SDL_DestroyTexture)
    {
        // A failure is only logged. The handle stays null, and flush tests for that before it
        // draws.
        if (!m_handle)
            logWarning(std::string("cannot make a texture: ") + SDL_GetError());
        SDL_SetTextureScaleMode(handle(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(handle(), over());
    }

    Surface(std::shared_ptr<SDL_Renderer> device, Image image)
        : Surface(std::move(device), {image.width, image.height}, SDL_TEXTUREACCESS_STATIC)
    {
        // The image came by value, so this changes the surface's own copy and not the caller's.
        std::ranges::transform(image.pixels, image.pixels.begin(), premultiplied);
        SDL_UpdateTexture(handle(), nullptr, image.pixels.data(), image.width * 4);
    }

    SDL_Texture* handle() const { return m_handle.get(); }

    const Size size;

private:
    // Declared before the handle and therefore destroyed after it, so the texture goes while the
    // device is still held.
    std::shared_ptr<SDL_Renderer> m_device;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> m_handle;
};

struct Renderer::State {
    std::shared_ptr<SDL_Renderer> device = service<Window>().device();
    // One white pixel, so that plain fills go through the same batch as pictures: white times the
    // ink is the ink. It needs the device, which must be declared first.
    Surface white{device, Image(1, 1, kWhite)};

    /// The picture being drawn (null is the window), its size and the part of it that shows the frame.
    Surface* target = nullptr;
    Size targetSize;
    Rect viewport;
    // In device pixels. It is applied when the batch is flushed, not when a shape is added.
    Rect clip;
    float pixelRatio = 1;
    bool presenting = false;
    /// Rectangles of the window watched for what is drawn over them, and the largest share of each covered so far.
    std::vector<std::pair<Rect, float>> watches;

    // The texture of the waiting vertices. It is not owned, so the surface must live until they
    // are flushed.
    Surface* batchSurface = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    /// While set, nothing is drawn and this grows around what would have been.
    std::optional<Rect>* measured = nullptr;
    // Held by pointer, because a nested mask may grow this list while the outer one still has
    // references to its own pictures.
    std::vector<std::unique_ptr<Surface>> layers;
    size_t layersInUse = 0;
    double deviceSeconds = 0;

    template <size_t kCorners>
    void add(Surface& surface, const std::array<SDL_Vertex, kCorners>& corners)
    {
        if (measured)
            return measure(corners);
        // Scratch pictures and captures do not count by themselves; a layer counts when it is put
        // onto the window.
        if (!watches.empty() && presenting && !target)
            noteCover(corners);
        // A change of texture sends off what waits, which keeps the order of drawing.
        if (&surface != batchSurface)
            flush();
        batchSurface = &surface;
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        // Splits the shape into a fan around its first corner. A quad whose first vertex is 8
        // gives 8, 9, 10 and 8, 10, 11.
        for (int corner = 2; corner < static_cast<int>(kCorners); ++corner) {
            indices.push_back(first);
            indices.push_back(first + corner - 1);
            indices.push_back(first + corner);
        }
    }

    void addQuad(Surface& surface, const Rect& source, const Rect& area, const Transform& transform, SDL_Color ink)
    {
        const auto corner = [&](float x, float y, float u, float v) {
            const Vec2 pixel = transform.apply(Vec2(x, y));
            return SDL_Vertex{{pixel.x, pixel.y}, ink, {u / surface.size.width, v / surface.size.height}};
        };
        // The box's y grows upwards and the texture's rows run downwards, so the lower edge of the
        // area takes the source's maxY.
        add(surface, std::array{corner(area.x, area.y, source.x, source.maxY()),
                                corner(area.maxX(), area.y, source.maxX(), source.maxY()),
                                corner(area.maxX(), area.maxY(), source.maxX(), source.y),
                                corner(area.x, area.maxY(), source.x, source.y)});
    }

    void noteCover(std::span<const SDL_Vertex> corners)
    {
        // Shapes whose alpha is 0 at every corner do not count as cover, and that includes
        // additive ones.
        if (std::ranges::all_of(corners, [](const SDL_Vertex& corner) { return corner.color.a == 0; }))
            return;
        // The upright box around the corners stands for the shape.
        Vec2 low{corners[0].position.x, corners[0].position.y};
        Vec2 high = low;
        for (const SDL_Vertex& corner : corners) {
            low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
            high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
        }
        const Rect drawn = clip.intersection(Rect(low.x, low.y, high.x - low.x, high.y - low.y));
        for (auto& [area, covered] : watches) {
            // Keeps the largest share that one shape covers, not a sum. Over an area of 100 by 50,
            // an overlap of 50 by 50 gives 0.5, and a second shape over the other half leaves it
            // at 0.5.
            const Rect over = area.intersection(drawn);
            if (!over.size().empty() && !area.size().empty())
                covered = std::max(covered, over.width * over.height / (area.width * area.height));
        }
    }

    void measure(std::span<const SDL_Vertex> corners) const
    {
        for (const SDL_Vertex& corner : corners) {
            // Each corner counts as the whole pixel that it lies in: (10.3, 4.9) stands for x 10
            // to 11 and y 4 to 5. The box therefore never cuts off a partly covered pixel.
            const Rect around(std::floor(corner.position.x), std::floor(corner.position.y), 1, 1);
            const Rect box = measured->value_or(around);
            const Vec2 low{std::min(box.x, around.x), std::min(box.y, around.y)};
            *measured = Rect(low.x, low.y, std::max(box.maxX(), around.maxX()) - low.x,
                             std::max(box.maxY(), around.maxY()) - low.y);
        }
    }

    void flush()
    {
        if (indices.empty())
            return;
        const Stopwatch stopwatch(deviceSeconds);
        const SDL_Rect pixels = wholePixels(clip);
        // With no texture or an empty clip nothing is drawn, but the batch is still cleared below.
        if (batchSurface->handle() && !SDL_RectEmpty(&pixels)) {
            SDL_RenderSetClipRect(device.get(), &pixels);
            SDL_RenderGeometry(device.get(), batchSurface->handle(), vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
        }
        vertices.clear();
        indices.clear();
    }

    void drawInto(Surface* surface)
    {
        // The waiting vertices belong to the old target. The flush times itself, so the stopwatch
        // starts after it.
        flush();
        const Stopwatch stopwatch(deviceSeconds);
        target = surface;
        SDL_SetRenderTarget(device.get(), surface ? surface->handle() : nullptr);
    }

    /// Puts a surface over the clipped area in a blend mode of its own. With the white one it fills the area.
    void cover(Surface& surface, SDL_BlendMode mode, Color color = kWhite)
    {
        // SDL keeps the blend mode on the texture, so older vertices must be out before it
        // changes, and this quad before it is set back.
        flush();
        SDL_SetTextureBlendMode(surface.handle(), mode);
        // The negative height cancels the flip in addQuad, so each pixel of the layer lands on the
        // same pixel of the target. A clip from y 10 to 30 gives y 30 and height -20, whose maxY
        // is 10 again.
        const Rect source = &surface == &white ? Rect(0, 0, 1, 1) : Rect(clip.x, clip.maxY(), clip.width, -clip.height);
        addQuad(surface, source, clip, {}, inkOf({color}));
        flush();
        SDL_SetTextureBlendMode(surface.handle(), over());
    }

    /// Draws the content, within the clip, into a scratch picture of the target's size.
    Surface& drawLayer(const std::function<void()>& content)
    {
        // Layers are used as a stack and kept for later frames. The list only grows, and the
        // caller gives its layers back by lowering layersInUse.
        layers.resize(std::max(layers.size(), ++layersInUse));
        auto& slot = layers[layersInUse - 1];
        if (!slot || slot->size != targetSize)
            slot = std::make_unique<Surface>(device, targetSize, SDL_TEXTUREACCESS_TARGET);
        Surface& layer = *slot;
        drawInto(&layer);
        // Overwrites the clipped area with transparency instead of blending. Outside the clip the
        // picture may still hold earlier drawing.
        cover(white, SDL_BLENDMODE_NONE, kTransparent);
        // The layer remains the target afterwards, so the caller has to switch back.
        content();
        return layer;
    }

    void drawPicture(Surface* surface, Size pixels, const Rect& frame, Color background,
                     const std::function<void()>& content)
    {
        drawInto(surface);
        targetSize = pixels;
        viewport = clip = frame;
        {
            const Stopwatch stopwatch(deviceSeconds);
            SDL_SetRenderDrawColor(device.get(), background.r, background.g, background.b, background.a);
            // Clears the whole target, including the bars around the frame, while the content is
            // clipped to the frame.
            SDL_RenderClear(device.get());
        }
        content();
        // Nothing may stay in the batch, as the caller goes on to read or present the pixels.
        flush();
    }
};

Renderer::Renderer() : m_state(std::make_unique<State>()) {}

// Defined here because State must be a complete type to be destroyed.
Renderer::~Renderer() = default;

Surface& Renderer::surfaceOf(const Texture& texture, bool grey)
{
    // The surface is made on first use and kept in the texture, apart for the plain and the grey
    // look.
    auto& surface = grey ? texture.m_greySurface : texture.m_surface;
    if (!surface) {
        const Stopwatch stopwatch(m_state->deviceSeconds);
        surface = std::make_shared<Surface>(m_state->device, grey ? texture.image().grey() : texture.image());
    }
    return *surface;
}

void Renderer::drawQuad(const Texture& texture, const Rect& source, const Rect& target, const Transform& transform,
                        Paint paint)
{
    // Tested first, so a picture outside the clip is not even uploaded.
    if (!transform.apply(target).intersects(m_state->clip))
        return;
    // SDL refuses a whole batch when one corner lies outside its texture.
    const Size bounds = texture.size();
    const Vec2 from{std::clamp(source.x, 0.0f, bounds.width), std::clamp(source.y, 0.0f, bounds.height)};
    const Vec2 to{std::clamp(source.maxX(), 0.0f, bounds.width), std::clamp(source.maxY(), 0.0f, bounds.height)};
    m_state->addQuad(surfaceOf(texture, paint.grey), {from.x, from.y, to.x - from.x, to.y - from.y}, target, transform,
                     inkOf(paint));
}

void Renderer::fillRect(const Rect& target, const Transform& transform, Color color)
{
    m_state->addQuad(m_state->white, {0, 0, 1, 1}, target, transform, inkOf({color}));
}

void Renderer::drawTriangle(const Texture* texture, std::span<const Vertex, 3> corners, const Transform& transform,
                            Paint paint)
{
    // Without a texture the shape is filled with the paint alone, through the white pixel.
    Surface& surface = texture ? surfaceOf(*texture, paint.grey) : m_state->white;
    std::array<SDL_Vertex, 3> vertices;
    std::ranges::transform(corners, vertices.begin(), [&](const Vertex& corner) {
        const Vec2 pixel = transform.apply(corner.position);
        return SDL_Vertex{{pixel.x, pixel.y},
                          inkOf(paint),
                          {std::clamp(corner.texel.x / surface.size.width, 0.0f, 1.0f),
                           std::clamp(corner.texel.y / surface.size.height, 0.0f, 1.0f)}};
    });
    m_state->add(surface, vertices);
}

Rect Renderer::clip() const
{
    return m_state->clip;
}

void Renderer::setClip(const Rect& pixels)
{
    m_state->flush();
    m_state->clip = pixels;
}

// Draws the stencil and the content into two layers, multiplies the content by the stencil's alpha
// and lays the result over the outer target.
void Renderer::masked(const std::function<void()>& stencil, const std::function<void()>& content)
{
    State& state = *m_state;
    // Inside another mask's measuring pass the stencil already bounds all that could show, so the
    // content is not run.
    if (state.measured)
        return stencil();

    // The scratch pictures are as large as the screen, so only the stencil's own box of them is touched.
    std::optional<Rect> box;
    // The stencil runs twice, first to be measured and then to be drawn, so it must draw the same
    // both times.
    state.measured = &box;
    stencil();
    state.measured = nullptr;
    // A stencil that draws nothing leaves the box unset, which becomes an empty rectangle.
    clipped(box.value_or(Rect()), {}, [&] {
        // Not necessarily the window: in a nested mask or a capture it is another picture.
        Surface* const outer = state.target;
        Surface& mask = state.drawLayer(stencil);
        Surface& picture = state.drawLayer(content);
        // The content's layer is still the target here. Its pixels are multiplied by the mask's
        // alpha, so 200 under alpha 128 becomes about 100.
        state.cover(mask, blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
        state.drawInto(outer);
        state.cover(picture, over());
        state.layersInUse -= 2;
    });
}

Transform Renderer::viewOf(const Rect& world) const
{
    const Rect& viewport = m_state->viewport;
    // The negative height turns the upward y of the world into the downward y of the device. A
    // world of 400 by 300 from (0, 0) in a viewport of 800 by 600 at (0, 0) has scale (2, -2), and
    // (100, 50) lands on (200, 500). The world's width and height must not be zero.
    const Vec2 scale{viewport.width / world.width, -viewport.height / world.height};
    return {scale.x, 0, 0, scale.y, viewport.x - world.x * scale.x, viewport.maxY() - world.y * scale.y};
}

float Renderer::pixelRatio() const
{
    return m_state->pixelRatio;
}

Image Renderer::capture(Size pixels, Color background, const std::function<void()>& content)
{
    if (pixels.empty())
        return {};
    // Rounds up, so a width of 10.5 gets 11 pixels while the frame drawn into it stays 10.5 wide.
    Image image(static_cast<int>(std::ceil(pixels.width)), static_cast<int>(std::ceil(pixels.height)));
    Surface surface(m_state->device, {image.width, image.height}, SDL_TEXTUREACCESS_TARGET);
    m_state->drawPicture(&surface, surface.size, {{}, pixels}, background, content);
    // Reads from the current target, so it has to come before the switch back to the window.
    SDL_RenderReadPixels(m_state->device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    m_state->drawInto(nullptr);
    std::ranges::transform(image.pixels, image.pixels.begin(), straight);
    return image;
}

void Renderer::present(const std::function<void()>& content)
{
    int width = 0;
    int height = 0;
    // Asked anew for each frame, so a resized window is followed by the next one.
    SDL_GetRendererOutputSize(m_state->device.get(), &width, &height);
    const Rect frame = Window::frameIn({width, height});
    // A frame 1440 pixels high for a design height of 720 gives 2.
    m_state->pixelRatio = frame.height / runtimeOptions().frameSize.height;
    m_state->presenting = true;
    // Watches last for one frame: their numbers start at 0 again, and the shares can be read until
    // the next present.
    m_state->watches.clear();
    m_state->drawPicture(nullptr, {width, height}, frame, kBlack, content);
    m_state->presenting = false;
    // Runs to the end of the function and so includes the presenting.
    const Stopwatch stopwatch(m_state->deviceSeconds);
    finishUnseenFrame(*m_state->device);
    SDL_RenderPresent(m_state->device.get());
}

bool Renderer::drawsWindow() const
{
    return m_state->presenting && m_state->target == nullptr;
}

float Renderer::windowPixelsPerDevicePixel() const
{
    int deviceWidth = 0;
    SDL_GetRendererOutputSize(m_state->device.get(), &deviceWidth, nullptr);
    int windowWidth = 0;
    SDL_GetWindowSize(service<Window>().handle(), &windowWidth, nullptr);
    // A window 800 wide on 1600 device pixels gives 0.5. If the device's width is unknown, the
    // answer is 1.
    return deviceWidth > 0 ? static_cast<float>(windowWidth) / deviceWidth : 1;
}

size_t Renderer::watchCover(const Rect& devicePixels)
{
    // Starts at 0 and counts only what is drawn after this call.
    m_state->watches.emplace_back(devicePixels, 0.0f);
    return m_state->watches.size() - 1;
}

float Renderer::coveredShare(size_t watch) const
{
    return watch < m_state->watches.size() ? m_state->watches[watch].second : 0;
}

double Renderer::deviceSeconds() const
{
    // A running total that is not reset, so the cost of a stretch of work is the difference of two
    // readings.
    return m_state->deviceSeconds;
}

double threadSeconds()
{
    timespec time{};
    // Each thread has its own clock, so only readings from the same thread can be compared.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

Renderer& renderer()
{
    return service<Renderer>();
}

} // namespace engine
