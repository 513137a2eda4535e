// The recent-chats rows of the contacts panel: presence, marks, the last
// message with its mention marker and date, the Remove menu and the
// floating tooltip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMDateAdditions.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VMTooltipMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Date.h"
#include "base/test/NotificationRecorder.h"
#include "business/GroupMemberReader.h"
#include "business/IVelaGroup.h"
#include "chatlists/ChatListNotifications.h"
#include "chatlists/VMChatChatsItemView.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatlists/tests/ChatListRowsTestSupport.h"
#include "messaging/VMChatsItemInfo.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/Menu.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// Each test here fills a model, hands it to a recent-chats row, calls updateUI and then reads the
// row's fields, colours and frames. The row helper does this for the plain cases; where encryption
// or an unread count is wanted, the test builds the model itself, because those values have to be
// in place before updateUI runs. Messenger and settings state is likewise set before the row is
// filled, and a test that changes it later calls updateUI again. The model stays in info, so a
// test can see what the view wrote back to it or pass it to a second view.
class VMChatChatsItemViewTest : public ChatListRowsTest {
protected:
    // A row for the contact or group, filled as the contacts panel fills it.
    std::shared_ptr<VMChatChatsItemView> row(const std::shared_ptr<VPFriend>& who, bool isGroup = false,
                                             double width = 300)
    {
        info = VMChatsItemInfo::init();
        info->setFriendInfo(who);
        info->setIsGroup(isGroup);
        // The width feeds the expected frames: with the default of 300 the date has to end at 300
        // - 4 = 296.
        auto made = VMChatChatsItemView::create(ui::Rect(0, 0, width, 60));
        made->setItemInfo(info);
        made->updateUI();
        return made;
    }

    // Replaced by every call of row, so it is the model of the latest row only.
    std::shared_ptr<VMChatsItemInfo> info;
};

TEST_F(VMChatChatsItemViewTest, ABlockedContactReadsBlockedInRedSizedToTheWord)
{
    // The block list has to be set before the row is built, since row calls updateUI once and
    // nothing refreshes it afterwards. Amy has presence 3, which reads Available for an ordinary
    // contact, so the test also shows that blocking wins over presence.
    messenger().setBlockedContacts({ QorString("amy@x") });
    auto shown = row(person("amy@x", "Amy", 3));

    EXPECT_EQ(shown->onlineStatus()->stringValue(), "Blocked");
    EXPECT_TRUE(isListColour(shown->onlineStatus()->textColor(),
                         ui::Color::colorWithCalibratedRed(223.0 / 255, 0.1 / 255, 0, 1)));
    // Comparing with fittingSize ties the field to the word actually shown, so a field still sized
    // for a longer or shorter status would fail.
    EXPECT_EQ(shown->onlineStatus()->frame().size, shown->onlineStatus()->fittingSize());
    EXPECT_TRUE(shown->statusView()->isBlcoked());
    EXPECT_FALSE(shown->statusView()->isMobile());
    EXPECT_FALSE(shown->statusView()->isHidden());
}

TEST_F(VMChatChatsItemViewTest, AContactsPresenceWordAndColour)
{
    // Presence chooses both the word and the colour. The custom value is 1 only together with
    // presence 2, where the row then reads as being in a meeting; both that state and
    // do-not-disturb use the same red.
    struct Case {
        int64_t presence;
        int64_t custom;
        const char* word;
        ui::ColorRef colour;
    } cases[] = {
        { 0, 0, "LN_Offline_19901", listColour(178, 180, 182) },
        { 1, 0, "Away", listColour(178, 180, 182) },
        { 2, 1, "LN_In_Vela_Meeting_Label_19901", ui::Color::colorWithSRGBRed(235.0 / 255, 90.0 / 255, 90.0 / 255, 1) },
        { 3, 0, "Available", listColour(60, 195, 0) },
        { 4, 0, "LN_Do_Not_Disturb_19901", ui::Color::colorWithSRGBRed(235.0 / 255, 90.0 / 255, 90.0 / 255, 1) },
    };
    for (const auto& c : cases) {
        // A new contact and a new row for each case, so no word or colour can be left over from
        // the case before.
        auto who = person("amy@x", "Amy", c.presence);
        who->setCustomPresence(c.custom);
        auto shown = row(who);
        // The expected word goes through the same lookup as the keys do, so the check holds
        // whatever text the bundle returns for a key such as LN_Offline_19901.
        EXPECT_EQ(shown->onlineStatus()->stringValue(), VPBundleHelper::localizedString(c.word)) << c.presence;
        EXPECT_TRUE(isListColour(shown->onlineStatus()->textColor(), c.colour)) << c.presence;
        EXPECT_EQ(shown->statusView()->status(), c.presence);
        EXPECT_TRUE(shown->statusView()->toolTip().empty()) << "the row's icon shows no tooltip of its own";
    }
}

TEST_F(VMChatChatsItemViewTest, AMutedEncryptedGroupShowsBothMarksAndGivesTheNameTheRestLessTheirRoom)
{
    // With setting 2 the group's status icon turns into the not-disturb mark. It has to be stored
    // before updateUI, which is when the row picks its marks.
    settings->settingGroupNotification("g@conf", 2);
    // Sixty capitals are far wider than the row, so the width of the name field is decided by the
    // room left over and not by the text.
    auto group = person("g@conf", std::string(60, 'G'));
    group->setCustomMessage("hello");
    // Built by hand instead of through row, because the encrypted flag has to be on the model
    // before the first updateUI.
    info = VMChatsItemInfo::init();
    info->setFriendInfo(group);
    info->setIsGroup(true);
    info->setIsE2E(true);
    auto shown = VMChatChatsItemView::create(ui::Rect(0, 0, 300, 60));
    shown->setItemInfo(info);
    shown->updateUI();

    EXPECT_FALSE(shown->statusView()->isHidden());
    EXPECT_TRUE(shown->statusView()->isNotDisturb());
    EXPECT_FALSE(shown->encrypedImageView()->isHidden());
    EXPECT_TRUE(shown->onlineStatus()->isHidden());
    // With both marks the name gets 300 - 180 = 120 points. Once the muted mark is gone, further
    // down, it gets 300 - 150 = 150, so that mark costs the name 30 points.
    EXPECT_EQ(shown->textField()->frame().size.width, 300 - 180);
    EXPECT_EQ(shown->textField()->frame().origin.x, VMChatChatsItemView::kNameX);
    EXPECT_GT(shown->statusView()->frame().origin.x, shown->encrypedImageView()->frame().maxX())
        << "the muted mark follows the encrypted one";

    // The same view is refreshed rather than a new one made, so updateUI must also take back a
    // mark it showed earlier and return the room to the name.
    settings->resetMucSetting("g@conf");
    shown->updateUI();
    EXPECT_TRUE(shown->statusView()->isHidden()) << "a group that notifies shows no mark";
    EXPECT_EQ(shown->textField()->frame().size.width, 300 - 150);
}

TEST_F(VMChatChatsItemViewTest, TheDateOfTheLastMessageIsItsTimeTodayElseItsDay)
{
    // Read once, so that the contact's time and the expected text come from the same instant even
    // if the minute changes while the test runs.
    const base::Date now = base::Date::now();
    struct Case {
        base::Date time;
        const char* pattern;
    } cases[] = {
        { now, "hh:mm a" },
        { now.dateByAddingTimeInterval(-86400), "MM/dd/yy" },
    };
    for (const auto& c : cases) {
        auto who = person("amy@x", "Amy");
        who->setCustomMessage("see you");
        who->setTime(c.time);
        auto shown = row(who);
        EXPECT_FALSE(shown->date()->isHidden());
        // The expected text is formatted from the case's own time. A message from 86400 seconds
        // ago, one day, shows its day instead of its hour.
        EXPECT_EQ(shown->date()->stringValue(), VMDateAdditions::stringWithPattern(c.time, c.pattern)) << c.pattern;
        // The right edge stays at 296 for both patterns, although the two texts differ in width;
        // the field has to be placed from the right.
        EXPECT_EQ(shown->date()->frame().maxX(), 300 - 4);
    }
    // This contact has neither a message nor a time, and the row hides both fields instead of
    // showing them empty.
    auto silent = row(person("amy@x", "Amy"));
    EXPECT_TRUE(silent->date()->isHidden());
    EXPECT_TRUE(silent->lastMessage()->isHidden());
}

TEST_F(VMChatChatsItemViewTest, AMentionMarkerStandsRightBeforeTheMessageInRed)
{
    // Mention type 2 marks a message to all, 1 one to the user, and 0 adds nothing, so the text is
    // then the bare message.
    struct Case {
        uint64_t mention;
        const char* marker;
    } cases[] = { { 2, "[Mentioned all]" }, { 1, "[Mentioned me]" }, { 0, "" } };
    for (const auto& c : cases) {
        auto who = person("amy@x", "Amy");
        who->setCustomMessage("lunch?");
        who->setMentionType(c.mention);
        auto shown = row(who);
        const auto text = shown->lastMessage()->attributedStringValue();
        // The marker is joined to the message without a space: type 1 gives "[Mentioned
        // me]lunch?".
        EXPECT_EQ(text.string(), std::string(c.marker) + "lunch?") << c.mention;
        // Without a marker, index 0 is the first letter of the message itself, to which the red
        // colour and the marker font do not apply.
        if (c.mention == 0)
            continue;
        const auto marker = text.attributesAtIndex(0);
        EXPECT_TRUE(isListColour(marker.foregroundColor, ui::Color::systemRedColor())) << c.mention;
        // An assertion and not an expectation, because the next line dereferences the font.
        ASSERT_TRUE(marker.font);
        EXPECT_EQ(marker.font->pointSize(), 12);
    }
}

TEST_F(VMChatChatsItemViewTest, RemoveAsksThePanelToDropTheConversation)
{
    // The recorder has to exist before the menu action runs, or the notification would go by
    // unrecorded.
    base::test::NotificationRecorder posted({ kIM_listChatsRemoved });
    auto shown = row(person("amy@x", "Amy"));
    auto menu = shown->getMenu();
    ASSERT_EQ(menu->numberOfItems(), 1);
    EXPECT_EQ(menu->itemAtIndex(0)->title(), "Remove");
    EXPECT_EQ(shown->getMenu(), menu) << "made once";

    menu->performActionForItemAtIndex(0);
    ASSERT_EQ(posted.count(), 1u);
    // The conversation is named by the notification's object, the contact's JID as a string; the
    // row itself is not sent there.
    EXPECT_EQ(posted.last()->object().stringValue(), "amy@x");
}

TEST_F(VMChatChatsItemViewTest, HoverIsKeptInTheModelAndDrawnLightBlue)
{
    auto shown = row(person("amy@x", "Amy"));
    shown->enteredView();
    EXPECT_TRUE(info->isEntered());
    // The first drawing operation is the row's ground, which is why only index 0 is compared with
    // the hover colour.
    auto drawn = listRowDrawing(*shown);
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(isListColour(drawn[0].color, listColour(213, 237, 255)));

    // A second view takes over the same model. It never receives enteredView, so its hover look
    // can only come from the flag kept in the model.
    auto reused = VMChatChatsItemView::create(ui::Rect(0, 0, 300, 60));
    reused->setItemInfo(info);
    reused->updateUI();
    EXPECT_TRUE(reused->entered()) << "a refilled row keeps its hover look";
    // Once the other view holds the model, the first one no longer counts as hovered, although
    // existedView was never called on it.
    EXPECT_FALSE(shown->entered());
    // existedView is the counterpart of enteredView: it clears the flag in the model, and the
    // ground is drawn white again.
    reused->existedView();
    EXPECT_FALSE(info->isEntered());
    EXPECT_TRUE(isListColour(listRowDrawing(*reused)[0].color, ui::Color::whiteColor()));
}

TEST_F(VMChatChatsItemViewTest, TheNamesTooltipShowsOverTheNameUnlessTheMenuIsOpen)
{
    // The members are added as Bob, Amy while the tooltip reads Amy, Bob, so the names are not
    // listed in the order of adding.
    groupWithMembers("g@conf", { "Bob", "Amy" });
    auto shown = row(person("g@conf", "Team"), true);
    ASSERT_EQ(shown->customToolTip().value_or(""), "Amy, Bob");
    auto window = makeWindow(ui::Rect(100, 100, 400, 200));
    // The row has to be in the window before the point over the name is worked out, because
    // converting to a null view gives window coordinates.
    window->contentView()->addSubview(shown);
    window->makeKeyAndOrderFront();
    const auto name = shown->textField();
    const ui::Point overName = name->convertPointToView({ name->bounds().midX(), name->bounds().midY() }, nullptr);

    auto menu = shown->getMenu();
    // Called directly to put the row in its menu-open state without opening a real menu, which
    // would wait for the user.
    shown->menuWillOpen(*menu);
    sendMouse(window, ui::EventType::MouseMoved, overName);
    // The pointer is over the name and the row is entered, so the open menu is the one thing
    // holding the tooltip back.
    shown->enteredView();
    EXPECT_FALSE(VMTooltipMgr::sharedMgr()->isTooltipShowingWith("Amy, Bob")) << "the open menu holds it back";

    shown->menuDidClose(*menu);
    // The pointer is still where the last event left it, so asking the row to check again is
    // enough; no new mouse move is needed.
    shown->checkToolTip();
    EXPECT_TRUE(VMTooltipMgr::sharedMgr()->isTooltipShowingWith("Amy, Bob"));
    // Leaving the row takes the tooltip down. The manager is shared, so this also keeps the
    // tooltip from outliving the test.
    shown->existedView();
    EXPECT_FALSE(VMTooltipMgr::sharedMgr()->isTooltipShowingWith("Amy, Bob"));
}

TEST_F(VMChatChatsItemViewTest, AChannelsTooltipIsItsNameOnlyWhenTheNameIsCut)
{
    // The IsRoom answer turns this group into a channel, whose tooltip is built from its name and
    // not from its members.
    messenger().addGroup(QorString("room@conf"), QorString("Room")).setAnswer(&IVelaGroup::IsRoom, true);
    const std::string longName(100, 'r');
    auto cut = row(person("room@conf", longName), true);
    // The tooltip is shortened too: of the 100 letters it keeps 80 and adds the five characters "
    // ... ", 85 in all.
    EXPECT_EQ(cut->customToolTip().value_or("none"), std::string(80, 'r') + " ... ");

    auto fits = row(person("room@conf", "Room"), true);
    EXPECT_FALSE(fits->customToolTip()) << "a name shown whole needs no tooltip";
    // The count covers both rows, the one with the cut name and the one whose name fits.
    EXPECT_EQ(calls().count(&GroupMemberReader::NeedsMemberSync), 0u) << "a channel lists no members";
}

TEST_F(VMChatChatsItemViewTest, TheAvatarCarriesTheUnreadCount)
{
    auto who = person("amy@x", "Amy Lee");
    info = VMChatsItemInfo::init();
    info->setFriendInfo(who);
    // Set before updateUI, which passes the number on to the avatar view.
    info->setUnreadCount(120);
    auto shown = VMChatChatsItemView::create();
    shown->setItemInfo(info);
    shown->updateUI();
    // The avatar view receives the full number, 120; nothing is capped on the way from the model.
    EXPECT_EQ(shown->avatarImageView()->messageNumber(), 120);
    // The initials take one letter from each word of the name: Amy Lee gives AL.
    EXPECT_EQ(shown->avatarImageView()->initials(), "AL");
}

} // namespace
} // namespace ptui::test
