// The chat window's "To:" line in its label and button forms, the input's
// placeholder, the recipient pop-up's size and place, its search and rows.
#include "ChatMeetingTestSupport.h"

#include <map>
#include <string>
#include <vector>

#include "VCommonUI/VMAccessibilityStaticTextField.h"
#include "VCommonUI/VMBOLeftIconButton.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMLine.h"
#include "VCommonUI/VMSearchField.h"
#include "VCommonUI/VMUILibPopupDlg.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "chat/VPChatInMeetingTextView.h"
#include "chat/recipients/VMChatListUserInfo.h"
#include "chat/recipients/VPChatUserItemCell.h"
#include "chat/recipients/VPChatUserOutlineView.h"
#include "sim/SimChatInWebinar.h"
#include "sim/SimConfStatus.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/IndexSet.h"
#include "ui/Screen.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"
#include "ui/TreeNode.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// Attendee id used by the webinar tests. The ids that growListTo hands out start at 100 and the
// tooltip test uses 60 and 61, so none of them meets this one.
constexpr int32_t kEveChooser = 50;

// Drives the real controller against simulated conference objects: readyAs sets what the meeting
// answers, the tests choose, search or click, and the small readers below return what the line and
// the pop-up then show.
class VPChatRecipientChooserTest : public ChatMeetingTest {
protected:
    void SetUp() override
    {
        ChatMeetingTest::SetUp();
        // Several tests compare exact widths and positions that follow from measured text, so the
        // metric is set before readyAs first builds a controller and lays out the line.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
    // Prepares the meeting's answers first and only then lets the chat read them. It can be called
    // again in one test with other arguments: the controller is built once, and later calls change
    // the answers under it.
    void readyAs(bool webinar, bool viewOnly = false, uint8_t privilege = 1, bool privateOff = false)
    {
        confApp().confContext().flags().webinar = webinar;
        confApp().user(kLocalUserId)->info().viewOnlyAttendee = viewOnly;
        // The view-only state is held both on the local user and in the manager's answer. Both get
        // the same value, so that code asking either one sees the same role.
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, viewOnly);
        confApp().confStatus().answers().set(&IQorConfStatus::GetAttendeeChatPriviledge, privilege);
        confApp().chat().setAttendeeChatAllowed(true);
        confApp().confContext().answers().set(&IQorConfContext::IsPrivateChatOff, privateOff);
        if (!controller)
            ready(webinar);
        // Runs on every call, not just the first, so that an existing controller takes up a
        // changed role or privilege.
        chat()->onConfReady();
    }
    // More participants, named P<id>, so that the list has `rows` rows.
    void growListTo(size_t rows)
    {
        // The loop ends on the row count, not on the number of users added. Ids start at 100 again
        // on each call, so a later call first goes through ids already used and goes on until the
        // list has really grown. It never shortens the list.
        for (uint32_t id = 100; controller->userNodes()->count() < rows; ++id) {
            confApp().addUser(id).info().screenName = Qor::CStringT<char>(("P" + std::to_string(id)).c_str());
            // The loop condition reads the list's nodes, so the list is rebuilt after each user to
            // let the new row count.
            controller->updateUserList();
        }
    }
    std::string rightLabel() const { return controller->sendtoRightLabel()->stringValue(); }
    // The accessibility value holds the whole sentence, while the visible line splits it between
    // controls: with Bob chosen the right label reads " (Privately)" and this reads "To: Bob
    // Privately".
    std::string spoken() const { return controller->sendToInfo()->accessibilityStringValue(); }
    // An unset placeholder and an empty one both come back as an empty string.
    std::string placeholder() const { return controller->inputTextView()->placeHolderString().value_or(""); }
    // Goes through the button's click handler, so that sizing, placing and clearing the search
    // happen as they do for a user.
    void openPopup() { controller->sendtoUserSelectButtonClicked(); }
    ui::Rect popupFrame() const { return controller->userlistPopupDlg()->frame(); }
};

// A row takes 26. Without the search field 8 is added, so 7 rows give 190; with it 34 is added, so
// 8 rows give 242. Eleven rows would need 320, but the height stops at 277, which leaves 277 - 34
// = 243 for a list that then has to scroll.
TEST_F(VPChatRecipientChooserTest, ThePopupIsSizedByItsRowsWithASearchFieldFromEightOn)
{
    readyAs(false);
    chat()->showChatWindow(-2);
    struct Case {
        size_t rows;
        double height;
        bool search;
        double list;
    };
    // The row counts must rise, because growListTo can only add rows to the same list.
    const Case cases[] = {
        { 7, 7 * 26 + 8, false, 7 * 26 },
        { 8, 8 * 26 + 34, true, 8 * 26 },
        { 11, 277, true, 243 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        growListTo(c.rows);
        openPopup();
        EXPECT_EQ(popupFrame().size, ui::Size(200, c.height));
        EXPECT_EQ(!controller->searchField()->isHidden(), c.search);
        EXPECT_EQ(!controller->searchSeparatorLine()->isHidden(), c.search);
        // The list starts at 4 in every case. What remains beyond it is 4 without the search field
        // (190 - 4 - 182) and 30 with it (242 - 4 - 208).
        EXPECT_EQ(controller->listScrollView()->frame(), ui::Rect(0, 4, 200, c.list));
        EXPECT_TRUE(controller->userlistPopupDlg()->isVisible());
        // Closed before the list grows, so that the next click opens and sizes the pop-up afresh.
        controller->userlistPopupDlg()->orderOut();
    }
}

// Screen y grows upwards here, so a pop-up below the button has a smaller y than the anchor, which
// is the button's bottom left corner.
TEST_F(VPChatRecipientChooserTest, ThePopupStaysOnTheScreenAndOpensOnTheFullList)
{
    readyAs(false);
    chat()->showChatWindow(-2);
    auto chatWindow = controller->window();
    const ui::Rect screen = chatWindow->screen()->frame();
    const auto& button = *controller->sendtoUserSelectButton();

    // At the screen's bottom there is no room below the button, while 100 from the left keeps the
    // horizontal rule out of play.
    chatWindow->setFrameOrigin(ui::Point(screen.origin.x + 100, screen.origin.y));
    openPopup();
    const ui::Point anchor = button.getLeftBottomPointToScreen();
    // Opening above means clearing the button's own height plus a gap of 2, since the anchor is at
    // its bottom.
    EXPECT_EQ(popupFrame().origin.y, anchor.y + button.frame().size.height + 2) << "near the bottom it opens above";
    EXPECT_EQ(popupFrame().origin.x, anchor.x);
    controller->userlistPopupDlg()->orderOut();

    // With 60 left to the right edge, a pop-up 200 wide cannot start at the button and is moved
    // left. The 400 below leaves room to open downwards, with the same gap of 2.
    chatWindow->setFrameOrigin(ui::Point(screen.maxX() - 60, screen.origin.y + 400));
    openPopup();
    EXPECT_EQ(popupFrame().maxX(), screen.maxX()) << "near the right edge it ends at the edge";
    EXPECT_EQ(popupFrame().origin.y, button.getLeftBottomPointToScreen().y - (popupFrame().size.height + 2));
    controller->userlistPopupDlg()->orderOut();

    // Leaves a search behind that matches no one, so that the next opening has something to clear.
    controller->searchField()->setStringValue("zz");
    controller->onSearch();
    // childrenForItem gives the rows after filtering and userNodes the full list. Without this
    // check the comparison of the two at the end could pass even if the search had never filtered.
    ASSERT_TRUE(controller->childrenForItem(nullptr).empty());
    openPopup();
    EXPECT_EQ(controller->searchField()->stringValue(), "");
    EXPECT_EQ(controller->childrenForItem(nullptr).size(), controller->userNodes()->count());
}

TEST_F(VPChatRecipientChooserTest, TheLineReadsTheRecipientInItsLabelOrButtonForm)
{
    readyAs(false, false, 3);
    confApp().user(kAnn)->info().host = true;
    // Id 0 is everyone, which the host-only list does not hold. The rebuild therefore has to move
    // the choice to a listed row, and Ann's is the only one.
    controller->setSelectID(0);
    controller->updateUserList();
    ASSERT_EQ(controller->selectID(), kAnn) << "only the host is listed";
    EXPECT_TRUE(controller->sendtoUserSelectButton()->isHidden()) << "one row: the label form";
    EXPECT_TRUE(controller->sendToInfo()->isHidden());
    const auto label = controller->sendtoRightLabel()->attributedStringValue();
    ASSERT_EQ(label.string(), "To: Ann  (Privately)");
    // Attributes are read by character position. The mark starts at 9 in "To: Ann  (Privately)",
    // and the assertion on the whole text ensures that find succeeds.
    const auto mark = label.attributesAtIndex(label.string().find("(Privately)"));
    EXPECT_TRUE(mark.foregroundColor->isEqualToColor(*ui::Color::colorWithDeviceRed(230 / 255.0, 78 / 255.0, 78 / 255.0, 1)));
    EXPECT_EQ(label.attributesAtIndex(0).font->pointSize(), 12);
    // The hidden leading text gives up its place, and the label starts where it stood.
    EXPECT_EQ(controller->sendtoRightLabel()->frame().origin.x, controller->sendToInfo()->frame().origin.x);

    confApp().confStatus().answers().set(&IQorConfStatus::GetAttendeeChatPriviledge, uint8_t(1));
    choose(kBob);
    EXPECT_FALSE(controller->sendtoUserSelectButton()->isHidden());
    EXPECT_EQ(controller->sendtoUserSelectButton()->title(), "Bob");
    EXPECT_EQ(rightLabel(), " (Privately)");
    EXPECT_EQ(spoken(), "To: Bob  Privately");
    EXPECT_EQ(controller->sendtoUserSelectButton()->frame().size.width, 60) << "never narrower than 60";
    EXPECT_EQ(controller->sendtoRightLabel()->frame().origin.x, controller->sendtoUserSelectButton()->frame().maxX());

    // A name far too long for the line tests the upper limit, as "Bob" tested the lower one.
    // Choosing Bob again makes the line take up the new name.
    confApp().user(kBob)->info().screenName = Qor::CStringT<char>(std::string(80, 'B').c_str());
    choose(kBob);
    const auto& button = *controller->sendtoUserSelectButton();
    // The button may use the space from its left edge to the more button, less the right label's
    // width, so the privacy mark stays visible beside a long name. The comparison is made in float
    // to allow for rounding.
    EXPECT_FLOAT_EQ(button.frame().size.width, static_cast<float>(controller->moreButton()->frame().origin.x - button.frame().origin.x
                                                                  - controller->sendtoRightLabel()->frame().size.width))
        << "never past the room left of the right label";

    choose(0);
    EXPECT_EQ(rightLabel(), "");
    EXPECT_EQ(spoken(), "To: Everyone");
    EXPECT_EQ(placeholder(), "Type message here...");
}

TEST_F(VPChatRecipientChooserTest, WebinarRecipientsGetTheirTextsAndPlaceholders)
{
    // Added before the controller is built, so that Eve is already known when the list is first
    // made.
    confApp().chatInWebinar().addChattedAttendee(kEveChooser, "Eve", "eve@x");
    readyAs(true);
    choose(kEveChooser);
    // A panelist's message to one attendee is also seen by the panelists, so the line names them,
    // where a meeting would show the privacy mark.
    EXPECT_EQ(rightLabel(), "and all panelists");
    EXPECT_EQ(spoken(), "To: Eve, All panelists");
    EXPECT_TRUE(controller->isCCToAllString());

    struct Case {
        const char* what;
        uint8_t privilege;
        int32_t chosen;
        std::string placeholder;
        bool labelForm;
    };
    // Privilege 2 leaves the panelists as the only row, which turns the line into a label;
    // privilege 1 lists everyone too and keeps the button. The last case must stay last, because
    // the check after the loop reads the label it leaves.
    const Case cases[] = {
        { "attendee to everyone", 1, 0, "Your text can be seen by panelists and other attendees", false },
        { "attendee to all panelists", 1, 1, "Your text can only be seen by panelists", false },
        { "attendee kept to the panelists", 2, 1, "Your text can only be seen by panelists", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        readyAs(true, true, c.privilege);
        choose(c.chosen);
        EXPECT_EQ(placeholder(), c.placeholder);
        EXPECT_EQ(controller->sendtoUserSelectButton()->isHidden(), c.labelForm);
        EXPECT_FALSE(controller->isCCToAllString());
    }
    EXPECT_EQ(rightLabel(), "To: All panelists");
}

TEST_F(VPChatRecipientChooserTest, AMeetingWithoutPrivateChatShowsTheLabelForm)
{
    readyAs(false, false, 1, true);
    // Everyone is selected directly by id. The label then carries the whole sentence, without a
    // privacy mark.
    controller->selectFriendById(0, std::nullopt, true);
    EXPECT_TRUE(controller->sendtoUserSelectButton()->isHidden());
    EXPECT_EQ(rightLabel(), "To: Everyone");
    EXPECT_EQ(placeholder(), "Type message here...");
}

TEST_F(VPChatRecipientChooserTest, SearchKeepsMatchingNamesAndSeparatorsAreThinAndUnselectable)
{
    confApp().chatInWebinar().addChattedAttendee(kEveChooser, "Eve", "eve@x");
    readyAs(true);
    // The mixed case shows that matching ignores case. Separators do not match, so they must not
    // appear among the names.
    controller->searchField()->setStringValue("all PA");
    controller->onSearch();
    std::vector<std::string> names;
    for (const auto& node : controller->childrenForItem(nullptr))
        names.push_back(node->representedAs<VMChatListUserInfo>()->userName().value_or("?"));
    EXPECT_EQ(names, (std::vector<std::string> { "All panelists", "All panelists and attendees" }));

    controller->searchField()->setStringValue("");
    auto& list = *controller->listOutlineView();
    list.reloadData();
    for (long row = 0; row < list.numberOfRows(); ++row) {
        const auto item = list.itemAtRow(row);
        const auto entry = std::dynamic_pointer_cast<ui::TreeNode>(item)->representedAs<VMChatListUserInfo>();
        const bool separator = entry->userID() == VMChatListUserInfo::kSeparatorID;
        // Recipient rows have the 26 that the pop-up's height is reckoned with; separators take
        // only 3.
        EXPECT_EQ(controller->heightOfRowByItem(list, item), separator ? 3 : 26) << row;
        EXPECT_EQ(controller->shouldSelectItem(list, item), !separator) << row;
    }
}

TEST_F(VPChatRecipientChooserTest, AClickBesideTheRowsClosesThePopupAndKeepsTheRecipient)
{
    readyAs(false);
    chat()->showChatWindow(-2);
    choose(kBob);
    openPopup();
    ASSERT_TRUE(controller->userlistPopupDlg()->isVisible());
    // Clearing the selection and then calling the click handler stands for a click that hit no
    // row.
    controller->listOutlineView()->deselectAll();
    controller->cellCliecked();
    EXPECT_FALSE(controller->userlistPopupDlg()->isVisible());
    EXPECT_EQ(controller->selectID(), kBob);
    // The rows are everyone, Ann and Bob, so Bob's node is child 2. The handler must restore the
    // selection that deselectAll took away, or the list would disagree with the kept recipient.
    EXPECT_EQ(controller->listOutlineView()->selectedRow(), controller->listOutlineView()->rowForItem(
                                                                 controller->userNodes()->childAt(2)))
        << "Bob's row is selected again";

    openPopup();
    controller->listOutlineView()->selectRowIndexes(ui::IndexSet { 1 }, false);
    controller->cellCliecked();
    EXPECT_EQ(controller->selectID(), kAnn) << "a row click chooses its recipient";
    // Key status returns to the chat window after the choice, so typing goes on there.
    EXPECT_TRUE(controller->window()->isKeyWindow());
}

// A recipient whose name its row could not show whole has the name as its
// row's tooltip once the row is drawn; a name that fits has none.
TEST_F(VPChatRecipientChooserTest, ARowThatCutItsNameHasTheNameAsItsTooltip)
{
    const std::string longName(40, 'n');
    confApp().addUser(60).info().screenName = Qor::CStringT<char>(longName.c_str());
    confApp().addUser(61).info().screenName = Qor::CStringT<char>("Bo");
    readyAs(false);
    auto& list = *controller->listOutlineView();
    list.reloadData();
    // Rows are found by name, so the test does not depend on where the list sorts them.
    std::map<std::string, long> rowOf;
    for (long row = 0; row < list.numberOfRows(); ++row) {
        const auto entry = std::dynamic_pointer_cast<ui::TreeNode>(list.itemAtRow(row))->representedAs<VMChatListUserInfo>();
        rowOf[entry->userName().value_or("")] = row;
    }
    // Indexing the map with a missing name would insert row 0 and quietly test the wrong
    // recipient.
    ASSERT_TRUE(rowOf.count(longName) && rowOf.count("Bo"));
    EXPECT_EQ(list.toolTipForRow(rowOf[longName]), std::nullopt) << "not drawn yet";

    for (const std::string& name : { longName, std::string("Bo") }) {
        auto cell = std::dynamic_pointer_cast<VPChatUserItemCell>(controller->viewForTableColumn(list, nullptr, list.itemAtRow(rowOf[name])));
        ASSERT_TRUE(cell);
        // Drawing needs a current graphics context. The scope is declared after the context, so it
        // ends first and never outlives what it points to.
        ui::GraphicsContext context;
        ui::GraphicsContext::CurrentScope current(&context);
        cell->drawInteriorWithFrame(ui::Rect(0, 0, 200, 26), cell.get());
    }
    EXPECT_EQ(list.toolTipForRow(rowOf[longName]), std::optional<std::string>(longName));
    // Bo's row was drawn as well, so the missing tooltip comes from the name fitting and not from
    // a row still undrawn.
    EXPECT_EQ(list.toolTipForRow(rowOf["Bo"]), std::nullopt);
}

} // namespace
} // namespace confui::test
