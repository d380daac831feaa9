/*
 * Drives the player's personal page from the outside: the tests tap and type on the screen, then
 * compare the requests the servers received, the pop-ups shown and the client's own data. The
 * fixture's helpers hold the shared steps, and openPage comes first, since the others act on the
 * page it leaves on the screen. Requests pile up during a test, so their count also proves that a
 * refused input sent nothing. The pictures are filled with one colour per frame, which makes the
 * bytes of a 48 by 48 upload predictable however the picture is scaled or cropped.
 */
#include "PublicSrc/FramList.h"
#include "engine/ui/ListView.h"
#include "host/Replies.h"
#include "host/desktop/DesktopHost.h"
#include "tests/hall/HallJourney.h"

#include <cstdio>
#include <gif_lib.h>
#include <jpeglib.h>

namespace hall_test {
namespace {

// Shown for a picture that decodes but has fewer than 9216 bytes of pixels. The other message
// covers files that do not decode and sides beyond 8192.
constexpr char kTooSmall[] = "选择图片太小...";
constexpr char kUnreadable[] = "图片无法读取或过大...";

/// A grey JPEG at the best quality, which decodes to exactly its grey.
std::string jpegOf(int width, int height, uint8_t grey)
{
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // The error handler goes in before jpeg_create_compress, which may already report errors
    // through it.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    // A null buffer of size zero makes jpeg_mem_dest allocate one itself and grow it as needed;
    // the caller then has to free it.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = 1;
    jpeg.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 100, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(width, grey);
    for (JSAMPROW line = row.data(); jpeg.next_scanline < jpeg.image_height;)
        jpeg_write_scanlines(&jpeg, &line, 1);
    // Finishing flushes the last data and sets bytes and size, so the copy into the string must
    // come later. Destroying the compressor does not free the buffer, hence the std::free.
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return file;
}

/// A GIF of two frames that each fill the picture, one in each colour.
std::string gifOf(const std::string& path, int width, int height, engine::Color first, engine::Color second)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    // A pixel's value is an index into this map: 0 gives the first colour, 1 the second.
    // GifMakeMapObject accepts only a power of two as the number of colours.
    const GifColorType colours[]{{first.r, first.g, first.b}, {second.r, second.g, second.b}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    std::vector<GifPixelType> row(width);
    for (const GifPixelType colour : {0, 1}) {
        EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
        std::ranges::fill(row, colour);
        for (int y = 0; y < height; ++y)
            EGifPutLine(gif, row.data(), width);
    }
    // Closing writes the end of the file and frees gif, but not the map made here, which is freed
    // separately. The path is returned so that a call can stand directly in a table of cases.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return path;
}

class PersonalTest : public HallJourney {
protected:
    void openPage()
    {
        ASSERT_TRUE(logIn());
        open("head_back_btn");
    }

    void rename(const std::string& nickName)
    {
        screen.tap("ModifyNikeName");
        screen.type(nickName);
        screen.pressEnter();
    }

    // Fills all three fields each time, so nothing typed for an earlier case remains. The login
    // and the bank password pages both answer to these names, so whichever was opened last is the
    // one changed.
    void changePassword(const std::string& current, const std::string& wanted, const std::string& repeated)
    {
        screen.fill("old_password", current);
        screen.fill("new_password", wanted);
        screen.fill("repeated_password", repeated);
        screen.tap("Button_sureModify");
    }

    std::string pngOf(const std::string& name, int width, int height, engine::Color colour)
    {
        const std::string path = std::filesystem::path(folder.path()) / name;
        engine::Image(width, height, colour).savePng(path);
        return path;
    }

    // Posts the host's reply directly, as if a chooser had returned this path, so no chooser has
    // to open.
    void pickPhoto(const std::string& path)
    {
        host::post(&host::Replies::UserHeadChange, path);
        settle();
    }

    /// The upload of a head picture of one colour.
    Bytes uploadOf(engine::Color colour)
    {
        // The pixels follow 136 bytes of header, four bytes each in the order blue, green, red,
        // alpha: 136 + 48 * 48 * 4 = 9352.
        Bytes upload = signedRequest(9352);
        for (size_t pixel = 0; pixel < 48 * 48; ++pixel)
            upload.raw(136 + 4 * pixel, {colour.b, colour.g, colour.r, 255});
        return upload;
    }
};

TEST_F(PersonalTest, NickNameAndGender)
{
    // 340 points are 85% of 400 and leave 60 to go, which are the two figures expected below.
    account().experience = 340;
    servers.accounts().addRobot().nick = "已被占用";
    openPage();
    shoot("personal");
    for (const char* text : {"600001", "20.00", "85％", "下次升级还需要60经验", "奖励4000游戏币+4元宝"})
        EXPECT_TRUE(screen.showsText(text)) << text;

    // "a b" is also shorter than six, so its message shows that spaces are checked before the
    // length. The last name passes the local checks and is refused because the robot above holds
    // it.
    for (const auto& [nickName, message] : {std::pair("", "昵称不能为空,请输入昵称"),
                                            {"abcde", "请输入6-32位字符"},
                                            {"a b", "昵称中不能有空格"},
                                            {"已被占用", "此昵称已被使用"}}) {
        rename(nickName);
        confirm(message);
    }
    EXPECT_EQ(screen.textOf("Text_nick"), "alice");
    rename("张小三");
    confirm("资料修改成功");
    // The name takes 10 units: three characters of three UTF-8 bytes each, and a terminator. At
    // two bytes a unit that is the 20 written at offset 71.
    EXPECT_EQ(asked(152).back(), signedRequest(95, 1).u8(0, 1).u16(71, 20).u16(73, 2).text(75, 10, "张小三"));
    EXPECT_EQ(screen.textOf("Text_nick"), "张小三");
    EXPECT_EQ(screen.textOf("nick_name"), "张小三");

    // This gender is already set, so the tap sends nothing. The two requests are those for the
    // taken and the accepted name.
    screen.tap("Button_sex_1");
    EXPECT_THAT(asked(152), SizeIs(2));
    // The server's own nick names can be far longer than typed ones.
    data().nickName.clear();
    for (int i = 0; i < 32; ++i)
        data().nickName += "长";
    screen.tap("Button_sex_0");
    confirm("资料修改成功");
    // A change of gender carries the nick name too: 32 characters of three bytes and a terminator
    // make 97 units of two bytes, after 75 bytes of fixed fields.
    EXPECT_EQ(asked(152).back().size(), 75u + 2 * 97);
    EXPECT_EQ(std::pair(data().gender, account().gender), std::pair(kGenderWoman, kGenderWoman));
}

TEST_F(PersonalTest, ANewLoginPasswordIsCheckedAndRemembered)
{
    openPage();
    screen.tap("Button_modifyLoginPass");
    shoot("personal_password");
    const std::string& old = host.password;
    // Each row gets past the checks of the rows above it, which pins their order: a wrong current
    // password is reported before an empty new one. 33 letters are one too many, while "new one"
    // has a valid length and fails for its space alone.
    for (const auto& [current, wanted, repeated, message] :
         std::vector<std::array<std::string, 4>>{{"", "", "", "原始密码不能变为空"},
                                                 {"short", "", "", "原始密码请输入6-32位字符"},
                                                 {"not-mine", "", "", "您输入的原登录密码有误"},
                                                 {old, "", "", "新密码不能变为空"},
                                                 {old, std::string(33, 'n'), "", "新密码请输入6-32位字符"},
                                                 {old, "new one", "", "新密码不能输入空格字符,请重新输入"},
                                                 {old, old, old, "新密码与原始密码一致,请重新输入"},
                                                 {old, "new-one", "new-two", "两次输入的密码不一致,请重新输入"}}) {
        changePassword(current, wanted, repeated);
        confirm(message);
    }
    changePassword(old, "new-one", "new-one");
    confirm("密码修改成功");
    // An MD5 text is 32 digits and a terminator, 33 units of two bytes, so the second starts at 4
    // + 66 = 70 and the request ends at 136. Being the single element, it also shows that the
    // refusals above sent nothing.
    EXPECT_THAT(asked(101),
                ElementsAre(Bytes(136).u32(0, kUserId).text(4, 33, MD5Encrypt("new-one")).text(70, 33, digest())));
    EXPECT_EQ(screen.textOf("new_password"), "请输入您的新密码");

    screen.tap("Button_modifyBankPass");
    changePassword(old, "new-one", "new-one");
    confirm("您暂未开通银行,请先开通银行");

    restart();
    EXPECT_TRUE(reachPlaza());
}

TEST_F(PersonalTest, AnAcceptanceAppliesOnlyWhatTheRequestCarried)
{
    account().bankEnabled = true;
    // The server stays silent on both requests, so the test decides when each answer comes and
    // what it says.
    servers.ignore(Line::Login, 3, 152);
    servers.ignore(Line::Login, 3, 102);
    openPage();
    screen.tap("Button_sex_0");
    settle();
    // The refusal must also drop the waiting gender; otherwise the acceptance further down would
    // apply it.
    answer(501, Bytes(4).appendText("不行"));
    confirm("不行");

    screen.tap("Button_modifyBankPass");
    changePassword("old-bank", "new-bank", "new-bank");
    // A second tap while the first request is unanswered must not send another.
    screen.tap("Button_sureModify");
    EXPECT_THAT(asked(102), SizeIs(1));
    screen.tap("Button_modifyLoginPass");
    // The page and its fields change while the bank request is still waiting. The acceptance must
    // apply what was sent, not what the fields hold when it arrives.
    screen.fill("new_password", "never-sent");
    // Three bytes are less than the four that come before the text, so this acceptance must change
    // nothing. The next answer is cut short as well, and its face 5 must not be taken.
    answer(500, Bytes(3));
    answer(120, Bytes(3).u16(0, 5));
    EXPECT_EQ(std::tuple(data().bankPassword, data().faceId), std::tuple("", 0));
    answer(500, Bytes(4).appendText("好"));
    confirm("好");
    EXPECT_EQ(data().bankPassword, MD5Encrypt("new-bank"));
    EXPECT_EQ(data().password, digest());
    EXPECT_EQ(hall::CFramList().getAccountListWithIndex(0).password, digest());
    EXPECT_EQ(data().gender, kGenderMan);
}

TEST_F(PersonalTest, AChannelAccountHasNoLoginPasswordButReachesBankAndShop)
{
    host.account.clear();
    openPage();
    open("Button_takeCoin");
    open("back_btn");
    open("Button_purchase");
    EXPECT_TRUE(screen.isShown("product_10"));
    open("Button_return");
    screen.tap("Button_modifyLoginPass");
    // The fields are empty, yet the message is about the kind of account, so that check comes
    // before those of the fields.
    screen.tap("Button_sureModify");
    confirm("游客或第三方帐号不支持修改登录密码功能");
}

TEST_F(PersonalTest, HeadPictures)
{
    // The chooser request is swallowed here; the test hands over the photo itself through
    // pickPhoto.
    host.on("openphoto", [] {});
    openPage();
    screen.tap("Button_head");
    shoot("personal_head_source");
    EXPECT_FALSE(screen.isShown("more_after")) << "a mark of more pictures before the list is open";
    screen.tap("system_head");
    shoot("personal_heads");
    // The strip shows more heads than fit; marks at its ends say where the others lie.
    EXPECT_TRUE(screen.isShown("more_after"));
    EXPECT_FALSE(screen.isShown("more_before"));
    screen.find<engine::ui::ListView>("head_list")->scrollToEnd();
    screen.advance(0.1);
    EXPECT_FALSE(screen.isShown("more_after"));
    EXPECT_TRUE(screen.isShown("more_before"));
    shoot("personal_heads_end");
    screen.tap("head_3");
    EXPECT_THAT(asked(122), ElementsAre(signedRequest(138, 2).u16(0, 3)));
    EXPECT_THAT(screen.pictures(), testing::Contains("public_res/im_head_man_3.png").Times(2));

    screen.tap("Button_head");
    screen.tap("custom_head");
    const std::string photo = pngOf("photo.png", 300, 200, {10, 20, 30});
    pickPhoto(photo);
    EXPECT_THAT(asked(123), ElementsAre(uploadOf({10, 20, 30})));
    EXPECT_FALSE(screen.showsPicture("im_head_man"));
    EXPECT_EQ(popUpText(), std::nullopt);

    open("Button_return");
    // A photo that arrives after the page was closed must not be uploaded, so the count stays at
    // one.
    pickPhoto(photo);
    EXPECT_THAT(asked(123), SizeIs(1));
}

TEST_F(PersonalTest, APhotoIsTakenFromEachKindOfPictureThatTheChooserOffers)
{
    openPage();
    screen.tap("Button_head");
    screen.tap("custom_head");
    const std::string png = pngOf("photo.png", 300, 200, {10, 20, 30});
    const std::string gif = gifOf(folder.path() / "moving.gif", 60, 50, {200, 40, 70}, {0, 0, 255});
    // The limit is on pixel bytes, not on sides: 64 * 36 * 4 = 9216 passes although 36 is below
    // 48, and 47 * 49 * 4 = 9212 fails. The truncated files are cut from photo.png and moving.gif,
    // so both must be written before this table is built.
    const struct {
        const char* what;
        std::string path;
        // The colour the upload must have, or empty when the picture is refused; refusal then
        // holds the message.
        std::optional<engine::Color> head;
        const char* refusal = nullptr;
    } cases[]{
        {"PNG", png, engine::Color{10, 20, 30}},
        {"JPEG", folder.write("photo.jpg", jpegOf(64, 50, 90)), engine::Color{90, 90, 90}},
        {"9216 bytes of pixels", pngOf("least.png", 64, 36, {1, 2, 3}), engine::Color{1, 2, 3}},
        {"the first frame of a GIF", gif, engine::Color{200, 40, 70}},
        {"9212 bytes of pixels", pngOf("tiny.png", 47, 49, {10, 20, 30}), {}, kTooSmall},
        {"a tiny GIF", gifOf(folder.path() / "tiny.gif", 47, 49, engine::kRed, engine::kBlue), {}, kTooSmall},
        {"a text", folder.write("notes.png", "not a picture at all"), {}, kUnreadable},
        {"half a PNG", folder.write("half.png", folder.read("photo.png").substr(0, 60)), {}, kUnreadable},
        {"a broken GIF", folder.write("broken.gif", folder.read("moving.gif").substr(0, 40)), {}, kUnreadable},
        {"a side beyond 8192", pngOf("long.png", 8193, 2, {10, 20, 30}), {}, kUnreadable},
        {"no file", folder.path() / "gone.png", {}, kUnreadable},
    };
    for (const auto& photo : cases) {
        SCOPED_TRACE(photo.what);
        const size_t before = asked(123).size();
        pickPhoto(photo.path);
        if (photo.head) {
            const std::vector<Bytes> uploads = asked(123);
            EXPECT_EQ(uploads.size(), before + 1);
            // Without a new upload, back() would be an earlier case's request, or would be called
            // on an empty list.
            if (uploads.size() > before) {
                EXPECT_EQ(uploads.back(), uploadOf(*photo.head));
            }
            const auto refusal = popUpText();
            EXPECT_EQ(refusal, std::nullopt);
            // An unexpected pop-up is closed after it was reported, so it cannot spoil the cases
            // that follow.
            if (refusal)
                confirm(*refusal);
        } else {
            confirm(photo.refusal);
            EXPECT_EQ(asked(123).size(), before);
        }
    }
    // The head shows the GIF's first frame behind the refusal.
    pickPhoto(cases[std::size(cases) - 1].path);
    shoot("personal_photo_unreadable");
    confirm(kUnreadable);
}

TEST_F(PersonalTest, TheDesktopHostHandsOverTheChosenPhoto)
{
    openPage();
    const std::string photo = std::filesystem::path(folder.path()) / "chosen.png";
    engine::Image(64, 64, {200, 100, 50}).savePng(photo);
    // Installs a fresh desktop host with the given choice, then goes through the page's own
    // buttons, unlike pickPhoto. The extra second leaves time for the host's reply to arrive.
    const auto chooseWith = [&](std::string named) {
        host::install(std::make_shared<host::DesktopHost>("", "", std::move(named)));
        screen.tap("Button_head");
        screen.tap("custom_head");
        settle();
        screen.advance(1);
    };

    // Without a display there is no chooser: the player is told so, and nothing is handed over.
    chooseWith("");
    EXPECT_THAT(asked(123), IsEmpty());
    confirm("此桌面无法打开选择图片的窗口");

    chooseWith(photo);
    // The colour 200, 100, 50 appears reversed as 50, 100, 200. One matching element also confirms
    // that the failed choice before it uploaded nothing.
    Bytes upload = signedRequest(9352);
    for (size_t pixel = 0; pixel < 48 * 48; ++pixel)
        upload.raw(136 + 4 * pixel, {50, 100, 200, 255});
    EXPECT_THAT(asked(123), ElementsAre(upload));
    EXPECT_FALSE(screen.showsPicture("im_head_man"));
}

} // namespace
} // namespace hall_test
