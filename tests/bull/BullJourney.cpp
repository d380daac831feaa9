/*
 * Drives a client through a bull table and reads back what the player would see.
 * sitAtScriptedTable mutes the dealer before it sits down, so the packets a test sends afterwards
 * move the game. hand finds a seat's cards by node name and throws when they are not shown;
 * faceUpCards and cornerOf build on it. The expect helpers compare scene snapshots or boxes.
 */
#include "tests/bull/BullJourney.h"

#include "table/CardTableScene.h"
#include "tests/support/Sight.h"

void BullJourney::sitAtScriptedTable(int kind, int players, standin::SceneRecord scene, bool playing)
{
    servers.silenceDealer(kind, std::move(scene), players);
    sitDown(kind, standin::kOpenRoom, 1);
    if (playing)
        servers.table().startRound();
    settle();
}

bool BullJourney::isAtTable() const
{
    return dynamic_cast<table::CardTableScene*>(screen.scene()) != nullptr;
}

std::vector<int> BullJourney::leaveRequests()
{
    std::vector<int> forced;
    for (const Bytes& request : sent(Line::Room, 3, 4))
        forced.push_back(request.u8(4));
    return forced;
}

table::CardHand& BullJourney::hand(int seat) const
{
    auto* found = screen.find<table::CardHand>("hand" + std::to_string(seat));
    if (!found)
        throw std::runtime_error("no hand is shown");
    return *found;
}

std::vector<Card> BullJourney::faceUpCards(int seat) const
{
    auto sprites = hand(seat).sprites();
    // Sorted from the lowest card to the topmost, so the result tells how the hand is laid out and
    // not how the sprite list happens to run.
    std::ranges::sort(sprites, {}, &engine::Node::zOrder);
    std::vector<Card> cards;
    for (const table::CardSprite* card : sprites) {
        if (!card->getIsShowCardBack())
            cards.push_back(card->getCardData());
    }
    return cards;
}

engine::Vec2 BullJourney::cornerOf(Card card) const
{
    const table::CardSprite* sprite = hand(0).spriteOf(card);
    if (!sprite)
        throw std::runtime_error("the own hand has no such card");
    return sprite->worldBox().origin() + engine::Vec2(15, 30);
}

std::vector<int> BullJourney::glyphs(const support::Target& where) const
{
    std::vector<int> cells;
    const std::function<void(const engine::Node&)> collect = [&](const engine::Node& node) {
        // A glyph is known by its width of 47, and its cell by the left edge of its frame: 470 /
        // 47 gives cell 10. A missing node gives an empty list.
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->size().width == 47)
            cells.push_back(static_cast<int>(sprite->frame().rect.x) / 47);
        for (const auto& child : node.children())
            collect(*child);
    };
    if (const engine::Node* node = where.node())
        collect(*node);
    return cells;
}

void BullJourney::expectNoEffect(const std::vector<std::pair<uint16_t, Bytes>>& gameMessages)
{
    // Taken once: a failed ASSERT ends this helper at the first packet that changes the scene, so
    // no later packet is compared with a changed state.
    const std::string before = support::snapshotScene();
    for (const auto& [sub, body] : gameMessages) {
        sendGame(sub, body);
        ASSERT_EQ(support::snapshotScene(), before) << "sub " << sub << ": " << body;
    }
}

Bytes BullJourney::joined(std::initializer_list<Bytes> parts)
{
    Bytes whole;
    for (const Bytes& part : parts)
        whole.append(part);
    return whole;
}

void BullJourney::expectWithin(const support::Target& amount, const support::Target& box) const
{
    const engine::Node* text = amount.node();
    const engine::Node* frame = box.node();
    ASSERT_TRUE(text && frame) << amount.describe() << " in " << box.describe();
    EXPECT_EQ(support::spillOf(*text, frame->worldBox()), std::nullopt)
        << amount.describe() << " in " << box.describe();
}

void BullJourney::withdrawHintByHand()
{
    screen.tap("suggest_btn");
    // 2 + 3 + 5 make ten, so these are the cards that the hint has raised.
    for (const Card card : {0x02, 0x03, 0x05})
        tapCard(card);
    screen.tap("suggest_btn");
}
