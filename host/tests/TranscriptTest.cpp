/*
 * Checks the written record of a run: lines with a time stamp, a source and a text, which go to a
 * stream as they come and are also kept for searching. The two sides differ on purpose. The stream
 * folds runs of equal lines and leaves out details unless it is verbose, while the kept lines stay
 * unfolded and are bounded only by a limit. Time moves only when a test advances it, so stamps can
 * be compared exactly. The last test drives a transcript from posted notifications through a
 * tracer.
 */
#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "base/NotificationCenter.h"
#include "base/test/PlatformTest.h"
#include "host/NotificationTracer.h"
#include "host/Transcript.h"

namespace host {
namespace {

// The base fixture supplies advance(), which moves the run-loop time that stamps are taken from.
// The expected texts rely on that time starting at zero in each test.
class TranscriptTest : public base::test::PlatformTest { };

TEST_F(TranscriptTest, StampsEachLineWithTheRunLoopTimeAndWritesItOutAsItComes)
{
    std::ostringstream out;
    Transcript transcript(&out);
    transcript.add("host", "first");
    advance(1.25);
    transcript.add("business", "second");

    EXPECT_EQ(out.str(), "[   0.000] host: first\n[   1.250] business: second\n");
    EXPECT_EQ(transcript.find("second"), 1);
    EXPECT_EQ(transcript.find("first", 1), -1);
    EXPECT_DOUBLE_EQ(transcript.lines()[1].seconds, 1.25);
}

// A text is found wherever it lies in the line as it is written: in the
// stamp, across the stamp and the source, across the source and the text,
// or in the text.
TEST_F(TranscriptTest, FindsATextAnywhereInTheWrittenLine)
{
    Transcript transcript;
    advance(12.5);
    transcript.add("host", "module loaded");
    transcript.add("screen", "window 'Mute' shown 760 x 422");
    advance(300);
    transcript.add("scenario", "sees [ok] 2.5 s");

    struct Case {
        const char* text;
        int from;
        int found;
    };
    // An empty text matches the very line the search starts from. "  12" relies on the blanks that
    // pad the stamp, and "t: m" on the joint between "host" and "module loaded". The third line is
    // stamped 312.500, from 12.5 + 300. "host: window" fails because its halves stand in different
    // lines: a match must not run from one line into another.
    const Case cases[] = {
        { "", 0, 0 },
        { "[  12.500] host: module", 0, 0 },
        { "12.5", 0, 0 },
        { "  12", 1, 1 },
        { "] screen", 0, 1 },
        { " screen: win", 0, 1 },
        { "host: module loaded", 0, 0 },
        { "t: m", 0, 0 },
        { ": window 'Mute'", 0, 1 },
        { "312.500] scenario: sees [ok]", 0, 2 },
        { "[ok] 2.5", 0, 2 },
        { " 2.5 ", 0, 2 },
        { "2.5 s", 0, 2 },
        { "host: window", 0, -1 },
        { "13.500", 0, -1 },
        { "loaded]", 0, -1 },
        { "module loaded", 1, -1 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(transcript.find(c.text, c.from), c.found) << "'" << c.text << "' from " << c.from;
        const auto written = transcript.formattedLines();
        int expected = -1;
        // A plain search through the formatted lines works out the answer a second time, so the
        // transcript's own search has to agree with the text as written, and a mistaken entry in
        // the table shows up as well.
        for (size_t i = size_t(c.from); i < written.size() && expected < 0; ++i)
            if (written[i].find(c.text) != std::string::npos)
                expected = int(i);
        EXPECT_EQ(expected, c.found) << "the case's own expectation: '" << c.text << "'";
    }
}

TEST_F(TranscriptTest, ARunOfEqualLinesIsWrittenOnceWithItsCountButKeptWhole)
{
    std::ostringstream out;
    {
        // The transcript lives in an inner scope because a run still open at the end is summed up
        // only when the transcript is destroyed. The last line of the expected text would be
        // missing if the stream were read before that.
        Transcript transcript(&out);
        transcript.add("business", "Poll()");
        for (int i = 0; i < 3; ++i) {
            advance(0.1);
            transcript.add("business", "Poll()");
        }
        // The same text from another source is a different line. It ends the run, so the count of
        // the three repeats is written first, stamped with the time of the last of them, 0.300.
        transcript.add("host", "Poll()");
        transcript.add("host", "done");
        transcript.add("host", "done");
        // Folding concerns the stream only: 1 + 3 + 1 + 2 lines were added and all seven are kept,
        // against five written.
        EXPECT_EQ(transcript.lines().size(), 7u);
    }

    EXPECT_EQ(out.str(), "[   0.000] business: Poll()\n"
                         "[   0.300] business: (the line before 3 times more, the last at 0.300 s)\n"
                         "[   0.300] host: Poll()\n"
                         "[   0.300] host: done\n"
                         "[   0.300] host: (the line before once more, the last at 0.300 s)\n");
}

// By default the details (every notification and business call) are kept
// but not written; equal lines still fold when details lie between them.
TEST_F(TranscriptTest, DetailsAreWrittenOnlyWhenVerboseAndEqualLinesFoldAcrossThem)
{
    struct Case {
        bool verbose;
        const char* written;
    };
    // The screen line comes at 0.0, 0.1 and 0.2 s with a notification before each repeat. When
    // details are left out, the three are neighbours in the stream and fold into one line and a
    // count of 2. When details are written they stand between the repeats, so nothing folds and
    // all seven lines appear.
    const Case cases[] = {
        { false, "[   0.000] scenario: user clicks 'Mute'\n"
                 "[   0.000] screen: window 'Leave' shown 440 x 182\n"
                 "[   0.200] screen: (the line before 2 times more, the last at 0.200 s)\n" },
        { true, "[   0.000] scenario: user clicks 'Mute'\n"
                "[   0.000] business: IQorAudioAPI#70 MuteMyAudio(true)\n"
                "[   0.000] screen: window 'Leave' shown 440 x 182\n"
                "[   0.100] notification: Noti_Poll (no userInfo)\n"
                "[   0.100] screen: window 'Leave' shown 440 x 182\n"
                "[   0.200] notification: Noti_Poll (no userInfo)\n"
                "[   0.200] screen: window 'Leave' shown 440 x 182\n" },
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        {
            Transcript transcript(&out, c.verbose);
            transcript.add("scenario", "user clicks 'Mute'");
            transcript.addDetail("business", "IQorAudioAPI#70 MuteMyAudio(true)");
            transcript.add("screen", "window 'Leave' shown 440 x 182");
            for (int i = 0; i < 2; ++i) {
                advance(0.1);
                transcript.addDetail("notification", "Noti_Poll (no userInfo)");
                transcript.add("screen", "window 'Leave' shown 440 x 182");
            }
            EXPECT_EQ(transcript.lines().size(), 7u) << "every line is kept";
            // The business call is marked as a detail and kept in its place, second in order, in
            // the quiet case too.
            EXPECT_TRUE(transcript.lines()[1].detail);
        }
        EXPECT_EQ(out.str(), c.written) << c.verbose;
    }
}

// A long meeting adds lines without end: the transcript keeps the latest up
// to its limit, counts them all, and writes every one out as it comes.
TEST_F(TranscriptTest, OnlyTheLatestLinesUpToTheLimitAreKeptButEveryLineIsWritten)
{
    struct Case {
        size_t kept;
        bool verbose;
        size_t written;
    };
    // Keeping and writing are independent: a limit of 0 keeps nothing yet writes as much as a
    // limit of 5. Each round adds one line and one detail, so 2,000 lines are written when verbose
    // and 1,000 when not. The number in each text keeps neighbours different, so folding doesn't
    // disturb the count.
    const Case cases[] = { { 5, false, 1'000 }, { 5, true, 2'000 }, { 0, true, 2'000 }, { 0, false, 1'000 } };
    for (const Case& c : cases) {
        std::ostringstream out;
        Transcript transcript(&out, c.verbose, c.kept);
        for (int i = 0; i < 1'000; ++i) {
            transcript.add("scenario", "step " + std::to_string(i));
            transcript.addDetail("business", "call " + std::to_string(i));
        }
        const auto lines = transcript.lines();
        ASSERT_EQ(lines.size(), c.kept) << c.kept;
        EXPECT_EQ(transcript.total(), 2'000u);
        // Of 2,000 lines the last five are left: call 997, step 998, call 998, step 999, call 999.
        // Indexes count from the oldest line still kept, so "step 999" is found at 3 and not at
        // its place in the whole run. With nothing kept, front() and back() must not be called.
        if (c.kept > 0) {
            EXPECT_EQ(lines.back().text, "call 999");
            EXPECT_EQ(lines.front().text, "call 997");
            EXPECT_EQ(transcript.find("step 999"), 3);
        }
        EXPECT_EQ(transcript.find("step 0"), -1) << "gone";
        const std::string written = out.str();
        EXPECT_EQ(static_cast<size_t>(std::count(written.begin(), written.end(), '\n')), c.written);
    }
}

// Details are wanted if the limit lets lines be kept, or if there is a stream and the transcript
// is verbose. A default transcript has no stream but keeps lines, which is enough; with a limit of
// 0, both a stream and verbose are needed.
TEST_F(TranscriptTest, DetailsAreWantedOnlyWhereTheyAreKeptOrWrittenOut)
{
    std::ostringstream out;
    EXPECT_TRUE(Transcript().wantsDetails()) << "kept";
    EXPECT_TRUE(Transcript(&out, true, 0).wantsDetails()) << "written";
    EXPECT_FALSE(Transcript(&out, false, 0).wantsDetails());
    EXPECT_FALSE(Transcript(nullptr, true, 0).wantsDetails()) << "verbose, but nowhere to write";
}

TEST_F(TranscriptTest, TheTracerWritesEveryNotificationWithItsUserInfoWhileItLives)
{
    Transcript transcript;
    auto* center = base::NotificationCenter::defaultCenter();
    {
        // The tracer listens for as long as it exists, so its scope decides what is recorded:
        // Noti_After is posted once it is gone and leaves no line.
        NotificationTracer tracer(transcript);
        center->post("Noti_User_Join", {}, base::Dictionary { { "Param_Roster_Change_ID", int32_t { 16778240 } } });
        center->post("kIM_tabButtonClicked");
        // An empty dictionary is not the same as none: it is written as "{}", while a post without
        // one reads "(no userInfo)".
        center->post("Noti_Empty", {}, base::Dictionary {});
    }
    center->post("Noti_After");

    EXPECT_EQ(transcript.formattedLines(), (std::vector<std::string> {
                                               "[   0.000] notification: Noti_User_Join {Param_Roster_Change_ID: 16778240}",
                                               "[   0.000] notification: kIM_tabButtonClicked (no userInfo)",
                                               "[   0.000] notification: Noti_Empty {}",
                                           }));
}

} // namespace
} // namespace host
