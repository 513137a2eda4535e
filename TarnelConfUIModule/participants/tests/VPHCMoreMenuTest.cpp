// The More menu of the participants panel, the host operations it and the
// rows call, and how the panel follows role changes.
#include <gtest/gtest.h>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "business/IQorFeedbackMgrAPI.h"
#include "dialogs/VPAlertManager.h"
#include "participants/VMRenameWindowController.h"
#include "participants/VPMuteAllWindowController.h"
#include "chat/VPConfChatMgr.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/UIMgrStandIn.h"
#include "participants/tests/PlistTestSupport.h"
#include "sim/SimQAComponent.h"
#include "ui/Menu.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// Drives the participants panel in a simulated meeting and checks what the More menu lists, what
// its choices and the row operations send to the conference, and which alerts and tips follow. The
// fixture prepares a second user on video and an open panel; the tests then set roles, context
// flags and scripted answers before they act. A menu is either fetched directly or popped up
// through the More button, with a script standing for the user's choice. Results are read back
// from recorded calls, the alerts on screen and the recorded tip notifications.
constexpr const char* kMorePoppingUpTip = "Noti_ConfPoppingUpTipRequest";

// The message of the one alert on screen; "<no alert>" or "<several>" otherwise.
std::string alertMessage()
{
    const auto alerts = alertsOnScreen();
    return alerts.size() == 1 ? alerts[0].message : alerts.empty() ? "<no alert>" : "<several>";
}

// The chat manager (built later), noting whom it may chat with.
struct NotingChatManager final : VPConfChatMgr {
    void setCanChat2WebinarAttendee(const std::string& jid) override { allowed.push_back(jid); }
    std::vector<std::string> allowed;
};

class VPHCMoreMenuTest : public PlistMeetingTest {
protected:
    void SetUp() override
    {
        PlistMeetingTest::SetUp();
        person(2, "Ann", { plistUnmuted, sendingVideo });
        confApp().confStatus().setHasHostInMeeting(true);
        // Audio type 0 keeps item 3237 in the short menu; the test of that menu switches to type 2
        // and expects the item to be gone.
        confApp().audio().setAudioType(0);
        makeReady();
        openPanel();
        // Created last, so that tips posted while the panel is prepared and opened are not counted
        // among those a test looks at.
        m_tips = std::make_unique<base::test::NotificationRecorder>(std::vector<std::string> { kMorePoppingUpTip });
    }
    void TearDown() override
    {
        // The script is static and would outlive the fixture, while the lambdas given to it
        // capture the fixture or locals of openMore by reference. It has to go before those are
        // used by a later pop-up.
        ui::Menu::setPopUpScript(nullptr);
        m_tips = nullptr;
        PlistMeetingTest::TearDown();
    }
    // Hands out a reference, so an assignment such as me().coHost = true changes the simulated own
    // user in place; the panel is told separately, by updateUI or a role call.
    sim::SimUser::Info& me() { return confApp().user(kMe)->info(); }
    // Leaves coHost as it is; a test that needs a user without any role must see to both flags.
    void host(bool on) { me().host = on; }
    // The items as the menu lists them: a tag, "-" for a separator, or the
    // title of an item without tag.
    static std::vector<std::string> listed(const ui::Menu& menu)
    {
        std::vector<std::string> items;
        // The separator check comes first, so a separator is "-" whatever its tag. An item tagged
        // 3237 becomes "3237"; tag 0 counts as no tag, which is why the section heading "Allow
        // attendees to:" appears by its title.
        for (const auto& item : menu.items())
            items.push_back(item->isSeparatorItem() ? "-" : item->tag() ? std::to_string(item->tag()) : item->title());
        return items;
    }
    // Opens the More menu through its button; the user picks `choice`.
    std::vector<std::string> openMore(ui::MenuChoice choice = ui::MenuChoice::none())
    {
        // Filled by the script during the click. If no menu pops up it stays empty, and a test
        // comparing it with an expected list fails.
        std::vector<std::string> seen;
        // Captures by reference, so it may run only until openMore returns. The showing flag is
        // checked in here because it must hold while the menu is up and be down again right after
        // the click.
        ui::Menu::setPopUpScript([&](const ui::PopUpRequest& request) {
            seen = listed(request.menu);
            EXPECT_TRUE(plist().isMoreShowing());
            return choice;
        });
        plist().moreButton()->performClick();
        EXPECT_FALSE(plist().isMoreShowing());
        EXPECT_EQ(plist().moreMenu(), nullptr);
        return seen;
    }
    // Keeps the order in which the tips were recorded, so back() is the newest one. Callers need
    // at least one tip before they use back().
    std::vector<std::string> tipMessages() const
    {
        std::vector<std::string> messages;
        for (const auto& notice : m_tips->notifications(kMorePoppingUpTip)) {
            const base::Value* message = notice.userInfo() ? notice.userInfo()->find("Param_ConfPoppingUpTipMessage") : nullptr;
            messages.push_back(message && message->string() ? *message->string() : "<none>");
        }
        return messages;
    }

    std::unique_ptr<base::test::NotificationRecorder> m_tips;
};

TEST_F(VPHCMoreMenuTest, TheWebinarHostMenuListsEverySettingInOrderWhenFloating)
{
    host(false);
    // The own user is co-host and not host, and the long menu is expected all the same.
    me().coHost = true;
    confApp().confContext().flags().webinar = true;
    confApp().confContext().flags().viewOnlyClientSupported = true;
    confApp().confContext().flags().originalHost = true;
    confApp().confContext().answers().set(&IQorConfContext::IsSupportWaitingOnEntry, true);
    plist().updateUI();
    // Nineteen entries compared one by one: fourteen tags, three separators and two untagged
    // section titles. An item that moves across a separator fails the test just as a missing one
    // does.
    const std::vector<std::string> expected { "3237", "3226", "3227", "3228", "3230", "3234", "3229", "3236", "-",
                                              "Allow attendees to:", "3235", "3233", "-",
                                              "Attendee video layout:", "3241", "3239", "3240", "-", "3238" };
    EXPECT_EQ(openMore(), expected);
    // Fetched without popping it up, because enabled states and the titles of tagged items do not
    // show in what openMore returns.
    auto menu = plist().getHostMenu();
    EXPECT_FALSE(menu->itemWithTitle("Allow attendees to:")->isEnabled()) << "a section title";
    EXPECT_EQ(menu->itemWithTag(VPHCWindowController::kMoreLockTag)->title(), "Lock Webinar");
}

TEST_F(VPHCMoreMenuTest, EditionsFeedbackAndLockChangeTheHostMenuWhenFloating)
{
    host(true);
    // The edition is held by the static VMProductBuildMgr and not by the fixture, so it is
    // remembered here and put back right after the check. The check in between is an EXPECT, which
    // does not leave the test, so the restoring call is reached even when it fails.
    const auto edition = VMProductBuildMgr::edition();
    ASSERT_TRUE(VMProductBuildMgr::setEdition("KWM"));
    EXPECT_EQ(plist().getHostMenu()->itemWithTag(VPHCWindowController::kMoreChimeTag), nullptr) << "no chime in the KWM edition";
    VMProductBuildMgr::setEdition(edition);
    EXPECT_NE(plist().getHostMenu()->itemWithTag(VPHCWindowController::kMoreChimeTag), nullptr);

    // The lower-hands item keeps its tag and changes its title with this flag, so it is looked up
    // by tag here and picked by title below.
    confApp().confContext().flags().participantFeedback = true;
    auto hands = plist().getHostMenu()->itemWithTag(VPHCWindowController::kMoreLowerAllHandsTag);
    EXPECT_EQ(hands->title(), "Clear All Feedback");
    EXPECT_FALSE(hands->isEnabled()) << "nobody gives feedback";
    confApp().feedbackMgr().setCount(1, 1);
    // The menu is fetched anew after the count changes; `hands` came from the earlier fetch and
    // says nothing about the new count.
    EXPECT_TRUE(plist().getHostMenu()->itemWithTag(VPHCWindowController::kMoreLowerAllHandsTag)->isEnabled());
    openMore(ui::MenuChoice::title("Clear All Feedback"));
    EXPECT_EQ(calls().count(&IQorFeedbackMgrAPI::ClearAllFeedback), 1u);

    confApp().confContext().flags().participantFeedback = false;
    // The webinar flag is not set here, so the item reads "Lock Meeting"; the webinar test expects
    // "Lock Webinar" under the same tag.
    openMore(ui::MenuChoice::title("Lock Meeting"));
    EXPECT_EQ(alertMessage(), "No new attendees can join this meeting once locked.");
}

TEST_F(VPHCMoreMenuTest, WebinarSwitchesSendTheirCommandsWhenFloating)
{
    host(true);
    confApp().confContext().flags().webinar = true;
    confApp().confContext().flags().viewOnlyClientSupported = true;
    // `flag` is the state reported before the click, and each state has its own command: with the
    // count shown the click sends 80, with the count hidden 79; for raised hands it is 119 and
    // 118.
    const struct {
        const char* name;
        const char* choice;
        bool flag;
        int32_t command;
    } cases[] = {
        { "count shown", "View the participant count", true, 80 },
        { "count hidden", "View the participant count", false, 79 },
        { "hands allowed", "Raise hand", true, 119 },
        { "hands not allowed", "Raise hand", false, 118 },
    };
    for (const auto& c : cases) {
        // Both answers are set for each row, though the row's title picks one switch; the other
        // answer does not affect the command checked.
        confApp().confStatus().answers().set(&IQorConfStatus::NeedShowAttendeeNumber, c.flag);
        confApp().confStatus().answers().set(&IQorConfStatus::IsAllowAttendeeRaiseHand, c.flag);
        openMore(ui::MenuChoice::title(c.choice));
        // The four codes differ, so a click that sent nothing would leave the previous row's
        // command as the last one and fail here.
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).arg<0>(), c.command) << c.name;
    }
    openMore(ui::MenuChoice::title("Gallery view"));
    EXPECT_EQ(calls().last(&IQorConfStatus::SetAttendeeVideoLayout).arg<0>(), 1);
    // The single layout call counted below is the Gallery view pick made as host. A count of 2
    // would mean that mode 2 got through without a role.
    host(false);
    plist().setAttendeeVideoControlMode(2);
    EXPECT_EQ(calls().count(&IQorConfStatus::SetAttendeeVideoLayout), 1u) << "only a host or co-host switches the layout";
}

TEST_F(VPHCMoreMenuTest, TheShortMenuOffersClaimHostOnlyWithAudioWhenFloating)
{
    host(false);
    confApp().confContext().flags().originalHost = true;
    confApp().confStatus().setHasHostInMeeting(true);
    // With audio type 0 the menu holds 3237 and 3238; with type 2 it drops 3237 and keeps 3238.
    EXPECT_EQ(listed(*plist().getNoHostMenu()), (std::vector<std::string> { "3237", "3238" }));
    confApp().audio().setAudioType(2);
    EXPECT_EQ(listed(*plist().getNoHostMenu()), (std::vector<std::string> { "3238" }));
}

TEST_F(VPHCMoreMenuTest, LosingTheHostRoleClosesWhatNeedsItWhenFloating)
{
    host(true);
    plist().updateUI();
    // The menu is open when the role goes; the user's choice then counts for nothing.
    ui::Menu::setPopUpScript([&](const ui::PopUpRequest&) {
        // The role goes while the click is still being handled, so the choice returned afterwards
        // meets a menu that loseHost has already cancelled.
        host(false);
        plist().loseHost();
        return ui::MenuChoice::title("Mute Participants On Entry");
    });
    plist().moreButton()->performClick();
    // The alert may never have been created, so a null pointer and an invisible window both count
    // as nothing having happened.
    auto muteOnEntry = managers::alertManager()->muteAllAlert();
    EXPECT_TRUE(!muteOnEntry || !muteOnEntry->window()->isVisible()) << "a cancelled menu acts on nothing";

    auto alerts = managers::alertManager();
    // Renaming somebody else needs the role and closes with it; renaming oneself stays open.
    const struct {
        const char* name;
        uint32_t renamed;
        bool closed;
    } cases[] = { { "someone else", 2, true }, { "the own name", kMe, false } };
    for (const auto& c : cases) {
        // Shown again for each row, since loseHost closes it in the first one.
        alerts->showRenameAlertWithUserId(c.renamed, nullptr);
        ASSERT_TRUE(alerts->renameAlert()->window()->isVisible()) << c.name;
        // Both alerts are up when loseHost runs, so one call has to treat them differently: Mute
        // All closes in either row, the rename alert by whose name it edits.
        alerts->showMuteAllAlert();
        plist().loseHost();
        EXPECT_EQ(!alerts->renameAlert()->window()->isVisible(), c.closed) << c.name;
        EXPECT_FALSE(alerts->muteAllAlert()->window()->isVisible()) << c.name << ": no role, no Mute All";
    }
}

TEST_F(VPHCMoreMenuTest, WebinarRoleChangesAskTheLayerOrTheLockAlertWhenFloating)
{
    confApp().qaComponent().addAttendee(900, "ann@x", "Ann");
    // While the meeting is locked, both directions must end at an alert. The two zero counts below
    // show that no request went out as well.
    confApp().confStatus().answers().set(&IQorConfStatus::IsMeetingLocked, true);
    plist().onMakePanelistWithJID("ann@x");
    EXPECT_EQ(alertMessage(), "You need to unlock the meeting in order to change the role of a webinar attendee");
    plist().onMakeAttendeeById(2);
    // alertMessage gives a text for exactly one alert, so this also proves that the second alert
    // did not pile up on the first; that would read "<several>".
    EXPECT_EQ(alertMessage(), "You need to unlock the meeting in order to change the role of a webinar panelist");
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::PromoteAttendeeToPanelist), 0u);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::DemotePanelistToAttendee), 0u);

    confApp().confStatus().answers().set(&IQorConfStatus::IsMeetingLocked, false);
    confApp().answers().set(&IQorConfMgrAPI::PromoteAttendeeToPanelist, true);
    // Goes in by user id 900 and must come out as the messaging id "ann@x", which is what the
    // conference call takes.
    plist().onMakePanelistById(900);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::PromoteAttendeeToPanelist).arg<0>(), Qor::CStringT<char>("ann@x"));
    EXPECT_EQ(tipMessages().back(), "Ann will be rejoining the webinar as a panelist");

    const size_t tips = tipMessages().size();
    confApp().answers().set(&IQorConfMgrAPI::PromoteAttendeeToPanelist, false);
    plist().onMakePanelistWithJID("ann@x");
    EXPECT_EQ(tipMessages().size(), tips) << "a refused promotion shows no tip";
    plist().onMakePanelistWithJID("nobody@x");
    // Two calls in all: the accepted one by id and the refused one by messaging id. The locked
    // attempts and the unknown attendee add none.
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::PromoteAttendeeToPanelist), 2u) << "an unknown attendee asks nothing";
}

TEST_F(VPHCMoreMenuTest, DemotingAPanelistAsksTheQAManagerForItsMessagingIdWhenFloating)
{
    // Gives user 2, already in the meeting as Ann, the messaging id that a demotion has to send.
    confApp().qaComponent().addAttendee(2, "ann@x", "Ann");
    auto ui = UIMgrStandIn::takeOver();
    auto chat = std::make_shared<NotingChatManager>();
    // `chat` keeps a second reference to the same object, so the ids it notes can be read after
    // the panel has used it.
    ui->swap(&VPConfUIMgr::chatMgr, std::shared_ptr<VPConfChatMgr>(chat));
    confApp().answers().set(&IQorConfMgrAPI::DemotePanelistToAttendee, true);
    // Taken before the call for user 5, so the later check for exactly one more tip also covers
    // that the refused call showed none.
    const size_t tips = tipMessages().size();
    plist().onMakeAttendeeById(5);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::DemotePanelistToAttendee), 0u) << "no messaging id: nothing asked";
    plist().onMakeAttendeeById(2);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::DemotePanelistToAttendee).arg<0>(), Qor::CStringT<char>("ann@x"));
    ASSERT_EQ(tipMessages().size(), tips + 1);
    EXPECT_EQ(tipMessages().back(), "Ann will be rejoining the webinar as a attendee");

    confApp().qaComponent().addAttendee(900, "bob@x", "Bob");
    plist().onChatByJid("bob@x");
    plist().onChatByJid("nobody@x");
    // The unknown id must not reach the chat manager; otherwise there would be two entries.
    EXPECT_EQ(chat->allowed, std::vector<std::string> { "bob@x" });
}

TEST_F(VPHCMoreMenuTest, BecomingCoHostWithOthersOnVideoShowsATipWhenFloating)
{
    me().coHost = true;
    plist().coHostChangedWithId(kMe);
    // Guards the back() below, which must not be called on an empty vector.
    ASSERT_FALSE(tipMessages().empty());
    EXPECT_EQ(tipMessages().back(), "You are the co-host now");
    me().coHost = false;
    // The role moves to user 2, and the text must then use that user's name in place of "You are".
    confApp().user(2)->info().coHost = true;
    plist().coHostChangedWithId(2);
    EXPECT_EQ(tipMessages().back(), "Ann is the co-host now");
}

TEST_F(VPHCMoreMenuTest, RowOperationsSendUserCommandsWhenFloating)
{
    confApp().qaComponent().addAttendee(900, "ann@x", "Ann").setCanTempTalk(true);
    // The same recorded call serves five operations, told apart by command and user id. Going in
    // by "ann@x" must resolve to id 900, the same user the last row names directly.
    const struct {
        const char* name;
        std::function<void()> act;
        int32_t command;
        uint32_t userId;
    } cases[] = {
        { "allow record", [&] { plist().onAllowRecordById(2); }, 31, 2 },
        { "forbid record", [&] { plist().onForbinRecordById(2); }, 32, 2 },
        { "lower a hand", [&] { plist().onLowerHandForUser(2); }, 36, 2 },
        { "let an attendee talk", [&] { plist().onAllowTempTalkByJid("ann@x"); }, 27, 900 },
        { "stop an attendee talking", [&] { plist().setAttendeeTempTalk(900, false); }, 28, 900 },
    };
    // Neighbouring rows differ in their command, so an operation that sends nothing is caught by
    // the stale value of the row before.
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arg<0>(), c.command) << c.name;
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arg<1>(), c.userId) << c.name;
    }
}

} // namespace
} // namespace confui::test
