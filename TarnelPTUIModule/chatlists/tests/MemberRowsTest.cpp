// The member rows: a group chat's member list and the member lists of the
// group create or edit window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VCommonUI/VMColorfulTitleButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "base/test/NotificationRecorder.h"
#include "chatlists/VMChatGroupEditNormalView.h"
#include "chatlists/VMChatGroupListItemView.h"
#include "chatlists/VMIMCheckButton.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatlists/tests/ChatListRowsTestSupport.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMChatGroupListInfo.h"
#include "ui/AttributedString.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// Builds single member rows from a contact and a few flags, then checks their texts, colours,
// positions and reactions to the pointer. The two static makers follow the same path: fill an
// item, create the view at a fixed size, hand it the item, then call updateUI, which brings the
// item's data into the view. Most tests use the rows without a window; only the avatar test needs
// one, for its mouse positions, and TearDown closes it. Contacts, colours, the clock and the
// recorded profile cards come from the base fixture.
class MemberRowsTest : public ChatListRowsTest {
protected:
    void TearDown() override
    {
        if (window)
            window->close();
        ChatListRowsTest::TearDown();
    }

    static std::shared_ptr<VMChatGroupListItemView> member(const std::shared_ptr<VPFriend>& who, bool admin,
                                                           double width = 200)
    {
        auto item = VMChatGroupListInfo::init();
        item->setFriendInfo(who);
        item->setIsAdmin(admin);
        auto made = VMChatGroupListItemView::create(ui::Rect(0, 0, width, 32));
        made->setItemInfo(item);
        made->updateUI();
        return made;
    }
    // With listType true the row is an entry of the chosen members, with a delete button; with
    // false it is one to pick from, with a check button. The status is the tick of a pick row, 0
    // or 1, or the fixed status that neither kind lets the user change.
    static std::shared_ptr<VMChatGroupEditNormalView> editRow(const std::shared_ptr<VPFriend>& who, bool listType,
                                                              uint64_t status, bool admin = false, double width = 300)
    {
        auto item = VMChatContactItemInfo::init();
        item->setFriendInfo(who);
        item->setIsListType(listType);
        item->setStatus(status);
        item->setIsAdmin(admin);
        auto made = VMChatGroupEditNormalView::create(ui::Rect(0, 0, width, 40));
        made->setItemInfo(item);
        made->updateUI();
        return made;
    }
    // The text's last n characters are in that colour.
    static bool endsIn(const ui::TextField& field, size_t n, const ui::ColorRef& colour)
    {
        // Only the two ends of the suffix and the character before it are examined. For "Al
        // (Admin)" and n = 7, characters 3 and 9 must have the colour and character 2, the space,
        // must not. A text of exactly n characters has nothing before the suffix to compare. n
        // must be at least 1, or the first index would lie past the end.
        const ui::AttributedString text = field.attributedStringValue();
        return text.length() >= n && isListColour(text.attributesAtIndex(text.length() - n).foregroundColor, colour)
            && isListColour(text.attributesAtIndex(text.length() - 1).foregroundColor, colour)
            && (text.length() == n || !isListColour(text.attributesAtIndex(text.length() - n - 1).foregroundColor, colour));
    }

    ui::WindowRef window;
};

// The fixed metric makes a 12-point character 6 points wide: "Al (Admin)"
// needs 60 points, "A... (Admin)" 72.
TEST_F(MemberRowsTest, AnAdministratorsNameIsShortenedBeforeTheOrangeSuffixWhenItDoesNotFit)
{
    // At 50 points the full text of 60 does not fit, so the name is cut. One letter is kept even
    // though the result, at 72 points, is still too wide. The tool tip gives the full name only
    // when it was cut.
    struct Case {
        const char* what;
        double fieldWidth;
        const char* shown;
        const char* toolTip;
    } cases[] = { { "too narrow", 50, "A... (Admin)", "Al" }, { "room enough", 120, "Al (Admin)", "" } };
    for (const auto& c : cases) {
        // The list row sizes its own field, 64 points narrower than the row: a row of 114 gives
        // the field of 50.
        auto listRow = member(person("al@x", "Al"), true, c.fieldWidth + 64);
        auto editListRow = editRow(person("al@x", "Al"), true, 0, true);
        editListRow->textField()->setFrameSize({ c.fieldWidth, 17 });
        // The name was fitted to the earlier width when the row was made, so it has to be fitted
        // again after the field is resized.
        editListRow->updateNameIfAdmin();
        for (ui::TextField* field : { listRow->textField().get(), editListRow->textField().get() }) {
            EXPECT_EQ(field->stringValue(), c.shown) << c.what;
            EXPECT_EQ(field->toolTip(), c.toolTip) << c.what;
            EXPECT_TRUE(endsIn(*field, 7, listColour(255, 120, 0))) << c.what;
        }
    }
}

TEST_F(MemberRowsTest, APendingMemberWaitsForApprovalWithoutPresence)
{
    auto made = member(person("bo@x", "Bo"), false);
    auto pending = person("bo@x", "Bo");
    pending->setIsPending(true);
    made = member(pending, false);
    EXPECT_EQ(made->textField()->stringValue(), "Waiting for approval");
    EXPECT_TRUE(isListColour(made->textField()->textColor(), listColour(253, 120, 8)));
    EXPECT_TRUE(made->statusView()->isHidden());
    EXPECT_EQ(made->textField()->toolTip(), "Bo (Waiting for approval)");

    auto editPending = editRow(pending, true, 0);
    EXPECT_EQ(editPending->onlineStatus()->stringValue(), "Waiting for approval");
    EXPECT_TRUE(editPending->statusView()->isHidden());
    // The row is 300 points wide, so the text ends 5 points from its right edge.
    EXPECT_EQ(editPending->onlineStatus()->frame().maxX(), 295);
}

TEST_F(MemberRowsTest, AMembersAvatarOpensTheProfileCardAfterHalfASecond)
{
    auto made = member(person("bo@x", "Bo"), false);
    window = makeWindow(ui::Rect(100, 100, 200, 100));
    window->contentView()->addSubview(made);
    window->makeKeyAndOrderFront();
    const auto& avatar = *made->avatarImageView();
    // The pointer is already over the avatar when the row is told it was entered. Converting to
    // the null view gives window coordinates, which is why the row has to be in the window first.
    sendMouse(window, ui::EventType::MouseMoved, avatar.convertPointToView({ 5, 5 }, nullptr));
    made->enteredView();
    advance(0.5);
    EXPECT_EQ(profiles->opened, std::vector<std::string> { "bo@x" });

    // The visible state is set by hand, so that leaving the row finds a card to close.
    profiles->visible = true;
    sendMouse(window, ui::EventType::MouseMoved, made->convertPointToView({ 150, 16 }, nullptr));
    made->existedView();
    EXPECT_EQ(profiles->closed, std::vector<std::string> { "bo@x" });
}

TEST_F(MemberRowsTest, AFixedMemberIsNeitherRemovedNorUnticked)
{
    // Recording starts before any row exists, so the count of 1 below also shows that the fixed
    // member's row announced nothing.
    base::test::NotificationRecorder removed({ "kIM_editRemoveFromList" });
    auto fixedMember = editRow(person("cy@x", "Cy"), true, VMChatGroupEditNormalView::kFixedStatus);
    fixedMember->enteredView();
    EXPECT_TRUE(fixedMember->deleteButton()->isHidden());
    EXPECT_FALSE(fixedMember->onlineStatus()->isHidden());

    auto chosen = editRow(person("di@x", "Di"), true, 1);
    chosen->enteredView();
    EXPECT_FALSE(chosen->deleteButton()->isHidden());
    EXPECT_TRUE(chosen->onlineStatus()->isHidden());
    // The row is 300 points wide and the button ends at 290.
    EXPECT_EQ(chosen->deleteButton()->frame().maxX(), 290) << "10 points from the right edge";
    chosen->remove(nullptr);
    ASSERT_EQ(removed.count(), 1u);
    // The notification's object is the row view itself, not its item or the contact.
    EXPECT_EQ(removed.last()->object().objectAs<VMChatGroupEditNormalView>(), chosen);
    chosen->existedView();
    EXPECT_TRUE(chosen->deleteButton()->isHidden());
    EXPECT_FALSE(chosen->onlineStatus()->isHidden());

    auto fixedPick = editRow(person("cy@x", "Cy"), false, VMChatGroupEditNormalView::kFixedStatus);
    fixedPick->checkOrUncheckView();
    // The button and the item each hold the status, so both are checked: a click must change
    // neither.
    EXPECT_EQ(fixedPick->checkButton()->status(), VMChatGroupEditNormalView::kFixedStatus);
    EXPECT_EQ(fixedPick->itemInfo()->status(), VMChatGroupEditNormalView::kFixedStatus);

    auto pick = editRow(person("di@x", "Di"), false, 0);
    EXPECT_FALSE(pick->checkButton()->isHidden());
    // The avatar starts at 38, which leaves room for the check button on its left.
    EXPECT_EQ(pick->avatarImageView()->frame().origin.x, 38);
    // Each call flips the item's status: 0 becomes 1, then 0 again.
    pick->checkOrUncheckView();
    EXPECT_EQ(pick->itemInfo()->status(), 1u);
    pick->checkOrUncheckView();
    EXPECT_EQ(pick->itemInfo()->status(), 0u);
}

} // namespace
} // namespace ptui::test
