/*
 * Reads and writes the byte layout of packets and runs a packet through the byte-mapping codec. A
 * reader never throws on bad data in these tests: the failing read returns a harmless value and
 * marks the record, and accept then yields nothing. A writer throws instead when a field does not
 * fit.
 */
#include "core/Wire.h"
#include "core/PacketCodec.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(Wire, ReadsLittleEndianFieldsAtAnyOffset)
{
    // The leading byte pushes the fields to odd offsets. From offset 7 the units are 你, A, 0 and
    // B, so a text of four units ends at the zero and does not take in the B.
    const wire::Bytes bytes{0xFF, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x60, 0x4F, 0x41, 0, 0, 0, 0x42, 0};
    wire::Reader in(bytes);
    EXPECT_EQ(in.u16(1), 0x1234);
    EXPECT_EQ(in.i32(3), -2);
    EXPECT_EQ(in.text(7, 4), "你A");
    EXPECT_EQ(in.tailText(13), "B");
    EXPECT_EQ(in.tailText(7, 1), "你");
    EXPECT_EQ(in.sub(1, 2).u8(1), 0x12);
    EXPECT_THAT((in.array<uint8_t, 2>(1)), ElementsAre(0x34, 0x12));
    EXPECT_EQ(in.chairOrNone(4, 3), kNoChair);
    EXPECT_THAT(in.cards<2>(1), ElementsAre(0x34, 0x12));
    EXPECT_TRUE(in.ok());
}

TEST(Wire, AnyBadFieldFailsTheRecordForGood)
{
    const wire::Bytes bytes{3, 0, 0x0E, 0xFF, 0xFF, 0xFF, 0xFF, 0};
    // In the wrapping cases the arithmetic overflows to something small: SIZE_MAX / 2 + 2 items of
    // 2 bytes come to just 2 bytes. A check made after the multiplication would let that through.
    const std::map<std::string, std::function<void(wire::Reader&)>> faults{
        {"past the end", [](auto& in) { EXPECT_EQ(in.u16(7), 0); }},
        {"offset wraps", [](auto& in) { EXPECT_EQ(in.u32(SIZE_MAX - 1), 0u); }},
        {"count wraps", [](auto& in) { EXPECT_TRUE(in.template list<uint16_t>(0, SIZE_MAX / 2 + 2).empty()); }},
        {"text field too long", [](auto& in) { EXPECT_EQ(in.text(2, 4), ""); }},
        {"chair", [](auto& in) { EXPECT_EQ(in.chair(0, 3), 0); }},
        {"no chair where one is due", [](auto& in) { EXPECT_EQ(in.chair(3, 3), 0); }},
        {"negative index", [](auto& in) { EXPECT_EQ(in.template index<int32_t>(3, 10), 0u); }},
        {"range", [](auto& in) { EXPECT_EQ(in.template ranged<uint8_t>(0, 1, 2), 1); }},
        {"card", [](auto& in) { EXPECT_EQ(in.card(2), kNoCard); }},
        {"not a number", [](auto& in) { EXPECT_EQ(in.f32(3), 0); }},
        {"past a part's end", [](auto& in) { EXPECT_EQ(in.sub(0, 2).u8(2), 0); }},
    };
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        // A fresh reader for each fault, because a failure sticks.
        wire::Reader in(bytes);
        fault(in);
        // A good field is still read after the fault, but the record as a whole stays refused.
        EXPECT_EQ(in.u8(0), 3);
        EXPECT_FALSE(in.accept(1).has_value());
    }
}

TEST(Wire, TextsAreCutAtTheFieldsEndOnAWholeCharacter)
{
    EXPECT_THAT(wire::Writer(6).text(0, 2, "abc").bytes(), ElementsAre('a', 0, 'b', 0, 0, 0));
    // The emoji needs two units and one is left, so it is dropped rather than halved. In the next
    // line it fills the field, which then has no terminator.
    EXPECT_THAT(wire::Writer(4).text(0, 2, "a😀").bytes(), ElementsAre('a', 0, 0, 0));
    EXPECT_THAT(wire::Writer(4).text(0, 2, "😀a").bytes(), ElementsAre(0x3D, 0xD8, 0x00, 0xDE));
    EXPECT_THROW(wire::Writer(4).u32(1, 0), std::out_of_range);
}

TEST(PacketCodec, MapsWithTheConfiguredTable)
{
    // Maps each byte to 255 minus itself, for example 0x01 to 0xFE. High digits are small letters
    // and low digits capitals, so both spellings must be accepted.
    std::string inverting;
    for (int plain = 0; plain < 256; ++plain)
        inverting += {"fedcba9876543210"[plain / 16], "FEDCBA9876543210"[plain % 16]};
    const PacketCodec codec = PacketCodec::fromHex(inverting).value();

    wire::Bytes heartbeat = makePacket(0, 1);
    codec.mappedBuffer(heartbeat);
    // The first four bytes stay unmapped, so the size of 8 can be read at once. The command bytes
    // 0, 0, 1, 0 are inverted.
    EXPECT_THAT(heartbeat, ElementsAre(0x01, 0xFF, 8, 0, 0xFF, 0xFF, 0xFE, 0xFF));
    EXPECT_TRUE(codec.unMappedBuffer(heartbeat));
    EXPECT_EQ(tagPacketHead::read(heartbeat).subCommand, 1);
}

} // namespace
