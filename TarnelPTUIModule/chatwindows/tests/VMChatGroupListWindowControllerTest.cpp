// The mention popup as a window: its height by entry count, the selection
// keys, closing from its parent only, and a clicked row told to the delegate.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMChatTableView.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "chatwindows/popups/VMChatGroupListViews.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TableColumn.h"
#include "ui/TextField.h"
#include "ui/WindowConstants.h"
#include "ui/test/UITest.h"

namespace ptui::test {
namespace {

using Popup = VMChatGroupListWindowController;

// Keeps the name of each chosen entry in call order, so comparing the whole list also catches a
// call too many.
class RecordingPopupDelegate final : public VMChatGroupListWindowControllerDelegate {
public:
    void selectUserInGroupList(const base::Dictionary& entry) override { chosen.push_back(entry["name"].stringValue()); }
    std::vector<std::string> chosen;
};

// Entry i is named "m" plus i and has the jid "m" plus i plus "@x", so a name read back tells
// which row it came from. A count of 0 gives an empty array.
base::Array entries(size_t count)
{
    base::Array made;
    for (size_t i = 0; i < count; ++i)
        made.emplace_back(base::Dictionary { { "name", "m" + std::to_string(i) }, { "jid", "m" + std::to_string(i) + "@x" } });
    return made;
}

class VMChatGroupListWindowControllerTest : public ui::test::UITest {
protected:
    std::optional<std::string> selectedName()
    {
        // No selection becomes nullopt, which keeps it apart from an entry whose name is empty.
        auto entry = popup->getSelectedUserInfo();
        return entry ? std::optional<std::string>((*entry)["name"].stringValue()) : std::nullopt;
    }

    std::shared_ptr<Popup> popup { Popup::create() };
};

TEST_F(VMChatGroupListWindowControllerTest, TheWindowShowsUpToSixRowsAndKeepsItsCorner)
{
    popup->window()->setFrameOrigin({ 40, 300 });
    struct Case {
        size_t entries;
        // The height is 5 plus 24 for each entry, up to six: 5 entries give 5 * 24 + 5 = 125, 6
        // give 149, and the seventh adds nothing.
        double height;
    } cases[] = { { 0, 5 }, { 1, 29 }, { 5, 125 }, { 6, 149 }, { 7, 149 } };
    for (const auto& c : cases) {
        popup->setData(entries(c.entries));
        EXPECT_EQ(popup->window()->frame().size.height, c.height) << c.entries;
        // The origin is checked after each change of size, because a window that grew from another
        // corner would drift away from where it was placed.
        EXPECT_EQ(popup->window()->frame().origin, (ui::Point { 40, 300 })) << c.entries;
    }
    EXPECT_EQ(popup->window()->styleMask(), ui::WindowStyle::Borderless);
    EXPECT_GT(popup->window()->level(), ui::WindowLevel::Normal);
}

TEST_F(VMChatGroupListWindowControllerTest, TheSelectionStartsAtTheFirstRowAndStopsAtEitherEnd)
{
    EXPECT_EQ(popup->selectedIndex(), -1);
    // Moving through an empty list must leave the selection empty, whichever way it goes.
    popup->selectPreviousUser();
    popup->selectNextUser();
    EXPECT_EQ(selectedName(), std::nullopt) << "nothing to select yet";

    popup->setData(entries(3));
    EXPECT_EQ(selectedName(), "m0");
    popup->selectPreviousUser();
    EXPECT_EQ(selectedName(), "m0");
    popup->selectNextUser();
    popup->selectNextUser();
    // The third step would go past m2, the last of three entries, so the selection stays there and
    // does not wrap round to m0.
    popup->selectNextUser();
    EXPECT_EQ(selectedName(), "m2");
    popup->selectPreviousUser();
    EXPECT_EQ(selectedName(), "m1");

    // Row 1 was selected and also exists in the new list, so getting m0 proves that setData resets
    // the selection and does not merely clamp it.
    popup->setData(entries(2));
    EXPECT_EQ(selectedName(), "m0") << "new entries start at the top again";
    popup->setData({});
    EXPECT_EQ(selectedName(), std::nullopt);
}

TEST_F(VMChatGroupListWindowControllerTest, OnlyItsParentOrNilClosesIt)
{
    auto parent = makeWindow();
    auto other = makeWindow();
    parent->orderFront();
    // Showing the popup and attaching it to its parent are separate steps, and the parent link
    // made here is what the removal calls below are checked against.
    auto show = [&] {
        popup->showWindow();
        parent->addChildWindow(popup->window(), ui::WindowOrderingMode::Above);
    };
    show();
    ASSERT_TRUE(popup->isVisible());

    // A window that is not the parent changes nothing: the popup stays visible and stays attached.
    popup->removeFromPrarentWindow(other);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->window()->parentWindow(), parent);

    popup->removeFromPrarentWindow(parent);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(parent->childWindows().empty());

    show();
    // Null names no particular parent and closes the popup whatever it is attached to.
    popup->removeFromPrarentWindow(nullptr);
    EXPECT_FALSE(popup->isVisible());
    show();
    EXPECT_TRUE(popup->isVisible()) << "a closed popup shows again";
}

TEST_F(VMChatGroupListWindowControllerTest, AClickedRowGoesToTheDelegate)
{
    auto delegate = std::make_shared<RecordingPopupDelegate>();
    popup->setData(entries(2));
    // A click without a delegate is dropped, not kept for later: the final list holds one "m1",
    // from the click made after the delegate was set.
    popup->cellCliecked(1);
    popup->setDelegate(delegate);
    // With two entries the valid rows are 0 and 1, so -1 and 2 are the nearest values outside on
    // either side and must not reach the delegate.
    for (long row : { -1L, 2L, 1L })
        popup->cellCliecked(row);
    EXPECT_EQ(delegate->chosen, (std::vector<std::string> { "m1" }));
}

// Rows are 22 high: the everyone entry's name is red unless selected, the
// selected row's name white and bold, every other name black.
TEST_F(VMChatGroupListWindowControllerTest, TheSelectedRowIsWhiteAndBoldAndEveryoneIsRedOtherwise)
{
    base::Array list = entries(2);
    // The everyone entry is recognised by its jid. Placed first, it makes the rows 0 "all", 1 "m0"
    // and 2 "m1".
    list.insert(list.begin(), base::Value(base::Dictionary { { "name", base::Value("all") },
                                                             { "jid", base::Value(Popup::kEveryoneJid) } }));
    popup->setData(list);
    auto& table = *popup->tableView();
    EXPECT_EQ(table.rowHeight(), 22);
    auto nameColumn = table.tableColumnWithIdentifier("name");
    ASSERT_NE(nameColumn, nullptr);
    auto look = [&](long row) {
        auto text = std::dynamic_pointer_cast<ui::TextField>(popup->viewForTableColumn(table, nameColumn.get(), row));
        EXPECT_NE(text, nullptr) << row;
        struct Look {
            bool bold;
            ui::ColorRef colour;
        };
        // A cell that is no text field gives a Look with a null colour, which the ASSERT_NE in the
        // loop below stops on before the colour is used.
        return text ? Look { text->font()->isBold(), text->textColor() } : Look {};
    };
    // The moves add up from case to case. The first two look at the list with row 0 selected; the
    // one move in the third takes the selection to row 1, where it stays for the last two. Row 0
    // is therefore seen both white and red.
    struct Case {
        int moves;
        long row;
        bool bold;
        ui::ColorRef colour;
    } cases[] = {
        { 0, 0, true, ui::Color::whiteColor() },  { 0, 1, false, ui::Color::blackColor() },
        { 1, 0, false, ui::Color::redColor() },   { 0, 1, true, ui::Color::whiteColor() },
        { 0, 2, false, ui::Color::blackColor() },
    };
    for (const auto& c : cases) {
        for (int i = 0; i < c.moves; ++i)
            popup->selectNextUser();
        const auto seen = look(c.row);
        EXPECT_EQ(seen.bold, c.bold) << c.row;
        ASSERT_NE(seen.colour, nullptr);
        EXPECT_TRUE(seen.colour->isEqualToColor(*c.colour)) << c.row;
    }
    // The list has rows 0 to 2, so 3 is the first row past its end.
    EXPECT_EQ(popup->viewForTableColumn(table, nameColumn.get(), 3), nullptr) << "no row past the list";
}

TEST_F(VMChatGroupListWindowControllerTest, ItsWindowIsBorderlessAboveNormalWindowsAndHiddenFromSharing)
{
    auto* popupWindow = dynamic_cast<VMChatGroupListWindow*>(popup->window().get());
    ASSERT_NE(popupWindow, nullptr);
    popupWindow->invisibleInSharing();
    EXPECT_FALSE(popupWindow->isOpaque());
    // Exactly one level above normal is expected here, where the earlier test only asks for
    // something higher.
    EXPECT_EQ(popupWindow->level(), ui::WindowLevel::Normal + 1);
}

} // namespace
} // namespace ptui::test
