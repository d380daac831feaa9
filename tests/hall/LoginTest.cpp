#include "hall/Login.h"
#include "PublicSrc/FramList.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "hall/Loading.h"
#include "hall/Regist.h"
#include "host/Host.h"
#include "host/Replies.h"
#include "tests/hall/HallJourney.h"
#include "tests/support/Look.h"
#include "tests/support/SmallDisk.h"

namespace hall_test {
namespace {

// The password that the client holds after a channel login and after a visitor's login alike, in
// place of one typed by the player.
constexpr char kChannelPassword[] = "9E01569B96907E2224FD00DFE54C80C0";

class LoginTest : public HallJourney {
protected:
    bool isLoading() const { return screen.top<hall::Loading>() != nullptr; }

    /// Leaves the logon request for the test to answer.
    void askToLogOn()
    {
        servers.ignore(Line::Login, 100, 2);
        screen.tap("Button_login");
        settle();
    }

    // One 176-byte record of the server list. The sort key decides the room's place in the list,
    // and the port lets a test tell two records of the same server id apart.
    static Bytes room(int serverId, int sortKey, int port = 1)
    {
        return Bytes(176).u16(0, 200).u16(4, sortKey).u16(6, serverId).u16(14, port);
    }
};

TEST_F(LoginTest, AnAccountLogsOnAndNextTimeByItself)
{
    // Only the low 16 bits reach the client's data: 0x10005 is expected back as 5 below.
    account().customFaceId = 0x10005;
    start();
    shoot("login");
    screen.tap("Button_login");
    screen.advance(0.3);
    lookAt("loading");
    ASSERT_TRUE(reachPlaza());

    // Text fields are counted in characters of two bytes: the digest fills 7 to 72 (33 x 2 = 66
    // bytes), the account 73 to 136, the machine 137 to 202. The last 24 of the 227 bytes are not
    // set here.
    Bytes request = Bytes(227).u16(0, 0xFFFF).u32(2, 0x06070001).u8(6, 64);
    request.text(7, 33, digest()).text(73, 32, "alice").text(137, 33, kMachine);
    EXPECT_THAT(sent(Line::Login, 100, 2), ElementsAre(request));
    EXPECT_EQ(std::tuple(data().userId, data().gameId, data().customFaceId), std::tuple(kUserId, 600'001u, 5));
    EXPECT_EQ(std::tuple(data().gold, data().bankGold, data().ingot, data().bean),
              std::tuple(kGold, kBankGold, 50, 20));
    EXPECT_EQ(data().allRooms.size(), servers.serverList().size());
    EXPECT_THAT(host.calls("reportError"), ElementsAre(ElementsAre("LoginName", "600001 - " + kMachine)));

    restart();
    ASSERT_TRUE(reachPlaza());
    // The second start sends the same bytes with no tap on the login button, so the account and
    // the digest come from what was remembered.
    EXPECT_THAT(sent(Line::Login, 100, 2), ElementsAre(request, request));
    EXPECT_THAT(host.calls("thirdLogin"), SizeIs(1));
    EXPECT_EQ(fetched("/APPService/RXDownService.ashx").back().field("ID"), "508");
}

// The installation identifier proves a channel account, so the desktop's analytics logs the login event with a digest
// of it in its place.
TEST_F(LoginTest, TheLogHoldsNeitherTheInstallationIdentifierNorTheChannelAccount)
{
    for (const bool channel : {true, false}) {
        SCOPED_TRACE(channel ? "a channel login" : "an account login");
        // With no account to type, the host's login goes through the channel; with "alice" it is
        // an account login.
        host.account = channel ? "" : "alice";
        logs.clear();
        start();
        // Has to stand before logIn, whose login event is the line looked for below.
        host::install(host::loggedAnalytics());
        ASSERT_TRUE(logIn());
        const std::string id = host.getMachineID();
        ASSERT_THAT(id, SizeIs(24));
        // Matches only the first digits of the game id, so that the line of either player fits;
        // alice's id is 600001.
        EXPECT_EQ(logs.count("analytics: LoginName: 60000"), 1u);
        EXPECT_EQ(logs.count(" - <installation "), 1u);
        for (const std::string& secret : {id, "pc" + id})
            EXPECT_FALSE(logs.contains(secret)) << secret;
        stop();
    }
}

TEST_F(LoginTest, ChangingTheAccountStopsTheAutomaticLoginUntilTheNextLogon)
{
    ASSERT_TRUE(logIn());
    screen.tap("set_btn");
    screen.tap("Button_changeAccount");
    screen.advance(2);
    EXPECT_TRUE(screen.isShown("Button_login"));
    restart();
    // Gives an automatic logon time to go out. The one request counted is still that of the first
    // logon.
    screen.advance(1);
    EXPECT_THAT(sent(Line::Login, 100, 2), SizeIs(1));

    ASSERT_TRUE(logIn());
    restart();
    EXPECT_TRUE(isLoading());
}

TEST_F(LoginTest, RefusalsLeaveTheScreenUsable)
{
    start();
    askToLogOn();
    // A refusal is a 4-byte code followed by the text, which the pop-up shows as it came.
    send(Line::Login, 100, 101, Bytes(4).u32(0, 3).appendText("密码有误"));
    EXPECT_FALSE(isLoading());
    shoot("login_refused");
    // The refused connection is closed with a delay, which the rest inside shoot has outlasted.
    EXPECT_EQ(servers.connection(Line::Login), nullptr);
    confirm("密码有误");

    askToLogOn();
    // This reply has no body: the client supplies the text about the version itself.
    send(Line::Login, 100, 200);
    confirm("当前版本不是最新版本，请升级到最新版本");

    // The delayed close is for the connection that was answered, not for this newer one.
    askToLogOn();
    screen.advance(0.5);
    ASSERT_NE(servers.connection(Line::Login), nullptr);

    // One byte shorter than the 186 bytes that the other tests send as a good reply. The user id
    // 77 lies whole at byte 7, but a reply cut short is dropped entirely, so the id stays 0 and
    // the end of the list that follows opens no plaza.
    send(Line::Login, 100, 100, Bytes(185).u32(7, 77));
    send(Line::Login, 101, 200);
    EXPECT_EQ(data().userId, 0u);
    EXPECT_FALSE(isLoading());

    askToLogOn();
    // A connection lost while waiting must also take the loading screen away, though no reply ever
    // comes.
    servers.cut(Line::Login);
    EXPECT_TRUE(screen.waitUntil([this] { return !isLoading(); }));
}

TEST_F(LoginTest, ATakenNickNameIsAskedForAgain)
{
    // Takes the nickname first, so that the channel login below collides with it.
    servers.accounts().open("somebody", "清风");
    start();
    host::post(&host::Replies::thirdLoginSuccess, host::Identity{"channel-7", "", "清风"}, uint8_t{9});
    ASSERT_TRUE(screen.waitFor("nick_box"));
    shoot("login_nick_name");
    // An empty name is turned down by the client alone, which is why only two logons are counted
    // further down.
    screen.fill("nick_box", "");
    screen.tap("nick_ensure");
    confirm("昵称不能为空");
    screen.fill("nick_box", "明月");
    screen.tap("nick_ensure");
    ASSERT_TRUE(reachPlaza());

    const auto logons = sent(Line::Login, 100, 4);
    ASSERT_THAT(logons, SizeIs(2));
    // The host's byte 9 goes out at offset 8 of the first logon. The logon with the typed name
    // carries 3 there instead.
    EXPECT_EQ(std::tuple(logons[0].u8(8), logons[0].text(75, 48)), std::tuple(9, "清风"));
    EXPECT_EQ(std::tuple(logons[1].u8(8), logons[1].text(75, 48)), std::tuple(3, "明月"));
    EXPECT_EQ(data().password, kChannelPassword);
    // A channel login leaves nothing in the list of remembered accounts.
    EXPECT_EQ(hall::CFramList::getInstance().AccountListCount(), 0u);

    // The plaza is no login screen, so a late answer of the host does not cover it.
    host::post(&host::Replies::WXLoginSuccess, host::Identity{"channel-7", "", "明月"}, uint8_t{0});
    screen.advance(0.1);
    EXPECT_FALSE(isLoading());
}

TEST_F(LoginTest, ASplitServerListKeepsEveryRoomOnceAndInOrder)
{
    start();
    // A room left over from before; it must be gone once the new list has come.
    data().allRooms.push_back(std::make_shared<tagGameServer>());
    askToLogOn();
    send(Line::Login, 100, 100, Bytes(186).u32(7, kUserId));
    // Two whole records and 24 bytes of a third: the incomplete rest makes no room.
    send(Line::Login, 101, 101, room(1, 30).append(room(2, 10)).append(Bytes(24)));
    // Room 1 comes again with key 5 and port 99, and the later record wins. By key the order is
    // then 1 (5), 2 (10), 3 (20); with its first key, 30, room 1 would have been last.
    send(Line::Login, 101, 101, room(3, 20).append(room(1, 5, 99)));
    send(Line::Login, 101, 200);
    ASSERT_TRUE(reachPlaza());

    std::vector<std::pair<int, int>> rooms;
    for (const RoomPtr& each : data().allRooms)
        rooms.emplace_back(each->serverId, each->port);
    EXPECT_THAT(rooms, ElementsAre(std::pair(1, 99), std::pair(2, 1), std::pair(3, 1)));

    // The next logon's list has no rooms at all.
    screen.tap("set_btn");
    screen.tap("Button_changeAccount");
    screen.advance(2);
    askToLogOn();
    send(Line::Login, 100, 100, Bytes(186).u32(7, kUserId));
    // The end of the list comes with no list before it, and the three rooms of the last logon must
    // not survive that.
    send(Line::Login, 101, 200);
    ASSERT_TRUE(reachPlaza());
    EXPECT_THAT(data().allRooms, IsEmpty());
}

TEST_F(LoginTest, TheSideDoors)
{
    start();
    open("CopyRightBtn");
    EXPECT_THAT(screen.textOf("web_view"), testing::EndsWith(servers.webHost() + "/bq/copyrightinfo.aspx"));
    screen.tap("Close");

    screen.top<hall::Login>()->initThirdType();
    shoot("login_wechat");
    // The host takes the call and does nothing, so the login screen stays and the tap beside the
    // button can be tried.
    host.on("wxlogin", [] {});
    screen.tap("Button_weixin");
    EXPECT_THAT(host.calls("wxlogin"), SizeIs(1));
    screen.tap(engine::Vec2(100, 500));
    EXPECT_FALSE(screen.isShown("Button_weixin"));

    screen.top<hall::Login>()->buttonEventWithVisitor();
    ASSERT_TRUE(reachPlaza());
    // The same head as an account's logon, but the machine identifier stands where the digest
    // would be: 7 + 33 x 2 = 73 bytes, and 24 more make 97.
    EXPECT_THAT(sent(Line::Login, 100, 5),
                ElementsAre(Bytes(97).u16(0, 0xFFFF).u16(2, 1).u16(4, 0x0607).u8(6, 64).text(7, 33, kMachine)));
    EXPECT_EQ(data().password, kChannelPassword);
    EXPECT_THAT(asked(300), IsEmpty());

    // Back only asks; the client ends with the OK of the pop-up.
    screen.pressBack();
    EXPECT_FALSE(engine::director().hasEnded());
    confirm("确定要退出ruza吗 ?");
    EXPECT_TRUE(engine::director().hasEnded());
}

TEST_F(LoginTest, Registration)
{
    start();
    engine::director().replaceScene(hall::Regist::createScene());
    const auto submit = [this](const std::string& name, const std::string& password, const std::string& repeated) {
        screen.fill("regist_account", name);
        screen.fill("reigist_password", password);
        screen.fill("regist_confirm_4", repeated);
        screen.tap("Button_regist");
    };
    const std::string longest(32, 'p');
    // The rows also fix the order of the checks. The first has an empty name, yet the space in the
    // repeated password is reported; the fourth has unequal passwords, yet the length of 33 is.
    // The name of three characters passes the minimum of 6, so that limit does not count
    // characters.
    for (const auto& [name, password, repeated, message] : std::vector<std::array<std::string, 4>>{
             {"", "secret1", "a b", "帐号或密码中不能有空格"},
             {"", "secret1", "secret1", "用户名或密码不能为空，请重新输入"},
             {"abcde", "secret1", "secret1", "用户名或密码长度小于6位，请重新输入"},
             {"张小三", longest + "p", longest, "用户名或密码长度超过32位，请重新输入"},
             {"张小三", "secret1", "secret2", "两次输入的密码不一致,请重新输入"}}) {
        submit(name, password, repeated);
        confirm(message);
    }
    shoot("registration");
    // Takes the agreement back, so input that is otherwise valid is refused.
    screen.tap("Button_check");
    submit("张小三", longest, longest);
    confirm("请阅读注册说明！");
    // Opening the notice counts as agreeing: the next submit reaches the server without another
    // tap on Button_check.
    screen.tap("Button_content");
    confirm("注册会获取您的游戏信息（头像、账号、金币值、性别等)该信息不涉及个人隐私数据");
    // None of the refusals so far has reached the server.
    EXPECT_THAT(sent(Line::Login, 100, 3), IsEmpty());

    servers.accounts().open("taken-name");
    submit("taken-name", longest, longest);
    confirm("此帐号已被注册，请换一个帐号");
    submit("张小三", longest, longest);
    ASSERT_TRUE(reachPlaza());
    // Registering also remembers the account, with the digest in place of the password. The
    // password has 32 characters, so the upper limit is inclusive.
    const hall::Account remembered = hall::CFramList::getInstance().getAccountListWithIndex(0);
    EXPECT_EQ(std::pair(remembered.account, remembered.password),
              std::pair(std::string("张小三"), MD5Encrypt(longest)));
}

TEST_F(LoginTest, RegistrationShowsANickNameRefusalAndLeadsBack)
{
    servers.refuseLogons(Line::Login, "昵称重复", 30);
    start();
    engine::director().replaceScene(hall::Regist::createScene());
    // Six characters, the shortest that the form accepts, so the refusal shown is the server's.
    for (const char* box : {"regist_account", "reigist_password", "regist_confirm_4"})
        screen.fill(box, "abcdef");
    screen.tap("Button_regist");
    confirm("昵称重复");
    open("Button_return");
    EXPECT_TRUE(screen.isShown("Button_login"));
}

TEST_F(LoginTest, TheAccountsFileKeepsTheNewestThree)
{
    namespace fs = std::filesystem;
    start();
    // Builds a new list on each call, so the names come from the file and not from the memory of
    // the shared instance.
    const auto stored = [] {
        const hall::CFramList list;
        std::string names;
        for (size_t i = 0; i < list.AccountListCount(); ++i)
            names += list.getAccountListWithIndex(i).account + " ";
        return names;
    };
    const std::string tooLong(40, 'x');
    const std::string cut = tooLong.substr(0, 32);
    // An account added again moves to the front and is not doubled, and a fourth pushes out the
    // last: "A C B " becomes the long name, A and C. The long name is cut to 32 characters before
    // it is compared, so adding it twice leaves one record.
    for (const auto& [added, expected] : std::vector<std::array<std::string, 2>>{{"C", "C "},
                                                                                 {"B", "B C "},
                                                                                 {"A", "A B C "},
                                                                                 {"A", "A B C "},
                                                                                 {"C", "C A B "},
                                                                                 {"A", "A C B "},
                                                                                 {tooLong, cut + " A C "},
                                                                                 {tooLong, cut + " A C "}}) {
        hall::CFramList::getInstance().addAccountListWithString(added, digest());
        EXPECT_EQ(stored(), expected);
    }
    const std::string path = hall::CFramList::getFilePaht();
    const std::string content = engine::files().read(path).value();
    EXPECT_EQ(content.size(), 330u);
    EXPECT_THAT(content, testing::Not(HasSubstr(digest())));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A file cut short keeps the records that it holds whole.
    engine::writeFileAtomically(path, content.substr(0, 329));
    EXPECT_EQ(stored(), cut + " A C ");
    // No field has a terminator; every byte is the stored "A" of the second record.
    const std::string unterminated(32, 'A');
    // A stored byte reads the same at any place in the file, so this gives three records of
    // nothing but "A", and each name must stop at its 32 characters.
    engine::writeFileAtomically(path, std::string(330, content[66]));
    EXPECT_EQ(stored(), unterminated + " " + unterminated + " " + unterminated + " ");

    // Something that is not a file has taken the file's place since it was read: the save cannot replace it.
    fs::remove(path);
    fs::create_directories(path + "/in the way");
    logs.clear();
    hall::CFramList::getInstance().addAccountListWithString("D", digest());
    EXPECT_EQ(logs.count("Cannot save the remembered accounts file " + path + " (Is a directory)"), 1u);

    // On a full disk the saves that fail alike say why once, and the accounts are saved with the next save that can.
    fs::remove_all(path);
    support::FullDisk disk(folder.path());
    if (!disk.ready())
        GTEST_SKIP() << "this machine lets no test mount a file system of its own";
    logs.clear();
    hall::CFramList::getInstance().addAccountListWithString("E", digest());
    hall::CFramList::getInstance().addAccountListWithString("F", digest());
    EXPECT_EQ(logs.count("Cannot save the remembered accounts file " + path + " (No space left on device)"), 1u);
    // The failed saves leave no partial file under the name.
    EXPECT_FALSE(fs::exists(path));
    disk.makeRoom();
    hall::CFramList::getInstance().addAccountListWithString("G", digest());
    // E and F were kept in memory while they could not be saved, and G's save writes them too. D,
    // which also failed, is the fourth and drops out.
    EXPECT_EQ(stored(), "G F E ");
}

// An account that logs on while the disk is full is remembered once there is room: with the next save of the store, or
// at the latest when the client ends.
TEST_F(LoginTest, AnAccountThatLogsOnOnAFullDiskIsRememberedOnceThereIsRoom)
{
    namespace fs = std::filesystem;
    const fs::path path = folder.path() / "list.data";
    for (const bool byTheStore : {true, false}) {
        SCOPED_TRACE(byTheStore ? "saved with the store" : "saved at the end");
        // Each turn has a disk of its own, so the file saved in the first turn is not there in the
        // second.
        support::FullDisk disk(folder.path());
        if (!disk.ready())
            GTEST_SKIP() << "this machine lets no test mount a file system of its own";
        logs.clear();
        ASSERT_TRUE(logIn());
        EXPECT_EQ(
            logs.count("Cannot save the remembered accounts file " + path.string() + " (No space left on device)"), 1u);
        EXPECT_FALSE(fs::exists(path));

        disk.makeRoom();
        if (byTheStore) {
            // Closing the settings saves the options.
            screen.tap("set_btn");
            screen.tap("Button_quite");
            screen.tap("Button_close");
            EXPECT_TRUE(fs::exists(path));
        } else {
            // Room alone saves nothing; here the file appears only with the stop below.
            EXPECT_FALSE(fs::exists(path));
        }
        // Counted before the restart, so that the automatic logon read from the saved file shows
        // as exactly one more.
        const size_t logons = sent(Line::Login, 100, 2).size();
        stop();
        ASSERT_TRUE(fs::exists(path));
        EXPECT_EQ(fs::file_size(path), 330u);
        start();
        ASSERT_TRUE(reachPlaza());
        EXPECT_THAT(sent(Line::Login, 100, 2), SizeIs(logons + 1));
        // The client ends while its disk is still mounted, as the disk goes at the end of this
        // turn.
        stop();
    }
}

} // namespace
} // namespace hall_test
