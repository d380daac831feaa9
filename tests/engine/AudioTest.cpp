/*
 * Checks the mixer by its output: SDL's disk driver writes the sound to a file, and the tests read
 * the level of its newest sample. Each source is a steady tone of one value, so the expected level
 * is a plain sum of the sources times their volumes. The second test does without a device and
 * watches the play events, the log and the music's state instead.
 */
#include "engine/Audio.h"

#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

/// A second of 16-bit mono samples that all have one value, so that what is mixed can be read off the output.
std::string steadyWav(int16_t level)
{
    constexpr uint32_t kRate = 44'100;
    std::string wav;
    const auto put = [&wav](uint32_t value, int bytes) {
        // Writes the low byte first, as WAV wants its numbers.
        for (int i = 0; i < bytes; ++i)
            wav += static_cast<char>(value >> 8 * i);
    };
    wav += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus two bytes a sample.
    put(36 + 2 * kRate, 4);
    wav += "WAVEfmt ";
    for (const auto& [value, bytes] : {std::pair{16u, 4}, {1, 2}, {1, 2}, {kRate, 4}, {2 * kRate, 4}, {2, 2}, {16, 2}})
        put(value, bytes);
    wav += "data";
    put(2 * kRate, 4);
    for (uint32_t i = 0; i < kRate; ++i)
        put(static_cast<uint32_t>(level), 2);
    return wav;
}

class AudioTest : public support::EngineTest {
protected:
    ~AudioTest() override
    {
        // The environment belongs to the whole process, so a driver left set would reach the tests
        // that run after this one.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// Makes the sound device a file in the test's folder.
    void recordOutput()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path() / "output.raw").c_str(), 1);
    }

    bool outputReaches(int16_t level)
    {
        SCOPED_TRACE(level);
        return screen.pumpUntil([&] {
            const std::string output = folder.read("output.raw");
            // Stays -1 while the file is too short to hold a sample, which matches none of the
            // levels asked for.
            int16_t last = -1;
            if (output.size() >= sizeof last)
                std::memcpy(&last, output.data() + output.size() - sizeof last, sizeof last);
            return last == level;
        });
    }
};

TEST_F(AudioTest, MixesMusicAndOverlappingEffectsAtTheirVolumesWhateverTheirEndings)
{
    folder.write("music.mp3", steadyWav(8000));
    folder.write("effect.ogg", steadyWav(400));
    recordOutput();
    Audio sound(Audio::Output::Device);

    sound.setMusicVolume(0.5f);
    sound.setEffectsVolume(0.25f);
    sound.playMusic("music.mp3");
    const Audio::EffectId first = sound.playEffect("effect.ogg", true);
    sound.playEffect("effect.ogg", true);
    // Unloading an effect must not cut off its two running loops: 8000 * 0.5 + 2 * 400 * 0.25 =
    // 4200 is still expected.
    sound.unloadEffect("effect.ogg");
    ASSERT_TRUE(outputReaches(4000 + 100 + 100));

    sound.stopEffect(first);
    sound.pauseMusic();
    ASSERT_TRUE(outputReaches(100));
    sound.pauseAllEffects();
    sound.resumeMusic();
    ASSERT_TRUE(outputReaches(4000));

    folder.write("noise.wav", "this is no sound");
    sound.playEffect("noise.wav");
    // Music that cannot be decoded still ends the music before it. The effects are paused, so the
    // output falls to 0.
    sound.playMusic("noise.wav");
    EXPECT_TRUE(outputReaches(0));
    EXPECT_FALSE(sound.isMusicPlaying());
}

TEST_F(AudioTest, WithoutDeviceOrFileItIsSilentAndStillObservable)
{
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    folder.write("music.mp3", steadyWav(1));
    Audio sound(Audio::Output::Device);
    std::vector<std::pair<std::string, bool>> played;
    const Token listening =
        sound.onPlay([&](const Audio::Played& what) { played.emplace_back(what.file, what.found); });

    sound.playMusic("music.mp3");
    sound.playEffect("absent.wav");
    sound.playEffect("absent.wav");

    using testing::Pair;
    EXPECT_THAT(played,
                testing::ElementsAre(Pair("music.mp3", true), Pair("absent.wav", false), Pair("absent.wav", false)));
    // Both attempts are reported to the listener, but the log names the absent file once.
    EXPECT_EQ(logs.count("absent.wav"), 1u);
    EXPECT_EQ(logs.count("No sound:"), 1u);
    // Music counts as playing even without a device, so code that asks for its state behaves the
    // same.
    EXPECT_TRUE(sound.isMusicPlaying());
}

} // namespace
} // namespace engine
