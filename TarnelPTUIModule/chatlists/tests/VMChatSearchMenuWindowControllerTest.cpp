// The chat search drop-down as the process shares it: its rows for a key
// over the simulated messenger, its place under the field, the arrow keys,
// the pointer, and the clicks that close it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMChatRoundedCornersView.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaGroup.h"
#include "chatlists/VMChatSearchMenuWindowController.h"
#include "chatlists/tests/ChatListRowsTestSupport.h"
#include "chatwindows/VMChatSearchMenuView.h"
#include "chatwindows/VMChatSearchMenuViewController.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/TrackingArea.h"
#include "ui/WindowConstants.h"
#include "ui/WindowRenderer.h"

#include <filesystem>

namespace ptui::test {
namespace {

// Keeps each entry handed over, so a test can check the content of a choice and that it was told
// once.
class RecordingMenuOwner final : public VMChatSearchMenuDelegate {
public:
    void selectSearchInfo(const base::Dictionary& entry) override { told.push_back(entry); }
    std::vector<base::Dictionary> told;
};

// A dozen people whose names hold "an" (one of them without a name) and
// three group chats named "Plan ...", a window with the search field.
class VMChatSearchMenuWindowControllerTest : public ChatListRowsTest {
protected:
    void SetUp() override
    {
        ChatListRowsTest::SetUp();
        std::vector<QorString> order;
        // Index 0 gives p10@x an empty name; the rest become "Dan 11" to "Dan 21". For the key
        // "an" that makes eleven named matches, one more than the menu lists, so both the nameless
        // contact and the limit of ten are put to the test.
        for (int i = 0; i < 12; ++i) {
            const std::string jid = "p" + std::to_string(10 + i) + "@x";
            const std::string name = i == 0 ? "" : "Dan " + std::to_string(10 + i);
            messenger().addBuddy(QorString(jid)).setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
            order.push_back(QorString(jid));
        }
        messenger().setMyBuddies({ order.begin(), order.end() });
        for (const char* id : { "g1@conf", "g2@conf", "g3@conf" }) {
            // Each group is known in two ways, as a group the user belongs to and as a group
            // session. The session's answer points to the same group object, so both ways lead to
            // the same data.
            auto& made = messenger().addGroup(QorString(id), QorString(std::string("Plan ") + id));
            made.setAnswer(&IVelaGroup::AmIInGroup, true);
            auto& session = messenger().addSession(QorString(id));
            session.setAnswer(&IVelaChatSession::IsGroup, true);
            session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&made));
        }
        window = makeWindow(ui::Rect(200, 300, 500, 400));
        field = ui::TextField::create(ui::Rect(20, 340, 300, 24));
        window->contentView()->addSubview(field);
        other = ui::Button::create(ui::Rect(20, 20, 80, 24));
        window->contentView()->addSubview(other);
        // The window has to be key before a menu opens, because the menu closes when the field's
        // window stops being key.
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        // The controller is shared by the whole process, so a menu left open would reach into the
        // next test. It is closed while the field and its window still exist, before the base
        // fixture goes.
        if (auto* shown = menu())
            shown->cancelMenu();
        ChatListRowsTest::TearDown();
    }

    static VMChatSearchMenuWindowController* menu() { return VMChatSearchMenuWindowController::sharedController(); }
    // The key and the delegate go in before initMenuWithTextFiled, which builds the rows and shows
    // the menu under the field. Closing clears the delegate, so it has to be set again for every
    // opening.
    void open(const std::string& key)
    {
        menu()->setSearchKey(key);
        menu()->setDelegate(owner);
        menu()->initMenuWithTextFiled(field);
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> shown;
        for (const auto& row : menu()->viewControllers())
            shown.push_back(row->name());
        return shown;
    }
    // Indexes count all rows, the prompt and headers included; at() throws for an index past the
    // end instead of reading beyond the list.
    ui::ViewRef rowView(size_t index) const { return menu()->viewControllers().at(index)->view(); }

    ui::WindowRef window;
    ui::TextFieldRef field;
    std::shared_ptr<ui::Button> other;
    std::shared_ptr<RecordingMenuOwner> owner = std::make_shared<RecordingMenuOwner>();
};

TEST_F(VMChatSearchMenuWindowControllerTest, TheRowsOfferTheTextThenTenNamedContactsAndTheGroups)
{
    open("an");
    const std::vector<std::string> shown = names();
    // Two search rows, a header, ten contacts, a header and three groups make 17. So contacts take
    // indexes 3 to 12, the groups header 13 and the groups 14 to 16; the checks below rely on
    // these places.
    ASSERT_EQ(shown.size(), 2u + 1 + 10 + 1 + 3);
    EXPECT_EQ(shown[0], "Press Enter to search content for:");
    EXPECT_EQ(shown[1], "\"an\"");
    EXPECT_EQ(shown[2], "Filter by Contacts");
    EXPECT_EQ(shown[3], "Dan 11") << "the contact without a name is left out";
    EXPECT_EQ(shown[12], "Dan 20") << "ten contacts at most";
    EXPECT_EQ(shown[13], "Filter by Groups & Chats");
    const auto& rows = menu()->viewControllers();
    EXPECT_FALSE(rows[0]->selectable());
    EXPECT_FALSE(rows[2]->selectable());
    EXPECT_EQ(rows[3]->jid(), "p11@x");
    EXPECT_FALSE(rows[3]->isGroup());
    EXPECT_TRUE(rows[14]->isGroup());
    EXPECT_FALSE(menu()->contactsSeparator()->isHidden());
    EXPECT_FALSE(menu()->groupsSeparator()->isHidden());
    // The prompt and the two headers get no tracking area, which leaves 14 of the 17 rows.
    EXPECT_EQ(menu()->trackingAreas().size(), 1u + 10 + 3) << "one per selectable row";
}

TEST_F(VMChatSearchMenuWindowControllerTest, WithoutMatchesOnlyTheSearchRowsShowAndTheWindowFitsThem)
{
    open("zzz");
    EXPECT_EQ(names(), (std::vector<std::string> { "Press Enter to search content for:", "\"zzz\"" }));
    EXPECT_TRUE(menu()->contactsSeparator()->isHidden());
    EXPECT_TRUE(menu()->groupsSeparator()->isHidden());

    const ui::Rect frame = menu()->window()->frame();
    const double radius = menu()->roundedView()->cornerRadius();
    EXPECT_EQ(frame.size.width, 250);
    // Rows are laid out from the top down, with the corner radius left free above the first and
    // below the last. With a radius of 5 and a second row reaching from 30 to 52, the window would
    // be 57 high.
    EXPECT_EQ(frame.size.height, rowView(1)->frame().origin.y + rowView(1)->frame().size.height + radius);
    EXPECT_EQ(rowView(0)->frame().origin.y, radius);
    // The field sits directly in the content view, so its frame can be converted as a window
    // point. With the window at (200, 300) and the field at (20, 340) this gives (220, 640).
    const ui::Point fieldOrigin = window->convertPointToScreen(field->frame().origin);
    EXPECT_EQ(frame.origin.x, fieldOrigin.x);
    // Screen y grows upward, so this sum is the menu's top edge, which lies 2 points below the
    // field's lower edge: 638 for a field at 640.
    EXPECT_EQ(frame.origin.y + frame.size.height, fieldOrigin.y - 2);
    EXPECT_EQ(menu()->window()->parentWindow(), window);
    EXPECT_TRUE(menu()->isVisible());
}

TEST_F(VMChatSearchMenuWindowControllerTest, AnEmptyKeyBuildsNoRowsAndAMissingMessengerOnlyTheSearchRows)
{
    open("");
    EXPECT_TRUE(names().empty());
    menu()->cancelMenu();
    // The messenger is withdrawn while the menu is closed, so the next opening has to build its
    // rows without it. The two search rows need only the key and still appear.
    ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, false);
    open("an");
    EXPECT_EQ(names().size(), 2u) << "nothing matches without the messenger";
}

TEST_F(VMChatSearchMenuWindowControllerTest, ArrowsMoveThroughTheSelectableRowsAndStopAtTheEnds)
{
    // The lower-case key finds "Plan g1@conf", so matching ignores case; no "Dan" contact holds
    // it, which leaves out the contacts section.
    open("plan");
    // Rows: prompt, "plan", groups header, three groups.
    struct Step {
        const char* key;
        const char* highlighted;
    };
    // The first step passes over the prompt at row 0 and the second over the header at row 2. The
    // fifth finds no row below the last group and stays there instead of wrapping round; the step
    // up then leaves it.
    const Step down[] = { { "down", "\"plan\"" }, { "down", "Plan g1@conf" }, { "down", "Plan g2@conf" },
                          { "down", "Plan g3@conf" }, { "down", "Plan g3@conf" }, { "up", "Plan g2@conf" } };
    for (const Step& step : down) {
        std::string(step.key) == "down" ? menu()->moveDown() : menu()->moveUp();
        EXPECT_EQ(menu()->selectedString(), step.highlighted) << step.key;
    }
    // The selection is also visible: the row's own view carries the highlight, not just the
    // controller's record.
    EXPECT_TRUE(menu()->selectedViewCtrl()->menuView()->isHighlighted());

    // Laying the window out again drops the selection, so the next key starts from no row.
    menu()->relayoutWindow();
    EXPECT_EQ(menu()->selectedString(), std::nullopt);
    menu()->moveUp();
    EXPECT_EQ(menu()->selectedString(), "Plan g3@conf") << "up from nothing takes the last";
    // Down at the last group changes nothing. The four steps up then go to g2, g1 and "plan", and
    // the fourth stays there, because the prompt above cannot be selected.
    menu()->moveDown();
    menu()->moveUp();
    menu()->moveUp();
    menu()->moveUp();
    menu()->moveUp();
    EXPECT_EQ(menu()->selectedString(), "\"plan\"") << "the first selectable row is the top";
}

TEST_F(VMChatSearchMenuWindowControllerTest, AClickHandsTheRowToTheDelegateAndCloses)
{
    struct Case {
        size_t row;
        base::Dictionary expected;
    };
    // The search row hands over just its name, with the quotes it shows, and has no jid or isGroup
    // entry. Contact and group rows carry all three, and isGroup tells the two kinds apart.
    const Case cases[] = {
        { 1, base::Dictionary { { "name", base::Value("\"an\"") } } },
        { 3, base::Dictionary { { "name", base::Value("Dan 11") }, { "jid", base::Value("p11@x") }, { "isGroup", base::Value(false) } } },
        { 14, base::Dictionary { { "name", base::Value("Plan g1@conf") }, { "jid", base::Value("g1@conf") }, { "isGroup", base::Value(true) } } },
    };
    for (const Case& c : cases) {
        owner->told.clear();
        // Opened anew for each case, since the click of the case before closed the menu and took
        // away its delegate.
        open("an");
        ui::WindowRef shown = menu()->window();
        // Converting to a null view gives window coordinates, which the mouse events below expect.
        // The middle of the row keeps the click clear of its neighbours.
        const ui::Rect row = rowView(c.row)->convertRectToView(rowView(c.row)->bounds(), nullptr);
        const ui::Point middle(row.origin.x + row.size.width / 2, row.origin.y + row.size.height / 2);
        // The pointer first moves onto the row, as a real mouse would, and then clicks it.
        sendMouse(shown, ui::EventType::MouseMoved, middle);
        click(shown, middle);
        ASSERT_EQ(owner->told.size(), 1u) << c.row;
        EXPECT_EQ(owner->told[0], c.expected);
        EXPECT_FALSE(menu()->isVisible());
        EXPECT_EQ(menu()->selectedInfo(), std::nullopt) << "nothing is selected once closed";
        EXPECT_EQ(menu()->delegate(), nullptr);
    }
}

TEST_F(VMChatSearchMenuWindowControllerTest, ClicksElsewhereCloseIt)
{
    int clicked = 0;
    other->setAction([&clicked](ui::Control&) { ++clicked; });
    auto another = makeWindow(ui::Rect(800, 300, 200, 200));
    auto anotherButton = ui::Button::create(ui::Rect(10, 10, 80, 24));
    another->contentView()->addSubview(anotherButton);
    // Brought to the front without being made key, so the field's window stays key and the menu
    // can open over it. The two windows lie side by side, so neither covers the other's clicks.
    another->orderFront();

    open("an");
    clickView(field);
    EXPECT_TRUE(menu()->isVisible()) << "a click in the field keeps it";

    clickView(other);
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(clicked, 0) << "a click elsewhere in the field's window is consumed";

    // The tag is the only thing changed about the button, so the different outcome of the same
    // click comes from it. The counter runs on from 0, hence the 1 expected below.
    other->setTag(1999);
    open("an");
    clickView(other);
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(clicked, 1) << "the button tagged 1999 gets its click";

    // The click lands in a window other than the field's. It closes the menu too, but is not
    // swallowed, so the window it hits can become key.
    open("an");
    clickView(anotherButton);
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_TRUE(another->isKeyWindow()) << "a click in another window passes on and brings it forward";
}

TEST_F(VMChatSearchMenuWindowControllerTest, TheFieldsWindowResigningKeyClosesIt)
{
    open("an");
    // A row is selected first, so that the closing has a selection to clear.
    menu()->moveDown();
    auto elsewhere = makeWindow(ui::Rect(900, 100, 200, 200));
    elsewhere->makeKeyAndOrderFront();
    // The checks below mean something only if the field's window really lost key status, so the
    // test stops here if it did not.
    ASSERT_FALSE(window->isKeyWindow());
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(menu()->selectedInfo(), std::nullopt);
    // Closing also empties the rows and their tracking areas, so no old row can react to the
    // pointer before the next opening.
    EXPECT_TRUE(menu()->viewControllers().empty());
    EXPECT_TRUE(menu()->trackingAreas().empty());
}

TEST_F(VMChatSearchMenuWindowControllerTest, TheWindowIsABorderlessClearMenu)
{
    open("an");
    ui::WindowRef shown = menu()->window();
    EXPECT_EQ(shown->styleMask(), ui::WindowStyle::Borderless);
    EXPECT_TRUE(shown->hasShadow());
    EXPECT_FALSE(shown->isOpaque());
    EXPECT_NE(std::dynamic_pointer_cast<VMChatRoundedCornersView>(shown->contentView()), nullptr);
    // The first area belongs to row 1, as the prompt at row 0 has none. Its rectangle equals the
    // row's frame, so it is measured in the view that holds the rows, not in the row itself.
    const auto area = menu()->trackingAreas().front();
    EXPECT_EQ(area->options(), 65u);
    EXPECT_EQ(area->rect(), rowView(1)->frame());
}

// The drop-down as a person sees it, kept as a picture in the temporary folder.
TEST_F(VMChatSearchMenuWindowControllerTest, TheMenuDrawsItsRows)
{
    open("an");
    // The first step selects the search row and the second passes the header to reach "Dan 11", so
    // the picture shows a highlighted contact.
    menu()->moveDown();
    menu()->moveDown();
    ui::WindowRef shown = menu()->window();
    // Pending drawing is done before the window is rendered, so the picture shows the present
    // selection.
    shown->displayIfNeeded();
    auto picture = ui::WindowRenderer::renderWindow(*shown);
    ASSERT_TRUE(picture);
    // This checks that a picture could be made and written; its pixels are not compared with
    // anything.
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, std::filesystem::temp_directory_path() / "chat-search-menu.png"));
}

} // namespace
} // namespace ptui::test
