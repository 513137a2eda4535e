// The chat window's session-list search through the real window over the
// simulated messenger: local results, the directory's answer merged in,
// "View More", the keyboard in the field and the way back to the list.
#include "ChatWindowTestSupport.h"

#include <filesystem>
#include <set>

#include "base/NotificationCenter.h"
#include "business/IVelaMessenger.h"
#include "chatwindows/VMChatSplitView.h"
#include "chatwindows/VMChatWindowSessionListView.h"
#include "chatwindows/sessionsearch/SessionSearchTree.h"
#include "messaging/VMChatTabSearchItemInfo.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

using SearchTree = chatwindows::SessionSearchTree;

class ChatWindowSearchTest : public ChatWindowTest {
protected:
    // A contact of the user that the local search finds by its name.
    sim::SimBuddy& contact(const std::string& jid, const std::string& name)
    {
        auto& buddy = messenger().addBuddy(QorString(jid));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
        // The set is kept across calls and handed over whole, so contacts added earlier stay in
        // it.
        m_buddies.insert(QorString(jid));
        messenger().setMyBuddies(m_buddies);
        return buddy;
    }
    void contacts(const std::string& prefix, int count)
    {
        for (int i = 0; i < count; ++i)
            contact(prefix + std::to_string(i) + "@x", prefix + " " + std::to_string(i));
    }
    static std::shared_ptr<VPFriend> person(const std::string& jid, const std::string& name)
    {
        // Not added to the messenger, so the local search cannot find this person: it stands for a
        // contact that only the directory knows.
        auto made = VPFriend::init();
        made->setJID(jid);
        made->setFriendName(name);
        return made;
    }
    // Typed into the field, as the field tells the window.
    void type(const std::string& text)
    {
        chatWindow->searchField()->setStringValue(text);
        // Setting the value alone does not start a search; the notification does, as it would
        // after a keystroke.
        base::NotificationCenter::defaultCenter()->post(ui::ControlNotification::TextDidChange,
                                                        base::Value(chatWindow->searchField()));
    }
    // Each row: "C" contacts header, "G" groups header, "…" in progress,
    // "+" View More, "-" no results, else the result's session ID.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> shown;
        for (const auto& node : chatWindow->searchNodes()->childNodes()) {
            // Marker rows carry no session, so they are told apart by their type before the item
            // is read.
            switch (SearchTree::markerTypeOf(node)) {
            case SearchTree::kContactsHeader: shown.push_back("C"); break;
            case SearchTree::kGroupsHeader: shown.push_back("G"); break;
            case SearchTree::kInProgress: shown.push_back("..."); break;
            case SearchTree::kViewMore: shown.push_back("+"); break;
            case SearchTree::kNoResults: shown.push_back("-"); break;
            default: shown.push_back(itemOf(node)->sessionID().value_or(""));
            }
        }
        return shown;
    }
    std::vector<std::string> selectedRows() const
    {
        std::vector<std::string> selected;
        for (const auto& node : chatWindow->searchNodes()->childNodes())
            if (auto item = itemOf(node); item && item->isSelected())
                selected.push_back(item->sessionID().value_or(""));
        return selected;
    }
    size_t directorySearches() { return calls().count(&IVelaMessenger::SearchBuddyByKey); }

    std::set<QorString> m_buddies;
};

TEST_F(ChatWindowSearchTest, ATwoCharacterKeyShowsEightContactsAndAsksNoDirectory)
{
    // Twelve contacts are more than the eight shown at first, so the limit can be seen: nine rows
    // with the header, while all twelve are kept as found.
    contacts("ab", 12);
    openWindow();
    type("ab");
    // Longer than the directory's delay, so the count of 0 below means that no search was planned
    // at all.
    advance(1);
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 9u) << "a header and eight contacts";
    EXPECT_EQ(shown.front(), "C");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "..."), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "+"), 0);
    EXPECT_EQ(directorySearches(), 0u);
    EXPECT_TRUE(chatWindow->isSearching());
    EXPECT_EQ(chatWindow->allFoundFriends().size(), 12u);
    EXPECT_EQ(selectedRows().size(), 1u) << "the first contact is selected";
}

TEST_F(ChatWindowSearchTest, ALongKeyAsksTheDirectoryAndAnEmptyAnswerOffersViewMoreWhichShowsAll)
{
    contacts("abc", 12);
    openWindow();
    type("abc");
    // The third character adds the progress row: 1 + 8 + 1 = 10.
    EXPECT_EQ(rows().size(), 10u) << "header, eight contacts, in progress";
    EXPECT_EQ(rows().back(), "...");
    advance(0.4);
    EXPECT_EQ(directorySearches(), 0u) << "the directory is asked 0.5 s later";
    // 0.4 s and 0.2 s together pass the half second, and the search goes out once.
    advance(0.2);
    ASSERT_EQ(directorySearches(), 1u);
    EXPECT_EQ(calls().last(&IVelaMessenger::SearchBuddyByKey).arg<0>(), QorString("abc"));

    chatWindow->addSearchResultFromWeb({}, "abc");
    auto shown = rows();
    ASSERT_EQ(shown.size(), 10u);
    // View More takes the place of the progress row, so the count stays at ten. It is offered
    // because four of the twelve contacts are not shown.
    EXPECT_EQ(shown[9], "+");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "..."), 0);

    chatWindow->viewMoreSearchResult();
    shown = rows();
    EXPECT_EQ(shown.size(), 13u) << "the header and all twelve contacts";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "+"), 0);
}

TEST_F(ChatWindowSearchTest, TheDirectorysContactsAreSortedInWithoutTheUserOrMeetingRooms)
{
    contact("abc1@x", "abc one");
    messenger().setVelaRoomContacts({ QorString("room@x") });
    openWindow();
    type("abc");
    // Four people come back and one is new: the user and the meeting room are left out, and abc1@x
    // was already found locally. That leaves two found contacts.
    chatWindow->addSearchResultFromWeb({ person("me@x", "abc me"), person("room@x", "abc room"),
                                         person("abc1@x", "abc one"), person("new@x", "abc new") },
                                       "abc");
    const auto shown = rows();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "me@x"), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "room@x"), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "abc1@x"), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "new@x"), 1);
    EXPECT_EQ(chatWindow->allFoundFriends().size(), 2u);
}

TEST_F(ChatWindowSearchTest, AnAnswerForAnOlderKeyIsIgnored)
{
    contact("abc1@x", "abc one");
    openWindow();
    type("abc");
    const auto before = rows();
    // The key of an answer is compared with the one being searched now. Both another key and an
    // empty one leave the rows as they were.
    chatWindow->addSearchResultFromWeb({ person("abd@x", "abd") }, "abd");
    chatWindow->addSearchResultFromWeb({ person("abd@x", "abd") }, "");
    EXPECT_EQ(rows(), before);
}

TEST_F(ChatWindowSearchTest, WithoutContactsTheEmptyAnswerLeavesTheGroupsHeaderFirstOrReadsNoResults)
{
    room("abcteam@conference.x", "abc team");
    openWindow();
    type("abc");
    // The contacts header is shown without any contact while the directory's answer is awaited, as
    // the progress row belongs under it.
    EXPECT_EQ(rows(), (std::vector<std::string> { "C", "...", "G", "abcteam@conference.x" }));
    chatWindow->addSearchResultFromWeb({}, "abc");
    // With the answer empty, the contacts header goes together with the progress row. Below, where
    // there is no group either, a single "no results" row is left.
    EXPECT_EQ(rows(), (std::vector<std::string> { "G", "abcteam@conference.x" }));

    type("xyz");
    EXPECT_EQ(rows(), (std::vector<std::string> { "C", "..." }));
    chatWindow->addSearchResultFromWeb({}, "xyz");
    EXPECT_EQ(rows(), (std::vector<std::string> { "-" }));
}

TEST_F(ChatWindowSearchTest, TheArrowsSkipMarkerRowsAndStopAtEitherEnd)
{
    contact("abc1@x", "abc one");
    room("abcteam@conference.x", "abc team");
    openWindow();
    type("abc");
    ASSERT_EQ(rows(), (std::vector<std::string> { "C", "abc1@x", "...", "G", "abcteam@conference.x" }));
    // The first result is selected as soon as the rows are shown, so the arrows start from there.
    EXPECT_EQ(selectedRows(), std::vector<std::string> { "abc1@x" });
    struct Case {
        const char* command;
        const char* selected;
    } cases[] = { { "moveUp:", "abc1@x" }, { "moveDown:", "abcteam@conference.x" },
                  { "moveDown:", "abcteam@conference.x" }, { "moveUp:", "abc1@x" } };
    // The cases build on each other: up stays on the first result, down jumps over the progress
    // row and the groups header, down again stays on the last, and up returns. Each command counts
    // as handled even when the selection cannot move.
    for (const auto& c : cases) {
        EXPECT_TRUE(chatWindow->searchFieldCommand(c.command));
        EXPECT_EQ(selectedRows(), std::vector<std::string> { c.selected }) << c.command;
    }
    // False leaves the command to the field.
    EXPECT_FALSE(chatWindow->searchFieldCommand("insertTab:"));
}

TEST_F(ChatWindowSearchTest, ReturnOpensTheSelectedResultAndEndsTheSearchButWithoutOneKeepsIt)
{
    chat("abc1@x", "abc one");
    // This contact is made by chat(), not by contact(), so it is entered into the user's contacts
    // by hand for the search to find.
    m_buddies.insert(QorString("abc1@x"));
    messenger().setMyBuddies(m_buddies);
    openWindow();
    type("zzz");
    ASSERT_EQ(selectedRows().size(), 0u);
    // Return is handled even when no result is selected, but it then neither opens a chat nor ends
    // the search.
    EXPECT_TRUE(chatWindow->searchFieldCommand("insertNewline:"));
    EXPECT_TRUE(chatWindow->isSearching()) << "nothing to open: the search stays";
    EXPECT_EQ(chatWindow->searchField()->stringValue(), "zzz");

    type("abc");
    EXPECT_TRUE(chatWindow->searchFieldCommand("insertNewline:"));
    EXPECT_FALSE(chatWindow->isSearching());
    EXPECT_EQ(chatWindow->searchField()->stringValue(), "");
    EXPECT_EQ(chatWindow->currentSessionID(), "abc1@x");
}

TEST_F(ChatWindowSearchTest, TheFieldsLookFollowsTheSearchAndEscapeEmptiesIt)
{
    contact("abc1@x", "abc one");
    openWindow();
    auto& back = *chatWindow->sessionListBackView();
    // The drawing type follows the field: 2 when idle and empty, 1 while searching, 3 when idle
    // with text left in it.
    EXPECT_EQ(back.drawingType(), 2u) << "idle and empty at first";
    EXPECT_TRUE(chatWindow->cleanSearchView()->isHidden());
    EXPECT_TRUE(chatWindow->searchFieldCommand("cancelOperation:")) << "Escape while not searching is the field's";

    type("ab");
    EXPECT_EQ(back.drawingType(), 1u);
    // The split view keeps its own searching flag, which has to follow the window's in both
    // directions.
    EXPECT_TRUE(chatWindow->splitView()->isSearching());
    EXPECT_FALSE(chatWindow->cleanSearchView()->isHidden());

    EXPECT_TRUE(chatWindow->searchFieldCommand("cancelOperation:"));
    EXPECT_FALSE(chatWindow->isSearching());
    EXPECT_EQ(chatWindow->searchField()->stringValue(), "");
    EXPECT_FALSE(chatWindow->splitView()->isSearching());
    EXPECT_TRUE(chatWindow->cleanSearchView()->isHidden());

    type("ab");
    chatWindow->searchFieldDidEndEditing();
    // 0.3 s passes the delay of 0.2 s after which the search ends. Unlike Escape, leaving the
    // field keeps its text.
    advance(0.3);
    EXPECT_FALSE(chatWindow->isSearching()) << "the search ends 0.2 s after the field";
    EXPECT_EQ(back.drawingType(), 3u) << "idle with text";
}

TEST_F(ChatWindowSearchTest, ThePresenceOfTheShownContactRowsIsAskedHalfASecondAfterTheSearch)
{
    contacts("abc", 3);
    room("abcteam@conference.x", "abc team");
    openWindow();
    // Only rows in view are asked about, so the window gets a size that has room for all three
    // contacts.
    chatWindow->window()->setFrame(ui::Rect(0, 0, 900, 600), false);
    // Opening the window may already have subscribed, so the test compares with the count from
    // before the search.
    const size_t before = calls().count(&IVelaMessenger::SubscribeContactsPresence_V2);
    type("ab");
    advance(0.6);
    ASSERT_EQ(calls().count(&IVelaMessenger::SubscribeContactsPresence_V2), before + 1);
    // One request covers all three contacts; the group in the list is not part of it.
    EXPECT_EQ(calls().last(&IVelaMessenger::SubscribeContactsPresence_V2).arguments,
              std::tuple(std::vector<QorString> { "abc0@x", "abc1@x", "abc2@x" }, 1));
}

TEST_F(ChatWindowSearchTest, AContactChangeRefreshesTheSearchRowsFromTheMessenger)
{
    auto& buddy = contact("abc1@x", "abc one");
    openWindow();
    type("abc");
    // The name changes in the messenger only. The row gets it when updateSearchResult() reads the
    // contact again.
    buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString("abc renamed"));
    chatWindow->updateSearchResult();
    // Child 0 is the contacts header, so the contact is child 1.
    auto row = itemOf(chatWindow->searchNodes()->childAt(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->friendInfo()->friendName(), "abc renamed");
}

// The list while searching, drawn into a picture kept in the temporary folder.
TEST_F(ChatWindowSearchTest, APictureOfTheListWhileSearching)
{
    // Ten contacts exceed the eight shown at first, so the empty answer below puts View More into
    // the picture.
    contacts("Abby", 10);
    room("abbyteam@conference.x", "Abby team");
    openWindow();
    chatWindow->window()->setFrame(ui::Rect(100, 100, 900, 600), false);
    chatWindow->showWindow();
    type("abb");
    chatWindow->addSearchResultFromWeb({}, "abb");
    auto picture = ui::WindowRenderer::renderWindow(*chatWindow->window());
    // Stops the test here, since the next line dereferences the picture.
    ASSERT_TRUE(picture);
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, std::filesystem::temp_directory_path() / "chat-window-search.png"));
}

} // namespace
} // namespace ptui::test
