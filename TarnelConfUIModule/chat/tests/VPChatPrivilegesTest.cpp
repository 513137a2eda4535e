// Who may chat with whom in the chat window, its More menu and saving the
// chat: the host's privilege commands, the attendee's collapsed input, the
// menu's items by role and place, the saved-chat notice and its folder, and
// merging the window into the meeting window.
#include "ChatMeetingTestSupport.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMCustomMenu.h"
#include "base/RunLoop.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "chat/window/VPChatBackViews.h"
#include "chat/window/VPChatInfoBackgroundView.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sim/SimConfStatus.h"
#include "sim/SimRecord.h"
#include "ui/ScrollView.h"
#include "ui/SplitView.h"
#include "ui/TabView.h"
#include "ui/TreeNode.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace confui::test {
namespace {

// Sets up a chat for a given role and then reads the menu, the privilege calls and the layout.
// readyAs() comes first in a test, because the controller used by the other helpers is made there.
class VPChatPrivilegesTest : public ChatMeetingTest {
protected:
    // The chat role with the meeting's file transfer and saving switches.
    struct Role {
        bool webinar { false };
        bool host { false };
        bool viewOnly { false };
        // The values the tests use are 1 for everyone, 2 for the panelists and 3 for the host
        // alone.
        uint8_t privilege { 1 };
        bool allowed { true };
        bool privateOff { false };
        bool fileTransfer { true };
        bool saveChatOff { false };
    };
    void TearDown() override
    {
        // The workspace is shared by all tests, and one opener holds references to a test's local
        // variables, so it must be gone before the next test runs.
        ui::Workspace::sharedWorkspace()->setOpener({});
        ChatMeetingTest::TearDown();
    }
    void readyAs(const Role& role)
    {
        // The controller has to exist before the role is applied. The second ready below then
        // makes it read the role and switches, and the log is cleared last so that tests see their
        // own calls alone.
        ready(role.webinar);
        applyRole({ role.webinar, role.host, role.viewOnly, role.privilege, role.allowed, role.privateOff });
        confApp().confContext().answers().set(&IQorConfContext::IsFileTransferEnabled, role.fileTransfer);
        confApp().confContext().answers().set(&IQorConfContext::IsSaveChatOff, role.saveChatOff);
        chat()->onConfReady();
        calls().clear();
    }
    // The business calls of the privilege commands, in order.
    std::vector<std::string> privilegeCalls()
    {
        // Each kept call is written with its arguments, such as "HandleConfCmd(106)", so one
        // comparison covers the choice, the order and the values.
        std::vector<std::string> kept;
        for (const auto& entry : calls().entries())
            if (entry.operation == "HandleConfCmd" || entry.operation == "SetAttendeeChatPriviledge")
                kept.push_back(entry.operation + "(" + entry.arguments + ")");
        return kept;
    }
    std::vector<std::string> menuTitles()
    {
        // The menu's items follow the role and the place of the chat, so they are rebuilt before
        // they are read.
        controller->updateMoreButton();
        return controller->moreMenu()->titles();
    }
    // Finds the first item with this title after rebuilding the menu. A missing title marks the
    // test as failed without ending it and gives null, so callers check the result before they use
    // it.
    std::shared_ptr<VMCustomMenuButton> menuItem(const std::string& title)
    {
        controller->updateMoreButton();
        for (const auto& item : controller->moreMenu()->items())
            if (item->title() == title)
                return item;
        ADD_FAILURE() << "no menu item " << title;
        return nullptr;
    }
    // The title must be one that the current menu shows.
    bool checked(const std::string& title) { return menuItem(title)->isChecked(); }
    // The chat shows in its own window.
    void showChatWindow() { controller->showChat(); }
    // The chat view moves out of its window, as into the side panel.
    void dock()
    {
        // The fixture holds this view so that it lives as long as the test, with the chat docked
        // inside it.
        dockedIn = ui::View::create(ui::Rect(0, 0, 320, 400));
        chat()->moveViewToSuperView(dockedIn);
    }

    ui::ViewRef dockedIn;
};

TEST_F(VPChatPrivilegesTest, TheHostsChoiceSendsTheAllowSwitchOnlyInAWebinarAndBeforeThePrivilege)
{
    struct Case {
        bool webinar;
        const char* item;
        std::vector<std::string> sent;
    };
    // In a webinar the allow command comes first and the privilege second. "No one" sends the
    // forbidding command alone, since no privilege is left to set. A meeting has no allow switch,
    // so its rows hold just the privilege.
    const Case cases[] = {
        { true, "All panelists", { "HandleConfCmd(106)", "SetAttendeeChatPriviledge(2)" } },
        { true, "No one", { "HandleConfCmd(107)" } },
        { true, "All panelists and attendees", { "HandleConfCmd(106)", "SetAttendeeChatPriviledge(1)" } },
        { false, "Everyone", { "SetAttendeeChatPriviledge(1)" } },
        { false, "Host only", { "SetAttendeeChatPriviledge(3)" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        readyAs({ .webinar = c.webinar, .host = true });
        auto item = menuItem(c.item);
        ASSERT_NE(item, nullptr);
        // Cleared again after the menu was rebuilt, so the comparison holds nothing but what the
        // choice sent.
        calls().clear();
        ASSERT_TRUE(item->choose());
        EXPECT_EQ(privilegeCalls(), c.sent);
        EXPECT_TRUE(item->isChecked());
        for (const auto& other : controller->moreMenu()->items()) {
            // The privileges act as one group, where choosing one takes the mark from the others.
            // Items with another kind of icon are outside the group and skipped.
            if (other != item && other->iconType() == VMCustomMenuButton::kIconCheckMark) {
                EXPECT_FALSE(other->isChecked()) << other->title();
            }
        }
    }
}

TEST_F(VPChatPrivilegesTest, TheHostsCheckMarkFollowsThePrivilegeTheConferenceReports)
{
    struct Case {
        bool webinar;
        bool allowed;
        uint8_t privilege;
        const char* checkedItem;
    };
    // When chat is not allowed the privilege is ignored, so 2 still marks "No one". In a meeting
    // an unknown value such as 7 falls back to "Everyone".
    const Case cases[] = {
        { true, false, 2, "No one" },
        { true, true, 2, "All panelists" },
        { true, true, 1, "All panelists and attendees" },
        { false, true, 3, "Host only" },
        { false, true, 1, "Everyone" },
        { false, true, 7, "Everyone" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checkedItem);
        readyAs({ .webinar = c.webinar, .host = true, .privilege = c.privilege, .allowed = c.allowed });
        EXPECT_TRUE(checked(c.checkedItem));
        // The remembered privilege is the reported number itself, even where the mark fell back
        // (7) or the allow switch overruled it (2).
        EXPECT_EQ(controller->previousChatpPrivilege(), c.privilege);
    }
}

TEST_F(VPChatPrivilegesTest, AnAttendeeWhoMayNotChatSeesTheInputCollapseAndTheTipUntilChatIsAllowedAgain)
{
    readyAs({ .webinar = true, .viewOnly = true, .privilege = 1, .allowed = false });
    auto& split = *controller->chatInfoView();
    // The input is folded away through the split view, so the messages get its room and it can be
    // unfolded later.
    EXPECT_TRUE(split.isSubviewCollapsed(controller->inputBackView().get()));
    EXPECT_TRUE(controller->isShowTip());
    EXPECT_TRUE(controller->chatInfoBackgroundView()->isShowTip());
    EXPECT_FALSE(controller->closeNotifyButton()->isHidden());

    controller->closeNotifyButton()->performClick();
    const ui::Rect area = controller->chatInfoBackgroundView()->bounds();
    // With the tip gone the list fills its area again, with a margin of 2 points on every side.
    EXPECT_EQ(controller->textScrollView()->frame(), ui::rectInset(area, 2, 2)) << "the list takes the tip's room";
    EXPECT_FALSE(controller->isShowTip());
    EXPECT_TRUE(controller->closeNotifyButton()->isHidden());
    // Closing the tip dismisses the notice and nothing more; the attendee still may not chat.
    EXPECT_TRUE(split.isSubviewCollapsed(controller->inputBackView().get())) << "the input stays collapsed";

    // The conference's own answer is changed before the notification is delivered, so both agree
    // whichever the window goes by.
    confApp().chat().setAttendeeChatAllowed(true);
    chat()->allowAttendeeChatWithStatus(true);
    EXPECT_FALSE(split.isSubviewCollapsed(controller->inputBackView().get()));
    // The restored 120 points include the divider, so the input itself is a divider's thickness
    // smaller.
    EXPECT_DOUBLE_EQ(controller->inputBackView()->frame().size.height + split.dividerThickness(), 120);
    EXPECT_FALSE(controller->isShowTip());
}

TEST_F(VPChatPrivilegesTest, AnAttendeeKeptToThePanelistsHasOnlyThatRecipientChosen)
{
    readyAs({ .webinar = true, .viewOnly = true, .privilege = 2, .allowed = true });
    const auto& root = controller->userNodes();
    ASSERT_NE(root, nullptr);
    // The whole tree shrinks to the one recipient this attendee may write to, so neither everyone
    // nor a single person can be picked.
    ASSERT_EQ(root->childNodes().size(), 1u);
    auto only = root->childNodes().front()->representedAs<VMChatListUserInfo>();
    EXPECT_EQ(only->userID(), 1);
    EXPECT_EQ(only->userChatRole(), 2);
    // The selection has to move to that recipient too, or a message would go to someone no longer
    // listed.
    EXPECT_EQ(controller->selectID(), 1);
}

TEST_F(VPChatPrivilegesTest, TheMenuOfTheDockedChatShowsTheItemsThatApplyToTheRoleAndSettings)
{
    struct Case {
        const char* what;
        Role role;
        std::vector<std::string> titles;
    };
    // An empty title is a separator. The privilege section needs a host and, in a meeting, private
    // chat; saving and file sharing have their own switches, and the webinar attendee gets no
    // "Save Chat" even with saving on. No row has the merge item, because the chat is docked.
    const Case cases[] = {
        { "meeting host", { .host = true },
          { "Save Chat", "Share file in meeting", "", "Allow attendees to chat with:", "Host only", "Everyone" } },
        { "meeting host with private chat off", { .host = true, .privateOff = true }, { "Save Chat", "Share file in meeting" } },
        { "webinar host without saving or files", { .webinar = true, .host = true, .fileTransfer = false, .saveChatOff = true },
          { "Allow attendees to chat with:", "No one", "All panelists", "All panelists and attendees" } },
        { "webinar attendee", { .webinar = true, .viewOnly = true }, { "Share file in meeting" } },
        { "meeting participant", {}, { "Save Chat", "Share file in meeting" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        readyAs(c.role);
        dock();
        EXPECT_EQ(menuTitles(), c.titles);
    }
}

TEST_F(VPChatPrivilegesTest, TheMergeItemShowsOnlyForTheChatInItsOwnWindowOutsideFullScreen)
{
    // File transfer is off to keep the list short, so the merge item and its separator stand out.
    readyAs({ .host = false, .fileTransfer = false });
    showChatWindow();
    EXPECT_EQ(menuTitles(), (std::vector<std::string> { "Save Chat", "", "Merge to meeting window" }));
    managers::mainUIMgr()->setIsFullScreen(true);
    // The separator goes together with the merge item; none may be left at the menu's end.
    EXPECT_EQ(menuTitles(), (std::vector<std::string> { "Save Chat" }));
}

TEST_F(VPChatPrivilegesTest, TheMoreButtonHidesWhenNoItemQualifies)
{
    readyAs({ .webinar = true, .viewOnly = true, .fileTransfer = false, .saveChatOff = true });
    // Docking removes the merge item, the last one that could still apply to this attendee.
    dock();
    EXPECT_TRUE(controller->moreButton()->isHidden());
    EXPECT_EQ(controller->moreMenu()->numberOfItems(), 0);
}

TEST_F(VPChatPrivilegesTest, LosingHostStatusWhileTheMenuIsUpShowsItAgainWithoutThePrivilegeSection)
{
    readyAs({ .host = true });
    showChatWindow();
    controller->updateMoreButton();
    controller->moreButton()->performClick();
    ASSERT_TRUE(controller->moreMenu()->isPopupVisible());
    // The open pop-up is remembered, so that showing the menu again can be told from leaving the
    // old one open.
    const auto firstPopup = controller->moreMenu()->popupWindow();

    confApp().user(kLocalUserId)->info().host = false;
    // The local user's record and the conference status both say who is host, so the two change
    // together before the notification is sent.
    confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, false);
    chat()->hostChangedWithId(kAnn);

    EXPECT_FALSE(controller->isHost());
    ASSERT_TRUE(controller->moreMenu()->isPopupVisible());
    EXPECT_NE(controller->moreMenu()->popupWindow(), firstPopup) << "popped up again";
    // The separator that remains belongs to the merge item, as the chat is still in its own
    // window.
    EXPECT_EQ(controller->moreMenu()->titles(), (std::vector<std::string> { "Save Chat", "Share file in meeting", "", "Merge to meeting window" }));

    controller->moreButton()->performClick();
    EXPECT_FALSE(controller->moreMenu()->isPopupVisible()) << "a second click closes it";
}

TEST_F(VPChatPrivilegesTest, TwoSavesWithinFiveSecondsKeepTheNoticeUntilFiveSecondsAfterTheSecond)
{
    readyAs({});
    controller->saveFile();
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SaveChat), 1u);
    EXPECT_FALSE(controller->tipView()->isHidden());
    // The tip strip has several tabs, so a visible strip alone would not show that it is the
    // saving notice.
    EXPECT_EQ(controller->tabView()->selectedTabViewItem()->identifier(), base::Value("save"));
    base::RunLoop::main()->advance(3);
    controller->saveFile();
    // The first save's timer would fire at 5 s, in the middle of this step from 3 s to 7 s. It
    // must not hide the notice that the second save renewed.
    base::RunLoop::main()->advance(4);
    EXPECT_FALSE(controller->tipView()->isHidden()) << "7 s after the first save, 4 s after the second";
    // The total is now 8.01 s, just past the end at 3 + 5 = 8.
    base::RunLoop::main()->advance(1.01);
    EXPECT_TRUE(controller->tipView()->isHidden());

    controller->saveFile();
    controller->closeTipButton()->performClick();
    EXPECT_TRUE(controller->tipView()->isHidden()) << "the close button hides it at once";
}

TEST_F(VPChatPrivilegesTest, ShowInFinderOpensTheSaveFolderWithASlashAsOneArgument)
{
    readyAs({});
    std::vector<ui::OpenRequest> opened;
    // Stands in for the system's opener: it records the request and reports success, so no real
    // folder is opened.
    ui::Workspace::sharedWorkspace()->setOpener([&](const ui::OpenRequest& request) {
        opened.push_back(request);
        return true;
    });
    // The blank and the semicolon would break the path apart if it went through a command line; it
    // has to arrive whole. The process id keeps runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("chat-save-" + std::to_string(::getpid())) / "x y; rm";
    std::filesystem::create_directories(folder);
    struct Case {
        std::string saveFolder;
        std::vector<ui::OpenRequest> expected;
    };
    // A missing slash is added, a present one is not doubled, and an empty folder leads to no
    // request.
    const Case cases[] = {
        { folder.string(), { { ui::OpenRequest::Kind::File, folder.string() + "/" } } },
        { folder.string() + "/", { { ui::OpenRequest::Kind::File, folder.string() + "/" } } },
        { "", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saveFolder);
        opened.clear();
        confApp().record().setLocalSaveFolder(c.saveFolder);
        controller->showInFinderButton()->performClick();
        EXPECT_EQ(opened, c.expected);
    }
    // Removes the parent as well, which was made for this process alone.
    std::filesystem::remove_all(folder.parent_path());
}

TEST_F(VPChatPrivilegesTest, MergeToMeetingWindowTurnsPopOutOffClosesTheWindowAndDocksTheChat)
{
    readyAs({});
    showChatWindow();
    ASSERT_TRUE(controller->isWindowVisible());
    std::vector<std::string> order;
    // The panel's events and the conference's call are written to one list, which makes their
    // order comparable.
    panelJournal.heard = [&](const std::string& line) { order.push_back(line); };
    calls().log().setListener([&](const sim::CallRecord& record) {
        if (record.operation == "SetPopupChatWindowEnable")
            order.push_back("SetPopupChatWindowEnable(" + record.arguments + ")");
    });
    ASSERT_TRUE(menuItem("Merge to meeting window")->choose());
    // Both listeners refer to the local list, so they are taken off before an assertion can end
    // the test early.
    calls().log().setListener(nullptr);
    panelJournal.heard = nullptr;
    ASSERT_FALSE(order.empty());
    // The setting must be off before the panel does anything. The docking is searched for
    // afterwards, since other panel events may come in between.
    EXPECT_EQ(order.front(), "SetPopupChatWindowEnable(false)");
    EXPECT_NE(std::find(order.begin(), order.end(), "panel.addChatView"), order.end());
    EXPECT_FALSE(controller->isWindowVisible());
    EXPECT_TRUE(content->isChatViewInSidePanel());
}

} // namespace
} // namespace confui::test
