/*
 * Plays one streamed music track and overlapping decoded effects through SDL_mixer. Audio finds
 * the file, keeps the state that callers ask about, such as track, pause and volumes, and hands
 * the sound itself to Device. The device pointer is null in a headless run or when opening fails,
 * and the calls then change the state alone. Listeners hear of a request to play in either case,
 * after the state is up to date.
 */
#include "engine/Audio.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr size_t kEffectChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

// Scales 0 to 1 to the mixer's 0 to 128, rounded to the nearest step: 0.5 gives 64.
int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

/// The open sound device and the sounds decoded for it, by their full paths.
class Audio::Device {
public:
    /// Null when the machine has none.
    static std::unique_ptr<Device> open()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0)
                return std::make_unique<Device>();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        logInfo(format("No sound: %s", SDL_GetError()));
        return nullptr;
    }

    Device() { Mix_AllocateChannels(kEffectChannels); }

    ~Device()
    {
        // Channels stop first because they read the chunks released below. Music and chunks must
        // be freed before the mixer closes.
        Mix_HaltChannel(kAllChannels);
        m_music.reset();
        m_channels = {};
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path, bool loop)
    {
        // Given a stream instead of a name, the mixer goes by the content and not by the ending.
        m_music.reset(Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), SDL_TRUE));
        // Mix_PlayMusic counts plays, so 1 is once, while Mix_PlayChannel below counts repeats, so
        // 0 is once.
        if (!m_music || Mix_PlayMusic(m_music.get(), loop ? kForever : 1) != 0)
            logWarning(format("Cannot play %s: %s", path.c_str(), Mix_GetError()));
    }

    void stopMusic() { m_music.reset(); }

    std::shared_ptr<Mix_Chunk> loadEffect(const std::string& path)
    {
        // A failed load leaves a null entry, so the file is not read or warned about again until
        // unloadEffect erases it.
        const auto [entry, added] = m_effects.try_emplace(path);
        if (added) {
            entry->second.reset(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
            if (!entry->second)
                logWarning(format("Cannot play %s: %s", path.c_str(), Mix_GetError()));
        }
        return entry->second;
    }

    void unloadEffect(const std::string& path) { m_effects.erase(path); }

    void playEffect(const std::string& path, bool loop, EffectId id)
    {
        const auto sound = loadEffect(path);
        if (!sound)
            return;
        // With all 32 channels busy, the sound that has played longest gives way to the new one.
        int channel = Mix_GroupAvailable(kAllChannels);
        if (channel < 0)
            channel = Mix_GroupOldest(kAllChannels);
        // The table changes only after the channel has switched, so the old chunk is not freed
        // while it is still being read.
        channel = Mix_PlayChannel(channel, sound.get(), loop ? kForever : 0);
        if (channel >= 0)
            m_channels.at(static_cast<size_t>(channel)) = {id, sound};
    }

    void stopEffect(EffectId id)
    {
        // Finished effects stay in the table until their channel is reused. An id whose channel
        // was taken over is no longer found, so the newer sound plays on.
        const auto playing = std::ranges::find(m_channels, id, &Channel::effect);
        if (playing != m_channels.end())
            Mix_HaltChannel(static_cast<int>(playing - m_channels.begin()));
    }

private:
    struct Channel {
        // Ids are handed out from 1, so 0 marks a channel not used yet.
        EffectId effect = 0;
        // Keeps the chunk alive after unloadEffect while the channel may still read it.
        std::shared_ptr<Mix_Chunk> sound;
    };

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_music{nullptr, Mix_FreeMusic};
    std::map<std::string, std::shared_ptr<Mix_Chunk>> m_effects;
    std::array<Channel, kEffectChannels> m_channels;
};

Audio::Audio() : Audio(runtimeOptions().headless ? Output::None : Output::Device) {}

Audio::Audio(Output output) : m_device(output == Output::Device ? Device::open() : nullptr) {}

Audio::~Audio() = default;

void Audio::playMusic(const std::string& file, bool loop)
{
    const std::string path = locate(file);
    // Copies the name before stopMusic clears m_music, as `file` may refer to that very string
    // through currentMusic.
    const Played played{.file = file, .music = true, .loop = loop, .found = !path.empty()};
    stopMusic();
    m_music = played.file;
    if (m_device && played.found)
        m_device->playMusic(path, loop);
    m_played(played);
}

void Audio::stopMusic()
{
    // Lifts a pause so that it does not carry over to the next track.
    resumeMusic();
    m_music.clear();
    if (m_device)
        m_device->stopMusic();
}

void Audio::pauseMusic()
{
    m_musicPaused = true;
    if (m_device)
        Mix_PauseMusic();
}

void Audio::resumeMusic()
{
    m_musicPaused = false;
    if (m_device)
        Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const
{
    // Mix_PlayingMusic is also true for paused music, hence the flag. Without a device a named
    // track counts as playing until it is paused or stopped.
    return !m_music.empty() && !m_musicPaused && (!m_device || Mix_PlayingMusic());
}

Audio::EffectId Audio::playEffect(const std::string& file, bool loop)
{
    const EffectId effect = ++m_lastEffect;
    const std::string path = locate(file);
    if (m_device && !path.empty())
        m_device->playEffect(path, loop, effect);
    m_played({.file = file, .loop = loop, .found = !path.empty()});
    return effect;
}

void Audio::stopEffect(EffectId effect)
{
    if (m_device)
        m_device->stopEffect(effect);
}

void Audio::stopAllEffects()
{
    if (m_device)
        Mix_HaltChannel(kAllChannels);
}

void Audio::pauseAllEffects()
{
    if (m_device)
        Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects()
{
    if (m_device)
        Mix_Resume(kAllChannels);
}

void Audio::preloadMusic(const std::string& file)
{
    // Music is streamed, so all there is to do ahead of time is to notice that it is missing.
    locate(file);
}

void Audio::preloadEffect(const std::string& file)
{
    if (const std::string path = locate(file); m_device && !path.empty())
        m_device->loadEffect(path);
}

void Audio::unloadEffect(const std::string& file)
{
    // Chunks are kept by full path, so the name is resolved first, without locate's note about a
    // missing file.
    if (m_device)
        m_device->unloadEffect(files().resolve(file));
}

void Audio::setMusicVolume(float volume)
{
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_device)
        Mix_VolumeMusic(mixerVolume(m_musicVolume));
}

void Audio::setEffectsVolume(float volume)
{
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_device)
        Mix_Volume(kAllChannels, mixerVolume(m_effectsVolume));
}

std::string Audio::locate(const std::string& file)
{
    std::string path = files().resolve(file);
    if (path.empty() && m_reportedMissing.insert(file).second)
        logInfo("No sound file " + file);
    return path;
}

Audio& audio()
{
    return service<Audio>();
}

} // namespace engine
