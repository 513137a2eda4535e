// The chat window's conversation rows: what they draw, what their clicks,
// buttons and drops tell the owner and the chat manager, and the member-list
// tooltip of group chats.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMIMImageButton.h"
#include "base/NotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "business/GroupMemberReader.h"
#include "chatlists/ChatListNotifications.h"
#include "chatlists/VMChatTabItemView.h"
#include "chatlists/tests/ChatListRowsTestSupport.h"
#include "messaging/VMChatTabItemInfo.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using Kind = ui::DrawOperation::Kind;

// A view that notes the mouse-downs its subviews pass on.
class ClickCatcher final : public ui::View {
public:
    // The constructor is private, so std::make_shared cannot reach it; the object is made with new
    // and handed over at once to the shared pointer.
    static std::shared_ptr<ClickCatcher> make(const ui::Rect& frame)
    {
        return std::shared_ptr<ClickCatcher>(new ClickCatcher(frame));
    }
    // Counts the event and does not pass it further up, so the catcher is where a row's unhandled
    // mouse-down ends.
    void mouseDown(const ui::Event&) override { ++downs; }
    int downs { 0 };

private:
    explicit ClickCatcher(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};

class VMChatTabItemViewTest : public ChatListRowsTest {
protected:
    // A row of that tab type for the model, filled as the chat window fills it.
    std::shared_ptr<VMChatTabItemView> row(uint64_t tabType, const std::shared_ptr<VPFriend>& contact,
                                           const std::string& sessionID, double width = 200)
    {
        // Each call replaces the fixture's info, so a test that changes info afterwards changes
        // the model of the row made last; earlier rows are no longer reached through it. The model
        // is complete before updateUI reads it.
        info = VMChatTabItemInfo::init();
        info->setTabType(tabType);
        info->setFriendInfo(contact);
        info->setSessionID(sessionID);
        auto made = VMChatTabItemView::create(ui::Rect(0, 0, width, 32));
        made->setTabItemInfo(info);
        made->updateUI();
        return made;
    }
    // The row in a shown window, inside a view that catches what it passes on.
    void showInWindow(const std::shared_ptr<VMChatTabItemView>& shown)
    {
        window = makeWindow(ui::Rect(100, 100, 300, 200));
        // The catcher fills the window and the row is placed inside it, not beside it: a
        // mouse-down the row does not handle goes to its parent view, and that has to be the
        // catcher.
        catcher = ClickCatcher::make(ui::Rect(0, 0, 300, 200));
        window->contentView()->addSubview(catcher);
        catcher->addSubview(shown);
        window->makeKeyAndOrderFront();
    }
    // The badge: the rounded 14-point-high shape drawn.
    static std::optional<ui::DrawOperation> badge(ui::View& view)
    {
        // The badge is known by its height alone, and the first match is taken. Operations without
        // a path or a shape are passed over, and a row that draws no badge gives nullopt.
        for (const auto& op : listRowDrawing(view))
            if (op.kind == Kind::FillPath && op.path && op.path->shape() && op.path->shape()->rect.size.height == 14)
                return op;
        return std::nullopt;
    }

    std::shared_ptr<VMChatTabItemInfo> info;
    ui::WindowRef window;
    std::shared_ptr<ClickCatcher> catcher;
};

TEST_F(VMChatTabItemViewTest, TheUnreadBadgeShowsTheCountUpTo99InTheRowsColours)
{
    // For 99 the text is 2 x 4.5 = 9 wide, the badge 21, and its left edge 200 - 21 - 15 = 164.
    // "99+" gives 25.5 and 159.5. A single digit is 4.5 wide, not over 6, so the badge takes its
    // least width of 18. Selection swaps the colours: a white badge with blue text.
    struct Case {
        int64_t unread;
        bool selected;
        const char* text;
        double badgeWidth;
        ui::ColorRef textColour;
        ui::ColorRef badgeColour;
    } cases[] = {
        // Fixed metric: a 9-point character is 4.5 wide; wider than 6 points adds 12.
        { 99, false, "99", 9 + 12, ui::Color::whiteColor(), listColour(230, 78, 78) },
        { 100, false, "99+", 13.5 + 12, ui::Color::whiteColor(), listColour(230, 78, 78) },
        { 5, false, "5", 18, ui::Color::whiteColor(), listColour(230, 78, 78) },
        { 12, true, "12", 9 + 12, listColour(85, 160, 210), ui::Color::whiteColor() },
    };
    for (const auto& c : cases) {
        auto shown = row(0, person("amy@x", "Amy"), "amy@x");
        // The count and selection are set after updateUI and still appear, so the row reads its
        // model when it draws.
        info->setUnreadCount(c.unread);
        info->setIsSelected(c.selected);

        auto drawnBadge = badge(*shown);
        ASSERT_TRUE(drawnBadge) << c.unread;
        EXPECT_EQ(drawnBadge->path->shape()->rect, ui::Rect(200 - c.badgeWidth - 15, 9, c.badgeWidth, 14)) << c.unread;
        // Half of the 14-point height, which makes both ends of the badge half circles.
        EXPECT_EQ(drawnBadge->path->shape()->xRadius, 7);
        EXPECT_TRUE(isListColour(drawnBadge->color, c.badgeColour)) << c.unread;
        const auto text = listRowText(*shown, c.text);
        EXPECT_EQ(text.text, c.text) << c.unread;
        EXPECT_TRUE(isListColour(text.color, c.textColour)) << c.unread;
    }
}

TEST_F(VMChatTabItemViewTest, MentionLabelsFollowTheBadgeAndAReadRowForgetsTheMention)
{
    auto contact = person("amy@x", "Amy");
    auto shown = row(0, contact, "amy@x");
    info->setUnreadCount(3);
    contact->setMentionType(1);
    // The texts come in drawing order: the badge first, then the mention, then the name. The
    // mention type picks the label, 1 for "@me" and 2 for "@all", and is read afresh for each
    // drawing.
    EXPECT_EQ(listRowTexts(*shown), (std::vector<std::string> { "3", "@me", "Amy" }));
    EXPECT_TRUE(isListColour(listRowText(*shown, "@me").color, listColour(245, 95, 95)));
    contact->setMentionType(2);
    EXPECT_EQ(listRowTexts(*shown), (std::vector<std::string> { "3", "@all", "Amy" }));

    info->setUnreadCount(0);
    // The texts are asked for before the mention type is looked at, so the reset is checked once
    // the read row has been drawn. It reaches the contact itself, not just what this row shows.
    EXPECT_EQ(listRowTexts(*shown), std::vector<std::string> { "Amy" });
    EXPECT_EQ(contact->mentionType(), 0u) << "a later unread message shows no stale mention";
}

TEST_F(VMChatTabItemViewTest, APublicGroupNameThatDoesNotFitKeepsItsFirstLetterAndThePublicMark)
{
    // The room is 58 points, so the 71.5-point name is cut. The short form has 13 characters, 84.5
    // points, and is still too wide, yet cutting goes no further: the first letter and the mark
    // stay whatever the width.
    auto group = person("g@conf", "AB");
    auto shown = row(1, group, "g@conf", 100);
    info->setIsPublicGroup(true);

    // "AB (Public)" is 71.5 points at 13 points; the room is 100 - 27 - 15.
    EXPECT_EQ(listRowTexts(*shown), std::vector<std::string> { "A... (Public)" });
    EXPECT_TRUE(shown->isShowTip());

    // The call to row gives info a new model, so the public mark has to be set again. At 300
    // points the room is 258, and the name fits uncut.
    auto wide = row(1, person("g@conf", "AB"), "g@conf", 300);
    info->setIsPublicGroup(true);
    EXPECT_EQ(listRowTexts(*wide), std::vector<std::string> { "AB (Public)" });
    EXPECT_FALSE(wide->isShowTip());
}

TEST_F(VMChatTabItemViewTest, AGroupsHeaderClickTogglesTheSectionAndNeverReachesTheList)
{
    base::test::NotificationRecorder posted({ kIM_tabFloatGroupClicked });
    // A header has no contact; its session ID is all that names the section, and it is what the
    // notification carries.
    auto header = row(5, nullptr, "##groups##");
    showInWindow(header);
    clickView(header);

    ASSERT_EQ(posted.count(), 1u);
    EXPECT_EQ(posted.last()->object().stringValue(), "##groups##");
    EXPECT_EQ(catcher->downs, 0) << "the mouse-down is swallowed, so the list does not select the header";
    EXPECT_FALSE(header->selected());

    auto conversation = row(0, person("amy@x", "Amy"), "amy@x");
    catcher->addSubview(conversation);
    // Moved up to y 100 so it does not overlap the header, which fills 0 to 32; otherwise the
    // click could land on the wrong row.
    conversation->setFrameOrigin({ 0, 100 });
    clickView(conversation);
    EXPECT_EQ(catcher->downs, 1) << "a conversation passes its click on";
    EXPECT_EQ(posted.count(), 1u);
}

TEST_F(VMChatTabItemViewTest, TheRemoveButtonHidesAndAsksToRemoveTheConversationWhileAHeaderKeepsItsButton)
{
    base::test::NotificationRecorder posted({ kIM_tabButtonClicked });
    auto conversation = row(0, person("amy@x", "Amy"), "amy@x");
    showInWindow(conversation);
    EXPECT_TRUE(conversation->button()->isHidden()) << "shown only on hover";
    // Stands in for the pointer coming over the row: the button is hidden until then and could not
    // take the click below.
    conversation->enteredView();
    ASSERT_FALSE(conversation->button()->isHidden());
    clickView(conversation->button());

    EXPECT_TRUE(conversation->button()->isHidden());
    ASSERT_EQ(posted.count(), 1u);
    EXPECT_EQ(posted.last()->object().stringValue(), "amy@x");

    // The header's button needs no hover: it is there from the start and stays after its click. It
    // posts the same notification as a conversation's, so the receiver tells the two apart by the
    // session ID it carries.
    auto header = row(4, nullptr, "##chats##");
    catcher->addSubview(header);
    header->setFrameOrigin({ 0, 100 });
    ASSERT_FALSE(header->button()->isHidden());
    EXPECT_EQ(header->button()->toolTip(), "New chat");
    clickView(header->button());
    EXPECT_FALSE(header->button()->isHidden());
    EXPECT_EQ(posted.last()->object().stringValue(), "##chats##");
}

TEST_F(VMChatTabItemViewTest, ADropOnTheContentsEntryGoesToTheChatManagerWhoseAnswerItGives)
{
    auto contents = row(6, nullptr, "##contents##");
    // Both answers are tried, so a row that returned a fixed result would be caught. The drop
    // reaches the manager in either case, which is why two are expected below.
    chat->answer = false;
    ui::DraggingInfo drag;
    EXPECT_FALSE(contents->performDragOperation(drag));
    chat->answer = true;
    EXPECT_TRUE(contents->performDragOperation(drag));

    ASSERT_EQ(chat->drops.size(), 2u);
    const auto* handed = chat->drops.back().dictionary();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ((*handed)["type"].intValue(), 2);
    // The manager gets the row's own model object, not a copy of its values, so it can tell which
    // row took the drop.
    EXPECT_EQ((*handed)["info"].object(), info);
    // The drag is handed on by address. It lives until the end of the test, so the pointer can
    // still be compared here.
    EXPECT_EQ(chat->dragInfos.back().rawPointer(), &drag);
}

TEST_F(VMChatTabItemViewTest, OnlyConversationsThatCanTakeFilesRegisterForDrops)
{
    // The refusing cases each differ from "a contact" in one respect, so each shows that this one
    // condition is enough to keep the row from registering.
    struct Case {
        const char* what;
        uint64_t tabType;
        bool blocked;
        bool robot;
        bool fileTransferOff;
        bool registers;
    } cases[] = {
        { "a contact", 0, false, false, false, true },     { "a group", 1, false, false, false, true },
        { "a blocked contact", 0, true, false, false, false }, { "a robot", 0, false, true, false, false },
        { "file transfer off", 0, false, false, true, false }, { "the contents entry", 6, false, false, false, false },
    };
    for (const auto& c : cases) {
        // Set anew in each round, with an empty list where none is blocked, so the block of one
        // case does not carry over into the next.
        messenger().setBlockedContacts(c.blocked ? IVelaMessenger::JIDList { QorString("amy@x") }
                                                 : IVelaMessenger::JIDList {});
        auto contact = person("amy@x", "Amy");
        contact->setIsRobot(c.robot);
        // Built by hand instead of with row(), which calls updateUI at once: the file transfer
        // flag has to be in the model before that call.
        info = VMChatTabItemInfo::init();
        info->setTabType(c.tabType);
        info->setFriendInfo(contact);
        info->setSessionID("amy@x");
        info->setIsDisableFileTransfer(c.fileTransferOff);
        auto shown = VMChatTabItemView::create();
        shown->setTabItemInfo(info);
        shown->updateUI();
        EXPECT_EQ(!shown->registeredDraggedTypes().empty(), c.registers) << c.what;
        EXPECT_EQ(shown->isBlocked(), c.blocked) << c.what;
    }
}

TEST_F(VMChatTabItemViewTest, TheMemberListTooltipOfAGroupChat)
{
    // With a sync reported as needed, a group without known members has a reason to ask for them,
    // which the last case counts.
    ptApp().groupMemberReader().setAnswer(&GroupMemberReader::NeedsMemberSync, 1);
    // The nine names are sorted, " Eve\n" is trimmed to "Eve", and the first eight are listed; Ivy
    // is left to the dots. In the second case Zed and Amy lead because the title names them in
    // that order, and the others follow sorted: Bob, Cy.
    struct Case {
        const char* what;
        std::vector<std::string> members;
        const char* title;
        const char* tooltip;
    } cases[] = {
        { "nine members", { "Ivy", "Bob", "Hal", "Ann", "Gus", "Dan", "Fay", "Cid", " Eve\n" }, "Team",
          "Ann, Bob, Cid, Dan, Eve, Fay, Gus, Hal ... " },
        { "the people the title names first", { "Bob", "Amy", "Zed", "Cy" }, "Zed, Amy & 3 others", "Zed, Amy, Bob, Cy" },
        { "no members known yet", {}, "Team", "" },
    };
    int group = 0;
    for (const auto& c : cases) {
        // A new ID per case, g1@conf, g2@conf and so on, keeps the members of one case out of the
        // next.
        const std::string groupID = "g" + std::to_string(++group) + "@conf";
        groupWithMembers(groupID, c.members);
        // Cleared after the group is set up, so that the count below holds just what the row
        // itself asks for.
        calls().clear();
        info = VMChatTabItemInfo::init();
        info->setTabType(1);
        info->setGroupType(2);
        info->setFriendInfo(person(groupID, c.title));
        info->setSessionID(groupID);
        auto shown = VMChatTabItemView::create();
        shown->setTabItemInfo(info);
        shown->updateUI();
        // A row without a tooltip and one with an empty tooltip count as the same here.
        EXPECT_EQ(shown->customToolTip().value_or(""), c.tooltip) << c.what;
        EXPECT_EQ(calls().count(&GroupMemberReader::SyncMemberList), c.members.empty() ? 1u : 0u) << c.what;
    }
}

TEST_F(VMChatTabItemViewTest, AContactsNameThatDoesNotFitBecomesItsTooltipCutAt80Characters)
{
    // One character over the limit, the shortest name that has to be cut.
    const std::string longName(81, 'n');
    auto shown = row(0, person("amy@x", longName), "amy@x");
    EXPECT_FALSE(shown->customToolTip()) << "nothing to show before it is drawn";
    // The order matters: drawing finds out that the name does not fit and sets isShowTip, and only
    // then does updateToolTip have a reason to offer the name. The result is 80 letters followed
    // by the dots.
    listRowDrawing(*shown);
    ASSERT_TRUE(shown->isShowTip());
    shown->updateToolTip();
    EXPECT_EQ(shown->customToolTip().value_or(""), std::string(80, 'n') + " ... ");
}

} // namespace
} // namespace ptui::test
