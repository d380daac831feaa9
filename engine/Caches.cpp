/*
 * Loads pictures, sprite sheets and animation files and keeps the results in three caches that
 * build on each other. Animations take their frames from FrameCache by name, and sheets take their
 * picture from TextureCache, so a sheet has to be added before the animation files that use it.
 * Frames share ownership of their texture, which therefore outlives its removal from the cache.
 * Asynchronous loads decode on a worker thread, but the texture map is changed only in the
 * function posted back to the scheduler.
 */
#include "engine/Caches.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <thread>

#include <SDL_thread.h>
#include <pugixml.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

/// The element that follows a key in a plist dictionary.
pugi::xml_node plistValue(pugi::xml_node dictionary, std::string_view key)
{
    // Keys and values are siblings in a plist. A null dictionary or an absent key gives a null
    // node, which pugixml allows to be queried further, so lookups can be chained without checks.
    for (const auto entry : dictionary.children("key")) {
        if (entry.child_value() == key)
            return entry.next_sibling();
    }
    return {};
}

/// The plist's top dictionary; empty when the file is missing or corrupt.
pugi::xml_node loadPlist(pugi::xml_document& document, const std::string& path)
{
    return document.load_file(path.c_str()) ? document.child("plist").child("dict") : pugi::xml_node();
}

std::optional<Rect> parseRect(const char* text)
{
    // "{{2,4},{30,40}}" gives x 2, y 4, width 30, height 40. The empty text of a missing node
    // yields no numbers and so no rectangle.
    Rect rect;
    if (std::sscanf(text, " { { %f , %f } , { %f , %f } }", &rect.x, &rect.y, &rect.width, &rect.height) != 4)
        return std::nullopt;
    return rect;
}

bool liesInside(const Rect& rect, Size size)
{
    return rect.x >= 0 && rect.y >= 0 && !rect.size().empty() && rect.maxX() <= size.width &&
           rect.maxY() <= size.height;
}

std::string sheetPicture(const std::string& plistPath, pugi::xml_node top)
{
    // For ui/a.plist, a textureFileName of b.png gives ui/b.png; without one the picture is
    // ui/a.png.
    std::filesystem::path path(plistPath);
    const std::string named = plistValue(plistValue(top, "metadata"), "textureFileName").child_value();
    return named.empty() ? path.replace_extension(".png") : path.replace_filename(named);
}

} // namespace

/// The thread that decodes pictures, in the order of the requests.
class TextureCache::Decoder {
public:
    void add(std::function<void()> job)
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        m_wake.notify_one();
    }

private:
    void work(const std::stop_token& stop)
    {
        std::unique_lock lock(m_mutex);
        // The wait also returns true on a stop with jobs still queued, so the second test is what
        // drops them. The lock is released while a job runs, so that add does not wait for a
        // picture to decode.
        while (m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
            const auto job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    // Declared before the thread that uses them: they exist when it starts, and it is stopped and
    // joined before they are destroyed.
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::function<void()>> m_jobs;
    // SDL keeps an error text for each thread that meets an error, such as a picture that does not decode, and frees
    // it at the end of the threads that it starts itself only.
    std::jthread m_thread{[this](const std::stop_token& stop) {
        work(stop);
        SDL_TLSCleanup();
    }};
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

std::shared_ptr<const Texture> TextureCache::load(const std::string& name)
{
    const std::string path = files().resolve(name);
    if (const auto cached = m_textures.find(path); cached != m_textures.end())
        return cached->second;
    return adopt(name, path, Image::load(path));
}

Token TextureCache::loadAsync(const std::string& name, std::function<void(std::shared_ptr<const Texture>)> done)
{
    const auto receiver = std::make_shared<Slot<std::shared_ptr<const Texture>>>();
    Token token = receiver->set(std::move(done));
    const std::string path = files().resolve(name);
    auto complete = m_lifetime.guard([this, name, path, receiver](std::optional<Image> image) {
        --m_pending;
        // There is no image if the picture was cached at the time of the request or did not
        // decode; load then finds it, or tries again and reports the failure. If another request
        // has stored the same path meanwhile, load returns that texture, so both callers share
        // one.
        const bool loadHere = !image || m_textures.contains(path);
        (*receiver)(loadHere ? load(path.empty() ? name : path) : adopt(name, path, std::move(image)));
    });

    ++m_pending;
    if (!m_decoder)
        m_decoder = std::make_unique<Decoder>();
    // Whether the picture is cached is read here, so the worker never touches the map. A cached
    // one still queues, undecoded, behind earlier requests.
    m_decoder->add([path, cached = m_textures.contains(path), complete = std::move(complete)]() mutable {
        scheduler().post([image = cached ? std::nullopt : Image::load(path), complete = std::move(complete)]() mutable {
            complete(std::move(image));
        });
    });
    return token;
}

std::shared_ptr<const Texture> TextureCache::adopt(const std::string& name, const std::string& path,
                                                   std::optional<Image> image)
{
    // Stored by path, so different names for one file share a texture. A failure is not cached:
    // the next load tries again, but the name is logged only once.
    if (image)
        return m_textures[path] = std::make_shared<Texture>(std::move(*image));
    if (m_reported.insert(name).second)
        logResourceError(path.empty() ? "missing picture \"" + name + '"' : "corrupt picture \"" + path + '"');
    files().didNotLoad(name, path);
    return nullptr;
}

void TextureCache::remove(const std::string& name)
{
    m_textures.erase(files().resolve(name));
}

void TextureCache::removeUnused()
{
    // A count of 1 means that only the cache holds the texture. Frames of a sheet hold it too, so
    // the sheet has to be removed first.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

bool FrameCache::addSheet(const std::string& plist, const std::string& picture)
{
    const std::string path = files().resolve(plist);
    pugi::xml_document document;
    const auto top = loadPlist(document, path);
    const auto list = plistValue(top, "frames");
    if (!list) {
        logResourceError((path.empty() ? "missing sheet \"" : "corrupt sheet \"") + plist + '"');
        files().didNotLoad(plist, path);
        return false;
    }
    const auto texture = textures().load(picture.empty() ? sheetPicture(path, top) : picture);
    if (!texture)
        return false;

    for (const auto key : list.children("key")) {
        const std::string name = key.child_value();
        const auto rect = parseRect(plistValue(key.next_sibling(), "frame").child_value());
        if (!rect || !liesInside(*rect, texture->size())) {
            logResourceError("corrupt sheet \"" + plist + "\" at frame \"" + name + '"');
            files().unreadable(path);
            return false;
        }
        // Sheets may define the same name, and the last one added wins. If A and then B define
        // "coin", find gives B's, and removing B brings back A's. Adding a sheet again replaces
        // its own entry.
        auto& entries = m_frames[name];
        std::erase_if(entries, [&path](const Entry& entry) { return entry.sheetPath == path; });
        entries.push_back({{texture, *rect, name}, path});
    }
    return true;
}

void FrameCache::removeSheet(const std::string& plist)
{
    const std::string path = files().resolve(plist);
    // Frames from add carry no sheet path, so an unresolved name would match and remove them.
    if (path.empty())
        return;
    for (auto named = m_frames.begin(); named != m_frames.end();) {
        std::erase_if(named->second, [&path](const Entry& entry) { return entry.sheetPath == path; });
        // Names without entries are erased, because find takes the last entry unchecked.
        named = named->second.empty() ? m_frames.erase(named) : std::next(named);
    }
}

void FrameCache::add(const std::string& name, SpriteFrame frame)
{
    frame.name = name;
    m_frames[name] = {{std::move(frame)}};
}

SpriteFrame FrameCache::find(const std::string& name) const
{
    const auto entry = m_frames.find(name);
    return entry == m_frames.end() ? SpriteFrame() : entry->second.back().frame;
}

bool AnimationCache::addFile(const std::string& plist)
{
    pugi::xml_document document;
    const std::string path = files().resolve(plist);
    const auto list = plistValue(loadPlist(document, path), "animations");
    if (!list) {
        logResourceError("missing or corrupt animation file \"" + plist + '"');
        files().didNotLoad(plist, path);
        return false;
    }
    for (const auto key : list.children("key")) {
        Animation animation{.delayPerFrame = plistValue(key.next_sibling(), "delay").text().as_float()};
        for (const auto name : plistValue(key.next_sibling(), "frames").children("string")) {
            // Names that no sheet has defined yet are skipped, which shortens the animation.
            if (auto frame = frames().find(name.child_value()))
                animation.frames.push_back(std::move(frame));
        }
        add(key.child_value(), std::move(animation));
    }
    return true;
}

Animation* AnimationCache::find(const std::string& key)
{
    const auto entry = m_animations.find(key);
    return entry == m_animations.end() ? nullptr : &entry->second;
}

SpriteFrame SpriteFrame::whole(std::shared_ptr<const Texture> texture, std::string name)
{
    // Measured before the texture is moved away below; a null texture gives an empty size.
    const Rect rect({}, texture ? texture->size() : Size());
    return {std::move(texture), rect, std::move(name)};
}

SpriteFrame picture(const std::string& name)
{
    if (auto frame = frames().find(name))
        return frame;
    return SpriteFrame::whole(textures().load(name), name);
}

Animation numberedAnimation(const std::string& pattern, int first, int last, float delayPerFrame)
{
    Animation animation{.delayPerFrame = delayPerFrame};
    // Both ends count: "walk_%02d.png" from 1 to 3 gives walk_01.png, walk_02.png and walk_03.png,
    // and first above last gives no frames. A missing picture still adds a frame, without a
    // texture, so the timing holds.
    for (int number = first; number <= last; ++number)
        animation.frames.push_back(picture(format(pattern.c_str(), number)));
    return animation;
}

TextureCache& textures()
{
    return service<TextureCache>();
}

FrameCache& frames()
{
    return service<FrameCache>();
}

AnimationCache& animations()
{
    return service<AnimationCache>();
}

} // namespace engine
