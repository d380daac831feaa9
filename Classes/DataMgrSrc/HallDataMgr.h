#pragma once

#include "core/AreaLoader.h"
#include "core/ModeLayer.h"
#include "core/Records.h"
#include "engine/Geometry.h"
#include "engine/Token.h"

#include <atomic>
#include <map>

namespace engine {
class Texture;
struct Image;
} // namespace engine

/// The current game kind while the plaza is shown.
constexpr int kNoGameKind = -1;
/// The design size of the games, and the one that the hall's screens are laid out for.
inline constexpr engine::Size kDesignSize{1136, 640};

enum class LoginType {
    None = -1,
    Account = 0,
    /// The distribution channel or WeChat.
    Channel = 1,
    /// Like `Channel`, it comes with the address of a head picture.
    OtherChannel = 3,
    Visitor = 4,
};

/// Which connection carries bank and exchange requests.
enum class BankRoute { Hall = 1, Room = 2 };

/// The player's account and place.
struct CAccountData {
    std::string account;
    /// The MD5 text of the login password.
    std::string password;
    /// The MD5 text of the bank password, once the player has given it.
    std::string bankPassword;
    std::string nickName;
    /// From the logon reply: proves the logon to the room servers and signs web requests.
    std::string dynamicPassword;
    std::string tablePassword;
    std::string machineId;
    std::string phone;
    uint8_t deviceType = 64;
    uint32_t userId = 0;
    /// The player's public number.
    uint32_t gameId = 0;
    uint16_t faceId = 0;
    uint16_t customFaceId = 0;
    uint8_t gender = kGenderWoman;

    /// The current game: `kNoGameKind` in the plaza, and a number that is no game before the first login.
    int gameKind = 508;
    TableId table = kNoTable;
    Chair chair = kNoChair;
    UserStatus userStatus = UserStatus::None;

    /// The gold carried.
    int64_t gold = 0;
    int64_t bankGold = 0;
    int64_t ingot = 0;
    double bean = 0;
};

/// The player's options. Volumes run from 0 to 100.
struct COption {
    float effectsVolume = 100;
    float musicVolume = 100;
    bool mute = false;
    bool vibrate = false;
};

/// The entered room. The lobby fills it in; the room server's configuration then adds the counts.
struct RoomSettings {
    uint16_t serverType = 0;
    uint32_t serverRule = 0;
    std::string address;
    std::string password;
    uint16_t port = 0;
    int64_t cellScore = 0;
    int tableCount = 0;
    int chairsPerTable = 0;

    bool isAntiCheat() const { return (serverRule & kRuleAntiCheat) != 0; }
    bool playsForGold() const { return tagGameServer::playsForGold(serverType); }
};

/// The client's shared store, and the keeper of the one modal pop-up. Engine thread only, but for the two atomic flags.
class HallDataMgr : public CAccountData, public COption {
public:
    HallDataMgr();
    static HallDataMgr& getInstance();

    /// Stores the options and the remembered login state.
    void saveConfig() const;
    /// Reads them back and applies the volumes. What was never stored stays as it is.
    void readConfig();
    /// Hands the volumes, or silence when muted, to the audio engine.
    void applyVolumes() const;
    /// Sets `tablePassword` to the own user's stored one.
    void readTablepass();
    /// Stores it, encrypted; `tablePassword` is left alone.
    void saveTablepass(const std::string& tablePass) const;

    /// Replaces the current pop-up and returns the new one, for its callbacks to be set. Null only for the kind that
    /// merely closes.
    ModeLayer* AddpopLayer(const std::string& title, const std::string& text, ModeType type, bool closable = false);
    /// A spinner, with the text if there is one, over a request whose answer may never come. After kReplyPatience it
    /// goes, `onGiveUp` runs, and kNoReplyText is shown. The answer closes it like any spinner; nothing is sent again.
    ModeLayer* AddwaitLayer(const std::string& text, std::function<void()> onGiveUp = {});
    void closePopLayer();
    /// The pop-up on screen, or null.
    ModeLayer* currentPopLayer() const;

    /// "&time=...&signature=..." for a signed web request.
    std::string getSignature(int64_t milliseconds) const;

    /// Null for a user who is not in the room.
    UserPtr getUserData(uint32_t id) const;
    /// The first user on that chair of any table, or null.
    UserPtr getUserDataByChair(Chair seat) const;
    void clearUserData() { users.clear(); }
    void roomlistclear() { allRooms.clear(); }
    /// A table that the server has not reported is open and idle.
    tagTableStatus tableStatus(TableId id) const { return id < tables.size() ? tables[id] : tagTableStatus(); }

    /// The games' design resolution, stretched to the window.
    void toSubSystemScale() const;
    /// The hall's: the window's shape at a fixed height, or at a fixed width when it is upright.
    void toMainSystemScale() const;

    void beginLevel(const std::string& name) const;
    void completeLevel(const std::string& name) const;

    // Endpoints, from the settings
    std::string loginHost;
    uint16_t loginPort = 0;
    std::string webHost;
    /// The web host with its scheme, without a closing slash.
    std::string webBaseUrl;

    // The login
    LoginType loginType = LoginType::None;
    bool remember = true;
    bool autoLogin = false;
    bool noAutoLogin = false;
    bool bankEnabled = false;
    /// Wall-clock milliseconds.
    int64_t logonTime = 0;
    /// The address of the own head picture after a channel or WeChat login.
    std::string headUrl;
    tagLevelInfo levelInfo;

    // The hall
    std::vector<RoomPtr> allRooms;
    /// Downloaded head pictures by user id.
    std::map<uint32_t, std::shared_ptr<const engine::Texture>> headPictures;
    AreaTable areaTable;
    /// What the betting tables' tickers show.
    std::vector<std::string> notices;
    float plazaScrollPercent = 0;
    float shopPrice = 0;
    std::string shopProductName;
    std::string packageVersion;
    BankRoute bankRoute = BankRoute::Hall;
    engine::Slot<bool /*paid*/> payResultCallback;
    engine::Slot<const engine::Image&> photoCallback;
    /// Runs once the version check has ended without an update.
    engine::Slot<> versionContinuation;

    // The current game, from its configuration
    /// Its rooms in order; `GameDataMgr::getEnterRoom` is an index into them.
    std::vector<RoomPtr> gameRooms;
    int chairsPerTable = 1;
    bool haveTableList = false;
    int tablesPerPage = 0;
    /// Game messages that arrived in the background are dropped.
    bool filterBackMsg = false;

    // The entered room
    RoomSettings room;
    std::map<uint32_t, UserPtr> users;
    /// By table id; at most `kMaxTables`.
    std::vector<tagTableStatus> tables;
    /// The two bytes of the game status that opened the table scene.
    uint8_t gameStatus = 0;
    bool gameStatusFlag = false;
    /// The newest status, also one that came during the game: it tells how to read the scene record that follows it.
    uint8_t sceneStatus = 0;
    /// See `GameRow::asksForGameOnce`.
    bool gameOptionSent = false;
    bool prizeGranted = false;
    /// Set by a table scene when it starts. While it is set no other table scene is opened.
    std::atomic<bool> inGame = false;

    // The application
    std::atomic<bool> inBackground = false;
    /// Wall-clock seconds when the client last went to the background.
    int64_t backgroundTime = 0;
    /// The window's size at launch.
    engine::Size mainSystemSize;

private:
    std::weak_ptr<ModeLayer> m_popLayer;
};
