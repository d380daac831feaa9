/*
 * Lets the player pick or type a chat line and sends it. Selecting a tab shows its list and fills
 * it with fresh rows from `GameDataMgr`. Typed texts and phrases meet in `sendText`, faces go
 * through `sendFace`; both send the line, add it to the shared record and tell the notify target,
 * if there is one, so that the table can show it.
 */
#include "table/GameChatLayer.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "core/CUtilEx.h"
#include "engine/ui/Ui.h"
#include "table/ChatReader.h"
#include "table/TableMessages.h"

namespace table {
namespace {

using namespace engine;

constexpr char kPhraseTab[] = "text_check";
constexpr char kFaceTab[] = "brow_check";
constexpr char kRecordTab[] = "record_check";
enum ListTag { kPhraseList = 100, kRecordList = 101, kFaceList = 102 };

/// In half-width units.
constexpr int kWidestLine = 100;

void refuseLongLine()
{
    HallDataMgr::getInstance().AddpopLayer("提示", "聊天内容过长，请重新输入", ModeType::Message);
}

} // namespace

bool checkChatLength(const std::string& text)
{
    // The size is in bytes, so a Chinese character of three UTF-8 bytes uses up three of the
    // limit.
    const bool fits = text.size() <= kChatUnits;
    if (!fits)
        refuseLongLine();
    return fits;
}

GameChatLayer::GameChatLayer(const ChatTraits& traits, UIMessageInterface* notify) : m_traits(traits), m_notify(notify)
{
    Node& root = ui::addLayout(*this, "game/GameChatLayer.csb");
    // The lists must exist before a tab is selected, because `onCheckStatuChange` dereferences
    // them.
    addLists(ui::get(root, "chat_area"));
    addInput(root);
    for (const char* tab : {kPhraseTab, kFaceTab, kRecordTab})
        m_tabs.addToGroup(ui::get<ui::CheckBox>(root, tab), tab);
    m_tabs.setSelecte(kPhraseTab);
    onButton(root, "send_btn", [this] { sendTyped(); });
    onButton(root, "close_btn", [this] { showGameChat(false); });
    showGameChat(false);
}

void GameChatLayer::addLists(Node& area)
{
    // The lists keep off the area's rim, so that no line runs over its border.
    m_phrases = &area.addAt<ChatTableView>({.position = {8, 8}, .tag = kPhraseList}, Size(530, 210));
    // The lists overlap in the same area; the tabs decide which of them is visible.
    m_records = &area.addAt<ChatTableView>({.position = {8, 8}, .tag = kRecordList}, Size(530, 210));
    m_faces = &area.addAt<ChatTableView>({.position = {33, 13}, .tag = kFaceList}, Size(480, 200));
}

void GameChatLayer::addInput(Node& root)
{
    m_input = &root.addAt<ui::EditBox>({.position = {488, 173}, .name = "chat_edit"}, Size(370, 50));
    m_input->setPlaceholder("请输入聊天信息");
    if (m_traits.longestInput > 0)
        m_input->setMaxLength(m_traits.longestInput);
    // Set once the input is opened, and cleared by `finishLine` or by the next tap on a phrase.
    m_input->onBegin([this] { m_editing = true; });
}

void GameChatLayer::onCheckStatuChange(Node& box, bool checked)
{
    ChatTableView* list = box.name() == kPhraseTab ? m_phrases : box.name() == kFaceTab ? m_faces : m_records;
    list->setVisible(checked);
    // The rows are rebuilt at each selection, so the record list holds the lines stored up to that
    // moment.
    if (checked)
        list->reloadData(list == m_phrases ? phraseRows() : list == m_faces ? faceRows() : recordRows());
}

GameChatLayer::Rows GameChatLayer::phraseRows()
{
    Rows rows;
    for (const tagChatRecord& phrase : GameDataMgr::getInstance().staticTexts()) {
        auto row = make<ChatItem>(m_traits, phrase.text);
        // The index is taken before the row is pushed, so it equals the phrase's place in
        // `staticTexts`, where `onPhrase` looks it up again.
        row->onClick([this, index = rows.size()] { onPhrase(index); });
        rows.push_back(row);
    }
    return rows;
}

GameChatLayer::Rows GameChatLayer::faceRows()
{
    const auto send = [this](int faceNumber) { sendFace(faceNumber); };
    // Rows stack from the bottom, so the page with faces 41 to 80 comes first and faces 1 to 40
    // end up on top.
    return {make<BrowPanel>(m_traits, 1 + BrowPanel::kFaces, send), make<BrowPanel>(m_traits, 1, send)};
}

GameChatLayer::Rows GameChatLayer::recordRows() const
{
    Rows rows;
    for (const tagChatRecord& line : GameDataMgr::getInstance().records())
        rows.push_back(make<ChatItem>(m_traits, line));
    return rows;
}

void GameChatLayer::sendTyped()
{
    const std::string text = m_input->text();
    // Two limits apply: the width in half-width units here, and the size in bytes in
    // `checkChatLength`. A refused text stays in the input for the player to shorten. An empty one
    // sends nothing but still closes the panel.
    if (CUtilEx::getUTF8StringCount(text) > kWidestLine) {
        refuseLongLine();
    } else if (checkChatLength(text)) {
        if (!text.empty())
            sendText(text);
        finishLine();
    }
}

void GameChatLayer::onPhrase(size_t index)
{
    const std::string& phrase = GameDataMgr::getInstance().staticTexts()[index].text;
    // The exchange clears the flag as it reads it, so a tap during typing is swallowed and the
    // next one sends. A swallowed tap skips the length check and so raises no pop-up.
    if (std::exchange(m_editing, false) || !checkChatLength(phrase))
        return;
    // The own voice is played here because the scene's `onChat` drops lines from the own chair.
    AudioMgr::getInstance().playTextAudio(HallDataMgr::getInstance().userId, static_cast<int>(index));
    sendText(phrase);
    finishLine();
}

void GameChatLayer::sendText(const std::string& text)
{
    auto& game = GameDataMgr::getInstance();
    game.textChat(text.size(), text);
    game.addRecord({.userId = HallDataMgr::getInstance().userId, .text = text});
    if (m_notify)
        m_notify->uiMsg(UIMsgClass::Game, kMsgOwnText, text);
}

void GameChatLayer::sendFace(int faceNumber)
{
    auto& game = GameDataMgr::getInstance();
    // The request and the message carry the index from 0, while the record keeps the number from
    // 1: face 41 is sent as 40.
    const int index = faceNumber - 1;
    game.browChat(index);
    game.addRecord({.userId = HallDataMgr::getInstance().userId,
                    .kind = tagChatRecord::Kind::Face,
                    .faceNumber = static_cast<uint32_t>(faceNumber)});
    if (m_notify)
        m_notify->uiMsg(UIMsgClass::Game, kMsgOwnFace, index);
    // Unlike `finishLine`, this leaves a half-typed text and the typing flag as they are.
    showGameChat(false);
}

void GameChatLayer::finishLine()
{
    m_input->setText("");
    m_editing = false;
    showGameChat(false);
}

} // namespace table
