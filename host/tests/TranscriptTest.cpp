#include <sstream>

#include <gtest/gtest.h>

#include "base/NotificationCenter.h"
#include "base/test/PlatformTest.h"
#include "host/NotificationTracer.h"
#include "host/Transcript.h"

namespace host {
namespace {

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

TEST_F(TranscriptTest, ARunOfEqualLinesIsWrittenOnceWithItsCountButKeptWhole)
{
    std::ostringstream out;
    {
        Transcript transcript(&out);
        transcript.add("business", "Poll()");
        for (int i = 0; i < 3; ++i) {
            advance(0.1);
            transcript.add("business", "Poll()");
        }
        transcript.add("host", "Poll()");
        transcript.add("host", "done");
        transcript.add("host", "done");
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
            EXPECT_TRUE(transcript.lines()[1].detail);
        }
        EXPECT_EQ(out.str(), c.written) << c.verbose;
    }
}

TEST_F(TranscriptTest, TheTracerWritesEveryNotificationWithItsUserInfoWhileItLives)
{
    Transcript transcript;
    auto* center = base::NotificationCenter::defaultCenter();
    {
        NotificationTracer tracer(transcript);
        center->post("Noti_User_Join", {}, base::Dictionary { { "Param_Roster_Change_ID", int32_t { 16778240 } } });
        center->post("kIM_tabButtonClicked");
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
