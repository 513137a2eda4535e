// The user's own header in the chat window: presence icon and tooltip, the
// letter avatar, the personal note cut to 60 characters and stored when the
// edit ends.
#include "ChatWindowTestSupport.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "business/IVelaMessenger.h"
#include "sim/SimBuddy.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"

namespace ptui::test {
namespace {

// The header's views are found by their position: 0 is the avatar, 1 the presence icon, 2 the
// name. A change in their order breaks these tests; at() throws if one is missing.
class ChatWindowMyStatusTest : public ChatWindowTest {
protected:
    std::shared_ptr<ui::View> headerSubview(size_t index) { return chatWindow->myBasicInfoView()->subviews().at(index); }
    std::string presenceTooltip() { return headerSubview(1)->toolTip(); }
};

TEST_F(ChatWindowMyStatusTest, ThePresenceIconTellsItsStateInItsTooltip)
{
    const struct Case {
        int32_t presence;
        // Only presence 2 is told apart by this second value: 1 and 2 give different meeting
        // texts.
        int32_t custom;
        const char* tooltip;
    } cases[] = {
        { 0, 0, "LN_Offline_19901" },
        { 1, 0, "Away" },
        { 2, 1, "LN_In_Vela_Meeting_Label_19901" },
        { 2, 2, "LN_In_Meeting_Label_19901" },
        { 4, 0, "LN_Do_Not_Disturb_19901" },
        { 3, 0, "Available" },
    };
    openWindow();
    for (const auto& c : cases) {
        messenger().setMyPresence(c.presence, c.custom);
        // The window is asked to read the presence again after each change, so one open window
        // serves all cases.
        chatWindow->updateMyStatus();
        // The expected text goes through the same lookup as the shown one, so the test does not
        // depend on the language.
        EXPECT_EQ(presenceTooltip(), VPBundleHelper::localizedString(c.tooltip)) << c.presence << " " << c.custom;
        EXPECT_TRUE(std::dynamic_pointer_cast<ui::ImageView>(headerSubview(1))->image()) << c.presence;
    }
}

TEST_F(ChatWindowMyStatusTest, ANamedUserWithoutPictureGetsALetterAvatarAndANamelessOneNone)
{
    openWindow();
    auto me = VPFriend::init();
    me->setJID(std::string("me@x"));
    me->setFriendName(std::string("Mia"));
    chatWindow->updateMyInfo(me);
    auto avatar = std::dynamic_pointer_cast<ui::ImageView>(headerSubview(0));
    EXPECT_TRUE(avatar->image());
    EXPECT_EQ(std::dynamic_pointer_cast<ui::TextField>(headerSubview(2))->stringValue(), "Mia");

    // The same object is changed and passed again. The empty name removes the letter avatar, while
    // the label keeps "Mia".
    me->setFriendName(std::string(""));
    chatWindow->updateMyInfo(me);
    EXPECT_FALSE(avatar->image());
    EXPECT_EQ(std::dynamic_pointer_cast<ui::TextField>(headerSubview(2))->stringValue(), "Mia") << "an empty name keeps the last";
}

TEST_F(ChatWindowMyStatusTest, AddingANoteCutsItTo60AndEndingWithBlanksStoresEmptyAndHidesIt)
{
    openWindow();
    auto note = chatWindow->noteField();
    ASSERT_TRUE(note->isHidden());
    // This notification is what opens the hidden note for editing.
    base::NotificationCenter::defaultCenter()->post("VMUserCustomMessageChanged");
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->isEditable());

    note->setStringValue(std::string(61, 'n'));
    chatWindow->noteFieldTextDidChange();
    EXPECT_EQ(note->stringValue(), std::string(60, 'n'));
    // A cut never leaves half a surrogate pair.
    note->setStringValue(std::string(59, 'n') + "\xF0\x9F\x98\x80");
    // The emoji takes two UTF-16 units, which makes 59 + 2 = 61. A cut at 60 would split the pair,
    // so the whole emoji goes and 59 letters stay.
    chatWindow->noteFieldTextDidChange();
    EXPECT_EQ(note->stringValue(), std::string(59, 'n'));

    note->setStringValue("Out today ");
    chatWindow->noteFieldTextDidEndEdited();
    // The trailing blank is trimmed before the note is stored.
    EXPECT_EQ(calls().last(&IVelaMessenger::SetSignature).arg<0>(), QorString("Out today"));
    EXPECT_FALSE(note->isHidden());
    EXPECT_FALSE(note->isEditable());

    note->setStringValue("   \n ");
    chatWindow->noteFieldTextDidEndEdited();
    // Blanks and a line break trim down to nothing; the empty note is still sent, which clears the
    // stored one.
    EXPECT_EQ(calls().last(&IVelaMessenger::SetSignature).arg<0>(), QorString(""));
    EXPECT_TRUE(note->isHidden());
}

} // namespace
} // namespace ptui::test
