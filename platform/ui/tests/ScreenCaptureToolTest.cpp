/*
 * Runs shell scripts in place of the screen capture program and checks what reaches the
 * pasteboard. writeTool makes a script that first notes its arguments, and its body then decides
 * the output and exit status. A picture on standard output is put on the pasteboard when "-c" was
 * asked for; otherwise the pasteboard keeps what it had. The tool is a shared object, so a test
 * sets its program before running it.
 */
#include "ui/ScreenCaptureTool.h"

#include <sys/stat.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "ui/BitmapImageRep.h"
#include "ui/Pasteboard.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

// Stand-ins of the capture program: shell scripts that note their arguments
// and write a picture (or nothing, as a cancelled selection does).
class ScreenCaptureToolTest : public base::test::PlatformTest {
protected:
    fs::path writeTool(const std::string& name, const std::string& body)
    {
        auto path = tempDir() / name;
        // "$@" in quotes keeps each argument whole, and printf puts each on its own line. The
        // temporary stream closes at the end of the statement, so the script is complete before it
        // is run.
        std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (tempDir() / "arguments").string() << "'\n" << body;
        chmod(path.c_str(), 0755);
        return path;
    }
    fs::path writePicture()
    {
        auto path = tempDir() / "shot.png";
        // An unusual size, 7 by 5, makes the picture recognisable when it is read back.
        auto png = *BitmapImageRep::create(7, 5)->representationUsingType(BitmapImageRep::FileType::PNG);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        return path;
    }
    std::string arguments()
    {
        std::ifstream in(tempDir() / "arguments");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(ScreenCaptureToolTest, PictureOnStandardOutputGoesToThePasteboard)
{
    auto* tool = ScreenCaptureTool::sharedTool();
    EXPECT_EQ(tool->program(), ScreenCaptureTool::kDefaultProgram);
    tool->setProgram(writeTool("capture", "cat '" + writePicture().string() + "'\n"));
    Pasteboard::generalPasteboard()->setString("kept");

    // The last argument is full of shell syntax and has to arrive unchanged, which holds only if
    // no shell parses it on the way.
    auto status = tool->runAndWait({ "-i", "-c", "it's; $(x)" });
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(arguments(), "-i\n-c\nit's; $(x)\n");
    auto image = Pasteboard::generalPasteboard()->readImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size().width, 7);
}

TEST_F(ScreenCaptureToolTest, NothingOrNoPictureLeavesThePasteboardAlone)
{
    struct Case {
        const char* name;
        std::string body;
        std::vector<std::string> arguments;
    };
    // The first two ask for the clipboard but deliver no picture; the third delivers one without
    // "-c".
    const Case cases[] = { { "cancelled", "exit 1\n", { "-i", "-c" } },
                           { "not a picture", "echo hello\n", { "-i", "-c" } },
                           { "no clipboard asked", "cat '" + writePicture().string() + "'\n", { "-i" } } };
    auto* pasteboard = Pasteboard::generalPasteboard();
    for (const auto& c : cases) {
        ScreenCaptureTool::sharedTool()->setProgram(writeTool("capture", c.body));
        pasteboard->setString("kept");
        // The change count also catches a rewrite that would put the same text back.
        auto count = pasteboard->changeCount();
        // A program that ran gives a status even if it failed, so "exit 1" still counts as a
        // result here.
        EXPECT_TRUE(ScreenCaptureTool::sharedTool()->runAndWait(c.arguments)) << c.name;
        EXPECT_EQ(pasteboard->changeCount(), count) << c.name;
        EXPECT_EQ(pasteboard->stringForType(), "kept") << c.name;
    }
}

TEST_F(ScreenCaptureToolTest, MissingProgramIsReportedAndEmptyPathRestoresTheDefault)
{
    auto* tool = ScreenCaptureTool::sharedTool();
    tool->setProgram(tempDir() / "no-such-tool");
    // No status at all means the program could not be started, unlike a nonzero exit.
    EXPECT_FALSE(tool->runAndWait({ "-c" }));
    tool->setProgram({});
    EXPECT_EQ(tool->program(), ScreenCaptureTool::kDefaultProgram);
}

} // namespace
} // namespace ui
