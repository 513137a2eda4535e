// The pre-meeting module's wiring: once the module is up as the host brings
// it up and the user signed in, its root's factory makes every member and the
// doorway answers every object, except what the project's declared list
// names; what the list names must still be missing; bringing the module down
// leaves none of them alive; and a held object missing from the live module
// fails the running test with its name.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Date.h"
#include "base/Log.h"
#include "business/ITNPTAppSink.h"
#include "chatlists/VMIMMessageHelper.h"
#include "core/PTManagers.h"
#include "core/VMDirectShareMgr.h"
#include "core/VMPTAlertMgr.h"
#include "core/VMPTNavigatorHelper.h"
#include "core/VMPTUIEventCenter.h"
#include "core/VMPTUIMgr.h"
#include "core/VMSecurityMgr.h"
#include "core/VPConferenceStatusIndicator.h"
#include "core/VPJoinConfHelper.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTMainMenuMgr.h"
#include "core/alerts/VMNormalInfoWindowController.h"
#include "core/alerts/VPTNPTUIHelper.h"
#include "core/root/VPConfWindowFollower.h"
#include "core/root/VPLoaderFactory.h"
#include "core/root/VPModuleInteractionPT.h"
#include "core/root/VPPTEventsHelper.h"
#include "core/system/VPPTSystemHelper.h"
#include "emoji/VMDownloadMgr.h"
#include "emoji/VMIMScreenShotMgr.h"
#include "mainwindow/VMCalendarUtilHelper.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "messaging/VMChatMgr.h"
#include "phone/VMCallHistoryHelper.h"
#include "phone/VMSIPCallHelper.h"
#include "signin/VPNewVersionUpdateWindowController.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/PreMeetingTest.h"
#include "signin/VPLoginWindowController.h"
#include "sim/SimPTApp.h"
#include "sim/SimWorkingDay.h"
#include "sim/test/DeclaredList.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;

// One name of the declared list's kind and what it answers.
struct Wired {
    std::string name;
    std::function<std::shared_ptr<void>()> get;
};

// What a maker made, as a reference that keeps it alive (null for none).
template <class T>
std::shared_ptr<void> kept(std::shared_ptr<T> object)
{
    return object;
}
template <class T>
std::shared_ptr<void> kept(T* object)
{
    return object ? object->weak_from_this().lock() : nullptr;
}

template <class Make>
Wired made(const char* method, Make make)
{
    return { std::string("VPLoaderFactory.") + method, [make] { return kept(make()); } };
}

template <class Get>
Wired doorway(const char* accessor, Get get)
{
    return { std::string("ptmanagers.") + accessor, [get]() -> std::shared_ptr<void> { return get(); } };
}

// Every method of the root's factory: what the root and its UI manager made
// with it at start, and what a fresh factory makes of the windows made when
// first needed (and of the chat manager of the other system versions).
std::vector<Wired> factoryMethods()
{
    auto root = [] { return ptmanagers::loader(); };
    auto ui = [] { return ptmanagers::ptUIMgr(); };
    auto fresh = [] { return VPLoaderFactory::create(); };
    return {
        made("createLoginController", [=] { return root()->loginController(); }),
        made("createModuleInteraction", [=] { return root()->moduleInteraction(); }),
        made("createMainMenuMgr", [=] { return root()->ptMainMenuMgr(); }),
        made("createConfStatus", [=] { return root()->confStatus(); }),
        made("createSystemHelper", [=] { return root()->systemHelper(); }),
        made("createTNUIHelper", [=] { return root()->ptTNUIHelper(); }),
        made("createJoinConfHelper", [=] { return root()->joinConfHelper(); }),
        made("createConfWindowFollower", [=] { return root()->confWindowFollower(); }),
        made("createUpdateWindowController", [=] { return root()->updateWindowController(); }),
        made("createEventsHelper", [=] { return root()->ptEventsHelper(); }),
        made("createMeetingListHelper", [=] { return root()->meetingListController(); }),
        made("createIMMessageHelper", [=] { return root()->imMessageHelper(); }),
        made("createNavigatorHelper", [=] { return root()->navigatorHelper(); }),
        made("createNormalInfoWindow", [=] { return root()->normalInfoWindow(); }),
        made("createChatMgr", [=] { return fresh()->createChatMgr(); }),
        made("createUserNotificationChatMgr", [=] { return fresh()->createUserNotificationChatMgr(); }),
        made("createUIMgr", [=] { return root()->ptUIMgr(); }),
        made("createSIPCallHelper", [=] { return root()->sipCallHelper(); }),
        made("createCallHistoryHelper", [=] { return root()->callHistoryHelper(); }),
        made("createCalendarUtilHelper", [=] { return root()->calendarUtilHelper(); }),
        made("createWaitingPromoteWindowController", [=] { return fresh()->createWaitingPromoteWindowController(); }),
        made("createBOJoiningDlg", [=] { return fresh()->createBOJoiningDlg(); }),
        made("createBOLeavingDlg", [=] { return fresh()->createBOLeavingDlg(); }),
        made("createSSLVerifyWindowController", [=] { return fresh()->createSSLVerifyWindowController(); }),
        made("createFeedbackWindowController", [=] { return fresh()->createFeedbackWindowController(); }),
        made("createGDPRConfirmDlg", [=] { return fresh()->createGDPRConfirmDlg(); }),
        made("createEventCenter", [=] { return ui()->eventCenter(); }),
        made("createDirectShareMgr", [=] { return ui()->directShareMgr(); }),
        made("createScreenShotMgr", [=] { return ui()->screenShotMgr(); }),
        made("createDownloadMgr", [=] { return ui()->downloadMgr(); }),
        made("createAlertMgr", [=] { return ui()->alertMgr(); }),
        made("createSecurityMgr", [=] { return fresh()->createSecurityMgr(); }),
    };
}

// Every accessor of the doorway; the windows made when first needed are
// asked for first.
std::vector<Wired> doorwayAccessors()
{
    return {
        doorway("loader", &ptmanagers::loader),
        doorway("loginController", &ptmanagers::loginController),
        doorway("moduleInteraction", &ptmanagers::moduleInteraction),
        doorway("ptMainMenuMgr", &ptmanagers::ptMainMenuMgr),
        doorway("confStatus", &ptmanagers::confStatus),
        doorway("systemHelper", &ptmanagers::systemHelper),
        doorway("ptTNUIHelper", &ptmanagers::ptTNUIHelper),
        doorway("joinConfHelper", &ptmanagers::joinConfHelper),
        doorway("confWindowFollower", &ptmanagers::confWindowFollower),
        doorway("updateWindowController", &ptmanagers::updateWindowController),
        doorway("ptEventsHelper", &ptmanagers::ptEventsHelper),
        doorway("meetingListController", &ptmanagers::meetingListController),
        doorway("imMessageHelper", &ptmanagers::imMessageHelper),
        doorway("navigatorHelper", &ptmanagers::navigatorHelper),
        doorway("normalInfoWindow", &ptmanagers::normalInfoWindow),
        doorway("chatMgr", &ptmanagers::chatMgr),
        doorway("ptUIMgr", &ptmanagers::ptUIMgr),
        doorway("sipCallHelper", &ptmanagers::sipCallHelper),
        doorway("callHistoryHelper", &ptmanagers::callHistoryHelper),
        doorway("calendarUtilHelper", &ptmanagers::calendarUtilHelper),
        doorway("waitingPromoteWindowController",
                [] {
                    ptmanagers::loader()->showWaitingWindowWithPromote(true);
                    return ptmanagers::waitingPromoteWindowController();
                }),
        doorway("sslVerifyWindowController",
                [] {
                    ptmanagers::loader()->createSSLVerifyWindowController();
                    return ptmanagers::sslVerifyWindowController();
                }),
        doorway("mainWindowController", &ptmanagers::mainWindowController),
        doorway("settingWindowController",
                [] {
                    ptmanagers::loginController()->openSettingWindow(0);
                    return ptmanagers::settingWindowController();
                }),
        doorway("eventCenter", &ptmanagers::eventCenter),
        doorway("directShareMgr", &ptmanagers::directShareMgr),
        doorway("screenShotMgr", &ptmanagers::screenShotMgr),
        doorway("downloadMgr", &ptmanagers::downloadMgr),
        doorway("alertMgr", &ptmanagers::alertMgr),
        doorway("securityMgr", &ptmanagers::securityMgr),
        doorway("messengerAdapter", &ptmanagers::messengerAdapter),
    };
}

class PTUIWiringTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        sim::SimWorkingDay::seed(layer(), static_cast<int64_t>(base::Date::now().timeIntervalSince1970()));
    }
    void TearDown() override
    {
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }

    // The user signs in by e-mail with the working day's account, and the
    // service's answer comes back through the module's sink; the messenger
    // then connects with a contact and a chat.
    void signIn()
    {
        sim::SimMessenger& messenger = ptApp().messenger();
        messenger.addBuddy(QorString("pat.lee@example.com"));
        messenger.addSession(QorString("pat.lee@example.com"));
        ptmanagers::loginController()->showLoginWindow();
        VPPTAppInterfaceAdapter::sharedPTAppHelperInstance()->LoginVelaWithEmail(sim::SimWorkingDay::kEmail,
                                                                              sim::SimWorkingDay::kPassword, true);
        advance(sim::SimPTApp::kReportDelay);
        layer().raise(&ITNPTAppSink::OnPTAppEvent, uint32_t { 8 }, uint32_t { 0 });
        runLoop().runPending();
    }

    // Each name answers live unless the declared list names it, and a name
    // the list holds answers null still.
    static void expectLiveUnlessDeclared(const std::vector<Wired>& wired)
    {
        const auto& declared = sim::test::DeclaredList::project();
        for (const Wired& entry : wired) {
            const bool live = entry.get() != nullptr;
            if (declared.names(entry.name)) {
                EXPECT_FALSE(live) << entry.name << " is built now: take it off the declared list";
            } else {
                EXPECT_TRUE(live) << entry.name << " answers null in the signed-in module";
            }
        }
    }
};

TEST_F(PTUIWiringTest, SignedInEveryFactoryMethodAndDoorwayAccessorAnswersLiveUnlessDeclared)
{
    signIn();
    ASSERT_NE(ptmanagers::mainWindowController(), nullptr) << "signed in as far as the main window";

    expectLiveUnlessDeclared(factoryMethods());
    expectLiveUnlessDeclared(doorwayAccessors());
}

// The list names only what these tests check, so a name left behind by a
// renamed or removed maker is caught too.
TEST_F(PTUIWiringTest, TheDeclaredListNamesOnlyFactoryMethodsAndAccessorsThatExist)
{
    std::set<std::string> known;
    for (const auto& list : { factoryMethods(), doorwayAccessors() })
        for (const Wired& entry : list)
            known.insert(entry.name);
    for (const auto& entry : sim::test::DeclaredList::project().entries()) {
        const bool ours = entry.name.starts_with("VPLoaderFactory.") || entry.name.starts_with("ptmanagers.");
        EXPECT_TRUE(!ours || known.contains(entry.name)) << entry.name << " names no factory method or accessor";
    }
}

TEST_F(PTUIWiringTest, EveryMemberOfTheSignedInModuleGoesWithTheModule)
{
    signIn();
    std::vector<std::pair<std::string, std::weak_ptr<void>>> held;
    // The messenger adapter belongs to the business adapters' owner, which
    // outlives the module.
    for (const Wired& entry : doorwayAccessors())
        if (auto object = entry.get(); object && entry.name != "ptmanagers.messengerAdapter")
            held.emplace_back(entry.name, object);
    ASSERT_FALSE(held.empty());
    for (const auto& [name, weak] : held)
        ASSERT_FALSE(weak.expired()) << name << " is held by the module";

    bringUp().shutDown();
    EXPECT_EQ(ptmanagers::loader(), nullptr);
    for (const auto& [name, weak] : held)
        EXPECT_TRUE(weak.expired()) << name << " is still alive after the module went down";
}

// A held object removed from the live module fails the running test with its
// name; the creation and teardown orders stay quiet.
TEST_F(PTUIWiringTest, AHeldObjectMissingFromTheLiveModuleFailsTheRunningTestWithItsName)
{
    installRootWithoutChatMgr();
    EXPECT_NONFATAL_FAILURE(ptmanagers::chatMgr(), "ptmanagers.chatMgr");

    VPPTAppInterfaceAdapter::sharedInstance()->setMessengerHelper(nullptr);
    EXPECT_NONFATAL_FAILURE(ptmanagers::messengerAdapter(), "ptmanagers.messengerAdapter");

    std::vector<std::string> reported;
    ptmanagers::setMissingReporter([&reported](std::string_view name) { reported.emplace_back(name); });
    EXPECT_EQ(ptmanagers::mainWindowController(), nullptr) << "not signed in";
    ptmanagers::loader()->cleanUp();
    EXPECT_EQ(ptmanagers::chatMgr(), nullptr);
    EXPECT_EQ(ptmanagers::loginController(), nullptr);
    VPLoader::setSharedInstance(nullptr);
    EXPECT_EQ(ptmanagers::ptUIMgr(), nullptr);
    ptmanagers::setMissingReporter(&failUnlessDeclared);
    EXPECT_TRUE(reported.empty()) << "reported while quiet: " << reported.front();
}

// The running client's reporter writes an error naming the missing object,
// once however often it is asked for.
TEST_F(PTUIWiringTest, TheRunningClientsReporterLogsAMissingObjectOnce)
{
    std::vector<std::string> errors;
    base::Log::setSink([&errors](base::LogLevel level, std::string_view, std::string_view message) {
        if (level == base::LogLevel::Error && message.find("ptmanagers.chatMgr") != std::string_view::npos)
            errors.emplace_back(message);
    });
    ptmanagers::setMissingReporter(nullptr);
    installRootWithoutChatMgr();
    EXPECT_EQ(ptmanagers::chatMgr(), nullptr);
    EXPECT_EQ(ptmanagers::chatMgr(), nullptr);
    base::Log::setSink(nullptr);
    ptmanagers::setMissingReporter(&failUnlessDeclared);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("ptmanagers.chatMgr is missing"), std::string::npos) << errors.front();
}

// The accessors the declared list names answer null quietly: the running
// client logs nothing for them, and the doorway's list is the declared one.
TEST_F(PTUIWiringTest, TheDeclaredAccessorsAreTheListedOnesAndTheRunningClientLogsNothingForThem)
{
    std::set<std::string, std::less<>> listed;
    for (const auto& entry : sim::test::DeclaredList::project().entries())
        if (entry.name.starts_with("ptmanagers."))
            listed.emplace(entry.name);
    const auto declared = ptmanagers::declaredNullAccessors();
    const std::set<std::string, std::less<>> quiet(declared.begin(), declared.end());
    EXPECT_EQ(quiet, listed);

    std::vector<std::string> errors;
    base::Log::setSink([&errors](base::LogLevel level, std::string_view, std::string_view message) {
        if (level == base::LogLevel::Error && message.find("ptmanagers.") != std::string_view::npos)
            errors.emplace_back(message);
    });
    ptmanagers::setMissingReporter(nullptr);
    for (int asked = 0; asked < 2; ++asked) {
        EXPECT_NE(ptmanagers::callHistoryHelper(), nullptr) << "the running client keeps its call history";
        EXPECT_NE(ptmanagers::screenShotMgr(), nullptr) << "the running client takes screenshots into chats";
    }
    base::Log::setSink(nullptr);
    ptmanagers::setMissingReporter(&failUnlessDeclared);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace ptui::test
