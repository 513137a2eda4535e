/*
 * Checks a chat pane's controller from its making to its clean-up, against a simulated messenger
 * and app. A test first sets what the simulation answers (peers, groups, account options), then
 * makes the pane, because the pane takes its title, buttons and flags from those answers while it
 * is set up. Delayed work is driven by moving time with advance, so a test can look at the pane
 * both before and after that work is due. Calls that reach the simulation are recorded, and some
 * tests count them instead of looking at the views.
 */
#include "ChatPaneTestSupport.h"

#include <functional>

#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMIMImageButton.h"
#include "base/RunLoop.h"
#include "business/FileContentMgr.h"
#include "business/ITNPTAppAccountAPI.h"
#include "business/IVelaMessenger.h"
#include "chatview/pane/VMChatPushOnPushOffButton.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimPTApp.h"

namespace ptui::test {
namespace {

using Pane = std::shared_ptr<VMChatViewController>;

class VMChatViewControllerTest : public ChatPaneTest {
protected:
    // The record covers the whole test, so a caller that wants the cancels of one step takes the
    // count before it and subtracts.
    size_t cancelledRequests() { return calls().count(&IVelaChatSession::CancelMessagesRequest); }
};

TEST_F(VMChatViewControllerTest, TheChatWindowMakesAPaneItHostsWithItsSessionLoaded)
{
    peer("bob@x", "Bob");
    auto pane = makePane("bob@x");

    EXPECT_EQ(pane->fatherWindow(), host);
    EXPECT_EQ(pane->sessionId(), "bob@x");
    EXPECT_EQ(host->sessionViewControllers(), std::vector<Pane> { pane });
    ASSERT_TRUE(pane->isViewLoaded());
    EXPECT_TRUE(pane->viewDidLoadFlag());
    EXPECT_TRUE(pane->isTabbedView());
    EXPECT_FALSE(pane->isCreateView());
    EXPECT_EQ(pane->showMessageType(), VMChatViewController::kShowConversation);
    // The lists are the real conversation lists, live and history, of the session.
    ASSERT_TRUE(pane->textView());
    EXPECT_FALSE(pane->textView()->isHistory());
    EXPECT_TRUE(pane->historyTextView()->isHistory());
    EXPECT_EQ(pane->textView()->sessionID(), std::optional<std::string>("bob@x"));
    EXPECT_TRUE(pane->textView()->isDescendantOf(pane->view().get()));
    // The reminder pill is made hidden, the notice bar too.
    EXPECT_TRUE(pane->newMessageRemindView()->isHidden());
    EXPECT_TRUE(notifyView().isHidden());
    // Type 0 is what an existing conversation shows; the create view below expects 1.
    EXPECT_EQ(inputBox().placeholderType(), 0);
    EXPECT_EQ(pane->messageCount(), 0u);
}

TEST_F(VMChatViewControllerTest, TheCreateViewShowsTheRecipientAreaWithoutSidePane)
{
    // The create view needs both the reserved session ID and the second argument set to true.
    auto pane = makePane(VMChatViewController::kAddChatSessionID, true);

    EXPECT_TRUE(pane->isCreateView());
    EXPECT_TRUE(pane->trackingView()->isHidden());
    EXPECT_EQ(inputBox().placeholderType(), 1);
    EXPECT_FALSE(pane->codeSnippetButton()->isEnabled());
    EXPECT_DOUBLE_EQ(pane->codeSnippetButton()->alphaValue(), 0.25);
    const auto& side = pane->userListContainerView();
    // A side pane counts as absent either when the split view has collapsed it or when it has no
    // width, so the test holds for both ways of hiding it.
    EXPECT_TRUE(pane->mainSplitView()->isSubviewCollapsed(side.get()) || side->frame().size.width == 0);
}

TEST_F(VMChatViewControllerTest, InitUIBeforeTheViewLoadsRunsOnceAfterTheViewExists)
{
    peer("bob@x", "Bob");
    // The draft is stored as a JSON array with one string, while the input box is later expected
    // to show the bare text, draft.
    messenger().addSession("bob@x").SaveMessageDraft(QorString("[\"draft\"]"));
    // Made with alloc and not makePane, because initUI has to be called while the pane still has
    // no view.
    auto pane = VMChatViewController::alloc(host->paneViews());
    pane->setFatherWindow(host);
    pane->setSessionId(std::string("bob@x"));
    pane->initUI();
    pane->initUI();
    // Half a second passes with two initUI calls waiting; neither may load the view or make the
    // host build an input box.
    advance(0.5);
    EXPECT_FALSE(pane->isViewLoaded());
    EXPECT_TRUE(host->inputBoxes.empty());

    pane->init();
    ASSERT_EQ(host->inputBoxes.size(), 1u);
    EXPECT_EQ(inputBox().placeholderType(), 0); // the view's own set-up
    // The draft is not there straight after init. It arrives with the postponed initUI, which the
    // next 0.1 seconds let run.
    EXPECT_EQ(inputBox().getSavedString(), "");
    advance(0.1);
    EXPECT_EQ(inputBox().placeholderType(), 0);
    EXPECT_EQ(inputBox().string(), "draft");
    advance(5);
    EXPECT_EQ(inputBox().string(), "draft"); // applied once
    pane->cleanUp();
}

TEST_F(VMChatViewControllerTest, NothingScheduledByThePaneFiresAfterCleanUp)
{
    peer("bob@x", "Bob");
    auto pane = makePane("bob@x");
    host->current = "bob@x";
    pane->showNotificationWithType(1, std::string("a.txt"), true, 4);
    pane->onPopOut();
    // Shown by hand after the pop-out, so that a follow-up that still ran would be seen hiding it
    // again.
    pane->dragButton()->setHidden(false);
    pane->initUI();
    // Proves that work really is waiting; without this the zero after cleanUp would show nothing.
    ASSERT_GT(base::RunLoop::main()->pendingPerformCount(pane.get()), 0u);

    pane->cleanUp();
    EXPECT_EQ(base::RunLoop::main()->pendingPerformCount(pane.get()), 0u);
    // Far longer than the 4 seconds given to the notice, so a surviving timer would have fired by
    // now.
    advance(60);
    EXPECT_FALSE(notifyView().isHidden()); // its auto-hide did not run
    EXPECT_FALSE(pane->dragButton()->isHidden()); // nor the pop-out's follow-up
    EXPECT_FALSE(pane->fatherWindow());
}

TEST_F(VMChatViewControllerTest, TheLastReleaseCleansUpExactlyOnce)
{
    peer("bob@x", "Bob");
    struct Case {
        const char* name;
        bool explicitCleanUp;
    };
    for (const Case& c : { Case { "cleaned up, then released", true }, Case { "released only", false } }) {
        SCOPED_TRACE(c.name);
        // Calls from the first case are still in the record when the second one runs, so each case
        // is measured from its own start.
        const size_t before = cancelledRequests();
        auto pane = VMChatViewController::create(host->paneViews());
        pane->setSessionId(std::string("bob@x"));
        // Gives the clean-up a pending request to cancel, which is how the test sees that it ran.
        pane->setSyncRequestID(std::string("req-7"));
        if (c.explicitCleanUp)
            pane->cleanUp();
        // Drops the test's reference. After an explicit cleanUp the release must not cancel a
        // second time; without one, the release itself has to do it. Both ways the count grows by
        // exactly 1.
        pane.reset();
        EXPECT_EQ(cancelledRequests() - before, 1u);
    }
}

TEST_F(VMChatViewControllerTest, WindowNameFollowsTheSessionKind)
{
    struct Case {
        const char* name;
        std::function<void()> given;
        const char* sessionID;
        std::string title;
    };
    // The cases share one fixture and what each sets up stays for the next, so they use different
    // session IDs. The case that takes the messenger away has to stay last, since the others need
    // it.
    const Case cases[] = {
        { "unnamed group, members A B C",
          [this] {
              auto& team = group("g1@conference.x", "");
              std::vector<IVelaBuddy*> buddies;
              for (const char* name : { "A", "B", "C" })
                  buddies.push_back(&peer((std::string(name) + "@x").c_str(), name));
              team.setMembers(buddies);
          },
          "g1@conference.x", "Group Chat - A, B, C" },
        { "group the messenger does not know",
          [this] {
              // The session says it is a group but no group object exists, so there are no members
              // to list and the title stops at the general name.
              messenger().addSession("g2@conference.x").setAnswer(&IVelaChatSession::IsGroup, true);
          },
          "g2@conference.x", "Group Chat" },
        { "blocked peer with e-mail and status",
          [this] {
              // The parts join in a fixed order: name S, e-mail E, the blocked mark, then status
              // T.
              peer("s@x", "S", "E").setAnswer(&IVelaBuddy::GetStatusString, QorString("T"));
              messenger().setBlockedContacts({ QorString("s@x") });
          },
          "s@x", "S - E (Blocked) - T" },
        { "peer with a name only", [this] { peer("n@x", "N"); }, "n@x", "N" },
        { "meeting-room contact without name or e-mail",
          [this] {
              // With neither name nor e-mail the title falls back to Vela Chat, and being a room
              // contact puts the room prefix before it.
              peer("room@x");
              messenger().setVelaRoomContacts({ QorString("room@x") });
          },
          "room@x", "Vela Room - Vela Chat" },
        { "session nobody knows", [] {}, "who@x", "Vela Chat" },
        { "no messenger",
          [this] {
              peer("m@x", "M");
              // The peer has a name, but it cannot be looked up without the messenger, so the
              // general title is expected instead of M.
              ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, false);
          },
          "m@x", "Vela Chat" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.given();
        auto pane = makePane(c.sessionID);
        EXPECT_EQ(pane->windowName(), c.title);
    }
}

TEST_F(VMChatViewControllerTest, APeerWhosePolicyEncryptsTheChatMakesItEncrypted)
{
    peer("bob@x", "Bob").setAnswer(&IVelaBuddy::GetE2EAbility, uint32_t(2));
    auto pane = makePane("bob@x");

    EXPECT_TRUE(pane->isEncrypted());
    EXPECT_FALSE(pane->encrypedImageView()->isHidden());
    EXPECT_EQ(pane->encrypedImageView()->toolTip(), "Chat encryption has been enabled according to Bob's account policy.");
    // Encryption alone turns sharing off here; no file transfer option was changed.
    EXPECT_TRUE(pane->isDisableShare());
    // A peer outside the contacts has its presence asked for.
    EXPECT_EQ(calls().count(&IVelaMessenger::GetBuddiesPresence), 1u);
}

TEST_F(VMChatViewControllerTest, ContentsAndSearchFollowTheAccountAndTheEdition)
{
    struct Case {
        const char* name;
        int32_t contentsOption, asyncAnswer;
        bool fileTransferDisabled;
        bool contentsHidden, searchHidden, disableShare;
    };
    // The three outcomes are separate. Contents off hides both buttons but leaves sharing on,
    // disabled file transfer leaves search visible, and asynchronous features off (answer 1, where
    // 0 means on) takes away all three.
    const Case cases[] = {
        { "contents on, asynchronous features on", 1, 0, false, false, false, false },
        { "contents off", 0, 0, false, true, true, false },
        { "file transfer disabled", 1, 0, true, true, false, true },
        { "asynchronous features off (this edition)", 1, 1, false, true, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three answers are set on every turn, because those of the previous case would
        // otherwise still apply.
        ptApp().fileContentMgr().setAnswer(&FileContentMgr::GetContentsOption, c.contentsOption);
        ptApp().setAnswer(&ITNPTAppAccountAPI::IsAsyncAvaiable, c.asyncAnswer);
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsFileTransferDisabled, c.fileTransferDisabled);
        peer("bob@x", "Bob");
        auto pane = makePane("bob@x");
        EXPECT_EQ(pane->contentsButton()->isHidden(), c.contentsHidden);
        EXPECT_EQ(pane->searchButton()->isHidden(), c.searchHidden);
        EXPECT_EQ(pane->isDisableShare(), c.disableShare);
    }
}

TEST_F(VMChatViewControllerTest, ARemovedMemberSeesTheGroupAsRemoved)
{
    auto& team = group("g@conference.x");
    team.setMembers({ &peer("ann@x", "Ann") });
    team.setAnswer(&IVelaGroup::AmIInGroup, false);
    EXPECT_TRUE(makePane("g@conference.x")->isRemoved());

    // Looked at through a newly made pane, so the test says nothing about whether an open pane
    // notices the change.
    team.setAnswer(&IVelaGroup::AmIInGroup, true);
    EXPECT_FALSE(makePane("g@conference.x")->isRemoved());
}

TEST_F(VMChatViewControllerTest, ReloadFlagStaysSetUntilTheNewestPageIsAskedFor)
{
    peer("bob@x", "Bob");
    auto pane = makePane("bob@x");
    // Both flags are set together to show that the update clears them one by one: afterwards the
    // value must equal the message flag alone.
    pane->setIChatViewFlag(VMChatViewController::kReloadMessagesFlag | VMChatViewController::kReloadContentsFlag);

    pane->updateUIByChatViewFlag();

    // The simulated messenger starts with its connection down, so asking for
    // the newest page answers NO and the reload stays due; the contents flag
    // is done at once.
    EXPECT_EQ(pane->iChatViewFlag(), VMChatViewController::kReloadMessagesFlag);
}

} // namespace
} // namespace ptui::test
