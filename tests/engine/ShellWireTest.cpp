/*
 * Covers two helpers of the GTK shell: the byte messages and the filter for repeated log lines. A
 * message is a kind followed by untagged fields, so a reader has to ask for the same types in the
 * order in which they were written. The filter lets a line through the first time, counts its
 * returns and reports those counts on request.
 */
#include "engine/gtk/RepeatedLines.h"
#include "engine/gtk/Wire.h"

#include <gmock/gmock.h>

namespace {

using engine::shell::RepeatedLines;
using engine::shell::wire::Ask;
using engine::shell::wire::Message;
using engine::shell::wire::Reading;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ShellWire, AMessageReadsBackFieldByFieldAndAShortOneIsNotTrusted)
{
    // These floating-point values have exact binary forms, and the text takes several bytes per
    // character, so a length counted in characters would show up.
    const Message message = Message(Ask::Show) << uint32_t(7) << 12.5f << 3.25 << std::string_view("页面");
    Reading whole(message.bytes());
    EXPECT_EQ(whole.kind(), uint8_t(Ask::Show));
    EXPECT_EQ(whole.number<uint32_t>(), 7u);
    EXPECT_EQ(whole.number<float>(), 12.5f);
    EXPECT_EQ(whole.number<double>(), 3.25);
    EXPECT_EQ(whole.text(), "页面");
    EXPECT_TRUE(whole.done());

    // Cut anywhere, the message does not read whole; a text whose length runs past the end reads as nothing.
    for (size_t size = 1; size < message.bytes().size(); ++size) {
        Reading cut(std::string_view(message.bytes()).substr(0, size));
        // Reading on after a failed read must be harmless: the caller asks for every field and
        // checks only once, at the end.
        cut.number<uint32_t>(), cut.number<float>(), cut.number<double>();
        const std::string text = cut.text();
        EXPECT_FALSE(cut.done()) << size;
        EXPECT_TRUE(text.empty()) << size;
    }
    const std::string bytes = message.bytes() + "x";
    Reading longer(bytes);
    longer.number<uint32_t>(), longer.number<float>(), longer.number<double>(), longer.text();
    // ok() says that no read ran past the end, done() also that nothing is left over; one extra
    // byte tells them apart.
    EXPECT_TRUE(longer.ok());
    EXPECT_FALSE(longer.done());
    EXPECT_FALSE(Reading(std::string_view()).ok());
}

TEST(RepeatedLines, ALineIsLoggedOnceAndHowOftenItCameAgainIsToldWhenAsked)
{
    RepeatedLines lines;
    const std::string settings = "dconf-WARNING: failed to commit changes to dconf";
    EXPECT_EQ(lines.take(settings), settings);
    for (int again = 0; again < 11; ++again)
        EXPECT_EQ(lines.take(settings), std::nullopt);
    EXPECT_EQ(lines.take("Gtk-CRITICAL: other"), "Gtk-CRITICAL: other");
    EXPECT_EQ(lines.take("Gtk-CRITICAL: other"), std::nullopt);
    // The first line was taken twelve times: one was logged, which leaves 11. The summary does not
    // follow the order of arrival, as the line that came second is listed first.
    EXPECT_THAT(lines.summary(), ElementsAre("Gtk-CRITICAL: other (1 more time)", settings + " (11 more times)"));
    // Told once; a line that comes again after that is counted anew, and still not logged again.
    EXPECT_THAT(lines.summary(), IsEmpty());
    EXPECT_EQ(lines.take(settings), std::nullopt);
    EXPECT_THAT(lines.summary(), ElementsAre(settings + " (1 more time)"));
}

TEST(RepeatedLines, ManyDifferentLinesAreAllLogged)
{
    RepeatedLines lines;
    for (int line = 0; line < 2000; ++line)
        EXPECT_TRUE(lines.take("line " + std::to_string(line)));
    // A line seen only once has nothing to report.
    EXPECT_THAT(lines.summary(), IsEmpty());
}

} // namespace
