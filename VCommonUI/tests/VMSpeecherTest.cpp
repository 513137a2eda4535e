/*
 * Checks the record of spoken texts: both ways of speaking add to one list in order, empty texts
 * are left out, and clearing starts the list over. A listener hears each text as it is spoken and
 * may itself speak, which adds to the same record.
 */
#include "VCommonUI/VMSpeecher.h"

#include <gtest/gtest.h>

#include "VCommonUI/VPBundleHelper.h"
#include "base/test/PlatformTest.h"

namespace {

class VMSpeecherTest : public base::test::PlatformTest { };

using Texts = std::vector<std::string>;

TEST_F(VMSpeecherTest, RecordsWhatItSaysInOrder)
{
    VMSpeecher::speakString("Alice " + VPBundleHelper::localizedString("has joined the meeting"));
    VMSpeecher::speakString("Bob: hello");
    VMSpeecher::speakStringWithSynthesizer("Recording in progress");
    EXPECT_EQ(VMSpeecher::spokenStrings(),
              (Texts { "Alice has joined the meeting", "Bob: hello", "Recording in progress" }));
    EXPECT_TRUE(log().contains("Alice has joined the meeting"));
}

TEST_F(VMSpeecherTest, SaysNothingForAnEmptyText)
{
    VMSpeecher::speakString("");
    VMSpeecher::speakStringWithSynthesizer("");
    EXPECT_TRUE(VMSpeecher::spokenStrings().empty());
}

TEST_F(VMSpeecherTest, ClearingForgetsWhatWasSaid)
{
    VMSpeecher::speakString("one");
    VMSpeecher::clearSpokenStrings();
    VMSpeecher::speakString("two");
    EXPECT_EQ(VMSpeecher::spokenStrings(), Texts { "two" });
}

TEST_F(VMSpeecherTest, TellsTheListenerWhichMaySpeakInTurn)
{
    Texts heard;
    VMSpeecher::setListener([&](const std::string& text) {
        heard.push_back(text);
        // The condition ends the recursion: speaking "echo" calls this listener again, and that
        // time nothing more is said.
        if (text == "first")
            VMSpeecher::speakString("echo");
    });
    VMSpeecher::speakString("first");
    // The listener refers to a local list, so it must be removed before the test returns. Later
    // texts are still recorded, only not heard.
    VMSpeecher::setListener(nullptr);
    VMSpeecher::speakString("unheard");
    EXPECT_EQ(heard, (Texts { "first", "echo" }));
    EXPECT_EQ(VMSpeecher::spokenStrings(), (Texts { "first", "echo", "unheard" }));
}

TEST_F(VMSpeecherTest, EachTestStartsWithAnEmptyRecord)
{
    // The tests above leave texts behind, so this holds only if the record is dropped between
    // tests.
    EXPECT_TRUE(VMSpeecher::spokenStrings().empty());
}

} // namespace
