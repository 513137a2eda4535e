// The messenger's bridge as the running client makes it: the module root's
// IM message helper makes the bridge, registers it with the messenger when
// sign-in succeeds and unregisters it when sign-out finishes, so a message the
// messenger reports reaches the chats list's preview through it, once.
#include <gtest/gtest.h>

#include "core/PTManagers.h"

#include "ContactEventsTestSupport.h"
#include "business/ITNPTAppSink.h"
#include "business/IVelaMessengerUI.h"
#include "business/IVelaPublicRoomSearch.h"
#include "chatlists/VMIMMessageHelper.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/sink/VMIMMessageSink.h"
#include "sim/SimPublicRoomSearch.h"

namespace ptui::test {
namespace {

using ns_vela_messager::IVelaMessengerUI;

// Signs in and out by raising application events and follows a message from the messenger, through
// the bridge's sink, to the rows given to a recording contacts panel. Nothing is signed in after
// SetUp, so each test decides when the sink gets registered.
class MessengerBridgeTest : public MessengerFacadeTest {
protected:
    void SetUp() override
    {
        MessengerFacadeTest::SetUp();
        makeMainWindowsWithPanel(login(), panel, m_main);
        messenger().setMyself("me@x");
        m_ann = &contact("ann@x", "Ann", 3);
    }
    void TearDown() override
    {
        // The main window has to be cleaned up and released while the base fixture still stands.
        // The check covers a SetUp that ended before the window was made.
        if (m_main)
            m_main->cleanUp();
        m_main.reset();
        MessengerFacadeTest::TearDown();
    }

    VPLoginWindowController& login() { return *ptmanagers::loginController(); }
    VMIMMessageHelper& helper() { return *ptmanagers::imMessageHelper(); }
    // Event 0 reports the end of a sign-in and event 1, below, that of a sign-out. A result of 0
    // means success; the tests use 1006 as a failure.
    void signInResult(uint32_t result) { ASSERT_TRUE(layer().raise(&ITNPTAppSink::OnPTAppEvent, 0u, result)); }
    void signedOut() { ASSERT_TRUE(layer().raise(&ITNPTAppSink::OnPTAppEvent, 1u, 0u)); }

    // Ann writes `text`; the messenger reports the message.
    void annWrites(const std::string& id, const char* text)
    {
        // The event carries only ids, so the text has to be found in the messenger by them.
        // Session and message must therefore exist before the event is raised.
        auto& session = messenger().addSession(QorString("ann@x"));
        session.setAnswer(&IVelaChatSession::GetSessionBuddy, static_cast<IVelaBuddy*>(m_ann));
        session.addMessage(QorString(id)).setAnswer(&IVelaMessage::GetBody, QorString(text));
        ASSERT_TRUE(layer().raise(&IVelaMessengerUI::OnMessageReceived, QorString("ann@x"), QorString("ann@x"),
                                  QorString(id)));
        advance(1.0); // the chats list is rebuilt once after a burst of events
    }
    // The previews of the chats list as the panel was last told them.
    std::vector<std::string> previews() const
    {
        std::vector<std::string> texts;
        // "nil" stands for a row without a message and "null" for a missing row, so a failed
        // comparison tells the two apart.
        for (const auto& row : panel->lastChats)
            texts.push_back(row ? row->customMessage().value_or("nil") : "null");
        return texts;
    }

    // The log must be declared before the panel, since members are initialised in order of
    // declaration and the panel is built with it.
    std::shared_ptr<CallLines> log = std::make_shared<CallLines>();
    std::shared_ptr<RecordingContactsPanel> panel = std::make_shared<RecordingContactsPanel>(log);

private:
    std::shared_ptr<VPMainWindowController> m_main;
    sim::SimBuddy* m_ann { nullptr };
};

TEST_F(MessengerBridgeTest, TheModuleMakesTheBridgeAndRegistersItOnlyWhenSignInSucceeds)
{
    // The pointer is kept to the end of the test so that the last check can show that signing out
    // leaves the very same bridge in place, merely unregistered.
    auto bridge = helper().imSinkWrapper();
    ASSERT_NE(bridge, nullptr) << "the root's helper makes the bridge with itself";
    ASSERT_NE(bridge->getIMSink(), nullptr);
    EXPECT_EQ(messenger().uiSink(), nullptr) << "nothing is registered before sign-in";

    signInResult(1006);
    EXPECT_EQ(messenger().uiSink(), nullptr) << "a failed sign-in registers nothing";

    signInResult(0);
    EXPECT_EQ(messenger().uiSink(), static_cast<IVelaMessengerUI*>(bridge->getIMSink()));

    signedOut();
    EXPECT_EQ(messenger().uiSink(), nullptr) << "sign-out unregisters the sink";
    EXPECT_EQ(helper().imSinkWrapper(), bridge) << "the bridge stays for the next sign-in";
}

TEST_F(MessengerBridgeTest, AMessageReachesTheChatsListPreviewAfterSignInAndAgainAfterSigningOutAndIn)
{
    signInResult(0);
    login().createMainWindow();
    // Signing in and making the window may already have updated the list, so the log is emptied to
    // count only what Ann's message causes.
    log->lines.clear();

    annWrites("m1", "Lunch at noon?");
    EXPECT_EQ(previews(), (std::vector<std::string> { "Lunch at noon?" }));
    EXPECT_EQ(log->count("updateHistoryChatList"), 1u);

    signedOut();
    log->lines.clear();
    // annWrites() cannot be used here, because it asserts that a sink took the event. The clock is
    // still moved on afterwards, so that a delayed rebuild of the list would be noticed.
    EXPECT_FALSE(layer().raise(&IVelaMessengerUI::OnMessageReceived, QorString("ann@x"), QorString("ann@x"),
                               QorString("m2")))
        << "no sink to raise it on while signed out";
    advance(1.0);
    EXPECT_EQ(log->count("updateHistoryChatList"), 0u) << "no event reaches the chat side while signed out";

    signInResult(0);
    log->lines.clear();
    annWrites("m3", "Back again");
    EXPECT_EQ(previews(), (std::vector<std::string> { "Back again" }));
    EXPECT_EQ(log->count("updateHistoryChatList"), 1u) << "one registration: the event arrives once";
}

TEST_F(MessengerBridgeTest, TheEndOfAVoiceMessagesPlaybackReachesOnlyTheChatManagerOnStatusZeroWithResultOne)
{
    struct Case {
        uint32_t status, result;
        bool ends;
    };
    // Status and result must both match: the second case has the right status with the wrong
    // result, the third the reverse, and neither ends the playback.
    for (const Case c : { Case { 0, 1, true }, Case { 0, 0, false }, Case { 3, 1, false } }) {
        // The chat manager answers YES for the prompt's handle (0) when it ends.
        EXPECT_EQ(helper().onDeviceStatusChanged(c.status, c.result, 0), c.ends)
            << "status " << c.status << " result " << c.result;
    }
}

TEST_F(MessengerBridgeTest, PublicRoomSearchAndPagingGoThroughTheRootsSinkBridge)
{
    messenger().setPublicRoomSearchAvailable(true);
    sim::SimPublicRoomSearch* search = messenger().publicRoomSearch();
    VMMessengerAdapter& facade = *ptmanagers::messengerAdapter();
    auto bridge = helper().imSinkWrapper();
    ASSERT_NE(bridge, nullptr);

    EXPECT_TRUE(facade.searchPublicRoom("key"));
    // The facade adds 50 as the second argument of the search; the caller passes only the key.
    // Searching also attaches the bridge's sink to the search object, as checked next.
    EXPECT_EQ(calls().last(&IVelaPublicRoomSearch::Search).arguments, std::tuple(QorString("key"), 50));
    EXPECT_EQ(messenger().publicRoomSearchSink(),
              static_cast<ns_vela_messager::IVelaPublicRoomSearchSink*>(bridge->getIMSink()));
    search->setAnswer(&IVelaPublicRoomSearch::GetNextPage, true);
    EXPECT_TRUE(facade.getNextPageOfPublicRooms());
    EXPECT_FALSE(facade.searchPublicRoom(std::nullopt)) << "no key";

    // The search object was told to answer true for the next page, so false can only mean that the
    // object is gone.
    messenger().setPublicRoomSearchAvailable(false);
    EXPECT_FALSE(facade.getNextPageOfPublicRooms()) << "no search object";
    helper().cleanup();
    // Search is made available again so that the missing bridge is the only reason left for the
    // refusal.
    messenger().setPublicRoomSearchAvailable(true);
    EXPECT_FALSE(facade.searchPublicRoom("key")) << "no bridge once the helper is cleaned up";
}

TEST_F(MessengerBridgeTest, AContactIsOnlineOnMobileOrOnTheDesktop)
{
    EXPECT_FALSE(VMIMMessageHelper::isUserOnline(nullptr));
    // All four combinations are tried: either flag alone is enough, and only both being false
    // means offline. A null contact counts as offline.
    for (const bool mobile : { false, true }) {
        for (const bool desktop : { false, true }) {
            auto contact = VPFriend::init();
            contact->setIsMobileOnline(mobile);
            contact->setIsDesktopOnline(desktop);
            EXPECT_EQ(VMIMMessageHelper::isUserOnline(contact), mobile || desktop) << mobile << desktop;
        }
    }
}

TEST_F(MessengerBridgeTest, CleaningUpUnregistersAndFreesTheBridgeAndIsHarmlessTwice)
{
    signInResult(0);
    ASSERT_NE(messenger().uiSink(), nullptr);
    helper().cleanup();
    EXPECT_EQ(messenger().uiSink(), nullptr);
    EXPECT_EQ(helper().imSinkWrapper(), nullptr);
    helper().cleanup();
    // A successful sign-in does not make a bridge, it only registers one that exists, so after the
    // clean-up the messenger stays without a sink.
    signInResult(0);
    EXPECT_EQ(messenger().uiSink(), nullptr) << "no bridge, no registration";

    // The reset both makes the bridge and registers its sink at once, with no further sign-in
    // event in between.
    helper().resetIMSink();
    ASSERT_NE(helper().imSinkWrapper(), nullptr) << "a reset after the clean-up makes a new bridge";
    EXPECT_EQ(messenger().uiSink(), static_cast<IVelaMessengerUI*>(helper().imSinkWrapper()->getIMSink()));
}

} // namespace
} // namespace ptui::test
