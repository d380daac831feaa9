#pragma once

#include <cstdint>
#include <string>

/// The one place that plays sound. Nothing plays while the mute option is set. A voice follows the gender of the user
/// with that id, and is silent for a user who is not in the room.
class AudioMgr {
public:
    using UserId = uint32_t;

    static AudioMgr& getInstance();
    AudioMgr();

    void init();
    void clear();
    void preloadGameAudio();
    void unloadGameAudio();
    void preloadBackgroundAudio(const std::string& file);
    void preloadEffectAudio(const std::string& file);
    void unloadEffectAudio(const std::string& file);

    /// Whether sound is muted.
    bool filterAudio() const;

    /// Plays a sound of a game's own once. `file` is the whole name, like "sound_res/bet.wav".
    void playEffect(const std::string& file);

    // Music. An empty file name stands for the games' common track.
    void playBackgroudAudio(bool play, const std::string& file = {});
    void playGeneralBackgroudAudio(bool play);
    /// Starts the hall music unless it is on already.
    void keepHallMusic();
    void stopBackGroundMusic();

    // Common effects
    void playClickAudio();
    void playAlertAudio();
    void playSendCardAudio();
    void playOpenCardAudio();
    void playSelectCardAudio();
    void playGameStartAudio();
    void playGameEndAudio(bool win);
    void playGameConcludeAudio();
    void playTextAudio(UserId user, int phrase);

    // Landlord
    void playAddScoreAudio(UserId user, int64_t score);
    void playCompaireAudio(UserId user, bool beat);
    void playOutSingleCardAudio(UserId user, int value);
    void playOutCardWithTypeAudio(UserId user, int type);
    void playAirplaneEffectAudio() { play("common_plane.wav"); }
    /// The classic game's rocket is silent.
    void playRocketEffectAudio() {}
    void playBombEffectAudio() { play("common_bomb.wav"); }
    void playAlarmEffectAudio() { play("common_alert.wav"); }
    void playDispatchEffectAudio() { play("DISPATCH_CARD.wav"); }

    // Landlord variant
    void playHL_ValidCard(UserId user);
    void playHL_CompaireAudio(UserId user, bool out);
    void playHL_OutSingleCardAudio(UserId user, int value);
    void playHL_OutCardWithTypeAudio(UserId user, int type);
    void playHL_PlaneAudio(UserId user);
    void playHL_BombAudio(UserId user);
    void playHL_CallBankerAudio(UserId user, int answer);
    void playHL_RodBankerAudio(UserId user, int answer);
    void playHL_DoubleAudio(UserId user, int answer);
    void playHL_GameStartAudio() { playGameStartAudio(); }
    void playHL_AirplaneEffectAudio() { playAirplaneEffectAudio(); }
    void playHL_RocketEffectAudio() { play("common_rocket.wav"); }
    void playHL_BombEffectAudio() { playBombEffectAudio(); }
    void playHL_AlarmEffectAudio() { playAlarmEffectAudio(); }
    void playHL_DispatchEffectAudio() { playDispatchEffectAudio(); }
    void playHL_GameEndAudio(bool win) { play(win ? "GAME_WIN.wav" : "GAME_LOSE.WAV"); }
    void playHL_ClockWarnAudio() { play("GAME_WARN.wav"); }
    void playHL_BankerInfoAudio() { play("BANKER_INFO.wav"); }

    // Bull games
    void playNiuNiuAddScoreAudio(int64_t amount);
    void playNiuNiuAudio(UserId user, int handType);
    void playCallBankerAudio(UserId user, bool call);
    void playGetBankerAudio(UserId user);
    void playTBNN_OpenCardAudio() { playOpenCardAudio(); }
    void playTBNN_NiuNiuAudio() { play("GAME_OXOX.wav"); }
    /// 0 draw, 1 win, 2 loss.
    void playTBNN_GameEndAudio(int result);

    // Betting tables
    void playBJLAddScoreAudio();
    /// 0 draw, 1 loss, 2 win.
    void playBJLGameResAudio(int result);

    // Reel slot machine
    void playSHZ_Game1MoveAudio() { play("gundong.mp3"); }
    void playSHZ_Game1ZhongjiangxianAudio() { play("gundong_1.mp3"); }
    void playSHZ_Game1ZhongxianAudio(int symbol);
    void playSHZ_Game1AddScoreAudio() { play("shangfen.mp3"); }
    void playSHZ_Game2BgAudio() { play("bibeibgsound.wav"); }
    void playSHZ_Game2ResultAudio(int points) { play(std::to_string(points) + "dian.mp3"); }
    void playSHZ_Game2WaitChoiceAudio() { play("xia.wav"); }
    void playSHZ_Game2DickAudio() { play("yaosaizi.mp3"); }
    void playSHZ_Game2WinAudio() { play("ying.mp3"); }
    void playSHZ_Game2LoseAudio() { play("shu.mp3"); }
    void playSHZ_CoinsFlyAudio() { play("coins_fly_in.wav"); }
    void playSHZ_DaoguangAudio() { play("daoguang.mp3"); }
    void playSHZ_GetScoreAudio() { play("defen.wav"); }

private:
    /// These take names inside the sound folder.
    void play(const std::string& name);
    void playOneOf(std::initializer_list<const char*> names, int index);
    void playVoice(UserId user, const std::string& male, const std::string& female);
    void playLandlordVoice(UserId user, const std::string& name);
    void playVariantVoice(UserId user, const std::string& name);
    void playBullVoice(UserId user, const std::string& stem);
};
