#pragma once

#include <set>
#include <unordered_map>

#include "engine/Texture.h"
#include "engine/Token.h"

namespace engine {

/// Decoded picture files, keyed by their resolved paths. What is in use stays valid when it leaves a cache.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    /// Null, and a resource error, when the file is missing or corrupt.
    std::shared_ptr<const Texture> load(const std::string& name);
    /// Decodes on another thread. `done` comes on the engine thread while the token lives, with null on failure.
    Token loadAsync(const std::string& name, std::function<void(std::shared_ptr<const Texture>)> done);
    /// Asynchronous loads whose completion has not come yet.
    int pendingCount() const { return m_pending; }

    void remove(const std::string& name);
    void removeUnused();
    void clear() { m_textures.clear(); }
    size_t size() const { return m_textures.size(); }

private:
    class Decoder;

    std::shared_ptr<const Texture> adopt(const std::string& name, const std::string& path, std::optional<Image> image);

    std::unordered_map<std::string, std::shared_ptr<const Texture>> m_textures;
    std::set<std::string> m_reported;
    int m_pending = 0;
    Lifetime m_lifetime;
    std::unique_ptr<Decoder> m_decoder;
};

/// The frames of sprite sheets, by name. A later sheet's frame replaces an earlier one's of the same name while both
/// are loaded: removing the later sheet brings the earlier one's back, so that a scene that brings a sheet of its own
/// and takes it away when it goes leaves the frames of the scenes around it as they were.
class FrameCache {
public:
    /// Reads a plist; the picture is the one that it names unless another is given. Failure is a resource error.
    bool addSheet(const std::string& plist, const std::string& picture = {});
    void removeSheet(const std::string& plist);
    /// Replaces every frame of that name, whichever sheet it came from.
    void add(const std::string& name, SpriteFrame frame);
    void remove(const std::string& name) { m_frames.erase(name); }

    /// An empty frame when there is none; logs nothing.
    SpriteFrame find(const std::string& name) const;
    void clear() { m_frames.clear(); }
    size_t size() const { return m_frames.size(); }

private:
    struct Entry {
        SpriteFrame frame;
        std::string sheetPath;
    };
    /// The frames of each name, in the order of their sheets' loading; the last is the one in force.
    std::unordered_map<std::string, std::vector<Entry>> m_frames;
};

/// Frame animations by key.
class AnimationCache {
public:
    void add(const std::string& key, Animation animation) { m_animations[key] = std::move(animation); }
    /// Reads a plist whose "animations" each have "frames" (names of sheet frames) and a "delay".
    bool addFile(const std::string& plist);
    /// Null when there is none.
    Animation* find(const std::string& key);
    void remove(const std::string& key) { m_animations.erase(key); }
    void clear() { m_animations.clear(); }
    size_t size() const { return m_animations.size(); }

private:
    std::unordered_map<std::string, Animation> m_animations;
};

TextureCache& textures();
FrameCache& frames();
AnimationCache& animations();

/// The sheet frame of that name, or else the whole file. Empty, and a resource error, when there is neither.
SpriteFrame picture(const std::string& name);
/// The pictures named by a printf pattern with one integer, from `first` to `last`.
Animation numberedAnimation(const std::string& pattern, int first, int last, float delayPerFrame);

} // namespace engine
