/*
 * Runs the host in this process with the built module libraries and judges it by exit code,
 * transcript and printed output. Tests with their own scenario write a JSON file, pass it to
 * runHost and read the transcript of the host left in m_host. Tests of the default day share one
 * long play, started by the first call of defaultDay and dropped when the suite ends. The
 * transcript() override chooses between the two, so expectInOrder and dump serve both. Lines are
 * matched by their text, so a change of wording in the host or the scenarios shows up here.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "DemoAssistant.h"
#include "ShownWindowsAudit.h"
#include "host/test/PictureChecks.h"
#include "base/test/PlatformTest.h"
#include "base/test/ScopedEnvironment.h"
#include "host/HostApp.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/SimBusinessLayer.h"

namespace host {
namespace {

// The quotation marks belong to the values: the transcript prints client ids quoted, so the
// constants can be joined straight into the expected lines.
constexpr const char* kPreMeetingClient = "\"com.Tarnel.module.PTUI\"";
constexpr const char* kInMeetingClient = "\"com.velaus.module.ConfUI\"";

// Runs the host exactly as vela-host does (the module libraries the build
// made, the lifecycle, a scenario on the main run loop), with the fixture's
// manual clock in place of the real one.
class HostAppTest : public base::test::PlatformTest {
protected:
    void TearDown() override
    {
        // The host goes before the base fixture is torn down, because its run used what the base
        // provides, such as the clock and the temporary folder its recordings go to.
        m_host.reset();
        PlatformTest::TearDown();
    }

    // Plays one scenario to its end and returns the host's exit code: 0 for a good run, 1 when a
    // step, the scenario file or a module library failed. Without a file the default scenario is
    // played. The host stays in m_host afterwards, so its transcript and business log can be read
    // until the next call or the teardown.
    int runHost(ModulePaths modules = ModulePaths::fromBuild(), std::optional<std::string> scenarioFile = std::nullopt,
                std::ostream* out = nullptr, bool verbose = false, size_t keptLines = Transcript::kDefaultKeptLines)
    {
        // When a test calls this again, the new host is built before the assignment destroys the
        // old one; transcript() then speaks for the new run alone.
        m_host = std::make_unique<HostApp>(
            HostApp::Options { std::move(modules), std::move(scenarioFile), out, 1, verbose, keptLines, recordings() });
        return m_host->run();
    }
    static std::vector<std::string> printedLines(const std::ostringstream& out)
    {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one. Tests compare with
    // an exact number to catch repeated output as well as missing output.
    static int countContaining(const std::vector<std::string>& lines, const std::string& text)
    {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) { return line.find(text) != std::string::npos; }));
    }

    // The run a test reads: its own, or the process's one play of the default day.
    virtual const Transcript& transcript() const { return m_host->transcript(); }
    std::filesystem::path recordings() const { return tempDir() / "recordings"; }

    // Each text is found on a line after the line of the text before it.
    void expectInOrder(const std::vector<std::string>& texts) const
    {
        int line = 0;
        for (const auto& text : texts) {
            const int found = transcript().find(text, line);
            // A negative index means not found. ASSERT leaves this helper, not the test that
            // called it, so checks after the call still run.
            ASSERT_GE(found, 0) << "not found after line " << line << ": " << text << "\n" << dump();
            line = found + 1;
        }
    }

    // The whole kept transcript as one text, for failure messages. It is empty after a run told to
    // keep no lines, which is why those runs stream their captured output instead.
    std::string dump() const
    {
        std::string text;
        for (const auto& line : transcript().formattedLines())
            text += line + "\n";
        return text;
    }

    // Writes a file into the test's temporary folder and returns its path. A second call with the
    // same name replaces the contents, which the loops over cases rely on.
    std::string writeFile(const std::string& name, const std::string& contents) const
    {
        const auto path = (tempDir() / name).string();
        // The unnamed stream closes at the end of this statement, so the contents are written out
        // before a host opens the path.
        std::ofstream(path) << contents;
        return path;
    }

    // This helper and the next two build the transcript line of one lifecycle step for a given
    // client, result included: 0 from the two notifications and -1 from TermModule. A module that
    // answers differently therefore fails the order check.
    static std::string afterInit(const char* client)
    {
        return std::string("OnMessage \"com.Vela.app.mainboard.notifyAfterInit\" (AppName=\"vela-host\") to ") + client
               + " -> 0";
    }
    static std::string beforeTerm(const char* client)
    {
        return std::string("OnMessage \"com.Vela.app.mainboard.notifyBeforeTerm\" (AppName=\"vela-host\") to ") + client
               + " -> 0";
    }
    static std::string termModule(const char* client) { return std::string("TermModule ") + client + " -> -1"; }

    std::unique_ptr<HostApp> m_host;
};

// The default day as vela-host plays it by default (what it prints captured),
// played once per process: the tests of this suite each read what their
// assertions need from that one run (its exit code, its transcript, what it
// printed, whether the message-queue service was gone at its end). The host
// is kept until the suite ends. CTest runs this suite in one process (see
// the ALONE filter in CMakeLists.txt), so the day is played once there.
class HostAppDefaultDayTest : public HostAppTest {
protected:
    struct Play {
        // The day's recordings and their conversions, removed with the play.
        std::filesystem::path recordings;
        // Declared before the host, which is given a pointer to it: members are destroyed in
        // reverse, so the stream outlives the host that writes to it.
        std::ostringstream printed;
        std::unique_ptr<HostApp> host;
        // Starts as neither exit code the tests expect, so a play that did not finish cannot pass
        // for a good one.
        int result { -1 };
        // Asked for right after the run while the host object still exists, so a null shows that
        // the run itself took the service down, not the host's destructor.
        Qor::IQorMessageQueueService* serviceAfter { nullptr };
        // What the windows showed, looked at every quarter second of the day.
        test::ShownWindowsAudit shown;
        // Every window on screen, looked at as each step's picture is taken.
        test::PictureChecks pictures;
    };

    static void TearDownTestSuite()
    {
        if (!s_play)
            return;
        // With an error code the removal reports failure without throwing, and the result is
        // dropped: a folder that cannot be removed must not fail the suite. It has to come before
        // the reset, which frees the path.
        std::error_code ignored;
        std::filesystem::remove_all(s_play->recordings, ignored);
        s_play.reset();
    }

    // Plays the day the first time it is asked in this process.
    static const Play& defaultDay()
    {
        // The play is held in a static because the test framework makes a new fixture object for
        // each test. Later callers get the same finished run back and read their results from it.
        if (!s_play) {
            s_play = std::make_unique<Play>();
            // mkdtemp replaces the six X characters in place with a unique ending and creates the
            // folder, so it needs the string's own writable buffer. The play has a folder of its
            // own because it outlives the test that started it and so cannot borrow that test's
            // tempDir().
            std::string folder = (std::filesystem::temp_directory_path() / "vela-day-XXXXXX").string();
            if (::mkdtemp(folder.data()))
                s_play->recordings = folder;
            s_play->pictures.allow(pictureExceptions());
            s_play->host = std::make_unique<HostApp>(HostApp::Options { ModulePaths::fromBuild(), std::nullopt,
                                                                        &s_play->printed, 1, false,
                                                                        Transcript::kDefaultKeptLines, s_play->recordings });
            // The callback holds the plain address of the Play. That stays valid during the run,
            // because the Play is on the heap and s_play keeps it until the suite ends.
            s_play->host->setOnStepDrawn([play = s_play.get()](int step) { play->pictures.checkWindows(step); });
            s_play->shown.watch(0.25);
            // The variable is set for this block alone, which covers the run. A test that plays
            // the day again has to set it itself.
            base::test::ScopedEnvironment phone(test::kAssistantScenarioVariable, test::demoAssistantScenario().c_str());
            s_play->result = s_play->host->run();
            s_play->shown.stop();
            s_play->serviceAfter = QorMQ_GetService();
        }
        return *s_play;
    }

    // A test's own run takes precedence once runHost has made it; until then the shared day is
    // read, and played first if need be. A test that does both, such as the second-run one, sees
    // the transcript change over at its runHost call.
    const Transcript& transcript() const override { return m_host ? m_host->transcript() : defaultDay().host->transcript(); }

    // What the picture checks allow, each with its reason: faults not mended
    // yet, named with the fault, so that the checks guard everything else.
    static std::vector<test::PictureChecks::Exception> pictureExceptions()
    {
        using Check = test::PictureChecks::Check;
        // An entry names a window, a check, the view concerned and the reason; a fifth text, where
        // present, quotes part of the fault to narrow the entry. The two VMButton entries of Join
        // Audio are told apart by it: one covers "on 0.32 0.84 0.41", the other "text 0.28 0.60
        // 1.00". This prefix marks the entries whose colours are meant to be as they are.
        const std::string design = "colours as the design gives them: ";
        return {
            { "Vela Meeting ID: ", Check::CutText, "sim::SimShareFrame",
              "a received share shown at its own size (until Fit to Window) reaches past its view, whose scrolling "
              "shows the rest: the shared window's caption is cut as the screen is",
              "\"Priya Nair's screen\" is cut by sim::SimShareFrame" },
            { "Vela Meeting ID: ", Check::MissingName, "VMConfWallVideoView",
              "the gallery's page buttons stand 60 points wide and 90 high at the view's left and right edges, "
              "vertically centred, over a grid without side margins, as the gallery's layout places them: they lie "
              "over the names of the edge tiles whose lower edge is near the middle",
              "lies under VMBOLeftIconButton" },
            { "Vela Cloud Meetings", Check::Contrast, "#forgotPassWordButton", design + "grey 165 on the window's grey" },
            { "Join Audio", Check::Contrast, "VMButton", design + "white on the join green", "on 0.32 0.84 0.41" },
            { "Join Audio", Check::Contrast, "VMButton", design + "the test link's blue", "text 0.28 0.60 1.00" },
            { "Vela Meeting ID: ", Check::Contrast, "VMToolbarButton", design + "white on the flash orange",
              "on 1.00 0.43 0.00" },
            { "Vela Meeting ID: ", Check::Contrast, "ui::TextField", design + "white on the paused orange",
              "\"Recording Paused\"" },
            { "Participants (", Check::Contrast, "VMButton", design + "Remove's blue on white", "\"Remove\"" },
            { "Participants (", Check::Contrast, "ui::SearchField", design + "the search text's grey 0.667",
              "text 0.67 0.67 0.67" },
            { "Select a window or an application", Check::Contrast, "ui::TextField",
              design + "white on the chosen item's green", "on 0.29 0.69 0.04" },
            { "", Check::Contrast, "VPCCOptionButton", design + "white on the caption options' blue",
              "on 0.18 0.61 1.00" },
            // The windows of the day's second part, shown as their layouts
            // stand; faults of those windows, not of the day.
            { "Schedule a new meeting", Check::CutText, "ui::Box #",
              "the schedule form's box titles are drawn 12.6 points high, a line of their font needs 13.8" },
            { "Schedule a new meeting", Check::Contrast, "ui::Box #",
              "the schedule form's box titles are drawn in the box's own grey" },
            { "Schedule a new meeting", Check::Contrast, "ui::PopUpButton #meeting",
              "the duration and time-zone pop-ups draw their titles in their own grey" },
            { "Schedule a new meeting", Check::CutText, "#editCountriesButton",
              "the countries' Edit button is laid out 20.7 points wide and partly below its box" },
            { "Schedule a new meeting", Check::Overlap, "ui::Button #",
              "the meeting options hidden with the advanced options are moved below the box, all to one place" },
            { "Schedule a new meeting", Check::CutText, "#copyTextView",
              "the invitation's text view cuts its last line at its lower edge" },
            { "Vela - Free Account", Check::StaleLayout, "#meetingFunctionsBox",
              "the home page's function box is placed for a taller window while the phone page shows" },
            { "Vela - Free Account", Check::Contrast, "VMSIPInputField",
              design + "the phone number field's placeholder grey" },
            { "Vela - Free Account", Check::Contrast, "ui::TextField", design + "the call controls' light captions",
              "text 0.83 0.83 0.85" },
            { "Vela - Free Account", Check::CutText, "VMGradientButton",
              "the phone's call button draws its title 17 points high in a 44-point button" },
            { "Vela - Free Account", Check::CutText, "ui::TextField",
              "the phone's call header draws the number and the call's time in fields lower than their font",
              "(1 line(s)), drawn in 354.0 x 30.0" },
            { "Vela - Free Account", Check::CutText, "ui::TextField", "the call's time is cut by the call header's height",
              "is cut by VMSIPUserInfoView" },
            // The main window of an account with the messenger, and its chat window.
            { "Vela - Free Account", Check::Overlap, "VMPTNavigatorItemView",
              "not mended yet: with the messenger the navigator lays its five page buttons, 80 points wide, at "
              "60-point steps, so each lies over its neighbour's edge" },
            { "Vela - Free Account", Check::StaleLayout, "#meetingFunctionsBox",
              "not mended yet: with the messenger's header the home page's box of functions keeps the height of "
              "the window without it and reaches past the window's top" },
            { "Vela - Free Account", Check::Contrast, "#myPhoto", design + "white initials on the avatar's green" },
            { "Vela - Free Account", Check::Contrast, "ui::TextField", design + "the presence's green",
              "\"Available\"" },
            { "Vela - Free Account", Check::CutText, "ui::TextField",
              "a chat row previews its last message on one line, cut at the row's edge", "Thanks. Could you paste" },
            { "Priya Nair - ", Check::StaleLayout, "",
              "not mended yet: the chat pane keeps its 700-point nib width in the chat window, whose pane area is "
              "690 points wide, so its right edge reaches 10 points past the window" },
            { "Priya Nair - ", Check::Overlap, "VMChatButton",
              "not mended yet: the chat header's \"Close\" lies over its \"Contents\" button" },
            { "Priya Nair - ", Check::CutText, "VMChatPushOnPushOffButton",
              "not mended yet: the chat header's \"Contents\" button reaches above the header's tracking area" },
            { "Priya Nair - ", Check::Overlap, "ui::ImageView [30,9 10x10]",
              "the presence dot sits on the corner of the user's own avatar" },
            { "Priya Nair - ", Check::Overlap, "VMButton [123.979",
              "not mended yet: the status chevron of the user's own header lies over the end of the name's field" },
            { "Priya Nair - ", Check::Contrast, "VMChatWindowSessionListView",
              design + "the search placeholder's grey on the session list's dark blue", "Jump to chat" },
            { "Priya Nair - ", Check::Contrast, "VMIMActionButton",
              "not examined yet: the picture shows the action row's titles dark on white; the check reads a white "
              "title colour" },
            { "Priya Nair - ", Check::Contrast, "VMChatButton",
              "not examined yet: the picture shows the header's borderless titles dark; the check reads them in "
              "the header's own grey" },
        };
    }

private:
    static inline std::unique_ptr<Play> s_play;
};

TEST_F(HostAppDefaultDayTest, DrivesBothBuiltModulesThroughTheLifecycleAndTheDefaultScenario)
{
    // This call may play the whole day. Its exit code is asserted before the transcript is read,
    // so a failed day is reported once with its full text rather than as a missing line.
    ASSERT_EQ(defaultDay().result, 0) << dump();

    // The modules end in the reverse of their loading: the pre-meeting module is loaded first and
    // terminated last, though notifyBeforeTerm still goes to it first. The message-queue service
    // frames it all, created before a module loads and destroyed after the last one ends.
    expectInOrder({
        "host: message-queue service created",
        "host: pre-meeting module loaded: ",
        std::string("InitModule -> client ") + kPreMeetingClient,
        std::string("client ") + kPreMeetingClient + " registered on the message-queue service",
        std::string("\"com.Vela.app.mainboard.notifyClientRegistry\" (ClientID=") + kPreMeetingClient + ") to "
            + kPreMeetingClient + " -> 0",
        "host: in-meeting module loaded: ",
        std::string("InitModule -> client ") + kInMeetingClient,
        afterInit(kPreMeetingClient),
        afterInit(kInMeetingClient),
        std::string("QueryInterface(\"velaus.class.IQorConfUIAPI\") on ") + kInMeetingClient + " -> found the in-meeting sink",
        std::string("createUI on ") + kInMeetingClient + " -> 1",
        "scenario: playing \"default\"",
        "scenario: ended",
        beforeTerm(kPreMeetingClient),
        beforeTerm(kInMeetingClient),
        termModule(kInMeetingClient),
        "host: in-meeting module unloaded: ",
        termModule(kPreMeetingClient),
        "host: message-queue service destroyed",
    });
    // The host finds the in-meeting sink by asking clients, so a null from the pre-meeting module
    // is expected. It is looked for on its own because its place in the sequence is not what this
    // test fixes.
    EXPECT_TRUE(transcript().contains(std::string("QueryInterface(\"velaus.class.IQorConfUIAPI\") on ") + kPreMeetingClient
                                      + " -> null"));
    EXPECT_FALSE(transcript().contains("error:")) << dump();
    EXPECT_EQ(defaultDay().serviceAfter, nullptr);
}

// The in-meeting module's leave sequence tears its meeting UI down (and with it
// every manager's observations) while both modules are still up.
// Every window the day shows has its words, titles and images: no
// localisation key where its text belongs, no button with the platform's
// stand-in title, no placeholder where an image name found no artwork.
TEST_F(HostAppDefaultDayTest, EveryWindowOfTheDayShowsWordsTitlesAndImagesNotKeysOrPlaceholders)
{
    ASSERT_EQ(defaultDay().result, 0) << dump();
    const auto& shown = defaultDay().shown;
    // The audit can report faults just for windows it looked at, so the main windows of the day
    // are first shown to be among them; otherwise an empty fault list would prove nothing.
    for (const char* title : { "Vela Cloud Meetings", "Vela - Free Account", "Vela Meeting ID: 415-555-0123",
             "Select a window or an application that you want to share", "End Meeting" })
        EXPECT_TRUE(shown.windowsSeen().contains(title)) << title << " was never looked at";
    EXPECT_TRUE(shown.faults().empty()) << shown.describeFaults();
}

// Every window shown at every step of the day reads as a finished client: no
// text cut by its frame, no control over another, every text readable
// against what lies behind it, every video tile and participant row with its
// name, every view laid out for its window's present size.
TEST_F(HostAppDefaultDayTest, EveryPictureOfTheDayHasWholeReadableTextNamesAndALayoutForItsSize)
{
    ASSERT_EQ(defaultDay().result, 0) << dump();
    const auto& pictures = defaultDay().pictures;
    // Guards against an empty result: without windows checked there would be no faults either. A
    // day that draws far fewer pictures fails here first.
    EXPECT_GT(pictures.windowsChecked(), 150);
    for (const auto& allowed : pictures.exceptionsUsed())
        std::cout << "allowed: " << allowed << "\n";
    EXPECT_TRUE(pictures.faults().empty()) << pictures.faults().size() << " faults:\n" << pictures.describeFaults();
}

// The scenario joins a meeting at 1 s and ends after its event at 2 s without leaving, so the
// leaving has to come from the host's own shutdown.
TEST_F(HostAppTest, QuittingInAMeetingLeavesItBeforeTheModulesEnd)
{
    // A scenario that ends while the meeting is on.
    const auto path = writeFile("in-meeting.json", R"({ "events": [
        { "time": 1, "target": "conf", "event": "meetingJoined", "args": { "myUserId": 16778240, "participants": 3 } },
        { "time": 2, "target": "conf", "event": "confStatusEvent", "args": { "event": 8, "value": 0 } } ] })");
    ASSERT_EQ(runHost(ModulePaths::fromBuild(), path), 0) << dump();

    // The leave must finish, with its notifications, while both modules can still hear it: had
    // termination come first, the in-meeting module would go down with its meeting open. The last
    // two texts therefore stand after the three notifications.
    expectInOrder({ "scenario: ended", "host: left the meeting", "notification: Noti_ConfWindowHandleChanged",
                    "notification: Noti_ConfLeavingReasonForPT", "notification: Noti_ConferenceEndedEvent",
                    beforeTerm(kPreMeetingClient), termModule(kInMeetingClient) });
}

TEST_F(HostAppDefaultDayTest, ThePreMeetingModuleRegistersItsSinkPartsWithTheBusinessLayerOnNotifyAfterInit)
{
    ASSERT_EQ(defaultDay().result, 0) << dump();

    // The module's calls come while it handles notifyAfterInit, before the
    // host hears the result.
    const int init = transcript().find("notifyAfterInit\" (AppName=\"vela-host\") to " + std::string(kPreMeetingClient));
    // The trailing space after "#4" ends the operation number, so a call to an operation such as
    // #40 is not taken for it.
    expectInOrder({ "business: ITNPTAppPrimaryAPI#8 RegisterSink(object)", "business: ITNPTAppAccountAPI#4 ",
                    "business: IQorConfMgrAPI#14 RegisterDeviceUISink(object)" });
    // The check above has shown that this call is there; that matters, as a missing line gives a
    // negative index, which is below any real one. If the notification's own line were missing,
    // init would be negative and this comparison would fail.
    EXPECT_LT(transcript().find("business: IQorConfMgrAPI#14 "), init);
}

TEST_F(HostAppDefaultDayTest, TheScenarioEventsReachTheSinksTheModulesOffered)
{
    ASSERT_EQ(defaultDay().result, 0) << dump();

    // The text after the arrow is the sink and number the event was delivered to, so the list
    // covers both targets, pt and conf, and three sinks. Argument values are part of the match.
    expectInOrder({
        "scenario: raise pt ssoSitesFetched(value=1) -> IVelaUserServiceSink#0",
        "scenario: raise pt deviceStatus(status=1, param=10, handle=0) -> IQorDeviceUIAPI#0",
        "scenario: raise conf meetingJoined(myUserId=16778240, participants=29, withoutAudio=YES) -> IQorConfUIAPI#7",
        "scenario: raise conf confStatusEvent(event=8, value=0) -> IQorConfUIAPI#8",
        "scenario: ended",
    });
    EXPECT_FALSE(transcript().contains("not delivered")) << dump();
    // The first event comes at its time on the run loop's clock.
    const auto lines = transcript().lines();
    // The text of a stored line comes without its source, so it begins with "raise ", not
    // "scenario: raise "; the lines that find matches have the source in front.
    const auto first = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.text.starts_with("raise "); });
    ASSERT_NE(first, lines.end());
    EXPECT_DOUBLE_EQ(first->seconds, 0.5);
}

// The project's main job: the default scenario plays a working day as a
// person would follow it, from the sign-in window through a meeting to
// signing out, and every check it makes holds.
TEST_F(HostAppDefaultDayTest, TheDefaultScenarioSignsInPlaysAMeetingAndSignsOut)
{
    ASSERT_EQ(defaultDay().result, 0) << dump();

    const std::string signIn = "'Vela Cloud Meetings'";
    const std::string main = "'Vela - Free Account'";
    // The meeting window has this title once computer audio is joined. Its first appearance, under
    // the participant ID, is therefore written out in the list.
    const std::string window = "'Vela Meeting ID: 415-555-0123'";
    // The panel's title includes the head count, so the same panel is looked for later as
    // 'Participants (31)', after the count has changed.
    const std::string panel = "'Participants (32)'";
    const std::string shareSelect = "'Select a window or an application that you want to share'";
    // An excerpt of the day, not the whole of it: lines between two texts are skipped, so steps
    // can be added without touching the list unless they disturb the order. Texts that stop early,
    // such as "LockUser(1, ", leave the rest of the line open. Many user steps are followed by
    // their business call or by what the screen then shows, which ties the click to its effect.
    expectInOrder({
        "scenario: == 1. Signing in",
        "screen: window " + signIn + " shown",
        "scenario: user clicks view #hostMeetingButton in window " + signIn + " ('Sign In')",
        "scenario: user types 'alex.morgan@example.com' into view #loginUserNameField",
        "scenario: user types 14 characters of a password into view #loginPasswordField",
        "scenario: sees business call ITNPTAppPrimaryAPI#75 LoginVelaWithEmail(\"alex.morgan@example.com\", \"***\", false)",
        "scenario: sees view #loginErrorMessage in window " + signIn
            + " text 'Username or Password is incorrect, please try again.', shown",
        "scenario: user types 17 characters of a password into view #loginPasswordField",
        "screen: window " + signIn + " closed",
        "screen: window " + main + " shown",
        "scenario: user clicks view #meetingsNavigatorItem in window " + main,
        "scenario: user chooses row 'Customer check-in' in window " + main,
        "scenario: user chooses row 'Team retrospective' in window " + main,
        "scenario: user clicks segment 'Recorded' of view #controlMeetingListType in window " + main,
        "scenario: user chooses row 'Sprint planning' in window " + main,
        "scenario: == 2. Starting my meeting",
        "scenario: user clicks segment 'Upcoming' of view #controlMeetingListType in window " + main,
        "scenario: user chooses row 'Design review' in window " + main + " and clicks its view 'Start'",
        "scenario: sees business call ITNPTAppMeetingAPI#31 StartMeeting(4155550123)",
        "screen: window 'Vela Participant ID: 16    Meeting ID: 415-555-0123' shown 1120 x 762",
        "screen: window 'Join Audio' shown",
        "scenario: user clicks view 'Join with Computer Audio' in window 'Join Audio'",
        "scenario: sees business call IQorAudioAPI#3 ConnectComputerAudio(true)",
        "screen: window 'Join Audio' closed",
        "scenario: sees VMToolbarButton 'Mute' in window " + window + " shown",
        "scenario: == 3. People arrive",
        "scenario: raise conf participantWaits(userId=16778270, name=\"Dev Malhotra\"",
        "scenario: raise conf participantWaits(userId=16778271, name=\"Lena Vogel\"",
        "scenario: user clicks view 'Manage Participants' in window " + window,
        "scenario: sees window " + panel + " 370 x 442 on screen",
        "scenario: sees a list in window " + panel + " showing rows 'Dev Malhotra', 'Lena Vogel'",
        "scenario: user chooses row 'Dev Malhotra' in window " + panel + " and clicks its view 'Admit'",
        "scenario: sees business call IQorConfMgrAPI#10 HandleUserCmd(42, 16778270)",
        "scenario: sees a list in window " + panel + " showing rows 'Lena Vogel'",
        "scenario: user types 'Bruno' into SearchField in window " + panel,
        "scenario: sees a list in window " + panel + " showing rows 'You (Host, me)', 'Bruno Salas'",
        "scenario: user chooses row 'Bruno Salas' in window " + panel + " and clicks its view 'Mute'",
        "scenario: sees business call IQorConfMgrAPI#10 HandleUserCmd(46, 16778242)",
        "scenario: sees view 'Unmute' of row 'Bruno Salas' in window " + panel + " shown",
        "scenario: raise conf participantHand(userId=16778243, raised=YES)",
        "scenario: sees view tag 37 of row 'Chen Wei' in window " + panel + " shown",
        "scenario: user chooses row 'Chen Wei' in window " + panel + " and clicks its view 'Lower Hand'",
        "scenario: sees business call IQorConfMgrAPI#10 HandleUserCmd(36, 16778243)",
        "scenario: sees view 'Lower Hand' of row 'Chen Wei' in window " + panel + " hidden",
        "scenario: sees window 'Participants (31)' 370 x 442 on screen",
        "scenario: user clicks view 'Manage Participants' in window " + window,
        "screen: window 'Participants (31)' closed",
        "scenario: == In the meeting",
        "scenario: user clicks VMToolbarButton 'Mute' in window " + window,
        "scenario: sees business call IQorAudioAPI#70 MuteMyAudio(true)",
        "scenario: sees VMToolbarButton 'Unmute' in window " + window + " shown",
        "scenario: user clicks VMToolbarButton 'Unmute' in window " + window,
        "scenario: sees business call IQorAudioAPI#70 MuteMyAudio(false)",
        "scenario: user clicks VMToolbarButton 'Stop Video' in window " + window,
        "scenario: sees business call IQorVideoControlAPI#115 StopMyVideo(0)",
        "scenario: sees VMToolbarButton 'Start Video' in window " + window + " shown",
        "scenario: user clicks VMToolbarButton 'Start Video' in window " + window,
        "scenario: sees business call IQorVideoControlAPI#114 StartMyVideo(0)",
        "scenario: user chooses Meeting > Gallery View in the menu bar",
        "scenario: sees VMConfWallView in window " + window + " shown",
        "scenario: user clicks view tag 213 in window " + window,
        "scenario: sees view tag 213 in window " + window + " disabled",
        "scenario: raise conf participantJoins(userId=16778300, name=\"Priya Nair\"",
        "scenario: user double-clicks VMConfWallVideoView in window " + window,
        "scenario: sees business call IQorVideoControlAPI#3 LockUser(1, ",
        "scenario: sees VMConfWallView in window " + window + " hidden",
        "scenario: user resizes window " + window + " 820 x 560",
        "scenario: == 4. Sharing",
        "scenario: user clicks view 'Share Screen' in window " + window,
        "screen: window " + shareSelect + " shown",
        "scenario: user chooses item 'Screen 1' in window " + shareSelect,
        "scenario: user clicks view 'Share Screen' in window " + shareSelect,
        "scenario: sees business call IQorShareAPI#8 StartShare(0)",
        "screen: window " + shareSelect + " closed",
        "screen: window 'VMFitStatusWindow' shown",
        "scenario: sees business call IQorShareAPI#10 SetCaptureTarget(2, ",
        "scenario: sees view 'Stop Share' in window 'VMFitStatusWindow' shown",
        "scenario: user clicks view 'Stop Share' in window 'VMFitStatusWindow'",
        "scenario: sees business call IQorShareAPI#9 StopShare()",
        "screen: window " + window + " shown",
        "scenario: raise conf participantStartsSharing(userId=16778300)",
        "scenario: sees SimShareFrame in window " + window + " shown",
        "scenario: user clicks view 'View Options' in window 'VMFitStatusWindow'",
        "scenario: user clicks view 'Fit to Window' in window 'VMMenuWindow'",
        "scenario: sees business call IQorShareAPI#34 SetViewMode(object, 2, 2)",
        "scenario: raise conf participantStopsSharing(userId=16778300)",
        "scenario: sees VPConfSharingView in window " + window + " hidden",
        "scenario: == 5. Recording and captions",
        "scenario: user clicks view 'Record' in window " + window,
        "scenario: sees business call IQorRecordAPI#41 StartRecord(\"",
        "scenario: sees view tag 76 in window " + window + " text 'Recording...'",
        "scenario: sees business call IQorRecordAPI#43 PauseLocalRecord()",
        "scenario: sees view tag 76 in window " + window + " text 'Recording Paused'",
        "scenario: sees business call IQorRecordAPI#44 ResumeLocalRecord()",
        "scenario: sees business call IQorRecordAPI#42 StopRecord(true)",
        "scenario: sees VMRecordingView in window " + window + " hidden",
        "scenario: user clicks view 'I will type' in window 'VPCCOptionWindow'",
        "scenario: sees business call IQorConfMgrAPI#10 HandleUserCmd(33, 16778240)",
        "screen: window 'Closed Caption - Broadcasting' shown",
        "scenario: sees business call IQorConfMgrAPI#190 SendCCMessage(\"Welcome to the design review.\")",
        "scenario: sees business call IQorConfMgrAPI#190 SendCCMessage(\"First item: the new toolbar.\")",
        "scenario: sees VMChatTextView in window 'Closed Caption - Broadcasting' text 'Welcome to the design review.",
        "screen: window 'Closed Caption - Broadcasting' closed",
        "scenario: == 6. Ending the meeting",
        "scenario: user clicks view 'Leave Meeting' in window " + window,
        "screen: window 'End Meeting' shown",
        "scenario: sees view #LeaveConfirmEnd in window 'End Meeting' title 'End Meeting for All', shown",
        "scenario: user clicks view #LeaveConfirmEnd in window 'End Meeting' ('End Meeting for All')",
        "screen: window " + window + " closed",
        "scenario: sees business call IQorConfMgrAPI#11 HandleConfCmd(52)",
        "scenario: sees notification Noti_ConfLeavingReasonForPT",
        "scenario: sees window " + window + " closed",
        "scenario: user clicks view #meetingsNavigatorItem in window " + main,
        "scenario: user clicks segment 'Recorded' of view #controlMeetingListType in window " + main,
        "scenario: user chooses row 'Design review' in window " + main + " and clicks its view 'Convert'",
        "scenario: sees file 'Design review/meeting.mp4': mov,mp4,m4a,3gp,3g2,mj2 with video and audio, 23.0 s",
        "scenario: == 7. Chats: ",
        "scenario: user clicks view #chatsNavigatorItem in window " + main,
        "scenario: user chooses row 'Priya Nair' in window " + main,
        "screen: window 'Priya Nair - priya.nair@example.com' shown",
        "scenario: user clicks view 'Code Snippet' in window 'Priya Nair - priya.nair@example.com'",
        "screen: window 'Code Snippet' shown",
        "scenario: user clicks view 'Download' in window 'Code Snippet'",
        "screen: window 'Code Snippet' closed",
        "scenario: sees window 'Code Snippet' closed",
        "add-ons: the client fetched Scintilla.zip (version ",
        "add-ons: the client fetched the signature of Scintilla.zip",
        "add-ons: installed: Scintilla.framework in ",
        "scenario: == 8. Scheduling",
        "screen: window 'Schedule a new meeting' shown",
        "scenario: user picks tomorrow at 10:00 in view #startDatePicker in window 'Schedule a new meeting' (it shows 12/14/25",
        "scenario: sees business call ITNPTMeetingHelper#9 ScheduleMeeting(",
        "scenario: sees view #copyTitle in window 'Schedule a new meeting' text 'Your meeting is scheduled.'",
        "scenario: sees the pasteboard holding text with \"Meeting ID: 415 555 0211\"",
        "scenario: sees a list in window " + main + " showing rows 'Design review', 'Customer check-in', 'Team retrospective', "
        "'Roadmap review'",
        "scenario: == 9. The phone",
        "scenario: sees view 'Call' in window " + main + " enabled",
        "scenario: sees VMSIPInputField in window " + main + " text '5550142'",
        "scenario: sees view 'End call' in window " + main + " shown",
        "screen: window 'VMIncomingWindow' shown",
        "scenario: user clicks view 'Decline' in window 'VMIncomingWindow'",
        "screen: window 'VMIncomingWindow' closed",
        "scenario: == 10. Settings",
        "screen: window 'Audio' shown",
        "scenario: sees business call IQorAudioAPI#19 PlayTestRingtone(\"speaker-builtin\", 0)",
        "scenario: sees business call IQorAudioAPI#22 StartMicTestRecording(\"mic-builtin\", 0)",
        "scenario: user clicks toolbar item 'Video' in window 'Audio'",
        "scenario: == 11. A second meeting",
        "scenario: sees business call ITNPTAppMeetingAPI#31 StartMeeting(4155550211)",
        "scenario: == 12. Signing out ==",
        "scenario: user chooses Vela > Log Out in the menu bar",
        "scenario: sees business call ITNPTAppPrimaryAPI#56 Logout(",
        "screen: window " + main + " closed",
        "screen: window " + signIn + " shown",
        "scenario: sees view #loginUserNameField in window " + signIn + " shown",
        "scenario: ended",
    });
    EXPECT_FALSE(transcript().contains("failed:")) << dump();
    // The string is 17 characters long, the length the list gives for the second password typed.
    // The transcript shows passwords as a count of characters, and as *** in the login call.
    EXPECT_FALSE(transcript().contains("Harbour-Lights-42")) << "the password stays out of the transcript";
    // A day of twenty minutes of scenario time.
    EXPECT_GE(transcript().lines().back().seconds, 1200);
}

// What the host prints by default is what a person follows the meeting by:
// the steps and what they saw, the windows, what a dialog says and how it was
// answered; the business calls and notifications stay in the transcript.
TEST_F(HostAppDefaultDayTest, ByDefaultTheDemoPrintsTheStepsWindowsAndDialogsInAFewHundredLines)
{
    const std::ostringstream& out = defaultDay().printed;
    ASSERT_EQ(defaultDay().result, 0) << dump();

    const auto printed = printedLines(out);
    EXPECT_LT(printed.size(), 500u) << out.str();
    EXPECT_EQ(countContaining(printed, "scenario: ended"), 1) << out.str();
    EXPECT_EQ(countContaining(printed, "] business: "), 0) << out.str();
    EXPECT_EQ(countContaining(printed, "] notification: "), 0) << out.str();
    // The same call is looked up in the transcript to show that it was filtered from the output,
    // not lost: MuteMyAudio(true) comes from the user's click on Mute.
    EXPECT_GT(transcript().find("] business: IQorAudioAPI#70 MuteMyAudio(true)"), 0) << "kept, though not printed";
    EXPECT_EQ(countContaining(printed, "scenario: sees notification Noti_User_Join {Param_Roster_Change_ID: "), 4) << out.str();
    // The meeting window shows as the meeting starts (titled with the user's
    // participant ID while no audio is joined), and again, titled with the
    // meeting ID alone, when the user's own share (which it steps aside for)
    // stops.
    EXPECT_EQ(countContaining(printed, "screen: window 'Vela Participant ID: 16    Meeting ID: 415-555-0123' shown 1120 x 762"), 1)
        << out.str();
    EXPECT_EQ(countContaining(printed, "screen: window 'Vela Meeting ID: 415-555-0123' shown 1120 x 762"), 1) << out.str();
    // Texts are counted one by one, so two that stand on the same line, as the parts of one
    // dialog's description may, are both found; expectInOrder would look for the second below the
    // first.
    for (const std::string& text : {
             std::string("screen: window 'Vela Meeting ID: 415-555-0123' resized to 820 x 560"),
             std::string("screen: window 'End Meeting' says \"End Meeting\", \"If you want to keep this meeting open"),
             std::string("check boxes \"I'd like to give feedback to Vela\" (off); buttons \"Cancel\", \"Leave Meeting\", "
                         "\"End Meeting for All\" (default)"),
             std::string("scenario: user clicks view #LeaveConfirmEnd in window 'End Meeting' ('End Meeting for All')"),
             std::string("screen: window 'End Meeting' closed"),
         })
        EXPECT_EQ(countContaining(printed, text), 1) << text << "\n" << out.str();
}

// The day of the default scenario with an e-mail the service does not know:
// it stops in the sign-in stage, and the failure line says what the sign-in
// window says.
TEST_F(HostAppTest, ASignInWithAnUnknownEmailStopsTheDayAtSigningInWithTheWindowsError)
{
    std::ifstream in(std::string(VELA_HOST_SCENARIO_DIR) + "/default.json");
    // The extra brackets round the first iterator keep the compiler from reading this as a
    // function declaration. A file that could not be opened gives an empty string, which the
    // ASSERT below catches.
    std::string day((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string known = "alex.morgan@example.com";
    // Without this, a day that used another address would be left unchanged and would sign in
    // normally, and the failure would point at the wrong thing.
    ASSERT_NE(day.find(known), std::string::npos);
    // The search starts over after each replacement and ends because the new address does not
    // contain the old one.
    for (size_t at; (at = day.find(known)) != std::string::npos;)
        day.replace(at, known.size(), "nobody@example.com");
    ASSERT_EQ(runHost(ModulePaths::fromBuild(), writeFile("unknown-email.json", day)), 1) << dump();

    const int failure = transcript().find("host: error: the scenario failed: ");
    // Checked before the cast: a negative index turned into size_t would read far outside the
    // lines.
    ASSERT_GE(failure, 0) << dump();
    const std::string line = transcript().formattedLines()[static_cast<size_t>(failure)];
    EXPECT_NE(line.find("in window 'Vela Cloud Meetings'"), std::string::npos) << line;
    EXPECT_NE(line.find("\"Your login attempt was not successful"), std::string::npos) << line;
    EXPECT_TRUE(transcript().contains("scenario: == 1. Signing in")) << dump();
    EXPECT_FALSE(transcript().contains("scenario: == 2.")) << "the day went on past signing in";
    EXPECT_FALSE(transcript().contains("screen: window 'Vela - Free Account' shown")) << dump();
}

// The assistant stand-in refuses the phone's registration: the day stops as
// the phone tab opens, its failure line naming what the phone tab says.
TEST_F(HostAppTest, APhoneRegistrationTheAssistantRefusesStopsTheDayAtThePhoneWithTheTabsError)
{
    // Request 40101 still gets two answers: 40102 with Result 0, then 40103 with Error 1, the one
    // that carries the refusal. The 40115 that follows them in the demo scenario is left out.
    const std::string refusing = writeFile("refusing-assistant.json", R"({
      "onConnect": [ { "type": 40001, "ProcessName": "VelaAssistant" } ],
      "replies": { "40101": [ { "type": 40102, "Result": 0 },
                              { "type": 40103, "Error": 1, "RespCode": 404, "RespDescription": "Not Found" } ] } })");
    // Must stay in scope over runHost, since the variable is read during the run.
    base::test::ScopedEnvironment phone(test::kAssistantScenarioVariable, refusing.c_str());
    ASSERT_EQ(runHost(), 1) << dump();

    const int failure = transcript().find("host: error: the scenario failed: ");
    ASSERT_GE(failure, 0) << dump();
    const std::string line = transcript().formattedLines()[static_cast<size_t>(failure)];
    EXPECT_NE(line.find("expected view 'Call' in window 'Vela - Free Account' enabled but saw"), std::string::npos) << line;
    EXPECT_NE(line.find("\"Your account is not available\""), std::string::npos) << line;
    EXPECT_TRUE(transcript().contains("scenario: == 9. The phone")) << dump();
    EXPECT_FALSE(transcript().contains("scenario: == 10.")) << "the day went on past the phone";
}

TEST_F(HostAppTest, VerboseAlsoPrintsEveryNotificationAndBusinessCall)
{
    // A small scenario that yields both kinds of detail: one event makes the modules send a
    // notification and call the business layer, and the check beside it proves that the
    // notification came.
    const auto path = writeFile("short.json", R"({ "events": [
        { "time": 1, "target": "conf", "event": "confStatusEvent", "args": { "event": 8, "value": 0 } },
        { "time": 1, "expect": "notification", "name": "Noti_ConfReady" } ], "end": 2 })");
    struct Case {
        bool verbose;
        bool printsDetails;
    };
    for (const Case& c : { Case { false, false }, Case { true, true } }) {
        std::ostringstream out;
        ASSERT_EQ(runHost(ModulePaths::fromBuild(), path, &out, c.verbose), 0) << dump();
        const auto printed = printedLines(out);
        // Presence is compared with the expectation, so the same line demands at least one detail
        // line when verbose and none when not.
        EXPECT_EQ(countContaining(printed, "] notification: Noti_ConfReady") > 0, c.printsDetails) << out.str();
        EXPECT_EQ(countContaining(printed, "] business: IQorConfMgrAPI#") > 0, c.printsDetails) << out.str();
        EXPECT_EQ(countContaining(printed, "scenario: sees notification Noti_ConfReady"), 1) << out.str();
        EXPECT_EQ(countContaining(printed, "scenario: ended"), 1) << out.str();
    }
}

// vela-host keeps no transcript lines: what it writes is what there is. It
// writes the same, and verbose it still writes every business call (a run of
// equal calls folded into its count).
TEST_F(HostAppTest, KeepingNoLinesTheHostWritesTheSameAndVerboseEveryBusinessCall)
{
    const auto path = writeFile("short-kept.json", R"({ "events": [
        { "time": 1, "target": "conf", "event": "meetingJoined", "args": { "myUserId": 16778240, "participants": 3 } },
        { "time": 1, "target": "conf", "event": "confStatusEvent", "args": { "event": 8, "value": 0 } },
        { "time": 1, "expect": "notification", "name": "Noti_ConfReady" } ], "end": 3 })");
    std::ostringstream kept, none;
    ASSERT_EQ(runHost(ModulePaths::fromBuild(), path, &kept), 0) << dump();
    // The message is the captured output because dump() has nothing to show when no lines are
    // kept.
    ASSERT_EQ(runHost(ModulePaths::fromBuild(), path, &none, false, 0), 0) << none.str();
    // Compares the whole text, so a different order, prefix or missing line shows as well.
    // Printing may not depend on what the transcript stores.
    EXPECT_EQ(none.str(), kept.str());
    EXPECT_TRUE(transcript().lines().empty());
    EXPECT_GT(transcript().total(), 0u);

    std::ostringstream verbose;
    ASSERT_EQ(runHost(ModulePaths::fromBuild(), path, &verbose, true, 0), 0) << verbose.str();
    // Adds up how many calls the verbose output stands for, undoing the folding of repeats, to
    // compare with the business layer's own count.
    uint64_t written = 0;
    for (const auto& line : printedLines(verbose)) {
        const auto at = line.find("] business: ");
        if (at == std::string::npos)
            continue;
        // 12 is the length of "] business: ", so what remains is the call's text, or a note that
        // stands for repeats of the line before.
        const std::string text = line.substr(at + 12);
        // "Once more" is tried before the general form because both start alike, and std::stoull
        // throws on a word. In the general form the number begins at character 17, the length of
        // "(the line before ". A call printed once and then noted as repeated 7 times adds 1 + 7 =
        // 8.
        if (text.starts_with("(the line before once more"))
            written += 1;
        else if (text.starts_with("(the line before "))
            written += std::stoull(text.substr(17));
        else
            written += 1;
    }
    // m_host is the verbose run, the last one made. The sum must equal the number of calls the
    // business layer counted, although its log kept none of them.
    EXPECT_EQ(written, m_host->business().calls().total());
    EXPECT_GT(written, 1'000u);
    EXPECT_EQ(m_host->business().calls().size(), 0u) << "the host's log keeps no calls";
}

// A long idle meeting: the transcript stays within its limit, and a check
// after the stretch still sees the call the step before it caused.
TEST_F(HostAppTest, ALongIdleMeetingKeepsItsTranscriptBoundedAndItsChecksStillSeeTheirCalls)
{
    const auto path = writeFile("idle.json", R"({ "events": [
        { "time": 1, "target": "conf", "event": "meetingJoined", "args": { "myUserId": 16778240, "participants": 60 } },
        { "time": 2, "target": "conf", "event": "confStatusEvent", "args": { "event": 8, "value": 0 } },
        { "time": 5, "do": "click", "window": "Vela Meeting ID: 415-555-0123", "view": { "title": "Mute" } },
        { "time": 400, "expect": "call", "interface": "IQorAudioAPI", "operation": "MuteMyAudio", "args": "true" } ] })");
    // Small enough to be passed many times over: the last check demands more than 5 x 2,000 =
    // 10,000 lines, so over 8,000 must have been let go by the end. The line of the Mute call,
    // made around 5 s, cannot be counted on to be among the 2,000 left.
    constexpr size_t kKept = 2'000;
    ASSERT_EQ(runHost(ModulePaths::fromBuild(), path, nullptr, false, kKept), 0) << dump();

    EXPECT_TRUE(transcript().contains("scenario: sees business call IQorAudioAPI#70 MuteMyAudio(true)")) << dump();
    EXPECT_EQ(transcript().lines().size(), kKept);
    EXPECT_GT(transcript().total(), 5 * kKept) << "the limit was reached long before the end";
}

TEST_F(HostAppTest, AScenarioWhoseActionOrCheckFailsEndsAtOnceAndTheHostExitsOne)
{
    struct Case {
        const char* step;
        const char* failure;
    };
    // The first case fails as a check and the second as a user action, so both kinds of step are
    // seen to stop the scenario. No meetingJoined event is played, which is why the window still
    // has zeros for its participant and meeting IDs.
    const Case cases[] = {
        { R"({ "time": 2, "expect": "call", "interface": "IQorConfMgrAPI", "operation": "HandleUserCmd" })",
          "the scenario failed: expected business call IQorConfMgrAPI::HandleUserCmd but saw on IQorConfMgrAPI: " },
        { R"({ "time": 2, "do": "click", "window": "Vela Participant ID: 0    Meeting ID: 000-000-000",
               "view": { "title": "Self-destruct" } })",
          "the scenario failed: no view 'Self-destruct' in window" },
    };
    for (const auto& c : cases) {
        // The failing step is spliced in at 2 s between a working event at 1 s and a chat message
        // at 3 s. The step's text has no comma of its own; the literal after it supplies one.
        const auto path = writeFile("failing.json", std::string(R"({ "events": [
            { "time": 1, "target": "conf", "event": "confStatusEvent", "args": { "event": 8, "value": 0 } },
            )") + c.step + R"(,
            { "time": 3, "target": "conf", "event": "chatMessage", "args": { "text": "never sent" } } ] })");
        EXPECT_EQ(runHost(ModulePaths::fromBuild(), path), 1) << c.step;
        EXPECT_TRUE(transcript().contains(std::string("host: error: ") + c.failure)) << dump();
        EXPECT_FALSE(transcript().contains("never sent")) << "a step after the failure was taken";
        // The meeting left running ends before the modules go down in order.
        expectInOrder({ "host: left the meeting",
                        "screen: window 'Vela Participant ID: 0    Meeting ID: 000-000-000' closed",
                        beforeTerm(kInMeetingClient), termModule(kInMeetingClient), termModule(kPreMeetingClient) });
    }
}

// The process's play of the default day is the first run; this test's own the second.
TEST_F(HostAppDefaultDayTest, ASecondRunInOneProcessFindsTheModulesFreshAgain)
{
    ASSERT_EQ(defaultDay().result, 0) << dump();
    // The shared play's setting ended with its block, so the second run needs its own.
    base::test::ScopedEnvironment phone(test::kAssistantScenarioVariable, test::demoAssistantScenario().c_str());
    ASSERT_EQ(runHost(), 0) << dump();

    // From runHost on, transcript() speaks for the second run, so these lines cannot be satisfied
    // by the first.
    expectInOrder({ std::string("InitModule -> client ") + kPreMeetingClient, afterInit(kInMeetingClient),
                    termModule(kPreMeetingClient) });
    // Looks for module assertions that a client pointer is still set. They are searched for in the
    // fixture's log, not in the transcript, hence a separate look.
    EXPECT_FALSE(log().contains("Assert failed: !g_pPTUI")) << "the first run left its client behind";
    EXPECT_FALSE(log().contains("Assert failed: !g_pConfUI")) << "the first run left its client behind";
}

TEST_F(HostAppTest, AFaultyScenarioFileIsRefusedWithAClearErrorAndTheLifecycleStillRuns)
{
    struct Case {
        const char* contents;
        const char* error;
    };
    // One text breaks off in the middle of the JSON, one names an event that target conf does not
    // have, and one has a time below zero. Events are numbered from 1 in the messages, so the
    // first entry is "event 1".
    const Case cases[] = {
        { "{ \"events\": [ { \"time\": 1, ", "the scenario is not valid JSON" },
        { R"({ "events": [ { "time": 1, "target": "conf", "event": "explode" } ] })", "event 1: unknown event \"explode\" for target conf" },
        { R"({ "events": [ { "time": -3, "target": "pt", "event": "appEvent" } ] })", "event 1: \"time\" is negative (-3)" },
    };
    for (const auto& c : cases) {
        const auto path = writeFile("scenario.json", c.contents);
        // The exit code is 1 although the lifecycle completes: the refusal still counts at the end
        // of the run.
        EXPECT_EQ(runHost(ModulePaths::fromBuild(), path), 1) << c.contents;
        EXPECT_TRUE(transcript().contains("host: error: scenario refused: " + path + ": " + c.error)) << dump();
        // A refused file is replaced by a scenario named "none" with 0 events, not by the default
        // day, so the modules are started and ended in the usual order with nothing in between.
        expectInOrder({ afterInit(kInMeetingClient), "playing \"none\": 0 events", beforeTerm(kInMeetingClient),
                        termModule(kInMeetingClient), termModule(kPreMeetingClient) });
        EXPECT_FALSE(transcript().contains("scenario: raise")) << dump();
    }
}

TEST_F(HostAppTest, AMissingScenarioFileIsNamedInTheError)
{
    const auto path = (tempDir() / "nowhere.json").string();
    EXPECT_EQ(runHost(ModulePaths::fromBuild(), path), 1);
    // Unlike a faulty file, which is named by its path before the reason, a file that cannot be
    // opened is named inside the reason.
    EXPECT_TRUE(transcript().contains("host: error: scenario refused: cannot read scenario file " + path)) << dump();
    EXPECT_TRUE(transcript().contains(termModule(kPreMeetingClient)));
}

TEST_F(HostAppTest, AMissingModuleLibraryIsAClearErrorAndTheOtherModuleStillRuns)
{
    // The pre-meeting library is the real one; the second path leads nowhere, as the folder
    // "absent" is not created.
    const ModulePaths built = ModulePaths::fromBuild();
    const auto absent = (tempDir() / "absent" / ModulePaths::kInMeetingFile).string();
    EXPECT_EQ(runHost({ built.preMeeting, absent }), 1);

    EXPECT_TRUE(transcript().contains("host: error: in-meeting module: cannot load " + absent)) << dump();
    // The host carries on with one module: it finds no in-meeting sink, reports an event meant for
    // it as not delivered, and still ends the module it has. The exit code is nevertheless 1.
    expectInOrder({ afterInit(kPreMeetingClient), "no module answered the in-meeting sink",
                    "not delivered: the module registered no sink for IQorConfUIAPI#7", beforeTerm(kPreMeetingClient),
                    termModule(kPreMeetingClient) });
    EXPECT_FALSE(transcript().contains(kInMeetingClient));
}

TEST_F(HostAppTest, WithNoModuleAtAllTheHostStillStartsPlaysAndStops)
{
    // The test does not create this folder, so both libraries fail to load; the host goes on to
    // the scenario all the same.
    EXPECT_EQ(runHost(ModulePaths::inFolder((tempDir() / "empty").string())), 1);

    // The default scenario's first check finds nothing that a module would have done.
    expectInOrder({ "host: error: pre-meeting module: cannot load ", "host: error: in-meeting module: cannot load ",
                    "scenario: raise pt ssoSitesFetched",
                    "scenario: failed: expected window 'Vela Cloud Meetings' on screen but saw: none within 3 s",
                    "host: message-queue service destroyed" });
    EXPECT_FALSE(transcript().contains("InitModule"));
}

TEST_F(HostAppTest, ALibraryThatIsNotAModuleIsRefused)
{
    // The file has the expected name and is there, so the refusal has to come from loading it, not
    // from its absence.
    const auto notALibrary = writeFile(ModulePaths::kPreMeetingFile, "plain text, not a shared library");
    EXPECT_EQ(runHost({ notALibrary, ModulePaths::fromBuild().inMeeting }), 1);

    EXPECT_TRUE(transcript().contains("host: error: pre-meeting module: cannot load " + notALibrary)) << dump();
    // The other module reaches TermModule, so one bad library does not cost it its orderly end.
    EXPECT_TRUE(transcript().contains(termModule(kInMeetingClient)));
}

} // namespace
} // namespace host
