/*
 * Measures what the engine itself costs for each frame, on a headless stage of sprites that turn
 * and drift. Swarm owns the runtime and the scene and runs the frames, while BareQuads draws the
 * same sprites directly on the window's device. The three figures are the time against bare SDL,
 * the growth of the cost per node, and the allocations in a steady frame.
 */
#include "bench/Bench.h"

#include <SDL.h>

#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Window.h"

namespace {

using namespace engine;

constexpr int kQuads = 1000;
constexpr int kHiddenNodes = 2000;
constexpr int kFrames = 120;
constexpr Size kQuadSize{128, 64};

Image quadPicture()
{
    return Image(static_cast<int>(kQuadSize.width), static_cast<int>(kQuadSize.height), {200, 120, 40, 200});
}

/// A headless stage of quads that move and turn for ever, among hidden nodes.
class Swarm {
public:
    Swarm(int quads, int hiddenNodes)
    {
        const auto scene = make<Scene>();
        const auto frame = SpriteFrame::whole(std::make_shared<Texture>(quadPicture()));
        // 36000 degrees in 600 seconds are 60 a second. Both actions last far longer than the
        // frames measured here, so no quad comes to rest.
        const Action spin = act::forever(act::rotateBy(600, 36000));
        const Action drift = act::moveBy(600, {600, 300});
        for (int i = 0; i < quads; ++i) {
            auto& quad = scene->addAt<Sprite>({{engine::random().real(0, 1136), engine::random().real(0, 640)}}, frame);
            quad.setRotation(engine::random().real(0, 360));
            quad.runAction(spin);
            quad.runAction(drift);
            sprites.push_back(&quad);
            // Spreads the hidden nodes evenly between the quads: 2000 among 1000 puts two after
            // each. The division drops a remainder.
            for (int hidden = 0; hidden < hiddenNodes / quads; ++hidden)
                scene->add<Sprite>(frame).setVisible(false);
        }
        director().replaceScene(scene);
        // These frames are not measured, which keeps the one-time work of the first frames out of
        // the figures.
        for (int warmUp = 0; warmUp < 5; ++warmUp)
            runFrame();
    }

    /// Returns the layer's own work in seconds.
    static double runFrame()
    {
        const double start = threadSeconds();
        director().step();
        const double stepping = threadSeconds() - start;
        return stepping + bench::drawStage();
    }

    // As a member it is built before the constructor's body, which already needs the director and
    // the random numbers.
    Runtime runtime{{.headless = true, .seed = 1}};
    // Not owned: the pointers are good as long as the scene keeps its sprites.
    std::vector<Sprite*> sprites;
};

/// The same quads in one call of SDL_RenderGeometry, with nothing of the layer in between.
class BareQuads {
public:
    BareQuads()
    {
        const Image picture = quadPicture();
        m_texture.reset(SDL_CreateTexture(m_device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width,
                                          picture.height));
        // The last argument is the length of a row in bytes, at four bytes a pixel: 512 for a
        // width of 128.
        SDL_UpdateTexture(m_texture.get(), nullptr, picture.pixels.data(), picture.width * 4);
        SDL_SetTextureBlendMode(m_texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(m_texture.get(), SDL_ScaleModeLinear);
    }

    void draw(const std::vector<Sprite*>& sprites)
    {
        // Clearing keeps the capacity, so later frames fill the same memory again.
        m_vertices.clear();
        for (const Sprite* sprite : sprites) {
            const float sine = std::sin(toRadians(sprite->rotation()));
            const float cosine = std::cos(toRadians(sprite->rotation()));
            // Two triangles that share the diagonal from (0,0) to (1,1), so six vertices for each
            // quad.
            for (const SDL_FPoint uv : {SDL_FPoint{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
                const float x = (uv.x - 0.5f) * kQuadSize.width;
                const float y = (uv.y - 0.5f) * kQuadSize.height;
                // The stage counts y upwards and the device downwards, hence 640 minus y. A turn
                // of 90 degrees takes the corner offset (64, 0) to (0, 64), which is down on the
                // screen: positive angles turn clockwise.
                const SDL_FPoint pixel{sprite->position().x + x * cosine - y * sine,
                                       640 - sprite->position().y + x * sine + y * cosine};
                m_vertices.push_back({pixel, {255, 255, 255, 255}, uv});
            }
        }
        SDL_RenderClear(m_device);
        SDL_RenderGeometry(m_device, m_texture.get(), m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr,
                           0);
        SDL_RenderPresent(m_device);
    }

    /// Reading a pixel makes the device finish what it was given.
    void finish() const
    {
        const SDL_Rect corner{0, 0, 1, 1};
        Color pixel;
        SDL_RenderReadPixels(m_device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }

private:
    // Taken from the running window, so a Swarm has to exist before a BareQuads is made and must
    // outlive it.
    SDL_Renderer* m_device = service<Window>().device().get();
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> m_texture{nullptr, SDL_DestroyTexture};
    std::vector<SDL_Vertex> m_vertices;
};

double engineVersusBare()
{
    const Swarm swarm(kQuads, kHiddenNodes);
    BareQuads bare;
    std::vector<double> layerTimes;
    std::vector<double> bareTimes;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The two ways take turns frame by frame, so a change in the machine's speed touches both
        // alike. Both are timed until the device has finished.
        layerTimes.push_back(bench::secondsOf([&] {
            Swarm::runFrame();
            bare.finish();
        }));
        bareTimes.push_back(bench::secondsOf([&] {
            bare.draw(swarm.sprites);
            bare.finish();
        }));
    }
    return bench::percentile(layerTimes, 0.5) / bench::percentile(bareTimes, 0.5);
}

double ownSecondsPerNode(int nodes)
{
    // Half of the nodes are shown and half hidden, one hidden node to each quad.
    const Swarm swarm(nodes / 2, nodes / 2);
    std::vector<double> times(kFrames / 4);
    std::ranges::generate(times, Swarm::runFrame);
    return bench::percentile(times, 0.5) / nodes;
}

double allocationsPerFrame()
{
    const Swarm swarm(kQuads, kHiddenNodes);
    // Read after the Swarm is built and warmed up, so only the measured frames count.
    const size_t before = bench::allocationCount();
    for (int frame = 0; frame < kFrames; ++frame)
        Swarm::runFrame();
    return static_cast<double>(bench::allocationCount() - before) / kFrames;
}

const bench::Figure kOverhead("engine_vs_bare_sdl", engineVersusBare, {.atMost = 1.25});
// A cost that grows in step with the nodes gives 1; one that grows with their square would give 5.
const bench::Figure kGrowth("engine_cost_per_node_10000_vs_2000",
                            [] { return ownSecondsPerNode(10000) / ownSecondsPerNode(2000); }, {.atMost = 2});
// Even one allocation in the 120 frames gives 0.0083 and misses the goal.
const bench::Figure kAllocations("engine_allocations_per_frame", allocationsPerFrame, {.atMost = 0});

} // namespace
