/*
 * Covers what opens over a bull table: chat, settings, a player's record and the help pages. Chat
 * is tested from both ends, by the packets the panel sends and by the bubbles and rows that
 * incoming packets produce. textRecord builds such an incoming packet, and its count is in bytes,
 * two for each character used here. The table tests share the BullJourney fixture, while the
 * reader and the help layer are tested without a table.
 */
#include "DataMgrSrc/GameDataMgr.h"
#include "engine/Audio.h"
#include "engine/Store.h"
#include "engine/ui/Ui.h"
#include "table/ChatReader.h"
#include "table/ChatTableView.h"
#include "table/HelpLayer.h"
#include "tests/bull/BullJourney.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Look.h"
#include "tests/support/Sight.h"

namespace {

using Panels = BullJourney;

// An incoming line has a head of 14 bytes, with the byte count at 0 and the sender at 6, and the
// text follows. The count is passed in apart from the text so that a test can make the two
// disagree.
Bytes textRecord(uint32_t sender, int count, const std::string& text)
{
    return Bytes(14).u16(0, count).u32(6, sender).appendText(text);
}

std::string repeated(const std::string& text, int times)
{
    return times == 0 ? "" : text + repeated(text, times - 1);
}

TEST(ChatReader, BoundsTheText)
{
    const auto textOf = [](const Bytes& record) {
        const auto line = table::readChat(FrameSub::TextChat, wire::Reader(record.data()));
        return line ? line->text : "nothing";
    };
    EXPECT_EQ(textOf(textRecord(1, 10, "hello")), "hello");
    // 5 bytes hold two whole units of two bytes each, hence two letters.
    EXPECT_EQ(textOf(textRecord(1, 5, "hello")), "he") << "the count is of bytes, and half a unit is dropped";
    // The count promises far more than is there. Of the 21 bytes 14 are head, and the remaining 7
    // hold three letters.
    EXPECT_EQ(textOf(textRecord(1, 0xFFFF, "hello").slice(0, 21)), "hel");
    // One byte less than the head gives no line at all, not an empty one.
    EXPECT_EQ(textOf(Bytes(13)), "nothing");
    const Bytes hundred = textRecord(1, 200, repeated("牛", 100));
    EXPECT_EQ(textOf(hundred), repeated("牛", 100));
    // The last argument caps the text in bytes: 128 / 2 leaves 64 of the 100 characters.
    const auto inCardTableArea = table::readChat(FrameSub::TextChat, wire::Reader(hundred.data()), 128);
    EXPECT_EQ(inCardTableArea->text, repeated("牛", 64));
    EXPECT_FALSE(table::readChat(FrameSub::BrowChat, wire::Reader(Bytes(6).u16(0, 80).data())));
}

TEST_F(Panels, ChatSendsPhrasesLinesAndFacesAndKeepsARecord)
{
    sitAtScriptedTable(kFourSeat, 3);
    const std::string phrase = GameDataMgr::getInstance().staticTexts().back().text;
    screen.tap("chat_btn");
    lookAt("chat-1-phrases");
    screen.fill("chat_edit", "x");
    screen.tap("chat_item");
    EXPECT_THAT(sent(Line::Room, 100, 10), IsEmpty()) << "the first tap only ends the typing";
    screen.tapText(phrase);
    EXPECT_THAT(screen.textOf("seat0/chat_bg"), phrase);

    screen.tap("chat_btn");
    // One text is long in letters, the other in bytes: 101 letters take 101 bytes in UTF-8, but 43
    // of these characters take 129. Neither may be sent, which the count of two lines below
    // confirms.
    for (const std::string& tooLong : {repeated("a", 101), repeated("牛", 43)}) {
        screen.fill("chat_edit", tooLong);
        screen.tap("send_btn");
        EXPECT_EQ(popUpText(), "聊天内容过长，请重新输入");
        screen.tap(0);
    }
    screen.fill("chat_edit", "ab你好");
    screen.tap("send_btn");
    const auto lines = sent(Line::Room, 100, 10);
    ASSERT_THAT(lines, SizeIs(2));
    // Four characters make a count of 8 bytes. In this direction the text starts at byte 10, in a
    // field of 8 units, so the record has 10 + 16 = 26 bytes and ends in zeros.
    EXPECT_EQ(lines[1], Bytes(26).u16(0, 8).u32(2, 0xFFFFFF).text(10, 8, "ab你好"));
    // Once the own bubble has popped open.
    screen.advance(0.2);

    screen.tap("chat_btn");
    screen.tap("brow_check");
    lookAt("chat-2-faces");
    screen.reveal("e41.png");
    screen.tap("e41.png");
    // Faces are counted from 0 on the wire but from 1 in the picture names, so e41.png goes out as
    // 40.
    EXPECT_THAT(sent(Line::Room, 100, 11), ElementsAre(Bytes(6).u16(0, 40)));

    const uint32_t neighbour = servers.table().at(2)->account.userId;
    send(Line::Room, 100, 10, textRecord(neighbour, 30, "这是一句比较长的话，气泡要换行"));
    // Nobody at the table has this id, so the line must leave no trace in the record.
    send(Line::Room, 100, 10, textRecord(987654, 16, "stranger"));
    screen.advance(0.2);
    lookAt("chat-3-bubbles");
    EXPECT_TRUE(screen.isShown("seat1/chat_bg"));
    screen.advance(2);
    EXPECT_FALSE(screen.isShown("seat1/chat_bg"));

    screen.tap("chat_btn");
    screen.tap("record_check");
    lookAt("chat-4-record");
    // The phrase, the typed line, the face and the neighbour's line. The refused texts and the
    // stranger's line are not among them.
    EXPECT_THAT(GameDataMgr::getInstance().records(), SizeIs(4));
    EXPECT_TRUE(screen.showsText("气泡要换行"));
    // A known sender's name stands on the face's cell, or 2 above the line, whose height it takes.
    std::vector<float> nameDrops;
    for (const table::ChatItem* row : screen.all<table::ChatItem>()) {
        const engine::Node* name = row->find("sender");
        if (!name)
            continue;
        float lineHeight = 48;
        for (const auto& child : row->children()) {
            if (const auto* line = dynamic_cast<const engine::Label*>(child.get()))
                lineHeight = line->size().height;
        }
        // What remains is the gap between the line and the lower edge of the name, as the position
        // is the name's middle. With a face cell of 48 and a name 20 high, a middle at 58 gives 0.
        nameDrops.push_back(name->position().y - lineHeight - name->size().height / 2);
    }
    EXPECT_THAT(nameDrops, testing::UnorderedElementsAre(0, 2, 2, 2)) << "a face and three lines of known senders";
}

/// A full table of either kind.
class LongChat : public BullJourney, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LongChat, KeepsEveryBubbleOnTheScreenAndOffTheButtons)
{
    const auto [kind, chairs] = GetParam();
    sitAtScriptedTable(kind, chairs);
    for (int chair = 0; chair < chairs; ++chair) {
        // Chair 1 is the player's own and stays quiet. The 200 bytes are 100 characters, more than
        // a bubble holds, so each text has to end in dots.
        if (const standin::Player* player = servers.table().at(chair); chair != 1 && player)
            send(Line::Room, 100, 10, textRecord(player->account.userId, 200, repeated("长", 100)));
    }
    screen.advance(0.2);
    lookAt(engine::format("chat-long-%d", kind));
    const auto bubbles = screen.all<engine::ui::ImageView>();
    int shown = 0;
    for (const engine::Node* bubble : bubbles) {
        if (bubble->name() != "chat_bg")
            continue;
        ++shown;
        EXPECT_EQ(support::boxInSight(*bubble), bubble->worldBox()) << support::describeNode(*bubble);
        for (const char* button : {"chat_btn", "set_btn", "back_btn"})
            EXPECT_FALSE(bubble->worldBox().intersects(screen.find(button)->worldBox()))
                << support::describeNode(*bubble) << " covers " << button;
        EXPECT_THAT(screen.textOf(*const_cast<engine::Node*>(bubble)), testing::EndsWith("..."));
    }
    // Without this count the loop would pass even if no bubble had appeared.
    EXPECT_EQ(shown, chairs - 1);
}

INSTANTIATE_TEST_SUITE_P(Bull, LongChat, testing::Values(std::pair(kFourSeat, 4), std::pair(kSixSeat, 6)));

TEST_F(Panels, SettingsMuteWithoutLosingTheVolumes)
{
    sitAtScriptedTable(kSixSeat, 1);
    screen.tap("set_btn");
    // The slider acts on the sound at once, as 40 / 100, but the value is stored when the panel
    // closes.
    screen.slide("music_slider", 40);
    EXPECT_FLOAT_EQ(engine::audio().musicVolume(), 0.4F);
    EXPECT_NE(engine::store().getFloat("opt_music"), 40);

    screen.tap("allclose_check");
    lookAt("settings");
    EXPECT_EQ(engine::audio().effectsVolume(), 0);
    EXPECT_FALSE(screen.find<engine::ui::Slider>("music_slider")->takesTouches());
    // Muting disables the slider but keeps its value, so the volume comes back as 0.4.
    screen.tap("allclose_check");
    EXPECT_FLOAT_EQ(engine::audio().musicVolume(), 0.4F);
    screen.tap("close_btn");
    EXPECT_EQ(engine::store().getFloat("opt_music"), 40);
}

TEST_F(Panels, AHeadOpensThePlayersRecord)
{
    sitAtScriptedTable(kFourSeat, 3);
    const uint32_t neighbour = servers.table().at(2)->account.userId;
    // The counts from byte 12 hold one win, one loss and a third game that the text does not list.
    // It still counts towards the total: 1 / 3 gives 33%.
    send(Line::Room, 3, 101, Bytes(32).u32(0, neighbour).i64(4, 777).array(12, 4, {1, 1, 1, 0}));
    screen.tap(screen.find("seat1/head")->worldBox().center());
    lookAt("player");
    EXPECT_EQ(screen.textOf("win_text"), "33% 1胜 1负");
    EXPECT_EQ(screen.textOf("money_text"), "777");
    // A tap on the panel itself keeps it open; one beside it closes it.
    screen.tap(engine::Vec2(600, 330));
    EXPECT_TRUE(screen.isShown("bg_kuang"));
    screen.tap(engine::Vec2(20, 20));
    EXPECT_FALSE(screen.isShown("bg_kuang"));
}

using Help = support::EngineTest;

TEST_F(Help, ShowsTheListedFilesWithTheLastOnTop)
{
    // The number and the name without a file are skipped and do not stop the files after them from
    // loading.
    folder.write("public_res/help.json", R"(["first.txt", 5, "missing.txt", "second.txt"])");
    folder.write("first.txt", "甲");
    folder.write("second.txt", "乙");
    int backs = 0;
    stage().add<table::HelpLayer>(table::HelpTraits{.back = [&] { ++backs; }, .listsFiles = true});
    EXPECT_EQ(screen.textOf("content_view"), "乙 甲");
    screen.tap("back_btn");
    EXPECT_EQ(backs, 1);
}

} // namespace
