/*
 * Turns game events into sound file names and hands them to the engine's audio. Effects named
 * inside the sound folder pass through `play`, which adds the folder, and then `playEffect`, which
 * drops them while mute is set. Voices first pass `playVoice`, which looks up the speaker and
 * picks one of two recordings by gender. Small helpers above it build both names from the folder
 * or prefix layout of each game family. Music takes a separate path that stops the current track
 * before it checks mute.
 */
#include "core/AudioMgr.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Audio.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

using engine::audio;
using engine::format;

namespace {

const std::string kFolder = "sound_res/";
constexpr auto kSendCard = "SEND_CARD.wav";
constexpr auto kOpenCard = "OPEN_CARD.wav";
constexpr auto kAddScore = "ADD_SCORE.wav";
constexpr auto kGameStart = "GAME_START.wav";
constexpr auto kSelectCard = "xuanpai.wav";
constexpr auto kClick = "Click.wav";
constexpr auto kAlert = "open_alert.wav";
constexpr auto kWin = "putong/win_0.wav";
constexpr auto kLose = "putong/lose_1.wav";
constexpr auto kConclude = "GAME_CONCLUDE.wav";
constexpr auto kGameMusic = "GAME_BLACKGROUND.mp3";
constexpr auto kHallMusic = "menuBGMMono.mp3";

} // namespace

AudioMgr& AudioMgr::getInstance()
{
    return engine::service<AudioMgr>();
}

// The first use of the instance therefore also preloads the common and the game effects.
AudioMgr::AudioMgr()
{
    init();
}

void AudioMgr::init()
{
    for (const char* name : {kClick, kAlert})
        preloadEffectAudio(kFolder + name);
    preloadGameAudio();
}

// Mirrors `init`, so a sound added to one list here belongs in the other too.
void AudioMgr::clear()
{
    for (const char* name : {kClick, kAlert})
        unloadEffectAudio(kFolder + name);
    unloadGameAudio();
}

void AudioMgr::preloadGameAudio()
{
    for (const char* name : {kSendCard, kOpenCard, kAddScore, kGameStart, kSelectCard})
        preloadEffectAudio(kFolder + name);
}

void AudioMgr::unloadGameAudio()
{
    // The win and lose sounds are released here although `preloadGameAudio` doesn't load them
    // ahead.
    for (const char* name : {kSendCard, kOpenCard, kAddScore, kGameStart, kWin, kLose, kSelectCard})
        unloadEffectAudio(kFolder + name);
}

void AudioMgr::preloadBackgroundAudio(const std::string& file)
{
    audio().preloadMusic(file);
}

void AudioMgr::preloadEffectAudio(const std::string& file)
{
    audio().preloadEffect(file);
}

void AudioMgr::unloadEffectAudio(const std::string& file)
{
    audio().unloadEffect(file);
}

// Read from the hall data at each call, so a changed option counts from the next sound on.
bool AudioMgr::filterAudio() const
{
    return HallDataMgr::getInstance().mute;
}

void AudioMgr::playEffect(const std::string& file)
{
    if (!filterAudio())
        audio().playEffect(file);
}

void AudioMgr::playBackgroudAudio(bool play, const std::string& file)
{
    // Stopping comes first and without conditions, so `play` = false simply means silence, and a
    // muted call still ends the old track.
    stopBackGroundMusic();
    if (play && !filterAudio())
        audio().playMusic(file.empty() ? kFolder + kGameMusic : file);
}

void AudioMgr::playGeneralBackgroudAudio(bool play)
{
    playBackgroudAudio(play, kFolder + kHallMusic);
}

void AudioMgr::keepHallMusic()
{
    // Comparing the track names keeps the hall music from starting over when one hall screen
    // follows another. Any other track is replaced.
    if (audio().currentMusic() != kFolder + kHallMusic)
        playGeneralBackgroudAudio(true);
}

void AudioMgr::stopBackGroundMusic()
{
    audio().stopMusic();
}

void AudioMgr::playClickAudio()
{
    play(kClick);
}

void AudioMgr::playAlertAudio()
{
    play(kAlert);
}

void AudioMgr::playSendCardAudio()
{
    play(kSendCard);
}

void AudioMgr::playOpenCardAudio()
{
    play(kOpenCard);
}

void AudioMgr::playSelectCardAudio()
{
    play(kSelectCard);
}

void AudioMgr::playGameStartAudio()
{
    play(kGameStart);
}

void AudioMgr::playGameEndAudio(bool win)
{
    play(win ? kWin : kLose);
}

void AudioMgr::playGameConcludeAudio()
{
    play(kConclude);
}

void AudioMgr::playTextAudio(UserId user, int phrase)
{
    // Phrase 3 is "1000_3.wav" for a man and "2000_3.wav" otherwise.
    playVoice(user, format("1000_%d.wav", phrase), format("2000_%d.wav", phrase));
}

void AudioMgr::playAddScoreAudio(UserId user, int64_t score)
{
    // A score of 3 gives "0_cs3.wav" or "1_cs3.wav", so each score that can be called needs a pair
    // of files.
    playLandlordVoice(user, "cs" + std::to_string(score) + ".wav");
}

void AudioMgr::playCompaireAudio(UserId user, bool beat)
{
    // The random digit varies the wording between two recordings, such as "ya0.wav" and "ya1.wav".
    playLandlordVoice(user, format("%s%d.wav", beat ? "ya" : "pass", engine::random().below(2)));
}

void AudioMgr::playOutSingleCardAudio(UserId user, int value)
{
    playLandlordVoice(user, format("%d.wav", value));
}

void AudioMgr::playOutCardWithTypeAudio(UserId user, int type)
{
    playLandlordVoice(user, format("type%d.wav", type));
}

void AudioMgr::playHL_ValidCard(UserId user)
{
    playVariantVoice(user, "VALID_CARD.wav");
}

void AudioMgr::playHL_CompaireAudio(UserId user, bool out)
{
    playVariantVoice(user, out ? "OUT_CARD.wav" : "PASS_CARD.wav");
}

void AudioMgr::playHL_OutSingleCardAudio(UserId user, int value)
{
    playVariantVoice(user, format("SINGLE_%d.wav", value));
}

void AudioMgr::playHL_OutCardWithTypeAudio(UserId user, int type)
{
    // These names carry the gender twice, in the folder and in the leading digit, so
    // `playVariantVoice` can't build them.
    playVoice(user, format("m/0_type%d.wav", type), format("w/1_type%d.wav", type));
}

void AudioMgr::playHL_PlaneAudio(UserId user)
{
    playVariantVoice(user, "THREE_ONE_LINE.wav");
}

void AudioMgr::playHL_BombAudio(UserId user)
{
    playVariantVoice(user, "BOMB_CARD.wav");
}

void AudioMgr::playHL_CallBankerAudio(UserId user, int answer)
{
    playVoice(user, format("m/call_banker_%d.wav", answer), "w/call_banker_2.wav");
}

void AudioMgr::playHL_RodBankerAudio(UserId user, int answer)
{
    playVariantVoice(user, format("rod_banker_%d.wav", answer));
}

void AudioMgr::playHL_DoubleAudio(UserId user, int answer)
{
    playVariantVoice(user, format("double_%d.wav", answer));
}

// The amount has no influence: each bet makes the same sound.
void AudioMgr::playNiuNiuAddScoreAudio(int64_t /*amount*/)
{
    play(kAddScore);
}

void AudioMgr::playNiuNiuAudio(UserId user, int handType)
{
    // Hand type 7 becomes "putong/man/nn7_1.wav" or "putong/wom/nn7_0.wav".
    playBullVoice(user, format("nn%d", handType));
}

void AudioMgr::playCallBankerAudio(UserId user, bool call)
{
    playBullVoice(user, call ? "qiang" : "buqiang");
}

void AudioMgr::playGetBankerAudio(UserId user)
{
    playBullVoice(user, "nt");
}

void AudioMgr::playTBNN_GameEndAudio(int result)
{
    // The position in the list is the result code. Here 1 is a win, whereas `playBJLGameResAudio`
    // has the loss at 1, so the lists can't be swapped.
    playOneOf({"GAME_END.wav", "GAME_WIN.wav", "GAME_LOSE.wav"}, result);
}

void AudioMgr::playBJLAddScoreAudio()
{
    play(kAddScore);
}

void AudioMgr::playBJLGameResAudio(int result)
{
    playOneOf({"END_DRAW.wav", "END_LOST.wav", "END_WIN.wav"}, result);
}

void AudioMgr::playSHZ_Game1ZhongxianAudio(int symbol)
{
    // Symbols 0 to 2 share one sound, and 3 to 8 have their own: symbol 4 plays "linchong.mp3".
    playOneOf({"winsound.mp3", "winsound.mp3", "winsound.mp3", "luzhisheng.mp3", "linchong.mp3", "songjiang.mp3",
               "titianxingdao.mp3", "zhongyitang.mp3", "shuihuchuan3.mp3"},
              symbol);
}

void AudioMgr::play(const std::string& name)
{
    playEffect(kFolder + name);
}

void AudioMgr::playOneOf(std::initializer_list<const char*> names, int index)
{
    // An index outside the list plays nothing. `std::ssize` is signed, which keeps the comparison
    // with an int free of conversion surprises.
    if (index >= 0 && index < std::ssize(names))
        play(std::data(names)[index]);
}

void AudioMgr::playVoice(UserId user, const std::string& male, const std::string& female)
{
    // A user who can't be found stays silent. Any gender value other than `kGenderMan` gets the
    // female recording.
    if (const UserPtr speaker = HallDataMgr::getInstance().getUserData(user))
        play(speaker->gender == kGenderMan ? male : female);
}

void AudioMgr::playLandlordVoice(UserId user, const std::string& name)
{
    // The digit goes before the whole name: "type5.wav" becomes "0_type5.wav" or "1_type5.wav".
    playVoice(user, "0_" + name, "1_" + name);
}

void AudioMgr::playVariantVoice(UserId user, const std::string& name)
{
    playVoice(user, "m/" + name, "w/" + name);
}

void AudioMgr::playBullVoice(UserId user, const std::string& stem)
{
    // Takes a stem without extension, because the gender shows in the folder and again in the
    // ending.
    playVoice(user, "putong/man/" + stem + "_1.wav", "putong/wom/" + stem + "_0.wav");
}
