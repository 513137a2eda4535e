// The contacts panel's group headers and tip row, its search titles, and the
// chat window's search marker rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VCommonUI/VMColorfulTitleButton.h"
#include "base/test/NotificationRecorder.h"
#include "business/ITNPTAppAPI.h"
#include "chatlists/VMChatContactsExpandableView.h"
#include "chatlists/VMChatContactsNormalView.h"
#include "chatlists/VMChatContactsTipView.h"
#include "chatlists/VMChatSearchTitleView.h"
#include "chatlists/VMChatTabSearchItemView.h"
#include "chatlists/tests/ChatListRowsTestSupport.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMChatSearchTitleInfo.h"
#include "messaging/VMChatTabSearchItemInfo.h"
#include "messaging/VMChatTitleInfo.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// Builds single rows outside a window for the tests to inspect. Both helpers keep the same order:
// fill the info object, hand it to a newly made view, then call updateUI(). The tests therefore
// see a row after one update with its data in place, and hover or click it by calling its handlers
// directly.
class ContactHeaderRowsTest : public ChatListRowsTest {
protected:
    // The id becomes the session ID, which the tests later expect back in the notifications the
    // header posts. The title is "Team" for each header, so only id, type and count tell the cases
    // apart.
    static std::shared_ptr<VMChatContactsExpandableView> header(const std::string& id, uint64_t type, int64_t count)
    {
        auto title = VMChatTitleInfo::init();
        title->setSessionID(id);
        title->setTitle(std::string("Team"));
        title->setType(type);
        title->setCount(count);
        auto made = VMChatContactsExpandableView::create();
        made->setTitleInfo(title);
        made->updateUI();
        return made;
    }
    // Only the type is set, so the texts, fonts and spinner the tests expect must come from the
    // view itself.
    static std::shared_ptr<VMChatTabSearchItemView> searchItem(uint64_t type)
    {
        auto item = VMChatTabSearchItemInfo::init();
        item->setType(type);
        auto made = VMChatTabSearchItemView::create();
        made->setInfo(item);
        made->updateUI();
        return made;
    }
};

TEST_F(ContactHeaderRowsTest, OnlyTheFavoritesHeaderShowsACountOfNone)
{
    // The first two cases differ only in their id: with a count of 0, "Favorites" shows the number
    // and "g@x" hides it. The third shows that "g@x" gets its number back once there is something
    // to count.
    struct Case {
        const char* id;
        int64_t count;
        bool shown;
    } cases[] = { { "Favorites", 0, true }, { "g@x", 0, false }, { "g@x", 12, true } };
    for (const auto& c : cases) {
        auto made = header(c.id, 1, c.count);
        EXPECT_EQ(!made->number()->isHidden(), c.shown) << c.id << " " << c.count;
        if (c.shown) {
            EXPECT_EQ(made->number()->stringValue(), std::to_string(c.count));
            EXPECT_EQ(made->number()->frame().maxX(), 295) << "5 points from the right edge";
        }
        // The title gives up exactly the width of a shown number. Without one it is 300 - 34 = 266
        // wide; a number 20 wide would leave it 246.
        EXPECT_EQ(made->textField()->frame().size.width, 300 - 34 - (c.shown ? made->number()->frame().size.width : 0));
    }
}

TEST_F(ContactHeaderRowsTest, AClickOnTheHeaderAsksToExpandOrCollapseItsGroup)
{
    base::test::NotificationRecorder clicks({ "kIM_listFloatGroupClicked" });
    auto made = header("g@x", 1, 3);
    made->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, { 10, 10 }, 0));
    // The press alone must post nothing. The notification comes with the release, and its object
    // is the header's session ID.
    EXPECT_EQ(clicks.count(), 0u);
    made->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, { 10, 10 }, 0));
    ASSERT_EQ(clicks.count(), 1u);
    EXPECT_EQ(clicks.last()->object().stringValue(), "g@x");
}

TEST_F(ContactHeaderRowsTest, AContactGroupHeaderOnlyTurnsBoldAndDarkerOnHover)
{
    // Type 1 is a plain contact group, so hovering changes the title's look but brings up no
    // buttons, and chatable() stays false.
    auto made = header("g@x", 1, 3);
    made->enteredView();
    EXPECT_TRUE(made->textField()->font()->isBold());
    EXPECT_NEAR(made->textField()->textColor()->whiteComponent(), 0.33, 1e-6);
    EXPECT_TRUE(made->chatButton()->isHidden());
    EXPECT_TRUE(made->meetButton()->isHidden());
    EXPECT_FALSE(made->chatable());

    // existedView() is the counterpart of enteredView(): it has to undo both changes, taking the
    // white component from 0.33 back to 0.6 and the font back to regular.
    made->existedView();
    EXPECT_FALSE(made->textField()->font()->isBold());
    EXPECT_NEAR(made->textField()->textColor()->whiteComponent(), 0.6, 1e-6);
}

TEST_F(ContactHeaderRowsTest, AGroupChatHeaderOffersChatAndMeetOnHover)
{
    base::test::NotificationRecorder posted({ "FriendDoubleClick", "kIM_listStartGroupMeet" });
    // The call status is set before the header is made and hovered, so the answer is there
    // whenever the view asks for it. The button title expected below belongs to this answer.
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, 2u);
    auto made = header("g@conf", VMChatContactsExpandableView::kGroupChatType, 3);
    made->enteredView();

    ASSERT_FALSE(made->meetButton()->isHidden());
    EXPECT_EQ(made->meetButton()->title(), "Invite to Meeting");
    // The row is laid out from its right edge: the meet button ends at 300, the chat button ends
    // where the meet button starts, and the title takes what is left minus 29. A chat button
    // starting at 200 would leave a title 171 wide.
    EXPECT_EQ(made->meetButton()->frame().maxX(), 300);
    EXPECT_EQ(made->chatButton()->frame().maxX(), made->meetButton()->frame().origin.x);
    EXPECT_EQ(made->textField()->frame().size.width, made->chatButton()->frame().origin.x - 29);
    EXPECT_TRUE(made->chatable() && made->meetable());

    // The actions are called directly, with no sender, so neither depends on a click position.
    made->chat(nullptr);
    made->meet(nullptr);
    // This must stop the test on a mismatch, because the next lines index both entries. The two
    // carry the chat's ID differently: the chat notification under "JID" in its user info, the
    // meeting one as its object.
    ASSERT_EQ(posted.names(), (std::vector<std::string> { "FriendDoubleClick", "kIM_listStartGroupMeet" }));
    EXPECT_EQ((*posted.notifications()[0].userInfo())["JID"].stringValue(), "g@conf");
    EXPECT_EQ(posted.notifications()[1].object().stringValue(), "g@conf");

    made->existedView();
    EXPECT_TRUE(made->meetButton()->isHidden());
    EXPECT_TRUE(made->chatButton()->isHidden());
}

TEST_F(ContactHeaderRowsTest, TheTipRowOnlyEndsTheHoverOfTheLastEnteredRow)
{
    auto contact = VMChatContactsNormalView::create();
    auto info = VMChatContactItemInfo::init();
    info->setFriendInfo(person("amy@x", "Amy"));
    contact->setItemInfo(info);
    contact->updateUI();
    contact->enteredView();
    // The last entered row is state shared by all rows through the base class. The contact has to
    // hold it first, otherwise the tip row would have no hover to end.
    ASSERT_EQ(VMChatGroupListBaseView::lastEnteredView(), contact.get());

    auto tip = VMChatContactsTipView::create();
    tip->enteredView();

    // Entering the tip row ends the contact's hover without starting one of its own, so the shared
    // pointer ends up null rather than pointing at the tip.
    EXPECT_FALSE(contact->entered());
    EXPECT_FALSE(tip->entered());
    EXPECT_EQ(VMChatGroupListBaseView::lastEnteredView(), nullptr);
}

TEST_F(ContactHeaderRowsTest, AWaitingSearchTitleSpinsOnWhiteUntilItLeavesItsWindow)
{
    // Both cases ask for the animation; the contacts flag alone decides. A contacts title ignores
    // the request and keeps its text, while a directory title swaps its text for the spinner.
    struct Case {
        const char* what;
        bool contacts;
        bool spins;
    } cases[] = { { "a directory title", false, true }, { "the contacts title", true, false } };
    for (const auto& c : cases) {
        auto title = VMChatSearchTitleInfo::init();
        title->setTitle(std::string("Directory"));
        title->setIsContacts(c.contacts);
        title->setHasAnimation(true);
        auto made = VMChatSearchTitleView::create();
        made->setTitleInfo(title);
        made->updateUI();
        // progress() is tested before use, so a title that has no spinner counts as not spinning.
        EXPECT_EQ(made->progress() && made->progress()->isAnimating(), c.spins) << c.what;
        EXPECT_EQ(made->textField()->stringValue(), c.spins ? "" : "Directory") << c.what;
        const auto drawn = listRowDrawing(*made);
        // The next line reads the first drawing operation, so an empty drawing has to end the test
        // here.
        ASSERT_FALSE(drawn.empty()) << c.what;
        EXPECT_EQ(drawn.front().kind == ui::DrawOperation::Kind::FillRect, c.spins) << c.what << ": white, or a bottom line";
        // The rest of the loop uses progress() without a null test, which is only valid for the
        // case that spins.
        if (!c.spins)
            continue;
        EXPECT_EQ(made->progress()->frame().size, (ui::Size { 16, 16 })) << "the small spinner";
        // The row must first be in a window for its removal to count as leaving one. The loop's
        // own reference keeps the view alive after removeFromSuperview(), so the spinner can still
        // be read.
        auto window = makeWindow();
        window->contentView()->addSubview(made);
        made->removeFromSuperview();
        EXPECT_FALSE(made->progress()->isAnimating()) << "it stops when the row leaves its window";
        window->close();
    }
}

TEST_F(ContactHeaderRowsTest, TheChatWindowsSearchMarkersShowTitlesASpinnerAndViewMore)
{
    // The searching marker is checked apart from the table below because it is the reverse of the
    // others: spinner shown and running, text hidden.
    auto spinner = searchItem(VMChatTabSearchItemView::kSearching);
    EXPECT_FALSE(spinner->progress()->isHidden());
    EXPECT_TRUE(spinner->progress()->isAnimating());
    EXPECT_TRUE(spinner->textField()->isHidden());

    struct Case {
        uint64_t type;
        const char* text;
        double size;
        bool bold;
        double alpha;
    } cases[] = { { 0, "Contacts", 10, false, 0.7 }, { 1, "Groups", 10, false, 0.7 },
                  { 3, "View More...", 11, true, 0.5 }, { 4, "No results", 10, false, 0.7 } };
    for (const auto& c : cases) {
        auto made = searchItem(c.type);
        EXPECT_TRUE(made->progress()->isHidden()) << c.text;
        EXPECT_EQ(made->textField()->stringValue(), c.text);
        EXPECT_EQ(made->textField()->font()->pointSize(), c.size) << c.text;
        EXPECT_EQ(made->textField()->font()->isBold(), c.bold) << c.text;
        EXPECT_NEAR(made->textField()->textColor()->alphaComponent(), c.alpha, 1e-6) << c.text;
    }

    // The hover only changes the opacity of the text: from the resting 0.5, the same value the
    // table expects for "View More...", to 1 and back.
    auto more = searchItem(VMChatTabSearchItemView::kViewMore);
    more->enteredView();
    EXPECT_NEAR(more->textField()->textColor()->alphaComponent(), 1, 1e-6) << "white while entered";
    more->existedView();
    EXPECT_NEAR(more->textField()->textColor()->alphaComponent(), 0.5, 1e-6);
}

} // namespace
} // namespace ptui::test
