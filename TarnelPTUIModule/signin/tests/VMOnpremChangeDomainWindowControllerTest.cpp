// The on-premises domain window: shown on the meeting's request; Change hands
// the domain over, starts a new instance, then quits, in that order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "SignInTestSupport.h"
#include "TNPTUI/CTNPTUI.h"
#include "base/CodeBundle.h"
#include "business/ITNPTAppScheduleAPI.h"
#include "signin/VMOnpremChangeDomainWindowController.h"
#include "ui/Workspace.h"

namespace signin::test {
namespace {

// Runs the domain window against a made-up application bundle and a launcher that starts nothing.
// SetUp points the main bundle at a temporary folder and swaps in the launcher; change() then
// types a domain and clicks the button. The results are read from two places: domainsSet() lists
// what reached the business layer, and steps lists the launches.
class VMOnpremChangeDomainWindowControllerTest : public SignInTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below build on its temporary folder and
        // running module.
        SignInTest::SetUp();
        const std::filesystem::path bundle = tempDir() / "Vela.app";
        std::filesystem::create_directories(bundle / "Contents");
        // The identifier and executable name written here are where the expected launch line gets
        // its "us.vela.client" and its path.
        std::ofstream(bundle / "Contents" / "Info.json")
            << R"({"CFBundleIdentifier": "us.vela.client", "CFBundleExecutable": "vela"})";
        base::CodeBundle::setMainBundlePath(bundle);
        executable = base::CodeBundle::executablePath(bundle);
        ui::Workspace::sharedWorkspace()->setLauncher(
            [this](const std::filesystem::path& path, const std::vector<std::string>& arguments,
                   const std::string& identifier) -> ui::RunningApplicationRef {
                // Notes the path, the number of arguments and the identifier. If the application
                // has already terminated, " after quitting" is added, so a launch in the wrong
                // order no longer matches the expected text.
                steps.push_back("launch " + path.string() + " " + std::to_string(arguments.size()) + " " + identifier
                                + (app().isTerminated() ? " after quitting" : ""));
                return nullptr;
            });
    }
    void TearDown() override
    {
        // The main bundle path is shared by the whole process, so it is put back before the base
        // fixture is taken down.
        base::CodeBundle::resetMainBundlePath();
        SignInTest::TearDown();
    }

    VMOnpremChangeDomainWindowController& domainWindow() { return *login().OnpremChangeDomainWindowController(); }
    // The domains handed to the business layer, in order.
    std::vector<std::string> domainsSet()
    {
        std::vector<std::string> domains;
        // Reads the first argument of every recorded SetOnPremDomain call, which keeps repeated
        // and empty domains visible.
        for (const auto& call : calls().calls(&ITNPTAppScheduleAPI::SetOnPremDomain))
            domains.push_back(call.arg<0>().str());
        return domains;
    }

    // Types the domain and clicks Change (which ends the application: once per test).
    void change(const std::string& typed)
    {
        domainWindow().showSelf();
        domainWindow().inputDomainTextField()->setStringValue(typed);
        clickView(domainWindow().changeButton());
    }

    std::filesystem::path executable;
    std::vector<std::string> steps;
};

TEST_F(VMOnpremChangeDomainWindowControllerTest, TheMeetingsRequestShowsItCentredWithItsTexts)
{
    ASSERT_NE(login().OnpremChangeDomainWindowController(), nullptr) << "made with the sign-in controller";
    post("Noti_VelaOnPrem_Change_Domain", {});
    const ui::WindowRef window = domainWindow().window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isKeyWindow());
    const ui::Rect frame = window->frame();
    // Centred on a 1440 by 900 screen: a window 400 wide and 200 high would start at (520, 350).
    EXPECT_EQ(frame.origin, (ui::Point { (1440 - frame.size.width) / 2, (900 - frame.size.height) / 2 }));
    EXPECT_EQ(window->title(), "Change Domain");
    EXPECT_EQ(domainWindow().tipTextField()->stringValue(),
              "Once domain is changed, Meeting Client will restart to make the new domain take effect.");
    EXPECT_EQ(domainWindow().domainText()->stringValue(), "Domain:");
    EXPECT_EQ(domainWindow().changeButton()->title(), "Change");
}

TEST_F(VMOnpremChangeDomainWindowControllerTest, ChangeSetsTheDomainThenStartsANewInstanceThenQuits)
{
    change("corp.example");
    EXPECT_EQ(domainsSet(), std::vector<std::string> { "corp.example" });
    // One launch with 0 arguments and no " after quitting" at its end, which proves that it came
    // before the termination checked below.
    EXPECT_EQ(steps, std::vector<std::string> { "launch " + executable.string() + " 0 us.vela.client" })
        << "the new instance starts before this one quits";
    EXPECT_TRUE(app().isTerminated());
}

TEST_F(VMOnpremChangeDomainWindowControllerTest, AnEmptyFieldIsHandedOverAndTheClientStillRestarts)
{
    change("");
    EXPECT_EQ(domainsSet(), std::vector<std::string> { "" }) << "as typed, neither trimmed nor checked";
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_TRUE(app().isTerminated());
}

TEST_F(VMOnpremChangeDomainWindowControllerTest, WithoutTheBusinessInterfaceOnlyTheRestartHappens)
{
    // The global interface pointer is null just for the click and is restored straight after, so
    // the checks and the tear-down find the module bound again.
    CTNPTUI* const bound = std::exchange(g_pPTUI, nullptr);
    change("corp.example");
    g_pPTUI = bound;
    EXPECT_TRUE(domainsSet().empty());
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_TRUE(app().isTerminated());
}

TEST_F(VMOnpremChangeDomainWindowControllerTest, CleanupClosesTheWindow)
{
    domainWindow().showSelf();
    // Cleaning up closes the window without the effects of Change: the application keeps running.
    domainWindow().cleanup();
    EXPECT_FALSE(domainWindow().window()->isVisible());
    EXPECT_FALSE(app().isTerminated());
}

} // namespace
} // namespace signin::test
