// What a person sees of the demo: the default scenario played as vela-host
// plays it, its step pictures (those --snapshots writes) compared with the goldens in
// tests/goldens, and the images the windows draw checked for placeholders.
// After a change meant to alter the pictures, regenerate and look at them:
//   VELA_UPDATE_GOLDENS=1 build/test/host/host_tests --gtest_filter='DemoPicturesTest.*'

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include <gtest/gtest.h>

#include "base/RunLoop.h"
#include "base/Timer.h"
#include "base/test/PlatformTest.h"
#include "base/test/ScopedEnvironment.h"
#include "DemoAssistant.h"
#include "host/HostApp.h"
#include "host/Scenario.h"
#include "host/ScenarioStep.h"
#include "host/StepPictures.h"
#include "ui/Application.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/test/GoldenPicture.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMeetingWindow = "Vela Meeting ID: 415-555-0123";
constexpr const char* kLeaveConfirmation = "End Meeting";
constexpr const char* kSignInWindow = "Vela Cloud Meetings";
constexpr const char* kMainWindow = "Vela - Free Account";
constexpr const char* kParticipantsPanel = "Participants (32)";
constexpr const char* kCaptionWindow = "Closed Caption - Broadcasting";
constexpr const char* kShareSelectWindow = "Select a window or an application that you want to share";

// What the visible views of a window drew of images: how many, and the
// names of the placeholders among them.
struct ImagesDrawn {
    int count { 0 };
    std::set<std::string> placeholders;
};

void collectImages(const ui::View& view, ImagesDrawn& images)
{
    if (view.isHidden())
        return;
    for (const auto& op : view.lastDrawing()) {
        if (op.kind != ui::DrawOperation::Kind::DrawImage || !op.image)
            continue;
        ++images.count;
        if (op.image->isPlaceholder())
            images.placeholders.insert(op.image->name());
    }
    for (const auto& subview : view.subviews())
        collectImages(*subview, images);
}

// The number of the default scenario's first step at that time that is
// pictured (a sink event or a user action): steps are numbered from 1 in the
// order they are taken, so a golden named by its step's time stays put when
// steps are added elsewhere in the day.
int pictureStepAt(double time)
{
    // The built-in scenario is compiled in: read once for all the goldens.
    static const auto steps = ScenarioReader::builtInDefault().steps;
    for (size_t index = 0; index < steps.size(); ++index) {
        const auto& step = steps[index];
        const bool pictured = std::holds_alternative<ScenarioEvent>(step) || std::holds_alternative<UserAction>(step);
        if (pictured && stepTime(step) == time)
            return int(index) + 1;
    }
    ADD_FAILURE() << "the default scenario has no event or action at " << time << " s";
    return 0;
}

class DemoPicturesTest : public base::test::PlatformTest {
protected:
    void TearDown() override
    {
        m_host.reset();
        PlatformTest::TearDown();
    }

    fs::path pictures() const { return tempDir() / "pictures"; }

    // Plays the default scenario; every quarter second of its time, the
    // placeholders the windows on screen show are noted.
    int playDefaultScenario()
    {
        base::test::ScopedEnvironment steps(StepPictures::kFolderVariable, pictures().string().c_str());
        base::test::ScopedEnvironment phone(test::kAssistantScenarioVariable, test::demoAssistantScenario().c_str());
        auto watch = base::Timer::create(0.25, true, [this](base::Timer&) {
            for (const auto& window : ui::Application::sharedApplication()->orderedWindows())
                if (window->isVisible()) {
                    collectImages(*window->contentView(), m_images[window->title()]);
                    const auto size = window->frame().size;
                    m_sizes[window->title()].insert({ int(size.width), int(size.height) });
                }
        });
        base::RunLoop::main()->addTimer(watch, { base::kRunLoopCommonModes });
        m_host = std::make_unique<HostApp>(HostApp::Options { ModulePaths::fromBuild(), std::nullopt, nullptr, 1, false,
                                                                       Transcript::kDefaultKeptLines, tempDir() / "recordings" });
        const int result = m_host->run();
        watch->invalidate();
        return result;
    }

    // The picture of the step's window of that title, told by its size (the
    // frame's, title bar included, as it was seen on screen); null when the
    // step has none.
    ui::BitmapImageRepRef pictureOf(int step, const std::string& title)
    {
        const auto& sizes = m_sizes[title];
        for (const auto& entry : fs::directory_iterator(pictures())) {
            const auto name = entry.path().filename().string();
            if (!name.starts_with(StepPictures::fileName(step, 0).string().substr(0, 9)))
                continue;
            auto image = ui::Image::imageWithContentsOfFile(entry.path());
            if (image && sizes.contains({ image->bitmap()->pixelsWide(), image->bitmap()->pixelsHigh() }))
                return image->bitmap();
        }
        return nullptr;
    }

    std::unique_ptr<HostApp> m_host;
    std::map<std::string, ImagesDrawn> m_images; // by window title
    std::map<std::string, std::set<std::pair<int, int>>> m_sizes; // by window title
};

TEST_F(DemoPicturesTest, TheMeetingWindowAndTheLeaveConfirmationLookAsTheGoldensAndShowNoPlaceholder)
{
    ASSERT_EQ(playDefaultScenario(), 0);

    for (const char* title : { kSignInWindow, kMainWindow, kMeetingWindow, kParticipantsPanel, kShareSelectWindow,
             kLeaveConfirmation }) {
        ASSERT_TRUE(m_images.contains(title)) << title << " was never on screen";
        EXPECT_GT(m_images[title].count, 0) << title << " drew no image";
        EXPECT_EQ(m_images[title].placeholders, std::set<std::string> {}) << title << " shows placeholders";
    }
    // The names no artwork or theme icon stands for yet, in any window the
    // demo shows (none now: a name that appears here needs a line in
    // resources/ThemeIcons.txt or artwork).
    std::set<std::string> anywhere;
    for (const auto& [title, images] : m_images)
        anywhere.insert(images.placeholders.begin(), images.placeholders.end());
    EXPECT_EQ(anywhere, std::set<std::string> {});

    struct Golden {
        const char* name;
        double time; // of the scenario step whose picture it is
        const char* window;
    };
    // The sign-in form with the wrong password's error (6 s: the right
    // password typed over it), the main window's meeting list with the
    // calendar's meetings (8 s: the navigator's Meetings clicked), the speaker view with the
    // active speaker's video (90 s: a speaker while the user's own video is
    // off), the gallery's second page with names and videos (102 s: a new
    // active speaker there), the participants panel with a raised hand's row
    // under the pointer (42.5 s: its Lower Hand clicked), the share-select
    // window with the screen chosen (183 s), the meeting window showing a
    // participant's share fitted to it (206 s: Fit to Window chosen), the
    // host's caption view with the two lines typed (315 s: a click into its
    // input) and the leave confirmation (341 s: the toolbar's Leave Meeting
    // clicked).
    const Golden goldens[] = {
        { "sign-in", 6, kSignInWindow },
        { "main-window-list", 8, kMainWindow },
        { "speaker-view", 90, kMeetingWindow },
        { "gallery-view", 102, kMeetingWindow },
        { "participants-panel", 42.5, kParticipantsPanel },
        { "caption-view", 315, kCaptionWindow },
        { "share-select", 183, kShareSelectWindow },
        { "received-share", 206, kMeetingWindow },
        { "leave-confirmation", 341, kLeaveConfirmation },
    };
    for (const auto& golden : goldens)
        ui::test::expectMatchesGolden(pictureOf(pictureStepAt(golden.time), golden.window), VELA_HOST_GOLDEN_DIR,
            golden.name);
}

} // namespace
} // namespace host
