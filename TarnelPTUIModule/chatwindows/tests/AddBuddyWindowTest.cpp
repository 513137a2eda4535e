// The add-contact window as the contacts panel makes it: the address check,
// the two searches and their answers, the request, the invitation and the
// countdown that closes it.
#include "IMContentTestSupport.h"

#include "VCommonUI/VMAnotherChatButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VMSpeecher.h"
#include "base/test/NotificationRecorder.h"
#include "business/IVelaMessenger.h"
#include "chatwindows/VMPTAddBuddyWindowController.h"
#include "chatwindows/addbuddy/VMPTAddBuddyViews.h"
#include "ui/Pasteboard.h"
#include "ui/Window.h"

namespace imcontent::test {
namespace {

class AddBuddyWindowTest : public IMContentTest {
protected:
    void SetUp() override
    {
        IMContentTest::SetUp();
        messenger().setConnected(true);
        messenger().setMyself("me@x").setAnswer(&IVelaBuddy::GetEmail, QorString("me@x.com"));
        panel().addContact();
        ASSERT_NE(panel().addBuddyWindow(), nullptr) << "the running client makes the window";
        // Cleared last, so that spokenStrings() holds only what the test itself causes after the
        // window has opened.
        VMSpeecher::clearSpokenStrings();
    }
    VMPTAddBuddyWindowController& window() { return *panel().addBuddyWindow(); }
    // Setting the text and reporting the change are two steps here; the second one runs the
    // window's reaction to typing.
    void type(const std::string& text)
    {
        window().search()->setStringValue(text);
        window().controlTextDidChange(*window().search());
    }
    // Types the address and clicks Add.
    void add(const std::string& text)
    {
        type(text);
        window().sendQuestButton()->performClick();
    }
    // Counts only the first search, the one in the organisation. The search among all users is a
    // different call, SearchBuddy, and is counted separately.
    size_t searches() { return calls().count(&IVelaMessenger::SearchBuddyByKey); }
};

TEST_F(AddBuddyWindowTest, AddIsEnabledOnlyForOneValidAddressBlanksAroundIgnored)
{
    struct Case {
        const char* text;
        bool enabled;
    };
    // The cases share one window, so each also checks that the button leaves the state set by the
    // one before. A blank inside the address makes it invalid, while blanks or a newline around it
    // do not count.
    for (const Case& c : { Case { "", false }, Case { "   ", false }, Case { "bob@", false }, Case { "bob x@x.com", false },
                           Case { "  bob@x.com  ", true }, Case { "bob@x.com\n", true } }) {
        type(c.text);
        EXPECT_EQ(window().sendQuestButton()->isEnabled(), c.enabled) << '"' << c.text << '"';
    }
    EXPECT_TRUE(window().isWindowVisible());
    EXPECT_EQ(window().window()->title(), "Add a Contact");
    EXPECT_TRUE(window().sendQuestButton()->isSquare());
}

TEST_F(AddBuddyWindowTest, TheUsersOwnAddressStartsNoSearch)
{
    // The blanks show that the text is trimmed before it is compared with the address set in
    // SetUp.
    add(" me@x.com ");
    EXPECT_EQ(searches(), 0u);
    EXPECT_EQ(window().selectedTab(), VMPTAddBuddyWindowController::kMainTab);
}

TEST_F(AddBuddyWindowTest, WithoutAConnectionTheRedErrorShowsUntilTheUserTypesAgain)
{
    // The connection goes only after the window is open, so it is the click on Add that meets the
    // failure.
    messenger().setConnected(false);
    add("bob@x.com");
    EXPECT_EQ(searches(), 0u);
    EXPECT_FALSE(window().info()->isHidden());
    EXPECT_EQ(window().info()->stringValue(), "Network error, please try again");
    EXPECT_TRUE(window().info()->textColor()->isEqualToColor(*ui::Color::redColor()));

    // The connection is still off here: the edit alone hides the error, not a new attempt.
    type("bob@x.co");
    EXPECT_TRUE(window().info()->isHidden());
}

// Nobody of the organisation and no known JIDs: the all-users search; its
// JID becomes a request, and the window counts down to closing.
TEST_F(AddBuddyWindowTest, AnOutsiderGetsARequestAndTheWindowCountsDownToClosing)
{
    contact("j1", "Bob Stone").setAnswer(&IVelaBuddy::GetEmail, QorString("bob@x.com"));
    // With no contacts and no JIDs set for the address, neither shortcut applies and the search
    // has to go on to all users.
    messenger().setMyBuddies({});
    add("  bob@x.com  ");
    EXPECT_EQ(window().selectedTab(), VMPTAddBuddyWindowController::kAnimationTab);
    EXPECT_EQ(calls().last(&IVelaMessenger::SearchBuddyByKey).arg<0>(), QorString("bob@x.com"));
    EXPECT_TRUE(window().progress()->isAnimating());

    // An empty answer is not the end: it starts the second search. The address passed back must be
    // the trimmed one, as answers for another address are dropped.
    panel().search().addSearchResultFromWeb({}, "bob@x.com");
    ASSERT_EQ(calls().count(&IVelaMessenger::SearchBuddy), 1u) << "the organisation knows nobody: all users next";
    EXPECT_EQ(calls().last(&IVelaMessenger::SearchBuddy).arg<0>(), QorString("bob@x.com"));

    panel().onSearchBuddyBack("bob@x.com", { "j1" });
    EXPECT_EQ(window().selectedTab(), VMPTAddBuddyWindowController::kDoneTab);
    ASSERT_EQ(calls().count(&IVelaMessenger::AddBuddy), 1u);
    const auto& request = calls().last(&IVelaMessenger::AddBuddy);
    EXPECT_EQ(request.arg<0>(), QorString("j1"));
    EXPECT_EQ(request.arg<3>(), QorString("Bob Stone"));
    EXPECT_EQ(request.arg<4>(), QorString("bob@x.com"));
    EXPECT_EQ(window().approveInfo()->stringValue(), "bob@x.com");
    EXPECT_FALSE(window().progress()->isAnimating());
    EXPECT_EQ(VMSpeecher::spokenStrings().back(), "Your request has been sent for approval to: bob@x.com");

    std::vector<std::string> titles { window().approveOK()->title() };
    // The first title is read before any time passes, and seconds 1 to 4 add "OK (4)" to "OK (1)".
    // The fifth second stays outside the loop because the window must be gone after it.
    for (int second = 1; second < 5; ++second) {
        advance(1.0);
        titles.push_back(window().approveOK()->title());
        EXPECT_TRUE(window().isWindowVisible()) << "still open after " << second << " s";
    }
    EXPECT_EQ(titles, (std::vector<std::string> { "OK (5)", "OK (4)", "OK (3)", "OK (2)", "OK (1)" }));
    advance(1.0);
    EXPECT_FALSE(window().isWindowVisible()) << "closed 5 s after the request";
}

// One second into the countdown four are left, so the ten seconds after the close would be enough
// for a timer still running to change the title. The panel keeps its controller after the close,
// which is why the button can still be read.
TEST_F(AddBuddyWindowTest, ClosingDuringTheCountdownStopsItAndTheWindowReopensEmptyOnTheMainTab)
{
    contact("j1", "Bob Stone");
    messenger().setMyBuddies({});
    add("bob@x.com");
    panel().search().addSearchResultFromWeb({}, "bob@x.com");
    panel().onSearchBuddyBack("bob@x.com", { "j1" });
    advance(1.0);
    window().window()->performClose();
    EXPECT_FALSE(window().isWindowVisible());
    advance(10.0);
    EXPECT_EQ(window().approveOK()->title(), "OK (4)") << "the countdown stopped with the window";

    // Reopening must clear what the last request left: the done tab, the typed address and the
    // enabled button.
    panel().addContact();
    EXPECT_TRUE(window().isWindowVisible());
    EXPECT_EQ(window().selectedTab(), VMPTAddBuddyWindowController::kMainTab);
    EXPECT_EQ(window().search()->stringValue(), "");
    EXPECT_FALSE(window().sendQuestButton()->isEnabled());
}

// A member of the organisation is added at once; a known contact is told as
// one; a long name is shortened to 30 characters.
TEST_F(AddBuddyWindowTest, TheOrganisationsAnswerAddsAtOnceAndNamesTheContact)
{
    struct Case {
        const char* name;
        bool alreadyContact;
        const char* title;
    };
    // Must outlive the loop, since the third case keeps only a pointer into it. The 40 letters
    // come out as 30 followed by three dots.
    const std::string longName(40, 'n');
    // Makes the person known to the messenger. Whether she counts as a contact is decided for each
    // case by setMyBuddies.
    auto& ann = messenger().addBuddy("ann@x");
    for (const Case& c : { Case { "Ann Lee", false, "Ann Lee is now your contact." },
                           Case { "Ann Lee", true, "Ann Lee is already a contact." },
                           Case { longName.c_str(), false, "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnn... is now your contact." } }) {
        ann.setAnswer(&IVelaBuddy::GetScreenName, QorString(c.name));
        messenger().setMyBuddies(c.alreadyContact ? std::set<QorString> { QorString("ann@x") } : std::set<QorString> {});
        // The call log grows over the cases, so each one compares with the count before its own
        // click: the differences are 1, 0 and 1.
        const size_t sameOrg = calls().count(&IVelaMessenger::AddSameOrgBuddy);
        add("ann@x.com");
        // The same name is given on the buddy and in the answer, so the title check holds
        // whichever of them the window reads.
        panel().search().addSearchResultFromWeb({ person("ann@x", c.name) }, "ann@x.com");
        EXPECT_EQ(window().selectedTab(), VMPTAddBuddyWindowController::kAddedTab) << c.title;
        EXPECT_EQ(window().addedTitle()->stringValue(), c.title);
        EXPECT_EQ(calls().count(&IVelaMessenger::AddSameOrgBuddy) - sameOrg, c.alreadyContact ? 0u : 1u) << c.title;
        EXPECT_EQ(window().jid(), "ann@x");
        EXPECT_NE(window().avatar()->image(), nullptr);

        // Made anew in each pass, just before the click, so exactly one notification is expected
        // every time.
        base::test::NotificationRecorder opened({ "FriendDoubleClick" });
        window().startChatButton()->performClick();
        ASSERT_EQ(opened.count(), 1u);
        EXPECT_EQ(opened.notifications().front().userInfo()->find("JID")->stringValue(), "ann@x");
        EXPECT_FALSE(window().isWindowVisible());
        // Starting the chat closed the window; the next case needs it open again.
        panel().addContact();
    }
}

TEST_F(AddBuddyWindowTest, KnownJIDsForTheAddressShowTheContactWithoutTheTick)
{
    contact("bob@x", "Bob Stone");
    // The organisation's answer is empty, as for an outsider, but these JIDs settle the matter:
    // the contact is shown and no search among all users follows.
    messenger().setJidsByEmail(QorString("bob@x.com"), { QorString("bob@x") });
    add("bob@x.com");
    panel().search().addSearchResultFromWeb({}, "bob@x.com");
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchBuddy), 0u);
    EXPECT_EQ(window().selectedTab(), VMPTAddBuddyWindowController::kAddedTab);
    EXPECT_EQ(window().addedTitle()->stringValue(), "Bob Stone is already a contact.");
    EXPECT_TRUE(window().imageView()->isHidden());
}

TEST_F(AddBuddyWindowTest, AnswersForAnotherAddressAreIgnored)
{
    add("bob@x.com");
    panel().search().addSearchResultFromWeb({ person("ann@x", "Ann") }, "ann@x.com");
    panel().onSearchBuddyBack("ann@x.com", { "ann@x" });
    EXPECT_EQ(window().selectedTab(), VMPTAddBuddyWindowController::kAnimationTab);
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchBuddy), 0u);
    EXPECT_EQ(calls().count(&IVelaMessenger::AddBuddy), 0u);
}

// Nobody signed up: the invitation goes out and the window closes 5 s
// later; the invitation text can be copied and the notice hides after 2 s.
TEST_F(AddBuddyWindowTest, AnUnknownAddressOffersTheInvitationAndItsText)
{
    messenger().setAnswer(&IVelaMessenger::GetAddBuddyEmail, QorString("Join me on Vela"));
    add("new@x.com");
    panel().search().addSearchResultFromWeb({}, "new@x.com");
    // No JIDs in the second answer leads to the invitation; a JID here would have led to a
    // request.
    panel().onSearchBuddyBack("new@x.com", {});
    EXPECT_EQ(window().selectedTab(), VMPTAddBuddyWindowController::kUnregisterTab);
    EXPECT_EQ(window().unRegisterInfo()->stringValue(), "new@x.com");
    EXPECT_EQ(VMSpeecher::spokenStrings().back(), "Email address not signed up with Vela.");

    window().anotherCopyButton()->performClick();
    EXPECT_EQ(ui::Pasteboard::generalPasteboard()->stringForType(), "Join me on Vela");
    EXPECT_FALSE(window().anotherNotifyView()->isHidden());
    // These two seconds do not shorten the countdown, which begins with the click on send and so
    // still shows "OK (5)".
    advance(2.0);
    EXPECT_TRUE(window().anotherNotifyView()->isHidden());

    window().sendEmailButton()->performClick();
    EXPECT_EQ(window().selectedTab(), VMPTAddBuddyWindowController::kSendTab);
    EXPECT_EQ(calls().last(&IVelaMessenger::AddBuddyByEmail).arg<0>(), QorString("new@x.com"));
    EXPECT_EQ(window().OKButton()->title(), "OK (5)");
    advance(5.0);
    EXPECT_FALSE(window().isWindowVisible());
}

TEST_F(AddBuddyWindowTest, AnEmptyInvitationTextCopiesNothingAndShowsNoNotice)
{
    ui::Pasteboard::generalPasteboard()->clearContents();
    // The marker text shows that a failed copy does not even clear the pasteboard. It is shared,
    // so earlier contents are removed first.
    ui::Pasteboard::generalPasteboard()->setString("kept");
    EXPECT_FALSE(window().copyToPasteboard());
    // This path shows its notice in notifyView, while the button on the unregistered tab uses
    // anotherNotifyView.
    window().copyInvitation();
    EXPECT_TRUE(window().notifyView()->isHidden());
    EXPECT_EQ(ui::Pasteboard::generalPasteboard()->stringForType(), "kept");
}

// A countdown request without its values, or with a bad one, does nothing.
TEST_F(AddBuddyWindowTest, ACountdownWithoutItsValuesDoesNothing)
{
    // Nothing at all, only the second, and only the button: one value without the other must not
    // close the window, although the second given is already the last.
    for (const base::Dictionary& info : { base::Dictionary {}, base::Dictionary { { "second", base::Value(int64_t { 1 }) } },
                                          base::Dictionary { { "button", base::Value(std::string("1")) } } }) {
        window().autoCloseWithInfo(info);
        EXPECT_TRUE(window().isWindowVisible());
    }
    // The same values together close the window at once, with no time passing: 1 is the last
    // count, so "OK (0)" is never shown. This also proves that the cases above failed for what
    // they lacked.
    window().autoCloseWithInfo(base::Dictionary { { "second", base::Value(int64_t { 1 }) }, { "button", base::Value(std::string("1")) } });
    EXPECT_FALSE(window().isWindowVisible());
}

} // namespace
} // namespace imcontent::test
