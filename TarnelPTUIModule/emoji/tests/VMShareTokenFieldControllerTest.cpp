// The share destination picker: the list it builds as the user types, the
// delayed directory search and its results, the drop-down's size and
// selection, choosing with Return and the cover, on the simulated messenger.
#include <gtest/gtest.h>

#include "ShareTokenFieldTestSupport.h"
#include "emoji/VMFloatWindow.h"
#include "emoji/share/VMHighligtTableView.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/TableView.h"
#include "ui/WindowRenderer.h"

#include <filesystem>

namespace ptui::test {
namespace {

// Every keystroke restarts the half-second wait. The c is typed at 0 and the d at 0.3 s; at 0.6 s
// a surviving search for abc would already have gone out, but only 0.3 s have passed since the d.
// The last 0.2 s complete the wait, and the one search carries the whole text, abcd.
TEST_F(ShareTokenFieldTest, TheDirectorySearchWaitsHalfASecondAfterTheThirdCharacter)
{
    picker->setWantsWebSearch(true);
    type("ab");
    advance(1.0);
    EXPECT_EQ(searches(), 0u) << "two characters search nothing";

    type("c");
    // type() adds to the text already in the field, so the key is now abc. It is set at the
    // keystroke itself, before the delayed search goes out.
    EXPECT_EQ(picker->lastWebSearchKey(), "abc");
    advance(0.3);
    type("d");
    advance(0.3);
    EXPECT_EQ(searches(), 0u) << "the fourth character cancelled the search for abc";
    advance(0.2);
    ASSERT_EQ(searches(), 1u);
    EXPECT_EQ(std::get<0>(calls().last(&IVelaMessenger::SearchBuddyByKey).arguments), QorString("abcd"));
}

// setWantsWebSearch() is not called here, so four characters and a full second of waiting start no
// search and leave the key empty.
TEST_F(ShareTokenFieldTest, TheDefaultSearchesNoDirectory)
{
    type("abcd");
    advance(1.0);
    EXPECT_EQ(searches(), 0u);
    EXPECT_EQ(picker->lastWebSearchKey(), "");
}

// Each person here has a name beginning with "Ann", so a missing one was dropped for its own
// answer or its place on the blocked or room list, not for failing to match. The group matches by
// its title and comes under a second header.
TEST_F(ShareTokenFieldTest, MatchesComeUnderTheirHeadersWithoutThoseThatCannotTakeAFile)
{
    person("ann@x", "Anna");
    person("bot@x", "Annbot").setAnswer(&IVelaBuddy::IsRobot, true);
    person("blocked@x", "Annie");
    person("room@x", "Ann Room");
    person("e2e@x", "Anne").setAnswer(&IVelaBuddy::GetE2EAbility, 2u);
    groupChat("g1@conf", "Annual plan");
    messenger().setBlockedContacts({ QorString("blocked@x") });
    messenger().setVelaRoomContacts({ QorString("room@x") });

    type("ann");
    EXPECT_EQ(listed(), (std::vector<std::string> { "#vela#Contacts#vela#", "Anna", "#vela#Groups#vela#", "Annual plan" }));
    // Headers are entries of destinations() just as contacts are. Code that goes through that list
    // by index has to ask friendIsDummy() before it treats an entry as someone to send to.
    EXPECT_TRUE(picker->friendIsDummy(picker->destinations()[0]));
    EXPECT_FALSE(picker->friendIsDummy(picker->destinations()[1]));
}

TEST_F(ShareTokenFieldTest, DirectoryResultsGoBeforeTheGroupsAndOnlyForTheCurrentText)
{
    groupChat("g1@conf", "Zed team");
    person("zoe@x", "Zoe").setAnswer(&IVelaBuddy::GetE2EAbility, 2u);
    messenger().setBlockedContacts({ QorString("blocked@x") });
    messenger().setVelaRoomContacts({ QorString("room@x") });
    type("zed");
    EXPECT_EQ(listed(), (std::vector<std::string> { "#vela#Groups#vela#", "Zed team" })) << "only groups match";

    // The second argument is the text the results were searched for. "ze" is not the field's
    // "zed", so the list keeps its two rows.
    picker->addSearchResultFromWeb({ found("zed@x", "Zed") }, "ze");
    EXPECT_EQ(listed().size(), 2u) << "results for another text are dropped";

    // Blocked and room contacts are left out here as they are among local matches. The second
    // zed@x is dropped by its JID although its name differs, so the first name, "Zed", stays.
    picker->addSearchResultFromWeb({ found("zed@x", "Zed"), found("bot@x", "Zedbot", true), found("blocked@x", "Zed B"),
                                     found("room@x", "Zed Room"), found("zed@x", "Zed again") },
                                   "zed");
    EXPECT_EQ(listed(), (std::vector<std::string> { "Zed", "#vela#Groups#vela#", "Zed team" }))
        << "before the groups, with no contacts header, once each";
    // With the directory search off, typing never sets this key, yet the results for "zed" were
    // taken. They are therefore matched against the field's text, not against the key.
    EXPECT_EQ(picker->lastWebSearchKey(), "");
}

// Twenty matches and their header make 21 rows, more than fit, so both the view and its window
// stop at 250 points. A short list is only as high as its rows.
TEST_F(ShareTokenFieldTest, ALongListGivesADropDownOf250Points)
{
    for (int i = 0; i < 20; ++i)
        person("p" + std::to_string(i) + "@x", "Pat " + std::to_string(i));
    type("pat");
    ASSERT_NE(picker->windowCompletion(), nullptr);
    EXPECT_TRUE(picker->windowCompletion()->isVisible());
    EXPECT_EQ(picker->viewCompletion()->frame().size.height, 250);
    EXPECT_EQ(picker->windowCompletion()->frame().size.height, 250);
    EXPECT_EQ(picker->windowCompletion()->parentWindow(), window);

    // Empties the field before the second half; type() appends, so the text would otherwise become
    // "patsolo" and match nobody.
    picker->initial();
    person("solo@x", "Solo");
    type("solo");
    // Row 0 is the header and row 1 the only contact, so the bottom of row 1 is the bottom of the
    // list. Asking the table for it keeps the check free of fixed row heights.
    const ui::Rect last = picker->tableCompletion()->rectOfRow(1);
    EXPECT_EQ(picker->viewCompletion()->frame().size.height, last.origin.y + last.size.height) << "the last row's bottom";
}

// The header is row 0 and the two contacts are rows 1 and 2. An arrow key is reported as handled
// even when the selection has nowhere to go, so the field does not act on it as well.
TEST_F(ShareTokenFieldTest, TheFirstHeaderIsNeverSelected)
{
    person("ann@x", "Ann");
    person("anders@x", "Anders");
    type("an");
    auto& table = *picker->tableCompletion();
    EXPECT_EQ(table.selectedRow(), 1) << "opening selects the first contact";
    EXPECT_TRUE(picker->tokenView()->doCommandBySelector("moveUp:"));
    EXPECT_EQ(table.selectedRow(), 1) << "only a header above";
    EXPECT_TRUE(picker->tokenView()->doCommandBySelector("moveDown:"));
    EXPECT_EQ(table.selectedRow(), 2);
    EXPECT_TRUE(picker->tokenView()->doCommandBySelector("moveDown:"));
    EXPECT_EQ(table.selectedRow(), 2) << "the last row stays";

    const ui::Rect header = table.rectOfRow(0);
    // Mouse events carry window coordinates, so a point just inside the header is converted from
    // the table; nullptr stands for the window itself.
    const ui::Point inWindow = table.convertPointToView({ header.origin.x + 10, header.origin.y + 5 }, nullptr);
    sendMouse(picker->windowCompletion(), ui::EventType::MouseMoved, inWindow);
    EXPECT_EQ(table.selectedRow(), 2) << "hovering the header changes nothing";
    EXPECT_FALSE(picker->shouldSelectRow(table, 0));
    // The pointer has only moved, so there is no clicked contact.
    EXPECT_EQ(picker->clickedFriend(), nullptr);
}

// Opening the list has already selected row 1, so Return chooses Ann without an arrow key first.
// The owner hears of the choice once.
TEST_F(ShareTokenFieldTest, ReturnChoosesTheRowAndShowsItOnTheCover)
{
    person("ann@x", "Ann");
    type("an");
    EXPECT_TRUE(picker->tokenView()->doCommandBySelector("insertNewline:"));

    EXPECT_EQ(owner.changes, 1);
    ASSERT_EQ(picker->selections().size(), 1u);
    EXPECT_EQ(picker->selections()[0]->JID(), "ann@x");
    EXPECT_FALSE(picker->viewCover()->isHidden());
    EXPECT_TRUE(picker->tokenView()->isHidden());
    EXPECT_EQ(picker->windowCompletion(), nullptr) << "the drop-down closed";
    EXPECT_EQ(picker->viewCoverTitle()->stringValue(), "Ann");
    // The title starts at x 33 because the icon is shown beside it; without an icon it starts at
    // 11.
    EXPECT_EQ(picker->viewCoverTitle()->frame().origin, ui::Point(33, 12));
    ASSERT_NE(picker->viewCoverIcon()->image(), nullptr);
    EXPECT_EQ(picker->viewCoverIcon()->image()->name(), "list_online");
    EXPECT_FALSE(picker->viewCoverIcon()->isHidden());

    picker->addFriend(picker->selections()[0]);
    EXPECT_EQ(owner.changes, 1) << "the same contact again changes nothing";
    EXPECT_EQ(picker->selections().size(), 1u);
}

// Presence 3 is the one tried both with and without a desktop, and the picture differs. Presence 6
// has no picture: the icon view is hidden and the title moves left from 33 to 11.
TEST_F(ShareTokenFieldTest, TheCoverShowsEachPresence)
{
    struct Case {
        int64_t presence;
        bool desktop;
        const char* icon;
    };
    const Case cases[] = { { 3, true, "list_online" }, { 3, false, "MobileInList" }, { 4, true, "list_busy" },
                           { 0, true, "list_offline" }, { 1, true, "presence_away" }, { 6, true, nullptr } };
    for (const Case& c : cases) {
        // Each round starts with nothing chosen, so the cover shows this round's entry and not
        // what the last one left.
        picker->initial();
        auto entry = found("p@x", "Pat");
        entry->setPresence(c.presence);
        entry->setIsDesktopOnline(c.desktop);
        picker->addFriend(entry);
        auto image = picker->viewCoverIcon()->image();
        EXPECT_EQ(image ? image->name() : "", c.icon ? c.icon : "") << c.presence;
        EXPECT_EQ(picker->viewCoverIcon()->isHidden(), c.icon == nullptr) << c.presence;
        EXPECT_EQ(picker->viewCoverTitle()->frame().origin.x, c.icon ? 33 : 11) << c.presence;
    }
}

// The owner counts two changes, one for the choice and one for clearing it. The field comes back
// with the keyboard focus, ready for typing.
TEST_F(ShareTokenFieldTest, ClickingTheCoverClearsTheChoiceAndOpensTheListAgain)
{
    person("ann@x", "Ann");
    type("an");
    picker->tokenView()->doCommandBySelector("insertNewline:");
    clickView(picker->viewCover());
    EXPECT_EQ(owner.changes, 2);
    EXPECT_TRUE(picker->selections().empty());
    EXPECT_TRUE(picker->viewCover()->isHidden());
    EXPECT_FALSE(picker->tokenView()->isHidden());
    EXPECT_EQ(window->firstResponder(), picker->tokenView());
}

// A false answer leaves the key to the field. Once the list is open the picker takes
// cancelOperation: itself and closes the drop-down.
TEST_F(ShareTokenFieldTest, KeysAreTheFieldsWhileTheDropDownIsClosed)
{
    for (const char* key : { "cancelOperation:", "moveDown:", "insertNewline:" })
        EXPECT_FALSE(picker->doCommandBySelector(*picker->tokenView(), key)) << key;
    person("ann@x", "Ann");
    type("an");
    EXPECT_TRUE(picker->doCommandBySelector(*picker->tokenView(), "cancelOperation:"));
    EXPECT_EQ(picker->windowCompletion(), nullptr);
}

TEST_F(ShareTokenFieldTest, TypedTextBecomesATokenOnlyForADestinationsName)
{
    person("ann@x", "Ann");
    type("ann");
    // The field hands over plain strings. "Ann" is replaced by the contact of that name in the
    // current list, which typing "ann" filled beforehand; "Nobody" has no match and is dropped.
    const auto kept = picker->shouldAddObjects(*picker->tokenView(), { base::Value("Ann"), base::Value("Nobody") }, 0);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].objectAs<VPFriend>()->JID(), "ann@x");
    EXPECT_EQ(owner.changes, 0) << "no choice is told for a token the field made itself";
}

// The drop-down and the cover as a person sees them, kept as pictures in the
// temporary folder.
TEST_F(ShareTokenFieldTest, TheDropDownAndTheCoverDraw)
{
    // The four presences differ, so the picture shows four kinds of row beside the group.
    person("ann@x", "Ann Archer", 3);
    person("andy@x", "Andy Away", 1);
    person("anton@x", "Anton Busy", 4);
    person("anouk@x", "Anouk Offline", 0);
    groupChat("g1@conf", "Annual planning");
    type("an");
    ASSERT_NE(picker->windowCompletion(), nullptr);
    picker->windowCompletion()->displayIfNeeded();
    auto list = ui::WindowRenderer::renderWindow(*picker->windowCompletion());
    ASSERT_TRUE(list);
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*list, std::filesystem::temp_directory_path() / "share-dropdown.png"));

    // Return closes the drop-down and puts the cover into the main window, so the second picture
    // is taken of that window.
    picker->tokenView()->doCommandBySelector("insertNewline:");
    window->displayIfNeeded();
    auto cover = ui::WindowRenderer::renderWindow(*window);
    ASSERT_TRUE(cover);
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*cover, std::filesystem::temp_directory_path() / "share-cover.png"));
}

} // namespace
} // namespace ptui::test
