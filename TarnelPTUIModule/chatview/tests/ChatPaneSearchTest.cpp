// The header's chat search: the search field in the header's place, its
// drop-down of contacts and groups for the text under the caret, Escape and
// Enter in the field, the search request for the field's scope, and leaving
// the search back to the conversation; the real search box and results page.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatPaneNewChatTestSupport.h"
#include "VCommonUI/VMIMImageButton.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessenger.h"
#include "chatwindows/VMChatSearchMenuViewController.h"
#include "chatwindows/VMChatTrackingAreaView.h"
#include "sim/SimGroup.h"
#include "ui/TabView.h"

namespace ptui::test {
namespace {

// Builds the dictionary form of a drop-down row or a token. The "jid" key is set only when one is
// given, so entry("lunch") has no such key at all. That absence is what marks a plain text row for
// selectSearchInfo, and whole-dictionary comparisons see it too.
base::Dictionary entry(const char* name, std::optional<const char*> jid = std::nullopt)
{
    base::Dictionary made { { "name", base::Value(name) } };
    if (jid)
        made.set("jid", base::Value(*jid));
    return made;
}

// Each test starts with an open pane for Ann, who is the only contact set up: "an" therefore
// brings up one contact row and "anne" none. A test that needs another session assigns a new pane
// to the member before using the helpers, since they work on whatever pane is current.
class ChatPaneSearchTest : public ChatPaneTest {
protected:
    void SetUp() override
    {
        ChatPaneTest::SetUp();
        messenger().setAnswer(&IVelaMessenger::SearchMessages, true);
        peer("ann@x", "Ann");
        messenger().setMyBuddies({ QorString("ann@x") });
        pane = open("ann@x");
    }
    void TearDown() override
    {
        // The drop-down's controller is shared, not owned by the fixture, so one left open would
        // still show in the next test. It is closed before the pane goes, while the field it was
        // opened under still exists.
        menu()->cancelMenu();
        pane.reset();
        ChatPaneTest::TearDown();
    }

    // The view is put into the host's window and the window made key because the tests check the
    // first responder and the drop-down's parent window. The new pane is only returned: the caller
    // has to store it in the member.
    std::shared_ptr<VMChatViewController> open(const std::string& sessionID)
    {
        auto made = makePane(sessionID);
        host->addSessionWithViewController(made);
        host->window()->contentView()->addSubview(made->view());
        host->window()->makeKeyAndOrderFront();
        return made;
    }
    // The search button clicked: the pane's search box, loaded from its interface file.
    VMChatTokenSearchField& openSearch()
    {
        // The returned reference outlives the local pointer because the box remains a subview of
        // the search content view. It is good only as long as the pane it came from, so a test
        // that replaces the pane has to fetch the field again.
        pane->searchButton()->performClick();
        const auto& shown = pane->searchContentView()->subviews();
        auto box = shown.empty() ? nullptr : std::dynamic_pointer_cast<VMChatTokenSearchField>(shown.front());
        EXPECT_NE(box, nullptr);
        return *box;
    }
    // Commands are handed straight to the field's delegate as selector strings such as
    // "insertNewline:". The returned bool tells whether the delegate handled the command; false
    // leaves it to the field.
    static VMChatTokenSearchFieldDelegate& told(VMChatTokenSearchField& field) { return *field.delegate(); }
    // Inserts at the caret and leaves what is there, so calls add up: "an", then "n", then "e"
    // gives "anne".
    void type(VMChatTokenSearchField& field, const std::string& text) { field.field()->insertText(text); }
    // Index of the selected tab: 0 is the conversation and 1 the search results.
    long page() { return pane->contentTabView()->indexOfTabViewItem(pane->contentTabView()->selectedTabViewItem().get()); }
    // The field's value is an array in which plain text is a string and a token is a dictionary,
    // so a comparison tells typed text from a chosen contact.
    static base::Value valueOf(VMChatTokenSearchField& field) { return field.field()->objectValue(); }
    MessageSearchRequest_s lastSearch() { return std::get<0>(calls().last(&IVelaMessenger::SearchMessages).arguments); }

    static VMChatSearchMenuWindowController* menu() { return VMChatSearchMenuWindowController::sharedController(); }
    // The drop-down opened under the field for the key, its rows then
    // walked down to the nth selectable one (1 is the quoted key).
    void openMenu(VMChatTokenSearchField& field, const std::string& key, int down)
    {
        // The key is set before the menu is placed under the field, so that the rows walked below
        // belong to this key. With down at 0 no row is selected; 1 selects the quoted key and, for
        // "an", 2 selects Ann, because the contacts header between them is stepped over.
        menu()->setSearchKey(key);
        menu()->initMenuWithTextFiled(field.field());
        for (int i = 0; i < down; ++i)
            menu()->moveDown();
    }
    std::shared_ptr<VMChatViewController> pane;
};

TEST_F(ChatPaneSearchTest, TheSearchButtonPutsTheFieldInTheHeadersPlace)
{
    VMChatTokenSearchField& field = openSearch();
    EXPECT_TRUE(pane->trackingView()->isHidden());
    EXPECT_FALSE(pane->searchContentView()->isHidden());
    EXPECT_EQ(field.superview(), pane->searchContentView());
    const ui::Rect strip = pane->searchContentView()->frame();
    const double height = VMChatTokenSearchField::kFieldHeight;
    // A margin of 20 on each side takes 40 off the strip's width, and half of the spare height
    // above the field centres it vertically.
    EXPECT_EQ(field.frame(), ui::Rect(20, (strip.size.height - height) / 2, strip.size.width - 40, height));
    EXPECT_EQ(field.sessionID(), "ann@x");
    EXPECT_EQ(host->window()->firstResponder(), field.field());

    pane->searchButton()->performClick();
    EXPECT_EQ(pane->searchContentView()->subviews().size(), 1u) << "the field is made once";
}

TEST_F(ChatPaneSearchTest, TheScopeStyleIsTheGroupsForAChannelOnly)
{
    // Both sessions are groups and differ only in the answer to IsRoom: a plain group keeps the
    // chat scope, just like a one-to-one chat.
    const struct Case {
        const char* id;
        bool isRoom;
        int64_t style;
    } cases[] = { { "g1@conf", false, VMChatTokenSearchField::kChatScope },
                  { "c1@conf", true, VMChatTokenSearchField::kGroupScope } };
    EXPECT_EQ(openSearch().searchStyle(), VMChatTokenSearchField::kChatScope) << "a one-to-one chat";
    for (const auto& c : cases) {
        // The answer is set before the pane is opened, so it holds whenever the pane asks for it.
        // The member is then replaced, because openSearch clicks the button of the current pane.
        group(c.id).setAnswer(&IVelaGroup::IsRoom, c.isRoom);
        pane = open(c.id);
        EXPECT_EQ(openSearch().searchStyle(), c.style) << c.id;
    }
}

TEST_F(ChatPaneSearchTest, EnterAddsAContactRowAsATokenAndSearchesForThePlainTextRow)
{
    VMChatTokenSearchField& field = openSearch();
    type(field, "an");
    // Two steps down pass the quoted key and land on Ann, the row that has a jid.
    openMenu(field, "an", 2);
    EXPECT_TRUE(told(field).tokenField(field, "insertNewline:"));
    base::Dictionary ann = entry("Ann", "ann@x");
    // A token made from a drop-down row also carries isGroup, which entry() does not set. The
    // whole dictionary is compared, so the key has to be added here.
    ann.set("isGroup", base::Value(false));
    EXPECT_EQ(valueOf(field), base::Value(base::Array { base::Value(ann) }));
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(pane->searchResultViewCtrl(), nullptr) << "no search";
    // The token took the place of the typed "an", so the plain text is put back before the quoted
    // row is tried.
    field.field()->setObjectValue(base::Value(base::Array { base::Value("an") }));

    // Narrowed to this chat the search keeps to it; in the scope All it goes everywhere.
    const struct Case {
        // The first case leaves the scope narrowed to this chat and expects one filter naming Ann.
        // The second switches to All, where an empty filter list means no restriction.
        bool all;
        size_t filters;
    } cases[] = { { false, 1 }, { true, 0 } };
    std::shared_ptr<VMChatSearchResultViewCtrl> results;
    for (const auto& c : cases) {
        field.setShouldShowList(c.all);
        openMenu(field, "an", 1);
        EXPECT_TRUE(told(field).tokenField(field, "insertNewline:"));
        ASSERT_NE(pane->searchResultViewCtrl(), nullptr);
        // The first round keeps the results page and the second compares against it, which shows
        // that a new search reuses the page.
        if (!results)
            results = pane->searchResultViewCtrl();
        EXPECT_EQ(pane->searchResultViewCtrl(), results) << "the results page is made once";
        EXPECT_EQ(lastSearch().key.str(), "an");
        ASSERT_EQ(lastSearch().filters.size(), c.filters);
        if (c.filters) {
            EXPECT_EQ(lastSearch().filters[0].p2pJID.str(), "ann@x");
            EXPECT_EQ(lastSearch().filters[0].isP2P, 1);
        }
        EXPECT_FALSE(results->isHide());
        EXPECT_EQ(page(), 1);
    }
    EXPECT_EQ(results->view()->superview(), pane->contentTabView()->tabViewItemAtIndex(1)->view());
    EXPECT_EQ(results->view()->frame().origin, ui::Point(0, 0));
}

TEST_F(ChatPaneSearchTest, TypingInScopeAllOffersTheDropDownForTheTextUnderTheCaret)
{
    VMChatTokenSearchField& field = openSearch();
    type(field, "an");
    EXPECT_FALSE(menu()->isVisible()) << "only for the scope All";

    field.setShouldShowList(true);
    // A token now stands before the caret. The key expected below is just "an", so the text of
    // Ben's token does not become part of what is looked up.
    field.field()->setObjectValue(base::Value(base::Array { base::Value(entry("Ben", "ben@x")) }));
    type(field, "an");
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_EQ(menu()->searchKey(), "an");
    EXPECT_NE(menu()->delegate(), nullptr);
    EXPECT_EQ(menu()->window()->parentWindow(), host->window());
    ASSERT_EQ(menu()->viewControllers().size(), 4u) << "the search rows, the contacts header and Ann";
    EXPECT_EQ(menu()->viewControllers()[3]->name(), "Ann");

    // Each change restarts the wait. "n" comes at 0 s and "e" at 0.1 s; at 0.2 s the old rows
    // still stand, though 0.2 s have passed since "n", and at 0.3 s the rows for "anne" are there.
    // Opening the closed drop-down above needed no wait.
    type(field, "n");
    advance(0.1);
    type(field, "e");
    advance(0.1);
    EXPECT_EQ(menu()->viewControllers()[1]->name(), "\"an\"") << "not rebuilt yet";
    advance(0.1);
    EXPECT_EQ(menu()->searchKey(), "anne");
    EXPECT_EQ(menu()->viewControllers()[1]->name(), "\"anne\"") << "rebuilt 0.2 s after the last change";
    EXPECT_EQ(menu()->viewControllers().size(), 2u) << "no one is called Anne";

    field.field()->setObjectValue(base::Value(base::Array {}));
    // The value was set from code, so the change is reported to the delegate by hand.
    told(field).tokenFieldTextDidChange(field);
    EXPECT_FALSE(menu()->isVisible()) << "an empty field closes it";
}

TEST_F(ChatPaneSearchTest, EscapeClosesTheDropDownFirstThenEmptiesTheFieldAndDropsTheFocus)
{
    VMChatTokenSearchField& field = openSearch();
    type(field, "ann");
    openMenu(field, "ann", 0);
    EXPECT_TRUE(told(field).tokenField(field, "cancelOperation:"));
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(field.field()->stringValue(), "ann");
    EXPECT_EQ(host->window()->firstResponder(), field.field());

    // The same command again, with the drop-down already closed, now acts on the field. It still
    // counts as handled.
    EXPECT_TRUE(told(field).tokenField(field, "cancelOperation:"));
    EXPECT_EQ(field.field()->stringValue(), "");
    EXPECT_NE(host->window()->firstResponder(), field.field());
}

TEST_F(ChatPaneSearchTest, UpAndDownMoveInTheDropDownOnlyWhileItShows)
{
    VMChatTokenSearchField& field = openSearch();
    // With no drop-down the arrow is not handled and stays with the field.
    EXPECT_FALSE(told(field).tokenField(field, "moveDown:"));
    openMenu(field, "an", 0);
    EXPECT_TRUE(told(field).tokenField(field, "moveDown:"));
    EXPECT_EQ(menu()->selectedString(), "\"an\"");
    EXPECT_TRUE(told(field).tokenField(field, "moveDown:"));
    EXPECT_EQ(menu()->selectedString(), "Ann");
    EXPECT_TRUE(told(field).tokenField(field, "moveUp:"));
    EXPECT_EQ(menu()->selectedString(), "\"an\"");
    // Even while the drop-down shows, a command it has no use for is passed on.
    EXPECT_FALSE(told(field).tokenField(field, "insertTab:"));
}

TEST_F(ChatPaneSearchTest, AClickedRowSearchesForTypedTextElseBecomesAToken)
{
    VMChatTokenSearchField& field = openSearch();
    pane->selectSearchInfo(entry("ann"));
    EXPECT_EQ(valueOf(field), base::Value(base::Array { base::Value(entry("ann")) })) << "an empty field takes even the plain row";
    type(field, "ann");
    // A row with a jid becomes a token even though there is typed text, and it replaces the whole
    // value: neither the earlier "ann" token nor the typed letters remain.
    pane->selectSearchInfo(entry("Ann", "ann@x"));
    EXPECT_EQ(valueOf(field), base::Value(base::Array { base::Value(entry("Ann", "ann@x")) }));
    EXPECT_EQ(pane->searchResultViewCtrl(), nullptr);
    type(field, "lunch");
    pane->selectSearchInfo(entry("lunch"));
    ASSERT_NE(pane->searchResultViewCtrl(), nullptr);
    // A count of one shows that neither of the two rows taken as tokens above started a search of
    // its own.
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchMessages), 1u);
    EXPECT_EQ(lastSearch().key.str(), "lunch");
}

TEST_F(ChatPaneSearchTest, ClearingTheFieldShowsTheConversationAndEmptiesTheResults)
{
    VMChatTokenSearchField& field = openSearch();
    type(field, "ann");
    // No drop-down is open here, since the scope is not All, and Enter then searches for the typed
    // text directly.
    EXPECT_TRUE(told(field).tokenField(field, "insertNewline:"));
    ASSERT_EQ(page(), 1);

    told(field).tokenFieldTextDidEndEditing(field);
    EXPECT_EQ(page(), 1) << "ending an edit with text keeps the results";
    // The value is emptied before the delegate is told, so the pane finds an empty field when it
    // handles the cleaning, in contrast to the edit ended with text above.
    field.field()->setObjectValue(base::Value(base::Array {}));
    told(field).tokenFieldDidCleanText(field);
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(pane->searchResultViewCtrl()->isHide());
    EXPECT_TRUE(pane->searchResultViewCtrl()->searchMessages().empty());
    EXPECT_FALSE(pane->trackingView()->isHidden());
    EXPECT_TRUE(pane->searchContentView()->isHidden());

    pane->cancelSearchView();
    EXPECT_EQ(page(), 0) << "nothing to leave while the conversation shows";
}

TEST_F(ChatPaneSearchTest, TheSessionGoingInactiveLeavesTheResults)
{
    VMChatTokenSearchField& field = openSearch();
    type(field, "ann");
    pane->startSearch();
    ASSERT_EQ(page(), 1);
    pane->cancelSearchView();
    EXPECT_EQ(page(), 0);
    // Leaving only hides the results page. The pane keeps the controller, so the pointer is still
    // valid after the cancel.
    EXPECT_TRUE(pane->searchResultViewCtrl()->isHide());
}

} // namespace
} // namespace ptui::test
