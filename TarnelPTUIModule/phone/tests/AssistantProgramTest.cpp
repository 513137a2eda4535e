// The link with the project's stand-in of the assistant program, run for
// real: launched from a private frameworks folder of the test's own, joined
// over the real channel, drained by the module's own idle pump.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "base/ChildProcess.h"
#include "base/test/RunLoopWait.h"
#include "base/test/ScopedEnvironment.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "phone/assistant/VelaAssistantApp.h"
#include "phone/tests/AssistantLinkTestSupport.h"

namespace ptui::test {
namespace {

using Str = Qor::CStringT<char>;

// The assistant registers the account and then plays an incoming call.
constexpr const char* kScenario = R"({
  "onConnect": [ { "type": 40001, "ProcessName": "VelaAssistant" } ],
  "replies": { "40101": [ { "type": 40103, "Error": 0, "RespCode": 200, "RespDescription": "OK" },
                          { "type": 40114, "CallID": "call-1", "PeerURI": "sip:ann@example.org", "PeerNumber": "+15550100",
                            "PeerDisplayName": "Ann Lee", "NeedRing": 1 } ] }
})";

// Prepares a run with a real child process: a bundle in the temporary directory, a link to the
// program inside it, and the scenario named in the environment. All of it must be in place before
// a test starts the link.
class AssistantProgramTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        base::CodeBundle::setMainBundlePath(tempDir() / "Host.app");
        // Derived from the same Host.app path as the main bundle, so the two agree on where the
        // program lies.
        const auto frameworks = base::CodeBundle::privateFrameworksPath(tempDir() / "Host.app");
        std::filesystem::create_directories(frameworks);
        // The folder must exist before the link is made. The link's name is also the process name
        // that assistantsLeft() looks for.
        std::filesystem::create_symlink(VELA_ASSISTANT_PROGRAM, frameworks / "VelaAssistant");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is published.
        std::ofstream(tempDir() / "scenario.json") << kScenario;
        // Kept as a member because the variable must still be set when the child is launched, long
        // after SetUp has returned.
        m_scenario = std::make_unique<base::test::ScopedEnvironment>("VELA_ASSISTANT_SCENARIO", (tempDir() / "scenario.json").c_str());
    }
    void TearDown() override
    {
        // Ends the assistant even when the test body stopped at a failed assertion. After a full
        // run this is the second such call.
        VMAssistantProcessHelper::sharedInstance()->onAppWilTerm();
        m_scenario.reset();
        base::CodeBundle::resetMainBundlePath();
        PreMeetingTest::TearDown();
    }
    // Runs the module, its idle pump included, until `done`.
    static bool runUntil(const std::function<bool()>& done)
    {
        return base::test::runUntil(done, 20.0, base::kDefaultRunLoopMode);
    }
    static bool heard(const RecordingSIPEvents& events, const std::string& line)
    {
        // Compares whole lines, so a longer line that merely contains the text does not count.
        return std::ranges::find(events.lines, line) != events.lines.end();
    }
    // Asks for processes by name instead of by an id remembered from the launch.
    static bool assistantsLeft() { return !base::ChildProcess::backend().processesNamed("VelaAssistant").empty(); }

private:
    std::unique_ptr<base::test::ScopedEnvironment> m_scenario;
};

TEST_F(AssistantProgramTest, TheProgramJoinsRegistersAndPlaysAnIncomingCallAndNoneIsLeftAfterTermination)
{
    RecordingSIPEvents events;
    ASSERT_TRUE(VelaAssistantAppMgr::sharedManager()->InitSIPCallDelegate(&events));
    // Without the pump, nothing would drain the channel and the wait for "started" would run out.
    ptmanagers::loader()->startIdleMessageProcessing();
    ASSERT_TRUE(runUntil([&] { return heard(events, "started"); }));

    ISIPCallAPI* service = GetSIPCallAPI();
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(service->Registrar(Str("127.0.0.1"), Str("sip.example.org"), 1, Str("40101"), Str("secret"), Str("40101"),
                                 Str("Ann"), Str("example.org"), Str(""), 3600),
              1);
    // Waits for at least three lines, since two events may arrive between checks and an exact
    // count could be stepped over.
    ASSERT_TRUE(runUntil([&] { return events.lines.size() >= 3; }));
    // The two scenario replies become the second and third line: 0, 200 and OK from the first, the
    // call's fields with NeedRing 1 last from the second. Comparing the full list also fixes the
    // order.
    EXPECT_EQ(events.lines, (std::vector<std::string> { "started", "register 0 200 OK",
                                                        "incoming call-1 sip:ann@example.org +15550100 Ann Lee 1" }));

    // The service is gone as soon as this returns, whereas the process needs time to end and is
    // therefore waited for.
    VMAssistantProcessHelper::sharedInstance()->onAppWilTerm();
    EXPECT_EQ(GetSIPCallAPI(), nullptr);
    EXPECT_TRUE(runUntil([] { return !assistantsLeft(); })) << "the assistant ended and was reaped";
}

} // namespace
} // namespace ptui::test
