// The scenario's file check: a media file under the run's recording folder,
// read with libavformat, with the streams and the length it must have.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/test/Files.h"
#include "base/test/PlatformTest.h"
#include "host/Scenario.h"
#include "host/ScenarioChecks.h"
#include "media/MovieFiles.h"
#include "sim/SimBusinessLayer.h"

namespace host {
namespace {

namespace fs = std::filesystem;

class ScenarioFileCheckTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        fs::create_directories(folder() / "Rec");
        // Fatal checks, since a movie that was not written would make the file checks fail for the
        // wrong reason; a fatal failure in SetUp also keeps the test body from running.
        ASSERT_TRUE(media::writeTestPatternMovie(folder() / "Rec" / "both.mp4", { .seconds = 3.0 }));
        ASSERT_TRUE(media::writeTestPatternMovie(folder() / "Rec" / "silent.mp4", { .seconds = 1.0, .withAudio = false }));
        // It has a movie's name but plain text inside, so only reading the content can tell.
        base::test::writeFile(folder() / "Rec" / "notes.mp4", "no frames here");
        ASSERT_TRUE(media::writeTestPatternMovie(tempDir() / "outside.mp4"));
        // The link itself lies in the recording folder and its target is a movie written like the
        // others. Refusing it therefore has to come from where the link leads, not from what the
        // file holds.
        fs::create_symlink(tempDir() / "outside.mp4", folder() / "Rec" / "link.mp4");
        checks.setRecordingFolder(folder());
    }
    fs::path folder() const { return tempDir() / "recordings"; }

    // Builds the expectation through the scenario reader, so fields that are left out get the same
    // defaults as in a scenario file. The fields must not be empty, because a comma already stands
    // before them.
    static Expectation fileCheck(const std::string& fields)
    {
        const auto read = ScenarioReader::readText(R"({ "events": [ { "time": 0, "expect": "file", )" + fields + " } ] }");
        EXPECT_TRUE(read.scenario) << read.error;
        return read.scenario ? std::get<Expectation>(read.scenario->steps.front()) : Expectation {};
    }

    // Declared before the checks, which are built from its call record; members are made in this
    // order and destroyed in reverse.
    sim::SimBusinessLayer business;
    ScenarioChecks checks { business.calls() };
};

TEST_F(ScenarioFileCheckTest, SaysWhatTheFileHoldsOrWhatWasWrong)
{
    struct Case {
        const char* fields;
        bool ok;
        const char* text;
    };
    // A length may be somewhat off: 3.4 s asked of a 3.0 s movie passes, while 12 s does not.
    // Streams and length are optional, and a folder such as "Rec" counts as no file. The format
    // named is the one found in the content, matroska, although the files are called .mp4.
    const Case cases[] = {
        { R"("path": "Rec/both.mp4", "streams": ["video", "audio"], "duration": 3)", true,
          "sees file 'Rec/both.mp4': matroska,webm with video and audio, 3.0 s" },
        { R"("path": "Rec/both.mp4", "duration": 3.4)", true, "sees file 'Rec/both.mp4'" },
        { R"("path": "Rec/silent.mp4", "streams": ["video"])", true, "with video, 1.0 s" },
        { R"("path": "Rec/silent.mp4", "streams": ["video", "audio"])", false,
          "expected file 'Rec/silent.mp4' with video and audio but saw matroska,webm with video, 1.0 s" },
        { R"("path": "Rec/both.mp4", "duration": 12)", false, "expected file 'Rec/both.mp4' of 12.0 s but saw matroska,webm with video and audio, 3.0 s" },
        { R"("path": "Rec/meeting.mp4", "streams": ["video"])", false, "but there is no such file in " },
        { R"("path": "Rec", "streams": ["video"])", false, "but there is no such file in " },
        { R"("path": "Rec/notes.mp4")", false, "but libavformat cannot read it" },
        { R"("path": "Rec/link.mp4")", false, "but the path leads out of the run's recording folder" },
    };
    for (const Case& c : cases) {
        const StepOutcome outcome = checks.check(fileCheck(c.fields));
        EXPECT_EQ(outcome.ok, c.ok) << c.fields << ": " << outcome.text;
        // The text is compared in the passing cases too, so a check that passes must also say what
        // it saw.
        EXPECT_NE(outcome.text.find(c.text), std::string::npos) << c.fields << ": " << outcome.text;
    }
}

TEST_F(ScenarioFileCheckTest, ARunWithoutARecordingFolderHasNoFileToShow)
{
    // Takes back the folder given in SetUp. The movie is still on disk, so the refusal comes from
    // the missing folder and not from a missing file.
    checks.setRecordingFolder({});
    const StepOutcome outcome = checks.check(fileCheck(R"("path": "Rec/both.mp4", "within": 5)"));
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.text.find("the run has no recording folder"), std::string::npos) << outcome.text;
}

} // namespace
} // namespace host
