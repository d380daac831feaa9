/*
 * Tests the panels for settings, loudspeaker, personal data and exchange, mostly apart from a
 * running round. A test first takes a bank route, which logs in and may enter a room, then shows a
 * panel and works it by its widgets' names. Checks cover the pop-up texts, the requests that
 * reached the servers and the data kept by the client. The exchange tests run on both the hall and
 * the room route, and the loudspeaker tests at two real tables.
 */
#include "betting/brnn/Parts.h"
#include "core/SoundOptions.h"
#include "engine/Audio.h"
#include "engine/ui/Ui.h"
#include "host/Replies.h"
#include "table/panels/BankPanels.h"
#include "table/panels/ExchangeLayer.h"
#include "table/panels/GameHornLayer.h"
#include "table/panels/PersonDataLayer.h"
#include "table/panels/SettingPanels.h"
#include "tests/betting/PanelJourney.h"

namespace panel_test {
namespace {

using engine::ui::CheckBox;
using engine::ui::Slider;
using wxhh_game::PersonDataLayer;

const engine::Vec2 kOutside{20, 20};

class PanelTest : public PanelJourney {
protected:
    std::vector<Bytes> asked(uint16_t sub) { return sent(Line::Login, 3, sub); }
    bool isSelected(const char* box) { return screen.find<CheckBox>(box)->isSelected(); }

    void rename(const std::string& nickName)
    {
        // Filling the field sends nothing yet. The name goes out when Enter ends the editing.
        screen.fill("TextField_nick", nickName);
        screen.pressEnter();
    }

    void savePassword(const std::string& current, const std::string& wanted, const std::string& repeated)
    {
        screen.fill("TextField_old_pass", current);
        screen.fill("TextField_new_pass", wanted);
        screen.fill("TextField_ensure_pass", repeated);
        screen.tap("Button_save");
        settle();
    }

    /// Taps away the server's message, whatever its words.
    void dismiss()
    {
        settle();
        // If there is no pop-up, read() compares nothing with the substitute text and fails, so a
        // missing reply is noticed.
        read(popUpText().value_or("a message"));
    }

    void pickPhoto()
    {
        const std::string path = std::filesystem::path(folder.path()) / "photo.png";
        engine::Image(300, 200, {10, 20, 30}).savePng(path);
        // Posts the chosen file as the host does, since the tests' own "openphoto" handler does
        // nothing.
        host::post(&host::Replies::UserHeadChange, path);
        settle();
    }
};

TEST_F(PanelTest, SettingsAreHeardAtOnceAndSurviveMuting)
{
    takeRoute(BankRoute::Hall);
    // Plus stops at 100 and minus then takes off ten, which gives 0.9. Without the stop, the two
    // steps would lead back to 95.
    SoundOptions::setVolume(SoundOptions::Channel::Music, 95);
    show<brnn_game::SettingLayer>();
    screen.tap("music_plus");
    screen.tap("music_minus");
    EXPECT_FLOAT_EQ(engine::audio().musicVolume(), 0.9f);
    lookAt("panel_hundred_settings");
    screen.tap("switch");
    EXPECT_TRUE(screen.isShown("knob"));
    EXPECT_EQ(engine::audio().musicVolume(), 0);
    screen.tap(kOutside);
    EXPECT_EQ(screen.top<brnn_game::SettingLayer>(), nullptr);

    show<wxhh_game::SettingLayer>();
    EXPECT_FALSE(isSelected("CheckBox_sound"));
    screen.slide("Slider_effect", 30);
    // Moving one slider ends the muting that was set in the other game's panel, and the music is
    // back at its 90, so muting never overwrote the volume.
    EXPECT_TRUE(isSelected("CheckBox_sound"));
    EXPECT_EQ(screen.find<Slider>("Slider_music")->percent(), 90);
    lookAt("panel_five_suit_settings");
    screen.tap("Button_close");
    restart();
    EXPECT_EQ(SoundOptions::volume(SoundOptions::Channel::Effects), 30);
}

TEST_F(PanelTest, HornEditor)
{
    using wxhh_game::GameHornLayer;
    takeRoute(BankRoute::Room);
    show<GameHornLayer>();
    lookAt("panel_horn");
    tapAndRead("Button_send", "喇叭发送内容不能为空");
    // One letter too many is cut off and not refused: the record below holds 60.
    screen.fill("message", std::string(61, 'a'));
    screen.tap(kOutside);
    screen.tap("Button_send");

    show<GameHornLayer>();
    screen.fill("message", "大家好");
    screen.tap("Button_small");
    screen.tap("Button_send");
    // The text field has room for 128 two-byte characters, and 7 + 256 gives the 263 bytes. The
    // kind is 18 after Button_small and 19 otherwise.
    const auto record = [](int kind, const std::string& text) {
        return Bytes(263).u8(0, 4).u16(1, kind).u32(3, 0xFFFFFF).text(7, 128, text);
    };
    EXPECT_THAT(sent(Line::Room, 3, 305), ElementsAre(record(19, std::string(60, 'a')), record(18, "大家好")));

    show<GameHornLayer>();
    screen.fill("message", "x");
    // The first tap outside only ends the typing. The editor closes on the second, made more than
    // a second later.
    screen.tap(kOutside);
    screen.advance(1.1);
    screen.tap(kOutside);
    EXPECT_EQ(screen.top<GameHornLayer>(), nullptr);
}

TEST_F(PanelTest, NickNameIsSentWhenEditingEndsAndARefusedGenderIsForgotten)
{
    account().experience = 340;
    takeRoute(BankRoute::Hall);
    show<PersonDataLayer>();
    lookAt("panel_personal");
    const std::string nickName = data().nickName;
    for (const auto& [typed, refusal] :
         {std::pair("abcde", "请输入6～32位字符"), {"abc def", "昵称中请不要输入空格字符"}}) {
        // The first name has five characters where six are needed, and the second has a space.
        // Either way the field returns to the old name.
        rename(typed);
        read(refusal);
        EXPECT_EQ(screen.textOf("TextField_nick"), nickName);
    }

    bool accepts = false;
    // Replaces the server's answer to 152. The flag is captured by reference, so setting it later
    // turns refusals into acceptances without a new handler.
    servers.on(Line::Login, 3, 152, [&accepts](standin::Connection& client, const Bytes&) {
        client.send(3, accepts ? 500 : 501, Bytes(4).appendText("答复"));
    });
    tapAndRead("CheckBox_gender_w", "答复");
    EXPECT_TRUE(isSelected("CheckBox_gender_m"));
    EXPECT_FALSE(isSelected("CheckBox_gender_w"));

    accepts = true;
    // Three Chinese characters pass the minimum of six, so the length is not counted in
    // characters.
    screen.fill("TextField_nick", "新名字");
    EXPECT_THAT(asked(152), SizeIs(1));
    screen.pressEnter();
    read("答复");
    // A change of name sends the gender along. It must be the old one, not the one refused before.
    EXPECT_EQ(asked(152).back().u8(0), kGenderMan);
    EXPECT_EQ(data().nickName, "新名字");
    EXPECT_EQ(data().gender, kGenderMan);
    tapAndRead("CheckBox_gender_w", "答复");
    EXPECT_EQ(data().gender, kGenderWoman);
}

TEST_F(PanelTest, APasswordPageKeepsItsPurposeAfterAReply)
{
    takeRoute(BankRoute::Hall);
    show<PersonDataLayer>();
    screen.tap("CheckBox_bankpass");
    lookAt("panel_password");
    // The length is checked before the repetition, whose empty field goes unmentioned. These first
    // three attempts fail in the client; only the fourth, with a wrong current password, gets as
    // far as the server.
    savePassword("mistaken", "short", "");
    read("银行新密码长度小于6位，请重新输入");
    savePassword("mistaken", "mistaken", "mistaken");
    read("新密码与原密码相同，请重新输入");
    savePassword("mistaken", "new-key", "new-kay");
    read("两次输入的密码不一致,请重新输入");
    savePassword("mistaken", "new-key", "new-key");
    dismiss();
    // After the server's refusal the page must still be the one for the bank password. If it had
    // changed its purpose, this would not alter the bank password.
    savePassword(kBankPassword, "new-key", "new-key");
    dismiss();
    EXPECT_EQ(account().bankPassword, MD5Encrypt("new-key"));

    screen.tap("CheckBox_userpass");
    savePassword(host.password, "new-login", "new-login");
    EXPECT_EQ(data().password, MD5Encrypt("new-login"));
}

TEST_F(PanelTest, OtherLoginsMayChangeLess)
{
    takeRoute(BankRoute::Hall);
    show<PersonDataLayer>();
    data().bankEnabled = false;
    tapAndRead("CheckBox_bankpass", "请先去银行开通银行功能");
    // The bank is still disabled here, yet the visitor's message appears, so the kind of login is
    // checked first.
    data().loginType = LoginType::Visitor;
    tapAndRead("CheckBox_bankpass", "游客不能修改密码");
    data().loginType = LoginType::Channel;
    tapAndRead("CheckBox_userpass", "第三方登录不能修改登录密码！");
    tapAndRead("TextField_nick", "第三方登录无法修改个人资料");
    tapAndRead("CheckBox_gender_w", "第三方登录无法修改个人资料");
    tapAndRead("Button_head", "暂不支持第三方头像上传");
    // The refused taps must not leave their check boxes selected.
    EXPECT_TRUE(isSelected("CheckBox_userinfo"));
    EXPECT_TRUE(isSelected("CheckBox_gender_m"));
    EXPECT_THAT(asked(152), IsEmpty());
}

TEST_F(PanelTest, APhotoIsUploadedOnlyWhileThePanelIsOpen)
{
    host.on("openphoto", [] {});
    takeRoute(BankRoute::Hall);
    show<PersonDataLayer>();
    screen.tap("Button_head");
    pickPhoto();
    EXPECT_EQ(popUpText(), std::nullopt);
    EXPECT_FALSE(screen.isShown("Button_exchange"));

    screen.tap("Button_take");
    screen.step();
    EXPECT_NE(screen.top<wxhh_game::BankLayer>(), nullptr);
    // The bank has taken the place of the personal panel, so this photo must not be uploaded. The
    // one request is from the first photo.
    pickPhoto();
    EXPECT_THAT(asked(123), SizeIs(1));
}

using ExchangePanelTest = RoutedPanelJourney;

TEST_P(ExchangePanelTest, BeansBecomeGoldAndNewRatesReplaceThePage)
{
    constexpr uint16_t kRoomExchange = 7;
    account().beans = 1244.9;
    takeRoute(GetParam());
    auto& panel = show(wxhh_game::ExchangeLayer::create());
    lookAt("panel_exchange");
    tapAndRead("Button_frame", "兑换成功");
    // Sixty beans went for 600,000 gold, at 10,000 each. 1244.9 less 60 is 1184.9, shown without
    // its fraction and with a slash after the thousands.
    EXPECT_EQ(screen.textOf("AtlasLabel_bean"), "1/184");
    EXPECT_EQ(data().gold, 1'600'000);

    screen.tap("CheckBox_get_bean");
    lookAt("panel_recharge");
    const size_t pages = panel.children().size();
    // The new rate stands at offset 8, and the 11-byte record is one byte short and must be
    // ignored. An equal number of children shows that the page was replaced and not laid over the
    // old one.
    answer({321, 401}, Bytes(12).u32(8, 100'000'000), kRoomExchange);
    answer({321, 401}, Bytes(11), kRoomExchange);
    EXPECT_EQ(panel.children().size(), pages);
    tapAndRead("Button_frame", "暂未开通充值。。。");
    screen.tap("CheckBox_get_gold");
    // Sixty beans at the new rate of 100,000,000 make a sum beyond 32 bits, which must be shown in
    // full.
    EXPECT_TRUE(screen.showsText("6000000000"));
    EXPECT_THAT(asked({325, 405}, kRoomExchange), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Routes, ExchangePanelTest, kRoutes, routeName);

/// A table's loudspeaker editor and how it behaves on a refusal.
struct HornEditor {
    const char* name;
    int kind;
    // Either a widget's name or its tag, as the two tables identify their buttons differently.
    support::Target button;
    const char* box;
    const char* send;
    bool staysOnRefusal;
};

class LoudspeakerTest : public PanelJourney, public testing::WithParamInterface<HornEditor> {
protected:
    void openEditor()
    {
        screen.tap(GetParam().button);
        screen.advance(0.3);
    }
};

TEST_P(LoudspeakerTest, BlanksAreRefusedAsEmptyAndTextIsSentAsTyped)
{
    const HornEditor& editor = GetParam();
    sitDown(editor.kind);
    const int64_t gold = account().gold;
    // Format characters show nothing either: the zero-width space, the byte order mark and the word joiner.
    for (const std::string blanks : {" ", "  \u3000 ", "\u200B", " \u200B\uFEFF \u2060\u3000"}) {
        openEditor();
        screen.fill(editor.box, blanks);
        tapAndRead(editor.send, "喇叭发送内容不能为空");
        // One table keeps its editor open after a refusal and the other closes it. An open one has
        // to be closed by hand before the next round of the loop opens it again.
        EXPECT_EQ(screen.isShown(editor.box), editor.staysOnRefusal) << '"' << blanks << '"';
        if (editor.staysOnRefusal)
            screen.tap("Button_close");
    }
    EXPECT_THAT(sent(Line::Room, 3, 305), IsEmpty());
    EXPECT_EQ(account().gold, gold);

    // Spaces of both widths around the words, and format characters among them.
    const std::string message = " \u200B 大家\u200D好\u3000\uFEFF";
    openEditor();
    screen.fill(editor.box, message);
    screen.tap(editor.send);
    EXPECT_FALSE(screen.isShown(editor.box));
    // Blanks count only towards the refusal. Text that has visible characters is sent untrimmed,
    // with its spaces and format characters.
    EXPECT_THAT(sent(Line::Room, 3, 305),
                ElementsAre(Bytes(263).u8(0, 4).u16(1, 19).u32(3, 0xFFFFFF).text(7, 128, message)));
    EXPECT_TRUE(screen.waitUntil([&] { return screen.showsText(message); }));
    // The price is taken once, for the accepted message; the refused ones cost nothing.
    EXPECT_EQ(account().gold, gold - 10'000);
}

const HornEditor kHornEditors[] = {
    {"FiveSuit", 11, "Button_horn", "message", "Button_send", true},
    {"HundredBull", 104, int(brnn_game::kTagHornButton), "text", "send", false},
};

INSTANTIATE_TEST_SUITE_P(Tables, LoudspeakerTest, testing::ValuesIn(kHornEditors),
                         [](const testing::TestParamInfo<HornEditor>& info) { return std::string(info.param.name); });

} // namespace
} // namespace panel_test
