// The header's chat search: the search field in the header's place, its
// drop-down of contacts and groups for the text under the caret, Escape and
// Enter in the field, the search request for the field's scope, and leaving
// the search back to the conversation.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatPaneNewChatTestSupport.h"
#include "VCommonUI/VMIMImageButton.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessenger.h"
#include "chatwindows/VMChatTrackingAreaView.h"
#include "sim/SimGroup.h"
#include "ui/TabView.h"

namespace ptui::test {
namespace {

base::Dictionary entry(const char* name, std::optional<const char*> jid = std::nullopt)
{
    base::Dictionary made { { "name", base::Value(name) } };
    if (jid)
        made.set("jid", base::Value(*jid));
    return made;
}

class ChatPaneSearchTest : public ChatPaneTest {
protected:
    void SetUp() override
    {
        ChatPaneTest::SetUp();
        VMChatTokenSearchField::setMakerForTesting([this] {
            fields.push_back(RecordingSearchField::make());
            return fields.back();
        });
        VMChatSearchResultViewCtrl::setMakerForTesting([this] {
            pages.push_back(std::make_shared<RecordingResultPage>());
            return pages.back();
        });
        menu = std::make_shared<RecordingSearchMenu>();
        VMChatSearchMenuWindowController::setSharedControllerForTesting(menu);
        peer("ann@x", "Ann");
        pane = open("ann@x");
    }
    void TearDown() override
    {
        pane.reset();
        ChatPaneTest::TearDown();
    }

    std::shared_ptr<VMChatViewController> open(const std::string& sessionID)
    {
        auto made = makePane(sessionID);
        host->addSessionWithViewController(made);
        host->window()->contentView()->addSubview(made->view());
        host->window()->makeKeyAndOrderFront();
        return made;
    }
    // The search button clicked: the pane's field.
    RecordingSearchField& openSearch()
    {
        pane->searchButton()->performClick();
        return *fields.back();
    }
    void type(RecordingSearchField& field, const std::string& text)
    {
        field.field()->insertText(text);
        field.told().tokenFieldTextDidChange(field);
    }
    long page() { return pane->contentTabView()->indexOfTabViewItem(pane->contentTabView()->selectedTabViewItem().get()); }

    std::vector<std::shared_ptr<RecordingSearchField>> fields;
    std::vector<std::shared_ptr<RecordingResultPage>> pages;
    std::shared_ptr<RecordingSearchMenu> menu;
    std::shared_ptr<VMChatViewController> pane;
};

TEST_F(ChatPaneSearchTest, TheSearchButtonPutsTheFieldInTheHeadersPlace)
{
    RecordingSearchField& field = openSearch();
    EXPECT_TRUE(pane->trackingView()->isHidden());
    EXPECT_FALSE(pane->searchContentView()->isHidden());
    EXPECT_EQ(field.superview(), pane->searchContentView());
    const ui::Rect strip = pane->searchContentView()->frame();
    EXPECT_EQ(field.frame(), ui::Rect(20, (strip.size.height - 22) / 2, strip.size.width - 40, 22));
    EXPECT_EQ(field.sessionID, "ann@x");
    EXPECT_EQ(host->window()->firstResponder(), field.field());

    pane->searchButton()->performClick();
    EXPECT_EQ(fields.size(), 1u) << "the field is made once";
}

TEST_F(ChatPaneSearchTest, TheScopeStyleIsTheGroupsForAChannelOnly)
{
    const struct Case {
        const char* id;
        bool isRoom;
        int64_t style;
    } cases[] = { { "g1@conf", false, VMChatTokenSearchField::kChatScope },
                  { "c1@conf", true, VMChatTokenSearchField::kGroupScope } };
    EXPECT_EQ(openSearch().style, VMChatTokenSearchField::kChatScope) << "a one-to-one chat";
    for (const auto& c : cases) {
        group(c.id).setAnswer(&IVelaGroup::IsRoom, c.isRoom);
        pane = open(c.id);
        EXPECT_EQ(openSearch().style, c.style) << c.id;
    }
}

TEST_F(ChatPaneSearchTest, EnterAddsAContactRowAsATokenAndSearchesForThePlainTextRow)
{
    RecordingSearchField& field = openSearch();
    type(field, "an");
    menu->visible = true;
    menu->selected = entry("Ann", "ann@x");
    EXPECT_TRUE(field.told().tokenField(field, "insertNewline:"));
    EXPECT_EQ(field.added, std::vector<base::Dictionary> { entry("Ann", "ann@x") });
    EXPECT_FALSE(menu->visible);
    EXPECT_TRUE(pages.empty()) << "no search";

    const struct Case {
        bool all;
        base::Dictionary request;
    } cases[] = {
        { false, { { "isP2P", base::Value(true) }, { "info", base::Value(base::Array { base::Value("an") }) },
                   { "sessionID", base::Value("ann@x") } } },
        { true, { { "info", base::Value(base::Array { base::Value("an") }) } } },
    };
    for (const auto& c : cases) {
        field.showList = c.all;
        menu->visible = true;
        menu->selected = entry("an");
        EXPECT_TRUE(field.told().tokenField(field, "insertNewline:"));
        ASSERT_EQ(pages.size(), 1u) << "the results page is made once";
        EXPECT_EQ(pages[0]->searches.back(), c.request);
        EXPECT_EQ(pages[0]->hidden, false);
        EXPECT_EQ(page(), 1);
    }
    EXPECT_EQ(pages[0]->view()->superview(), pane->contentTabView()->tabViewItemAtIndex(1)->view());
    EXPECT_EQ(pages[0]->view()->frame().origin, ui::Point(0, 0));
}

TEST_F(ChatPaneSearchTest, TypingInScopeAllOffersTheDropDownForTheTextUnderTheCaret)
{
    RecordingSearchField& field = openSearch();
    type(field, "an");
    EXPECT_EQ(menu->opens, 0) << "only for the scope All";

    field.showList = true;
    field.field()->setObjectValue(base::Value(base::Array { base::Value(entry("Ben", "ben@x")) }));
    type(field, "an");
    EXPECT_EQ(menu->opens, 1);
    EXPECT_EQ(menu->keys, std::vector<std::string> { "an" });
    EXPECT_FALSE(menu->delegate.expired());

    type(field, "n");
    advance(0.1);
    type(field, "e");
    advance(0.1);
    EXPECT_EQ(menu->relayouts, 0);
    advance(0.1);
    EXPECT_EQ(menu->relayouts, 1) << "once, 0.2 s after the last change";
    EXPECT_EQ(menu->keys.back(), "anne");
    EXPECT_EQ(menu->opens, 1);

    field.field()->setObjectValue(base::Value(base::Array {}));
    field.told().tokenFieldTextDidChange(field);
    EXPECT_FALSE(menu->visible) << "an empty field closes it";
}

TEST_F(ChatPaneSearchTest, EscapeClosesTheDropDownFirstThenEmptiesTheFieldAndDropsTheFocus)
{
    RecordingSearchField& field = openSearch();
    type(field, "ann");
    menu->visible = true;
    EXPECT_TRUE(field.told().tokenField(field, "cancelOperation:"));
    EXPECT_FALSE(menu->visible);
    EXPECT_EQ(field.field()->stringValue(), "ann");
    EXPECT_EQ(host->window()->firstResponder(), field.field());

    EXPECT_TRUE(field.told().tokenField(field, "cancelOperation:"));
    EXPECT_EQ(field.field()->stringValue(), "");
    EXPECT_NE(host->window()->firstResponder(), field.field());
}

TEST_F(ChatPaneSearchTest, UpAndDownMoveInTheDropDownOnlyWhileItShows)
{
    RecordingSearchField& field = openSearch();
    EXPECT_FALSE(field.told().tokenField(field, "moveDown:"));
    menu->visible = true;
    EXPECT_TRUE(field.told().tokenField(field, "moveDown:"));
    EXPECT_TRUE(field.told().tokenField(field, "moveUp:"));
    EXPECT_FALSE(field.told().tokenField(field, "insertTab:"));
    EXPECT_EQ(menu->moves, (std::vector<std::string> { "down", "up" }));
}

TEST_F(ChatPaneSearchTest, AClickedRowSearchesForTypedTextElseBecomesAToken)
{
    RecordingSearchField& field = openSearch();
    pane->selectSearchInfo(entry("ann"));
    EXPECT_EQ(field.added.size(), 1u) << "an empty field takes even the plain row";
    type(field, "ann");
    pane->selectSearchInfo(entry("Ann", "ann@x"));
    EXPECT_EQ(field.added.size(), 2u);
    pane->selectSearchInfo(entry("ann"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->searches.size(), 1u);
}

TEST_F(ChatPaneSearchTest, ClearingTheFieldShowsTheConversationAndEmptiesTheResults)
{
    RecordingSearchField& field = openSearch();
    type(field, "ann");
    EXPECT_TRUE(field.told().tokenField(field, "insertNewline:"));
    ASSERT_EQ(page(), 1);

    field.told().tokenFieldTextDidEndEditing(field);
    EXPECT_EQ(page(), 1) << "ending an edit with text keeps the results";
    field.field()->setObjectValue(base::Value(base::Array {}));
    field.told().tokenFieldDidCleanText(field);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(pages[0]->hidden, true);
    EXPECT_EQ(pages[0]->cleans, 1);
    EXPECT_FALSE(pane->trackingView()->isHidden());
    EXPECT_TRUE(pane->searchContentView()->isHidden());

    pane->cancelSearchView();
    EXPECT_EQ(pages[0]->cleans, 1) << "nothing to leave while the conversation shows";
}

TEST_F(ChatPaneSearchTest, TheSessionGoingInactiveLeavesTheResults)
{
    RecordingSearchField& field = openSearch();
    type(field, "ann");
    pane->startSearch();
    ASSERT_EQ(page(), 1);
    pane->cancelSearchView();
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(pages[0]->cleans, 1);
}

TEST_F(ChatPaneSearchTest, WithoutASearchFieldTheHeaderStays)
{
    VMChatTokenSearchField::setMakerForTesting(nullptr);
    pane = open("ann@x");
    pane->searchButton()->performClick();
    EXPECT_FALSE(pane->trackingView()->isHidden());
    EXPECT_TRUE(pane->searchContentView()->isHidden());
    pane->startSearch();
    EXPECT_EQ(page(), 0);
}

} // namespace
} // namespace ptui::test
