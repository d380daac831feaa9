/*
 * Checks the GIF decoder with files built byte by byte, then the way a head picture comes from the
 * web to the stage. The decoder tests call it directly. The others run on a fixture with a web
 * server of its own: HeaderRequest nodes ask it for a path, the test waits until no HTTP request
 * is pending, and then looks at the nodes, the hall's data and the packet log.
 */
#include "DataMgrSrc/HallDataMgr.h"
#include "core/HeadPictures.h"
#include "core/HeaderRequest.h"
#include "core/ImageData.h"
#include "engine/HttpClient.h"
#include "tests/standin/WebServer.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace std::string_literals;

/// A frame of one pixel with a colour map of its own, of two colours.
std::string gifFrame(char left, Color colour, const std::string& codes = "\x44\x01")
{
    // The flag byte 0x80 announces a local map of two colours, the given one and black. The
    // literals need their s suffix, since a plain one would end at its first zero. Codes are three
    // bits wide, lowest bits first: 0x44 0x01 reads as 4 (clear), 0 (the first colour) and 5
    // (end).
    return ","s + left + "\0\0\0\1\0\1\0\x80"s + char(colour.r) + char(colour.g) + char(colour.b) + "\0\0\0\2\2"s +
           codes + '\0';
}

/// A file with a screen of 2 x 1 and no global colour map.
std::string gif(const std::string& frames, const std::string& size = "\2\0\1\0"s)
{
    // The zero flags mean no global colour map. The comment block holding "hi" is there for the
    // decoder to skip.
    return "GIF89a" + size + "\0\0\0"s + "!\xFE\2hi\0"s + frames + ";";
}

TEST(Gif, EachFrameHasItsOwnColoursAndPlace)
{
    // Frame 1 covers just the right pixel and leaves the left one transparent, so frames are not
    // drawn over each other. Frame 2 starts at column 9 of a screen 2 wide: nothing of it shows,
    // yet it counts as a frame.
    const std::string file = gif(gifFrame(0, kRed) + gifFrame(1, kBlue) + gifFrame(9, kGreen));
    EXPECT_EQ(DecodeMemoryGIF(file, 0).value().pixels, (std::vector{kRed, kTransparent}));
    EXPECT_EQ(DecodeMemoryGIF(file, 1).value().pixels, (std::vector{kTransparent, kBlue}));
    EXPECT_EQ(DecodeMemoryGIF(file, 2).value().pixels, (std::vector{kTransparent, kTransparent}));
    EXPECT_FALSE(DecodeMemoryGIF(file, 3));
    EXPECT_FALSE(DecodeMemoryGIF(file, -1));
}

TEST(Gif, CorruptFilesAreRefused)
{
    const std::string sound = gif(gifFrame(0, kRed));
    ASSERT_TRUE(CreatewithImageData(sound));
    // The longest cut tried is three bytes short and lacks the second code byte. A file without
    // just its last two bytes, the block end and the trailer, is left out because its pixels are
    // complete.
    for (size_t length = 0; length < sound.size() - 2; ++length)
        EXPECT_FALSE(CreatewithImageData(sound.substr(0, length))) << length;
    // 0x5C 0x01 reads as the codes 4, 3 and 5, and the map has only the colours 0 and 1.
    EXPECT_FALSE(CreatewithImageData(gif(gifFrame(0, kRed, "\x5C\x01")))) << "colour 3 of 2";
    EXPECT_FALSE(CreatewithImageData(gif(gifFrame(0, kRed), "\xFF\xFF\xFF\xFF"))) << "a screen of 16 GB";
    EXPECT_FALSE(CreatewithImageData(gif(",\0\0\0\0\1\0\1\0\0\2\2\x44\1\0"s))) << "no colour map";

    // A flipped byte may still leave a readable file, so refusal is not demanded here, only that
    // the pixel count matches the stated size.
    for (size_t position = 0; position < sound.size(); ++position) {
        std::string damaged = sound;
        damaged[position] ^= '\xFF';
        if (const auto picture = DecodeMemoryGIF(damaged, 0)) {
            EXPECT_EQ(std::ssize(picture->pixels), picture->width * picture->height);
        }
    }
}

class HeadPictureTest : public support::EngineTest {
protected:
    static constexpr uint32_t kOwnId = 7;

    // The members below are initialised before this body runs, so hall can be used here.
    HeadPictureTest()
    {
        hall.userId = kOwnId;
        hall.loginPort = 1; // Nothing listens there; the packet log shows an upload.
    }

    // The stage owns the node, and the reference is good only while the node stays there. The
    // request is made for the player's own id, which is what lets the upload tests look for a
    // packet.
    HeaderRequest& addHead(const std::string& path)
    {
        const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + path;
        return stage().addChild(HeaderRequest::createwithUrl(url, kOwnId));
    }
    bool waitForReplies()
    {
        return screen.waitUntil([] { return http().pending() == 0; });
    }

    HallDataMgr& hall = HallDataMgr::getInstance();
    // Declared before the server, whose handler counts in it: members are destroyed in reverse
    // order, so the counter outlives the handler.
    std::atomic<int> requests = 0;
    standin::WebServer server{0, [this](const standin::WebRequest& request) {
                                  ++requests;
                                  const bool picture = request.path == "/head.gif";
                                  return standin::WebReply{picture ? gif(gifFrame(0, kRed), "\1\0\1\0"s)
                                                                   : "<!DOCTYPE html>"};
                              }};
};

TEST_F(HeadPictureTest, ChoosesABuiltInPicture)
{
    EXPECT_EQ(HeaderRequest::createwithFaceID(13, 0, 1, 0)->pictureName(), "public_res/im_head_woman_3.png");
    EXPECT_EQ(HeaderRequest::createwithFaceID(13, 5, 1, 2)->pictureName(), "public_res/im_head_man_0.png");

    for (uint16_t face = 0; face < 20; ++face) {
        // Two rows of ten, the last argument being 0 in the first and 1 in the second. Face 13
        // lands at x = 73 + 3 * 110 = 403 and y = 260 + 120 = 380.
        auto& head = stage().addChild(HeaderRequest::createwithFaceID(face, 0, 1, face / 10));
        head.setHeadSize(100);
        head.setPosition({73 + face % 10 * 110, 260 + face / 10 * 120});
    }
    screen.screenshot("head-pictures");
}

TEST_F(HeadPictureTest, OneReplyServesEveryPictureThatIsStillThere)
{
    HeaderRequest& asker = addHead("/head.gif");
    HeaderRequest& other = addHead("/head.gif");
    other.setHeadSize(90);
    // The node that asked first leaves while the reply is pending; the reply must still reach the
    // other one. The reference asker must not be used from here on.
    asker.removeFromParent();
    ASSERT_TRUE(waitForReplies());

    // The served picture is 1 x 1 and the node is 48 x 48, so it was scaled up. The width of 90
    // set before the reply survives the change of picture.
    EXPECT_EQ(other.size(), Size(48, 48));
    EXPECT_FLOAT_EQ(other.boundingBox().width, 90);
    EXPECT_EQ(other.frame().texture->image().at(24, 24), kRed);
    EXPECT_EQ(hall.customFaceId, 1);
    EXPECT_EQ(logs.count("Send  MainCmdID:3,SubCmdID:123"), 1u);
    // A third node for the same address shares the texture at once, and the request count stays at
    // 1.
    EXPECT_EQ(addHead("/head.gif").frame().texture, other.frame().texture);
    EXPECT_EQ(requests, 1);
}

TEST_F(HeadPictureTest, AnErrorPageLeavesThePlaceholder)
{
    const HeaderRequest& head = addHead("/error");
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(head.pictureName(), "public_res/im_head_man_0.png");
    EXPECT_EQ(hall.customFaceId, 0);
    EXPECT_FALSE(logs.contains("Send  MainCmdID"));
}

TEST_F(HeadPictureTest, ARawReplyMustBeWhole)
{
    // 48 * 48 * 4 = 9216 bytes, and one byte less is refused. The first byte of a pixel is blue,
    // and the pixel equals kBlue although its fourth byte is 0.
    std::string body(48 * 48 * 4, '\0');
    body[0] = '\xFF';
    HeadPictures::getInstance().FaceRequestCallback(3, body.substr(1));
    EXPECT_TRUE(hall.headPictures.empty());
    HeadPictures::getInstance().FaceRequestCallback(3, body);
    EXPECT_EQ(hall.headPictures.at(3)->image().at(0, 0), kBlue);
}

} // namespace
