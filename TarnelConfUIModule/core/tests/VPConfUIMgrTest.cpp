// The in-meeting UI manager: the order in which it makes and releases the
// meeting's managers, its milestones (the display-awake assertion, the
// status-bar item), its own notifications, share routing and the place of
// the breakout broadcast dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "confui/test/AlertsOnScreen.h"
#include "confui/test/LiveMeetingTestSupport.h"
#include "confui/test/MeetingWindowsShown.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "annotation/VMAnnotationMgr.h"
#include "audio/VMAudioMgr.h"
#include "chat/VPConfChatMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "base/test/NotificationRecorder.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "core/MeetingManagers.h"
#include "core/attention/VMAttentionTrackMgr.h"
#include "core/uimgr/VMMeetingDisplayStyleHelper.h"
#include "core/VMNotificationCenter.h"
#include "toolbar/VMShortcuts.h"
#include "core/VPConfUIMgr.h"
#include "core/uimgr/VPConfUIMgrFactory.h"
#include "devices/PowerAssertion.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMEventMonitorMgr.h"
#include "meetingwindow/VMConfStyleHelper.h"
#include "meetingwindow/VMMeetingMenuMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "sim/SimConfApp.h"
#include "sim/SimShare.h"
#include "sim/SimVideo.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMCastrelMgr.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "toolbar/VMStatusBarMenuMgr.h"
#include "ui/Screen.h"
#include "ui/StatusBar.h"
#include "ui/SystemInfo.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace confui::test {
namespace {

using UIMgrJournal = std::vector<std::string>;

// A declared manager that writes its clean-up into the journal under its name.
template <typename Manager>
class RecordedCleanUp final : public Manager {
public:
    // This template overrides cleanUp and the one below cleanup, since the managers spell the
    // method in two ways; `override` makes the compiler refuse the wrong choice. The manager's own
    // clean-up is not run, so the journal line is all that a call leaves.
    RecordedCleanUp(std::shared_ptr<UIMgrJournal> journal, std::string name)
        : m_journal(std::move(journal)), m_name(std::move(name)) { }
    void cleanUp() override { m_journal->push_back(m_name + ".cleanUp"); }

private:
    std::shared_ptr<UIMgrJournal> m_journal;
    std::string m_name;
};

template <typename Manager>
class RecordedCleanup final : public Manager {
public:
    RecordedCleanup(std::shared_ptr<UIMgrJournal> journal, std::string name)
        : m_journal(std::move(journal)), m_name(std::move(name)) { }
    void cleanup() override { m_journal->push_back(m_name + ".cleanup"); }

private:
    std::shared_ptr<UIMgrJournal> m_journal;
    std::string m_name;
};

// An annotation manager of a share view that writes its clean-up into the
// journal before it cleans up.
class JournaledAnnotationMgr final : public VMAnnotationMgr {
public:
    // The view is held weakly, so this manager does not keep the share view alive and shareView
    // gives null once the view is gone. The name is worked out at creation and kept, so the
    // clean-up line needs no second look at the windows.
    JournaledAnnotationMgr(ui::ViewRef shareView, std::shared_ptr<UIMgrJournal> journal, std::string name)
        : m_view(std::move(shareView)), m_journal(std::move(journal)), m_name(std::move(name)) { }
    ui::ViewRef shareView() const override { return m_view.lock(); }
    void cleanUp() override
    {
        m_journal->push_back("annotation " + m_name + ".cleanUp");
        VMAnnotationMgr::cleanUp();
    }

private:
    std::weak_ptr<ui::View> m_view;
    std::shared_ptr<UIMgrJournal> m_journal;
    std::string m_name;
};

class RecordedShareMgr final : public VMShareMgr {
public:
    explicit RecordedShareMgr(std::shared_ptr<UIMgrJournal> journal) : m_journal(std::move(journal)) { }
    void cleanUp() override { m_journal->push_back("share.cleanUp"); }

private:
    std::shared_ptr<UIMgrJournal> m_journal;
};

// `create` writes "create <name>" into the journal and hands out what `make` makes.
template <class Member, class Make>
void recordCreation(UIMgrFactoryStandIn& factory, Member create, const std::shared_ptr<UIMgrJournal>& journal,
                    std::string name, Make make)
{
    // The manager is made before its line is written, so a creation set off inside `make` would
    // come first in the journal. The variadic arguments let one helper serve creators with and
    // without parameters; `make` has to accept the same ones.
    factory.answerWith(create, [journal, name = std::move(name), make = std::move(make)](const auto&... args) {
        auto manager = make(args...);
        journal->push_back("create " + name);
        return manager;
    });
}

// `create` writes "create <name>" into the journal and makes the real manager.
template <class Member>
void recordRealCreation(UIMgrFactoryStandIn& factory, Member create, const std::shared_ptr<UIMgrJournal>& journal,
                        std::string name)
{
    factory.watchThrough(create, [journal, line = "create " + std::move(name)] { journal->push_back(line); });
}

// A manager of the given kind that writes its clean-up (cleanUp or cleanup) into the journal.
template <template <class> class Recorded, class Manager>
auto recordedCleanUp(const std::shared_ptr<UIMgrJournal>& journal, std::string name)
{
    // The pointer is given the manager's own type while the object behind it is the recorder. The
    // returned function takes no arguments, so it suits creators without parameters.
    return [journal, name = std::move(name)] { return std::shared_ptr<Manager>(std::make_shared<Recorded<Manager>>(journal, name)); };
}

// Which window's share an annotation manager is made for: the second
// window's, the meeting window's, or none.
std::string annotationName(const ui::ViewRef& shareView)
{
    auto ui = managers::uiMgr();
    auto aux = ui ? ui->auxUIMgr() : nullptr;
    // The null view is tested first, as a second window without a share view would otherwise match
    // it and be named aux. The second window has to be known to the UI manager by this time, or
    // its view is named "view" like the meeting window's.
    return !shareView ? "no view" : aux && shareView == aux->viewingShareVideo() ? "aux" : "view";
}

// Every creation of the factory writes "create <name>" into the journal and
// makes the real manager.
void recordRealCreations(UIMgrFactoryStandIn& factory, const std::shared_ptr<UIMgrJournal>& journal)
{
    using F = VPConfUIMgrFactory;
    // The words on the right are the names the expected orders are written in; changing one here
    // means changing those lists, and the same manager's name in recordCleanUps.
    recordRealCreation(factory, &F::createUserMeetingPreferences, journal, "preferences");
    recordRealCreation(factory, &F::createLayoutMgr, journal, "layout");
    recordRealCreation(factory, &F::createPinVideoMgr, journal, "pins");
    recordRealCreation(factory, &F::createStatusBarMenuMgr, journal, "statusBar");
    recordRealCreation(factory, &F::createAlertManager, journal, "alert");
    recordRealCreation(factory, &F::createEventMonitorMgr, journal, "VMEventMonitorMgr");
    recordRealCreation(factory, &F::createDisplayStyleHelper, journal, "displayStyleHelper");
    recordRealCreation(factory, &F::createMainUIMgr, journal, "main");
    recordRealCreation(factory, &F::createAuxUIMgr, journal, "aux");
    recordRealCreation(factory, &F::createShareMgr, journal, "share");
    recordRealCreation(factory, &F::createSilentModeHelper, journal, "silent");
    recordRealCreation(factory, &F::createThumbnailVideos, journal, "thumbnail");
    recordRealCreation(factory, &F::createAudioMgr, journal, "audio");
    recordRealCreation(factory, &F::createRecordMgr, journal, "record");
    recordRealCreation(factory, &F::createQAMgr, journal, "qa");
    recordRealCreation(factory, &F::createCastrelMgr, journal, "castrel");
    recordRealCreation(factory, &F::createNotificationCenter, journal, "hub");
    recordRealCreation(factory, &F::createChatMgr, journal, "VPConfChatMgr");
    recordRealCreation(factory, &F::createBOMgr, journal, "BO");
    recordRealCreation(factory, &F::createClosedCaptionMgr, journal, "captions");
    recordRealCreation(factory, &F::createLiveStreamMgr, journal, "liveStream");
    recordRealCreation(factory, &F::createFitBarMgr, journal, "fitbar");
    recordRealCreation(factory, &F::createMeetingMenuMgr, journal, "VMMeetingMenuMgr");
    recordRealCreation(factory, &F::createConfStyleHelper, journal, "VMConfStyleHelper");
    recordRealCreation(factory, &F::createATMgr, journal, "VMAttentionTrackMgr");
    recordRealCreation(factory, &F::createShortcuts, journal, "VMShortcuts");
    recordRealCreation(factory, &F::createSharingSendingController, journal, "VPConfSendingSharingController");
    // The annotation managers get their own answer instead of a watch: a meeting can have three of
    // them, so the line needs the view to tell them apart, and the journaled kind keeps that name
    // for the clean-up.
    factory.answerWith(&F::createAnnotationMgr, [journal](const ui::ViewRef& shareView) -> std::shared_ptr<VMAnnotationMgr> {
        const auto name = annotationName(shareView);
        journal->push_back("create annotation " + name);
        return std::make_shared<JournaledAnnotationMgr>(shareView, journal, name);
    });
    factory.watchThrough(&F::makeDeclared, [journal](std::string_view manager) { journal->push_back("create " + std::string(manager)); });
}

// The order of the managers' clean-ups leaves nothing behind to read once the
// UI manager's clean-up returns: these managers write theirs into the journal.
void recordCleanUps(UIMgrFactoryStandIn& factory, const std::shared_ptr<UIMgrJournal>& journal)
{
    using F = VPConfUIMgrFactory;
    // `kind` is an empty type_identity value that carries the manager's type into the lambda. The
    // one name given serves both the creation line and the clean-up line.
    const auto cleanUpOf = [&](auto create, const std::string& name, auto kind) {
        using Manager = typename decltype(kind)::type;
        recordCreation(factory, create, journal, name, recordedCleanUp<RecordedCleanUp, Manager>(journal, name));
    };
    const auto cleanupOf = [&](auto create, const std::string& name, auto kind) {
        using Manager = typename decltype(kind)::type;
        recordCreation(factory, create, journal, name, recordedCleanUp<RecordedCleanup, Manager>(journal, name));
    };
    // These answers take the place of the ones recordRealCreations gave for the same creators, so
    // this function has to run after it and before the UI is started. Creators not named here,
    // such as those of the main window, the layout and the annotation managers, keep their earlier
    // answers.
    cleanupOf(&F::createSilentModeHelper, "silent", std::type_identity<VMSilentModeHelper> {});
    cleanUpOf(&F::createThumbnailVideos, "thumbnail", std::type_identity<VPConfVideoThumbnailViewBarController> {});
    cleanUpOf(&F::createAudioMgr, "audio", std::type_identity<VMAudioMgr> {});
    cleanUpOf(&F::createRecordMgr, "record", std::type_identity<VMRecordMgr> {});
    cleanUpOf(&F::createQAMgr, "qa", std::type_identity<VMQAUIMgr> {});
    cleanUpOf(&F::createCastrelMgr, "castrel", std::type_identity<VMCastrelMgr> {});
    cleanUpOf(&F::createNotificationCenter, "hub", std::type_identity<VMNotificationCenter> {});
    cleanupOf(&F::createChatMgr, "VPConfChatMgr", std::type_identity<VPConfChatMgr> {});
    cleanUpOf(&F::createBOMgr, "BO", std::type_identity<VMBreakoutSessionMgr> {});
    cleanUpOf(&F::createClosedCaptionMgr, "captions", std::type_identity<VMClosedCaptionMgr> {});
    cleanUpOf(&F::createLiveStreamMgr, "liveStream", std::type_identity<VMLiveStreamMgr> {});
    cleanUpOf(&F::createFitBarMgr, "fitbar", std::type_identity<VMFitBarMgr> {});
    cleanupOf(&F::createMeetingMenuMgr, "VMMeetingMenuMgr", std::type_identity<VMMeetingMenuMgr> {});
    cleanupOf(&F::createConfStyleHelper, "VMConfStyleHelper", std::type_identity<VMConfStyleHelper> {});
    cleanUpOf(&F::createATMgr, "VMAttentionTrackMgr", std::type_identity<VMAttentionTrackMgr> {});
    cleanUpOf(&F::createShortcuts, "VMShortcuts", std::type_identity<VMShortcuts> {});
    cleanUpOf(&F::createSharingSendingController, "VPConfSendingSharingController", std::type_identity<VPConfSendingSharingController> {});
    recordCreation(factory, &F::createShareMgr, journal, "share", [journal] { return std::make_shared<RecordedShareMgr>(journal); });
    factory.answerWith(&F::makeDeclared, [journal](std::string_view) { return true; });
    factory.watch(&F::cleanUpDeclared, [journal](std::string_view manager) { journal->push_back(std::string(manager) + ".cleanUp"); });
}

class VPConfUIMgrTest : public MeetingTest, public QueryHelpers {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        // The meeting the fixture starts has a UI manager of the standard factory.
        if (auto started = managers::uiMgr())
            started->cleanUp();
        VPConfUIMgr::uninitUIMgr();
        recordRealCreations(*factory, journal);
        VPConfUIMgr::setCreationFactory(factory);
    }
    void TearDown() override
    {
        // A test may have let the manager go already, hence the check. Others have cleaned it up
        // and left it in place, so cleanUp has to bear being run a second time on the same
        // manager.
        if (auto manager = managers::uiMgr())
            manager->cleanUp();
        VPConfUIMgr::uninitUIMgr();
        VPConfUIMgr::setCreationFactory(nullptr);
        MeetingTest::TearDown();
    }

    VPConfUIMgr& startUI()
    {
        // initUIMgr registers the manager and initUI makes its parts. The first has to be done
        // before the second, because creation already looks the UI manager up: annotationName asks
        // managers::uiMgr() while initUI runs.
        VPConfUIMgr::initUIMgr();
        managers::uiMgr()->initUI();
        return *managers::uiMgr();
    }
    UIMgrJournal linesWith(std::string_view part) const
    {
        UIMgrJournal lines;
        // The part may stand anywhere in a line. "create aux" finds the second window's manager
        // but not "create annotation aux", in which another word comes between.
        std::copy_if(journal->begin(), journal->end(), std::back_inserter(lines),
                     [part](const std::string& line) { return line.find(part) != std::string::npos; });
        return lines;
    }
    static UIMgrJournal shownMessages()
    {
        UIMgrJournal messages;
        for (const auto& alert : alertsOnScreen())
            messages.push_back(alert.message);
        return messages;
    }
    static std::vector<devices::PowerAssertion::Record> displayAwake()
    {
        auto held = devices::PowerAssertion::held();
        std::erase_if(held, [](const auto& record) { return record.name != VPConfUIMgr::kDisplayAwakeAssertionName; });
        return held;
    }

    std::shared_ptr<UIMgrJournal> journal { std::make_shared<UIMgrJournal>() };
    std::shared_ptr<UIMgrFactoryStandIn> factory { UIMgrFactoryStandIn::create() };
};

TEST_F(VPConfUIMgrTest, CreationFollowsItsOrderAndTheSingleStyleMakesNoSecondWindow)
{
    auto& manager = startUI();

    // The list is compared whole, so a creation added, dropped or moved fails the test. In the
    // single style it has no "create aux", and the attention manager is absent too, as it is made
    // at onConfReady.
    const UIMgrJournal expected { "create fitbar", "create preferences", "create layout",
                                  "create VPConfSendingSharingController", "create displayStyleHelper", "create silent",
                                  "create main", "create annotation view", "create VMMeetingMenuMgr", "create thumbnail",
                                  "create alert", "create VMConfStyleHelper", "create audio", "create record", "create qa",
                                  "create castrel", "create PollingMgr", "create hub", "create VPConfChatMgr",
                                  "create share", "create BO", "create captions", "create pins",
                                  "create VMShortcuts", "create annotation no view", "create liveStream",
                                  "create VMEventMonitorMgr", "create statusBar" };
    EXPECT_EQ(linesWith("create "), expected);
    EXPECT_EQ(manager.auxUIMgr(), nullptr);
    EXPECT_EQ(manager.annotationMgrArray().size(), 2u);
    ASSERT_NE(managers::confWindow(), nullptr) << "the meeting window is built";
    EXPECT_EQ(managers::mainUIMgr(), manager.mainUIMgr());

    // The second call must find the window already made: one "create aux" line and three
    // annotation managers, not two and four.
    manager.initAuxUI();
    manager.initAuxUI();
    EXPECT_EQ(linesWith("create aux").size(), 1u);
    ASSERT_EQ(manager.annotationMgrArray().size(), 3u);
    const auto auxShareView = manager.auxUIMgr()->viewingShareVideo();
    ASSERT_NE(auxShareView, nullptr);
    EXPECT_EQ(manager.annotationMgrArray()[2]->shareView(), auxShareView)
        << "the second window's annotation manager comes after the one without a view";
    EXPECT_EQ(manager.getAnnotationMgrWithShareView(auxShareView), manager.annotationMgrArray()[2]);
}

TEST_F(VPConfUIMgrTest, OnTwoScreensWithTheSecondMonitorSettingTheSecondWindowIsMadeRightAfterTheMainOne)
{
    useTwoScreensForASecondWindow(confApp());
    startUI();
    ASSERT_TRUE(managers::uiMgr()->isDualMode());
    const auto created = linesWith("create ");
    const auto main = std::find(created.begin(), created.end(), "create main");
    ASSERT_NE(main, created.end());
    // Takes the four lines from the main window on. In the single style the third of them would be
    // the meeting menu manager's.
    EXPECT_EQ(UIMgrJournal(main, main + 4),
              (UIMgrJournal { "create main", "create annotation view", "create aux", "create annotation aux" }));
}

TEST_F(VPConfUIMgrTest, TheEventMonitorNeedsSystemVersion14)
{
    for (int version : { 13, 14 }) {
        SCOPED_TRACE(version);
        // The version decides which managers are made, so it is set before startUI; 10.13 gives no
        // monitor and 10.14 gives one.
        ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, version, 0 });
        journal->clear();
        startUI();
        EXPECT_EQ(linesWith("create VMEventMonitorMgr").size(), version >= 14 ? 1u : 0u);
        // The test keeps its own pointer, so the monitor can still be asked after cleanUp. For
        // 10.13 the pointer is null and the checks on monitoring come down to false.
        const auto monitor = managers::uiMgr()->eventMonitorMgr();
        ASSERT_EQ(monitor != nullptr, version >= 14);
        EXPECT_FALSE(monitor && monitor->isMonitoring()) << "nothing watched before the meeting is ready";
        managers::uiMgr()->onConfReady();
        EXPECT_EQ(monitor && monitor->isMonitoring(), version >= 14) << "started when the meeting is ready";
        managers::uiMgr()->cleanUp();
        EXPECT_FALSE(monitor && monitor->isMonitoring()) << "removed at the teardown, and nothing torn down when not made";
        // Without this, initUIMgr would keep this round's manager, and the next version would be
        // tried on it and not on a new one.
        VPConfUIMgr::uninitUIMgr();
    }
}

TEST_F(VPConfUIMgrTest, ASecondInitKeepsTheManagerAndUninitLeavesEveryAccessorNull)
{
    VPConfUIMgr::initUIMgr();
    auto first = managers::uiMgr();
    VPConfUIMgr::initUIMgr();
    EXPECT_EQ(managers::uiMgr(), first);

    first->initUI();
    first->cleanUp();
    VPConfUIMgr::uninitUIMgr();
    // The second uninit finds no manager and must do nothing. The accessors below are then asked
    // with no UI manager at all and have to answer null instead of reaching through it.
    VPConfUIMgr::uninitUIMgr();
    EXPECT_EQ(managers::uiMgr(), nullptr);
    EXPECT_EQ(managers::mainUIMgr(), nullptr);
    EXPECT_EQ(managers::auxUIMgr(), nullptr);
    EXPECT_EQ(managers::layoutMgr(), nullptr);
    EXPECT_EQ(managers::thumbnailController(), nullptr);
    EXPECT_EQ(managers::confWindow(), nullptr);
    EXPECT_EQ(managers::auxWindow(), nullptr);
}

TEST_F(VPConfUIMgrTest, TeardownFollowsItsOrderAndLeavesTheStatusItem)
{
    recordCleanUps(*factory, journal);
    // The recording share manager is not set up, so it has no fit manager.
    allowMissingManager("getFitMgr");
    auto& manager = startUI();
    // Readiness makes the attention manager, starts the monitor and takes the display assertion;
    // without it the list below would lack VMAttentionTrackMgr and there would be nothing to see
    // stopped or released.
    manager.onConfReady();
    ASSERT_EQ(displayAwake().size(), 1u);
    const auto monitor = manager.eventMonitorMgr();
    ASSERT_TRUE(monitor && monitor->isMonitoring());
    journal->clear();

    manager.cleanUp();

    EXPECT_FALSE(monitor->isMonitoring()) << "the mouse is no longer watched";
    // This is not creation turned round: the fit bar is made first and also goes first. Of the
    // annotation managers the meeting window's goes before the one without a view, the order in
    // which they were made.
    const UIMgrJournal expected { "fitbar.cleanUp", "VPConfChatMgr.cleanup", "VMConfStyleHelper.cleanup",
                                  "VPConfSendingSharingController.cleanUp", "thumbnail.cleanUp",
                                  "VMMeetingMenuMgr.cleanup", "audio.cleanUp", "record.cleanUp", "silent.cleanup",
                                  "qa.cleanUp", "castrel.cleanUp", "hub.cleanUp", "PollingMgr.cleanUp",
                                  "VPConfImageMgr.cleanUp", "share.cleanUp", "BO.cleanUp", "annotation view.cleanUp",
                                  "annotation no view.cleanUp", "captions.cleanUp", "VMShortcuts.cleanUp",
                                  "VMAttentionTrackMgr.cleanUp", "liveStream.cleanUp" };
    EXPECT_EQ(*journal, expected);

    EXPECT_EQ(manager.mainUIMgr(), nullptr);
    EXPECT_EQ(manager.alertManager(), nullptr);
    EXPECT_EQ(manager.layoutMgr(), nullptr);
    EXPECT_EQ(manager.shareMgr(), nullptr);
    EXPECT_EQ(manager.fitbarMgr(), nullptr);
    EXPECT_EQ(manager.displayStyleHelper(), nullptr);
    EXPECT_EQ(manager.notificationCenter(), nullptr);
    EXPECT_TRUE(manager.annotationMgrArray().empty());
    EXPECT_TRUE(displayAwake().empty());
    ASSERT_NE(manager.statusBarMenuMgr(), nullptr) << "the status item is released when leaving, not here";
    EXPECT_TRUE(manager.statusBarMenuMgr()->isItemExist());

    // Leaving comes after the clean-up here, so it has to work on a UI manager whose other
    // managers are gone.
    manager.velaMeetingWillLeave();
    EXPECT_EQ(manager.statusBarMenuMgr(), nullptr);
}

TEST_F(VPConfUIMgrTest, ConfReadyPostsTheWindowAndKeepsTheDisplayAwake)
{
    auto& manager = startUI();
    base::test::NotificationRecorder recorder({ "Noti_ConfWindowHandleChanged" });

    manager.onConfReady();

    EXPECT_TRUE(manager.isConfReady());
    ASSERT_EQ(recorder.count(), 1u);
    const auto posted = recorder.last();
    ASSERT_TRUE(posted && posted->userInfo());
    const auto* handle = posted->userInfo()->find("Param_ConfWindowHandleChanged");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->object(), managers::confWindow());
    const auto held = displayAwake();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].type, "NoDisplaySleepAssertion");
    EXPECT_EQ(held[0].level, 255u);
    EXPECT_EQ(linesWith("create VMAttentionTrackMgr").size(), 1u);

    // onConfReady took the assertion already, so this request is the second. The two do not add
    // up: a single enableScreenSaver releases it and sets the id back to null.
    manager.disableScreenSaver();
    EXPECT_EQ(displayAwake().size(), 1u) << "one assertion however often it is asked";
    manager.enableScreenSaver();
    EXPECT_TRUE(displayAwake().empty());
    EXPECT_EQ(manager.powerAssertionID(), devices::kPowerAssertionNull);
}

TEST_F(VPConfUIMgrTest, TheStatusItemFollowsTheSetting)
{
    auto& manager = startUI();
    auto shown = [&] { return manager.statusBarMenuMgr() && manager.statusBarMenuMgr()->isItemExist(); };
    EXPECT_TRUE(shown()) << "shown while the setting is absent";
    // The item is kept for two checks: the repeated update must leave the same item in place, not
    // make a new one, and after hiding, this very item must be out of the status bar.
    const auto item = manager.statusBarMenuMgr()->statusItem();
    manager.updateMenuBar();
    EXPECT_EQ(manager.statusBarMenuMgr()->statusItem(), item) << "nothing changes when repeated";

    helper().setSettingBoolValueForKey("VelaShowIconInMenuBar", false);
    manager.updateMenuBar();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(item->isInStatusBar());
    manager.updateMenuBar();
    EXPECT_FALSE(shown());

    helper().setSettingBoolValueForKey("VelaShowIconInMenuBar", true);
    manager.updateMenuBar();
    EXPECT_TRUE(shown());
}

TEST_F(VPConfUIMgrTest, PairingResultsAndTheNoHostWarningShowTheirAlerts)
{
    startUI();
    struct Case {
        const char* name;
        int32_t param;
        std::string message;
    };
    // A result of 0 means success, 3022 has a sentence of its own, and 3010 shows the general text
    // with the number put in. For Param_NoHost the number is minutes: 10 gives "10 minutes".
    const Case cases[] = {
        { "Noti_PairCode_Status_changed", 0, "Device connected." },
        { "Noti_PairCode_Status_changed", 3022, "The meeting host has not subscribed H.323/SIP Room Connector Plan." },
        { "Noti_PairCode_Status_changed", 3010, "Pair code failed. Error:3010" },
        { "Param_NoHost", 10, "This meeting will end in 10 minutes because the host has not joined" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        dismissAlertsOnScreen();
        base::NotificationCenter::defaultCenter()->post(c.name, base::Value(), base::Dictionary { { "param", c.param } });
        EXPECT_EQ(shownMessages(), UIMgrJournal { c.message });
    }
    dismissAlertsOnScreen();
    managers::uiMgr()->cleanUp();
    // The same notification put up an alert in the last row, so its silence here shows that the
    // manager no longer listens after cleanUp.
    base::NotificationCenter::defaultCenter()->post("Param_NoHost", base::Value(), base::Dictionary { { "param", 5 } });
    EXPECT_EQ(shownMessages(), UIMgrJournal {}) << "no reaction after the teardown";
}

// The meeting the module brought up, ready, with the real share manager.
class VPConfUIMgrLiveTest : public LiveMeetingTest {
protected:
    static constexpr uint32_t kFirst = kMe + 1;
    static constexpr uint32_t kSecond = kMe + 2;
    static constexpr uint32_t kThird = kMe + 3;
    // The conference's share setting under which shares may fill both windows.
    static constexpr int32_t kShareOnBothWindows = 3;

    // The sharers whose shares the meeting window and the second window show.
    static std::pair<uint32_t, uint32_t> windowsShow() { return { meetingWindowShareUserId(), secondWindowShareUserId() }; }
    // Three participants, then their shares one after the other; after each,
    // which sharer the meeting window and the second window show.
    std::vector<std::pair<uint32_t, uint32_t>> sharesArrive()
    {
        // The participants are in the meeting before the first share arrives, and the state is
        // taken after each arrival, so the three pairs show how the shares move and not just where
        // they end.
        othersSendVideo(3);
        std::vector<std::pair<uint32_t, uint32_t>> shown;
        for (uint32_t sharer : { kFirst, kSecond, kThird }) {
            receiveShare(sharer);
            shown.push_back(windowsShow());
        }
        return shown;
    }
    // The user picks the third share while the first two are shown.
    std::pair<uint32_t, uint32_t> thirdShareViewed()
    {
        // Meant to follow sharesArrive, in which the third share was left waiting; picking it has
        // to replace a share that is already shown.
        managers::uiMgr()->startReceivingShareWithUserId(kThird);
        advance(1.0);
        return windowsShow();
    }
};

using Shown = std::vector<std::pair<uint32_t, uint32_t>>;
using Pair = std::pair<uint32_t, uint32_t>;

TEST_F(VPConfUIMgrLiveTest, ReceivedSharesInTheDualStyleGoToTheSecondWindow)
{
    makeReadyOnTwoScreens();
    // The newest share to find room sits in the second window: the first goes there, (0, first),
    // then moves over when the second arrives, (first, second). The pick also goes to the second
    // window, so the second share is the one to give way.
    EXPECT_EQ(sharesArrive(), (Shown { { 0, kFirst }, { kFirst, kSecond }, { kFirst, kSecond } }))
        << "the second share takes the second window, the first moves to the meeting window, the third waits";
    EXPECT_EQ(thirdShareViewed(), (Pair { kFirst, kThird }));
}

TEST_F(VPConfUIMgrLiveTest, WithSharesOnBothWindowsTheMainWindowTakesTheSecondShareOfTheDualStyle)
{
    // The setting is made before readiness. It turns the outcome round for the same arrivals:
    // without it two shares end as (first, second), with it as (second, first), since the first
    // stays where it is and the second takes the empty meeting window.
    confApp().share().setShareSettingType(kShareOnBothWindows);
    makeReadyOnTwoScreens();
    EXPECT_EQ(sharesArrive(), (Shown { { 0, kFirst }, { kSecond, kFirst }, { kSecond, kFirst } }))
        << "the main window takes a share only while the second window shows one and it shows none";
    EXPECT_EQ(thirdShareViewed(), (Pair { kSecond, kThird })) << "with both windows showing one, the second window";
}

TEST_F(VPConfUIMgrLiveTest, WithSharesOnBothWindowsTheSingleStyleShowsSharesInTheMeetingWindow)
{
    confApp().share().setShareSettingType(kShareOnBothWindows);
    makeReady();
    ASSERT_FALSE(managers::uiMgr()->isDualMode());
    // There is no second window, so the second value stays 0 even with the setting for both
    // windows. Later arrivals do not push the first share out; the user's pick does.
    EXPECT_EQ(sharesArrive(), (Shown { { kFirst, 0 }, { kFirst, 0 }, { kFirst, 0 } }));
    EXPECT_EQ(thirdShareViewed(), (Pair { kThird, 0 }));
}

TEST_F(VPConfUIMgrLiveTest, TheBreakoutBroadcastDialogHangsUnderTheSharingStatusOrTheMeetingWindow)
{
    useScreenHeight(900);
    makeReady();
    auto& manager = *managers::uiMgr();

    sendScreenShare();
    auto share = manager.shareMgr();
    ASSERT_NE(share, nullptr);
    auto status = share->sharingStatusWindow();
    ASSERT_NE(status, nullptr) << "the share manager shows its sharing status while the share is sent";
    // The user drags the sharing status to the middle of the screen, then to its bottom.
    status->setFrame(ui::Rect(600, 500, 240, 30), false);
    // Centred under the status window with a gap of 20: x is 600 + (240 - 300) / 2 = 570 and y is
    // 500 - 100 - 20 = 380.
    EXPECT_EQ(manager.getBOBroadCastingDlgPosition({ 300, 100 }), ui::Point(570, 380)) << "under the sharing status";
    status->setFrame(ui::Rect(100, 10, 240, 30), false);
    // Under the status the dialog would start at 10 - 100 - 20 = -110, below the screen, so it
    // goes to the top: y is 900 - 100 - 20 = 780. x is then the middle of the screen, (1440 - 300)
    // / 2 = 570 at a width of 1440, where following the status would give 70.
    EXPECT_EQ(manager.getBOBroadCastingDlgPosition({ 300, 100 }), ui::Point(570, 780)) << "the top of its screen";

    stopScreenShare();
    auto window = managers::confWindow();
    ASSERT_NE(window, nullptr);
    window->setFrame(ui::Rect(100, 100, 800, 600), false);
    window->orderFront();
    // Centred in the window, x is 100 + (800 - 300) / 2 = 350. The window's top edge is at 100 +
    // 600 = 700, and the dialog hangs 40 below it: 700 - 100 - 40 = 560.
    EXPECT_EQ(manager.getBOBroadCastingDlgPosition({ 300, 100 }), ui::Point(350, 560));

    window->orderOut();
    // A window that is not shown is left out of account, so the screen is used with the same
    // distance of 40: 900 - 100 - 40 = 760.
    EXPECT_EQ(manager.getBOBroadCastingDlgPosition({ 300, 100 }), ui::Point(570, 760)) << "the top of its screen";
}

} // namespace
} // namespace confui::test
