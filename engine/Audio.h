#pragma once

#include "engine/Token.h"

#include <set>
#include <string>

namespace engine {

/// One music track and any number of overlapping effects. Files are found through the search paths and recognised by
/// their content. A sound without a file is silent; without a sound device everything works but nothing is heard.
class Audio {
public:
    using EffectId = int;

    /// A request to play, as reported to `onPlay`.
    struct Played {
        std::string file;
        bool music = false;
        bool loop = false;
        /// Whether the search paths hold such a file.
        bool found = false;
    };

    enum class Output { None, Device };

    /// Uses the sound device unless the runtime is headless.
    Audio();
    explicit Audio(Output output);
    ~Audio();

    void playMusic(const std::string& file, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    /// The name last given to `playMusic`; empty after `stopMusic`.
    const std::string& currentMusic() const { return m_music; }

    EffectId playEffect(const std::string& file, bool loop = false);
    void stopEffect(EffectId effect);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    void preloadMusic(const std::string& file);
    void preloadEffect(const std::string& file);
    /// An effect that is playing plays to its end.
    void unloadEffect(const std::string& file);

    /// Volumes run from 0 to 1 and start at 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float musicVolume() const { return m_musicVolume; }
    float effectsVolume() const { return m_effectsVolume; }

    /// Reports every request to play, heard or not.
    Token onPlay(std::function<void(const Played&)> listener) { return m_played.connect(std::move(listener)); }

private:
    class Device;

    /// The file's full path, or nothing, which is logged the first time.
    std::string locate(const std::string& file);

    std::unique_ptr<Device> m_device;
    std::set<std::string> m_reportedMissing;
    Signal<const Played&> m_played;
    std::string m_music;
    bool m_musicPaused = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    EffectId m_lastEffect = 0;
};

Audio& audio();

} // namespace engine
