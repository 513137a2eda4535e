// The contact search popup as the running client makes it: its presence
// and picture cells, directory results merged in, one row refreshed, its
// height from a fixed top edge, closing, clicks and the presence of the rows
// in view.
#include "ChatWindowTestSupport.h"

#include "VCommonUI/VMChatTableView.h"
#include "business/IVelaMessenger.h"
#include "chatwindows/VMChatSearchListWindowController.h"
#include "chatwindows/popups/VMChatSearchListViews.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace ptui::test {
namespace {

using SearchPopup = VMChatSearchListWindowController;
using SearchDrawKind = ui::DrawOperation::Kind;

// Keeps the "jid" of each entry the popup hands over, in the order of the calls, so a test can
// tell both which rows were reported and that refused rows were not.
class RecordingSearchListDelegate final : public VMChatSearchListWindowControllerDelegate {
public:
    void selectUserInSearchList(const base::Dictionary& entry) override { chosen.push_back(entry["jid"].stringValue()); }
    std::vector<std::string> chosen;
};

// Builds one entry in the shape the popup's list holds: a dictionary with "jid", "name" and an
// integer "presence". The default presence 0 is the code that draws "list_offline".
base::Value searchEntry(const std::string& jid, const std::string& name, int64_t presence = 0)
{
    return base::Value(base::Dictionary {
        { "jid", base::Value(jid) }, { "name", base::Value(name) }, { "presence", base::Value(presence) } });
}

// Each jid carries its row number, so a row can be told from its jid alone: row 1 of any list made
// here is "p1@x". The jids also never repeat within a list.
base::Array searchPeople(size_t count)
{
    base::Array made;
    for (size_t i = 0; i < count; ++i)
        made.push_back(searchEntry("p" + std::to_string(i) + "@x", "P" + std::to_string(i)));
    return made;
}

class VMChatSearchListWindowControllerTest : public ChatWindowTest {
protected:
    SearchPopup& popup() { return *SearchPopup::sharedWindowController(); }
    // Reads the jids back in list order, so one comparison covers content, order and duplicates.
    // Each value is dereferenced as a dictionary unchecked, so the list may hold nothing else.
    std::vector<std::string> jids()
    {
        std::vector<std::string> listed;
        for (const auto& value : popup().data())
            listed.push_back((*value.dictionary())["jid"].stringValue());
        return listed;
    }
    // Draws a lone cell into a recording context and returns only that cell's own operations. The
    // 30 by 36 frame is what the expected dot position is worked out from.
    static std::vector<ui::DrawOperation> drawPresence(int64_t code)
    {
        auto cell = VMChatSearchPresenceCell::create(ui::Rect(0, 0, 30, 36));
        cell->setPresenceID(code);
        ui::GraphicsContext context;
        cell->displayInContext(context);
        return context.operationsOf(cell.get());
    }
};

TEST_F(VMChatSearchListWindowControllerTest, TheRunningClientMakesOneBorderlessPopupAboveNormalWindows)
{
    // Must stop the test on null, because popup() dereferences the same pointer in the lines
    // below.
    ASSERT_NE(SearchPopup::sharedWindowController(), nullptr);
    EXPECT_EQ(SearchPopup::sharedWindowController(), &popup()) << "one popup for the module";
    auto* popupWindow = dynamic_cast<VMChatSearchListWindow*>(popup().window().get());
    ASSERT_NE(popupWindow, nullptr);
    popupWindow->invisibleInSharing();
    EXPECT_EQ(popupWindow->styleMask(), ui::WindowStyle::Borderless);
    EXPECT_EQ(popupWindow->level(), ui::WindowLevel::Normal + 1);
    EXPECT_EQ(popup().tableView()->rowHeight(), 36);
}

TEST_F(VMChatSearchListWindowControllerTest, EachPresenceCodeDrawsItsPictureOrTheGreenDot)
{
    // Codes 2 and 4 share one picture. Code 3 is missing here because it fills a path and has no
    // image to name, so it is checked on its own below.
    const struct Case {
        int64_t code;
        const char* image;
    } cases[] = { { -1, "MobileInList" }, { 0, "list_offline" }, { 1, "presence_away" }, { 2, "list_busy" },
                  { 4, "list_busy" } };
    for (const auto& c : cases) {
        const auto ops = drawPresence(c.code);
        ASSERT_EQ(ops.size(), 1u) << c.code;
        EXPECT_EQ(ops[0].kind, SearchDrawKind::DrawImage) << c.code;
        EXPECT_EQ(ops[0].image->name(), c.image) << c.code;
    }
    const auto dot = drawPresence(3);
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_EQ(dot[0].kind, SearchDrawKind::FillPath);
    // In the 30 by 36 cell the margins are (30 - 8) / 2 = 11 and (36 - 8) / 2 = 14.
    EXPECT_EQ(dot[0].path->bounds(), ui::Rect(11, 14, 8, 8)) << "8 by 8, centred";
    EXPECT_TRUE(dot[0].color->isEqualToColor(*ui::Color::colorWithCalibratedRed(60 / 255.0, 195 / 255.0, 0, 1)));
    EXPECT_TRUE(drawPresence(5).empty()) << "an unknown code draws nothing";
}

TEST_F(VMChatSearchListWindowControllerTest, SevenRowsShowSixAndTheWindowGrowsDownFromItsTopEdge)
{
    // Puts the top edge at 500 + 80 = 580. The y axis points up, so a new height must come with a
    // new origin to hold that edge: at 44 high the window has to start at 536.
    popup().window()->setFrame(ui::Rect(100, 500, SearchPopup::kWidth, 80), false);
    const double top = popup().window()->frame().maxY();
    // From one row to five the height grows by 152, which is 38 a row: the row height of 36 and 2
    // more. Six rows would need 196 + 38 = 234, and seven rows get exactly that, so the seventh
    // has to be scrolled to.
    const struct Case {
        size_t rows;
        double height;
    } cases[] = { { 1, 44 }, { 5, 196 }, { 7, 234 } };
    for (const auto& c : cases) {
        popup().setData(searchPeople(c.rows));
        EXPECT_EQ(popup().window()->frame().size.height, c.height) << c.rows;
        EXPECT_EQ(popup().window()->frame().maxY(), top) << c.rows;
    }
    // Depends on the loop having ended with seven rows: the 234 expected next is the height left
    // over from that case.
    popup().setData({});
    EXPECT_EQ(popup().window()->frame().size.height, 234) << "an empty list keeps the size";
    EXPECT_TRUE(popup().data().empty());
}

TEST_F(VMChatSearchListWindowControllerTest, DirectoryResultsAddOnlyNewJidsAndKeepTheSelection)
{
    // The popup still has no list here, so a result with a good, new jid is dropped as well.
    popup().addDataWithArray({ searchEntry("a@x", "A") });
    EXPECT_TRUE(popup().data().empty()) << "nothing is added without a list";

    popup().setData({ searchEntry("a@x", "A"), searchEntry("b@x", "B") });
    // Moves the selection to the second row, B. Being off the first row, it would show if the
    // merge below reset the selection.
    popup().selectNextUser();
    // Of five results only the first "c@x" is new. "b@x" is listed already and keeps its old name,
    // one entry has an empty jid, one has none, and the last repeats a jid added earlier in the
    // same call.
    popup().addDataWithArray({ searchEntry("b@x", "B again"), searchEntry("", "No JID"), base::Value(base::Dictionary {}),
                               searchEntry("c@x", "C"), searchEntry("c@x", "C twice") });
    EXPECT_EQ(jids(), (std::vector<std::string> { "a@x", "b@x", "c@x" }));
    EXPECT_EQ(popup().getSelectedUseName(), "B");
}

TEST_F(VMChatSearchListWindowControllerTest, AChangedContactKeepsItsPictureAndShowsMobileOnlyAsMinusOne)
{
    auto picture = ui::Image::imageNamed("MobileInList");
    base::Dictionary first = *searchEntry("a@x", "A", 0).dictionary();
    // The picture is stored in the list entry only. The contact made below is given none, so it
    // can survive the update only if the entry is changed and not rebuilt from the contact.
    first.set("image", base::Value(picture));
    popup().setData({ base::Value(first), searchEntry("b@x", "B") });
    auto person = VPFriend::init();
    person->setJID("a@x");
    person->setFriendName("Ann");
    person->setPresence(3);
    // Presence 3 without a desktop is what makes the list store -1, the code the presence cell
    // draws as "MobileInList".
    person->setIsDesktopOnline(false);

    popup().updateContact(person);
    const base::Dictionary& updated = *popup().data()[0].dictionary();
    EXPECT_EQ(updated["name"].stringValue(), "Ann");
    EXPECT_EQ(updated["presence"].longLongValue(), -1);
    EXPECT_EQ(updated["image"].objectAs<ui::Image>(), picture);

    person->setIsDesktopOnline(true);
    popup().updateContact(person);
    // Looked up in the list again, since the update may have replaced the entry that the earlier
    // reference was bound to.
    EXPECT_EQ((*popup().data()[0].dictionary())["presence"].longLongValue(), 3);
    // The same contact under a jid that is not listed must neither add a row nor rename one.
    person->setJID("nobody@x");
    popup().updateContact(person);
    EXPECT_EQ(jids(), (std::vector<std::string> { "a@x", "b@x" }));
}

TEST_F(VMChatSearchListWindowControllerTest, ClosingAHiddenPopupKeepsItsDelegateAndAShownOneLeavesItsParent)
{
    openWindow();
    auto delegate = std::make_shared<RecordingSearchListDelegate>();
    popup().setDelegate(delegate);
    // The call is static and works on the shared popup. While that is hidden it must return early,
    // or a delegate set before the popup is first shown would be lost.
    SearchPopup::closeAndRemoveFromFatherWindow();
    EXPECT_EQ(popup().delegate(), delegate) << "hidden: nothing changes";

    popup().setData(searchPeople(2));
    popup().showWindow();
    // Attached by hand so that closing has a parent to leave. Besides hiding the popup and
    // dropping its delegate, the close must take it out of the parent's child list.
    chatWindow->window()->addChildWindow(popup().window(), ui::WindowOrderingMode::Above);
    SearchPopup::closeAndRemoveFromFatherWindow();
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(popup().delegate(), nullptr);
    EXPECT_TRUE(chatWindow->window()->childWindows().empty());
}

TEST_F(VMChatSearchListWindowControllerTest, AClickedRowGoesToTheDelegateAndTheExistingUsersAreKnown)
{
    auto delegate = std::make_shared<RecordingSearchListDelegate>();
    popup().setData(searchPeople(2));
    popup().setDelegate(delegate);
    // With two rows the valid indexes are 0 and 1, so -1 and 2 lie just outside on either side.
    // Only the last click may reach the delegate.
    for (long row : { -1L, 2L, 1L })
        popup().cellCliecked(row);
    EXPECT_EQ(delegate->chosen, (std::vector<std::string> { "p1@x" }));

    EXPECT_FALSE(popup().isUserExisted("a@x"));
    popup().setExistedUsers({ "a@x" });
    EXPECT_TRUE(popup().isUserExisted("a@x"));
    // An empty jid counts as unknown even when a set of existing users is present.
    EXPECT_FALSE(popup().isUserExisted(""));
    EXPECT_FALSE(popup().isUserExisted("b@x"));
}

TEST_F(VMChatSearchListWindowControllerTest, ThePresenceOfTheRowsInViewIsAskedWhenSetAndAfterScrolling)
{
    popup().setData(searchPeople(8));
    // At least one request must be on record before last() is asked for its arguments.
    ASSERT_GE(calls().count(&IVelaMessenger::SubscribeContactsPresence_V2), 1u);
    const auto first = calls().last(&IVelaMessenger::SubscribeContactsPresence_V2).arguments;
    EXPECT_EQ(std::get<1>(first), 1);
    // Eight rows are loaded but the window stops growing at six, so the two below the visible part
    // are left out of the request.
    EXPECT_EQ(std::get<0>(first).size(), 6u) << "the six rows in view";

    const size_t before = calls().count(&IVelaMessenger::SubscribeContactsPresence_V2);
    // Two scroll notices at the same simulated moment must end in one request. After 0.4 s nothing
    // may have been sent; at 0.6 s the 0.5 s wait is over and the count has gone up by one, not
    // two.
    popup().boundsDidChange();
    popup().boundsDidChange();
    advance(0.4);
    EXPECT_EQ(calls().count(&IVelaMessenger::SubscribeContactsPresence_V2), before);
    advance(0.2);
    EXPECT_EQ(calls().count(&IVelaMessenger::SubscribeContactsPresence_V2), before + 1) << "once, 0.5 s after the last";
}

} // namespace
} // namespace ptui::test
