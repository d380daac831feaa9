/*
 * Translates between the game's byte records and the structs used by the table screens. On the way
 * in, each decode reads its fields at fixed offsets or at those of the RecordLayout, so one set of
 * decoders serves both games, and hands the result to the reader's accept. On the way out, a user
 * function builds a small record and passes it to send, which gives it to the network manager
 * under Room_Game.
 */
#include "table/bull/BankerProtocol.h"

#include "DataMgrSrc/NetworkMgr.h"
#include "table/bull/GameLogic.h"

namespace bull {
namespace {

// Asks for a range from 0 up, so a negative amount is out of range. Scores at the end of a game
// are read without this, as a loss is below 0.
int64_t readAmount(wire::Reader& in, size_t offset)
{
    return in.ranged<int64_t>(offset, 0, INT64_MAX);
}

std::vector<Hand> readHands(wire::Reader& in, size_t offset, size_t chairs)
{
    // The lambda hands on the same reader by reference, so what the reader notes about one hand
    // still counts when the record is accepted.
    return in.list(offset, chairs, kHandSize, [&](size_t at) { return readHand(in, at, isSuitCard); });
}

// The callers pass a temporary record that lives until their statement ends, so its bytes have to
// be used within this call.
void send(ClientSub sub, wire::ByteView record)
{
    NetworkMgr::getInstance().sendData(Room_Game, sub, record);
}

wire::Writer CMD_C_CallBanker(bool call)
{
    return wire::Writer(1).flag(0, call);
}

wire::Writer CMD_C_AddScore(int64_t bet)
{
    return wire::Writer(8).i64(0, bet);
}

wire::Writer CMD_C_OxCard(bool hasBull)
{
    return wire::Writer(1).flag(0, hasBull);
}

} // namespace

Hand readHand(wire::Reader& in, size_t offset, wire::CardRule rule)
{
    // The full length is required before the first byte is looked at, so an empty hand must still
    // take up its whole place in the record.
    in.requireAtLeast(offset + kHandSize);
    // The first byte alone decides: with kNoCard there, the other bytes of the hand are not read.
    return in.u8(offset) == kNoCard ? Hand() : in.cards(offset, kHandSize, rule);
}

std::optional<CMD_S_GameStart> CMD_S_GameStart::decode(wire::Reader in, const RecordLayout& layout)
{
    // The fields are read before accept is called, so it judges the record as a whole. The braces
    // fix the order of the reads from left to right.
    return in.accept(CMD_S_GameStart{readAmount(in, 0), in.chair(8, layout.chairs)});
}

std::optional<CMD_S_AddScore> CMD_S_AddScore::decode(wire::Reader in, const RecordLayout& layout)
{
    // The chair is at 0 in both games, but the bet's offset comes from the layout because it moves
    // with the alignment.
    return in.accept(CMD_S_AddScore{in.chair(0, layout.chairs), readAmount(in, layout.bet)});
}

std::optional<CMD_S_SendCard> CMD_S_SendCard::decode(wire::Reader in, const RecordLayout& layout)
{
    return in.accept(CMD_S_SendCard{readHands(in, 0, layout.chairs)});
}

std::optional<CMD_S_GameEnd> CMD_S_GameEnd::decode(wire::Reader in, const RecordLayout& layout)
{
    return in.accept(CMD_S_GameEnd{in.list<int64_t>(layout.scores, layout.chairs)});
}

std::optional<CMD_S_OpenCard> CMD_S_OpenCard::decode(wire::Reader in, const RecordLayout& layout)
{
    // Only the value 1 counts as open; 0 and 2 both give false.
    return in.accept(CMD_S_OpenCard{in.chair(0, layout.chairs), in.u8(2) == 1});
}

std::optional<CMD_S_CallBanker> CMD_S_CallBanker::decode(wire::Reader in, const RecordLayout& layout)
{
    return in.accept(CMD_S_CallBanker{in.chair(0, layout.chairs)});
}

std::optional<CMD_S_StatusCall> CMD_S_StatusCall::decode(wire::Reader in, const RecordLayout& layout)
{
    return in.accept(CMD_S_StatusCall{in.chair(0, layout.chairs), in.u8(2) == 1});
}

std::optional<CMD_S_StatusScore> CMD_S_StatusScore::decode(wire::Reader in, const RecordLayout& layout)
{
    // The braces follow the order of the struct's members, not that of the bytes, so a new member
    // has to be put at the same place in both.
    return in.accept(CMD_S_StatusScore{in.u8(layout.dynamicJoin) == 1, readAmount(in, layout.maximum),
                                       in.chair(layout.banker, layout.chairs)});
}

std::optional<CMD_S_StatusPlay> CMD_S_StatusPlay::decode(wire::Reader in, const RecordLayout& layout)
{
    // Bets and hands are lists with one entry per chair, so layout.chairs sets their length as
    // well as the limit for the banker.
    return in.accept(CMD_S_StatusPlay{in.u8(layout.dynamicJoin) == 1, in.list<int64_t>(layout.bets, layout.chairs),
                                      in.chair(layout.banker, layout.chairs),
                                      readHands(in, layout.hands, layout.chairs)});
}

void userCallBanker(bool call)
{
    send(ClientSub::CallBanker, CMD_C_CallBanker(call));
}

void userAddScore(int64_t bet)
{
    send(ClientSub::AddScore, CMD_C_AddScore(bet));
}

void userOpenCard(bool hasBull)
{
    send(ClientSub::OxCard, CMD_C_OxCard(hasBull));
}

} // namespace bull
