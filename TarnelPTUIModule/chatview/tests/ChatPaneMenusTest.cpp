// The chat pane's menus: the message menu rebuilt for the selected message,
// the lists' right-click menu, the pop-up at a hover button, and the session
// More and row menus with their mark-all-read item.
#include "chatview/tests/ChatPaneReceiveTestSupport.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "VCommonUI/VPBundleHelper.h"
#include "business/ITNPTAppAPI.h"
#include "chatview/VMChatMessagesTextViewDelegate.h"
#include "business/IVelaFileInterface.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessenger.h"
#include "ui/Event.h"
#include "ui/Menu.h"
#include "ui/Pasteboard.h"
#include "ui/View.h"

namespace ptui::test {
namespace {

using Lines = std::vector<std::string>;

std::string L(const char* key) { return VPBundleHelper::localizedString(key); }
// Builds the same "tag title" text as describe(), so one comparison checks both. The tag alone
// would not do: 9990 is "Copy" for a text and "Copy Link" for a call.
std::string item(long tag, const char* key) { return std::to_string(tag) + " " + L(key); }
const std::string kSeparator = "---";

// The menu as "tag title" lines, separators as "---".
Lines describe(const ui::MenuRef& menu)
{
    // A null menu gives the same empty list as a menu without items.
    Lines lines;
    if (menu)
        for (const auto& entry : menu->items())
            lines.push_back(entry->isSeparatorItem() ? kSeparator : std::to_string(entry->tag()) + " " + entry->title());
    return lines;
}

// Drives the message menu from start to end: show() or myPicture() puts a message into the live
// list, rebuiltFor() selects it and has the pane rebuild its menu, and describe() turns that menu
// into lines to compare. The menu stays in pane->chatMenu(), where tests can look at it further.
class ChatPaneMenusTest : public ChatPaneMessagesTest {
protected:
    void SetUp() override
    {
        ChatPaneMessagesTest::SetUp();
        messenger().setConnected(true);
    }

public:
    // These helpers are public because the case tables call them through a ChatPaneMenusTest&.
    // Each test is a derived class, and C++ gives it no protected access through a reference to
    // its base.
    void setConnected(bool connected) { messenger().setConnected(connected); }
    // The asynchronous features (custom emoji, contents) are available or not.
    void setAsyncAvailable(bool available)
    {
        // The answer is inverted: 0 means available and 1 means not.
        ptApp().setAnswer(&ITNPTAppAccountAPI::IsAsyncAvaiable, int32_t(available ? 0 : 1));
    }
    // A message taken into the live list, its business message set up first.
    void show(const std::string& id, const Sim& given, const std::function<void(sim::SimMessage&)>& setUp = nullptr)
    {
        simMessage(id, given);
        // The extra answers are set before the pane receives the message, so they are already in
        // place when it is taken into the list.
        if (setUp)
            setUp(*lastSimMessage);
        pane->receiveMessage(pane->getChatSession()->getMessageByID(id), true, false);
    }
    // The first character of the message's content (its last paragraph, after any header).
    uint64_t contentStart(const std::string& id)
    {
        const base::Range run = list().findMessageRangeWithMessageID(id);
        EXPECT_TRUE(run.found()) << id;
        const std::u16string& text = list().textStorage()->characters();
        uint64_t start = run.max() - 1;
        // Walks back from the run's last character to just after the previous paragraph separator
        // (0x2029). The start character itself is not tested, so the run's own closing separator
        // does not stop the walk. For a run at 8 of length 9, with a header ending at 10 and
        // "hello" at 11 to 15, it goes from 16 down to 11.
        while (start > run.location && text[start - 1] != 0x2029)
            --start;
        return start;
    }
    // Selects that character: the attachment of a picture, file or call.
    void select(const std::string& id) { list().setSelectedRange({ contentStart(id), 1 }); }
    Lines rebuiltFor(const std::string& id)
    {
        // The pane builds the menu for the list's current selection, so the selection must come
        // first.
        select(id);
        pane->updateTextViewMenuWithInfo({ { "textView", base::Value(pane->textView()) }, { "showShare", false } });
        return describe(pane->chatMenu());
    }
    // A downloaded picture of mine whose file record is of that type and web ID.
    void myPicture(const std::string& id, int32_t fileType, const char* webID, int32_t state = 0)
    {
        const auto file = tempDir() / (id + ".png");
        // The temporary stream is closed at the end of this statement, so the file is complete on
        // disk before the message refers to it.
        std::ofstream(file) << "picture";
        const std::string guid = "g-" + id;
        show(id, Sim().from(kMe).ofType(1).withGuid(guid), [&](sim::SimMessage& m) {
            m.setAnswer(&IVelaMessage::GetLocalFilePath, QorString(file.string()));
            m.setAnswer(&IVelaMessage::IsFileDownloaded, true);
            m.setAnswer(&IVelaMessage::GetMessageState, state);
        });
        // The record is tied to the message by the shared session and GUID. It is added after the
        // message is shown, so the menu has to look it up when it is built.
        auto& record = ptApp().fileContentMgr().addFile(QorString(webID), QorString(kSession), QorString(guid));
        record.setAnswer(&IVelaFileInterface::GetFileType, fileType);
    }
};

// Each case arranges one message and compares the whole menu, order and separators included.
// Together they show what an item depends on: "Edit" on a text of mine, the file items on a
// downloaded file that is neither sending nor failed, and "Add to Emojis" on a record of type 1 or
// 5 with a web ID, the asynchronous features and a message that is not end-to-end.
TEST_F(ChatPaneMenusTest, TheMessageMenuOffersWhatFitsTheSelectedMessage)
{
    const std::string copy = item(9990, "Copy");
    const std::string deleteItem = item(9995, "Delete");
    const Lines fileItems = { item(9991, "Open File"), item(9992, "Show in Finder"), item(9993, "Save as..."), kSeparator };
    // Takes its first list by value and returns the extended copy, so calls can be nested. Delete
    // with the file items gives five lines, and adding the emoji item and Copy makes seven.
    auto with = [](Lines lines, const Lines& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    struct Case {
        const char* name;
        std::function<void(ChatPaneMenusTest&, const std::string&)> arrange;
        Lines menu;
        // Messages still sending or failed leave the items as they were made.
        bool marked = true;
    };
    const Case cases[] = {
        { "my text", [](ChatPaneMenusTest& t, const std::string& id) { t.show(id, Sim().from(kMe)); },
          { item(9998, "Mark as Unread"), item(9999, "Edit"), deleteItem, copy } },
        { "my text marked unread",
          [](ChatPaneMenusTest& t, const std::string& id) {
              // Set before the message is shown; the loop turns it off again for the next case.
              t.m_session->setAnswer(&IVelaChatSession::IsMessageMarkUnread, true);
              t.show(id, Sim().from(kMe).withGuid("g-" + id));
          },
          { item(9998, "Mark as Read"), item(9999, "Edit"), deleteItem, copy } },
        { "Bob's text", [](ChatPaneMenusTest& t, const std::string& id) { t.show(id, Sim()); }, { item(9998, "Mark as Unread"), copy } },
        { "my downloaded picture, a picture record on the server",
          [](ChatPaneMenusTest& t, const std::string& id) { t.myPicture(id, 1, "web-1"); },
          with(with({ deleteItem }, fileItems), { item(9996, "Add to Emojis"), copy }) },
        { "a file record of type 5 too", [](ChatPaneMenusTest& t, const std::string& id) { t.myPicture(id, 5, "web-1"); },
          with(with({ deleteItem }, fileItems), { item(9996, "Add to Emojis"), copy }) },
        { "a picture record without web ID", [](ChatPaneMenusTest& t, const std::string& id) { t.myPicture(id, 1, ""); },
          with(with({ deleteItem }, fileItems), { copy }) },
        { "a record of another kind", [](ChatPaneMenusTest& t, const std::string& id) { t.myPicture(id, 2, "web-1"); },
          with(with({ deleteItem }, fileItems), { copy }) },
        { "without the asynchronous features: no emoji, and only texts are deleted",
          [](ChatPaneMenusTest& t, const std::string& id) {
              t.setAsyncAvailable(false);
              t.myPicture(id, 1, "web-1");
          },
          with(fileItems, { copy }) },
        { "an end-to-end picture: no emoji",
          [](ChatPaneMenusTest& t, const std::string& id) {
              t.myPicture(id, 1, "web-1");
              // Changed after the picture is in the list, so the menu must ask the message when it
              // is rebuilt.
              t.lastSimMessage->setAnswer(&IVelaMessage::IsE2EMessage, true);
          },
          with(with({ deleteItem }, fileItems), { copy }) },
        { "my picture still sending", [](ChatPaneMenusTest& t, const std::string& id) { t.myPicture(id, 1, "web-1", 1); },
          { copy }, false },
        { "my picture that failed", [](ChatPaneMenusTest& t, const std::string& id) { t.myPicture(id, 1, "web-1", 4); },
          { deleteItem, copy }, false },
        { "a call", [](ChatPaneMenusTest& t, const std::string& id) { t.show(id, Sim().ofType(50)); },
          { item(9990, "Copy Link"), item(10000, "Join Meeting") } },
        { "a call while offline: no meeting to join",
          [](ChatPaneMenusTest& t, const std::string& id) {
              t.show(id, Sim().ofType(50));
              // The connection drops after the call is shown. The rebuilt menu then loses "Join
              // Meeting", and its copy item is the plain "Copy" again.
              t.setConnected(false);
          },
          { copy } },
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an ID of its own (m0, m1 and so on), because the messages of earlier
        // cases stay in the list.
        const std::string id = "m" + std::to_string(made++);
        // The cases change these three shared answers, so each starts from the defaults. Without
        // this, Bob's text would offer "Mark as Read" after the case marked unread.
        m_session->setAnswer(&IVelaChatSession::IsMessageMarkUnread, false);
        setAsyncAvailable(true);
        setConnected(true);
        c.arrange(*this, id);
        EXPECT_EQ(rebuiltFor(id), c.menu);
        // The value true marks a menu made for the live list; the history list gets false.
        // Separators carry the mark as well, so the loop does not skip them.
        if (c.marked) {
            for (const auto& entry : pane->chatMenu()->items())
                EXPECT_EQ(entry->representedObject(), base::Value(true)) << entry->title();
        }
    }
}

TEST_F(ChatPaneMenusTest, AMultipleOrEmptySelectionKeepsOnlyTheBaseItemsAndNamesNoFile)
{
    myPicture("p", 1, "web-1");
    // The seven are Delete, three file items, a separator, Add to Emojis and Copy.
    EXPECT_EQ(rebuiltFor("p").size(), 7u);
    EXPECT_TRUE(list().selectedFilePath().has_value());
    // The list never selects a paragraph's separator: the picture's whole run
    // is its one attachment character.
    const base::Range run = list().findMessageRangeWithMessageID("p");
    list().setSelectedRange({ run.location, run.length });
    EXPECT_EQ(list().selectedRanges(), (std::vector<base::Range> { { contentStart("p"), 1 } }));
    // Several characters of a text after it: the text's items, no file named.
    show("t", Sim().from(kMe));
    // Three characters of the text are selected. The menu is rebuilt directly below, as
    // rebuiltFor() would put the selection back to one character.
    list().setSelectedRange({ contentStart("t"), 3 });
    pane->updateTextViewMenuWithInfo({ { "textView", base::Value(pane->textView()) }, { "showShare", false } });
    EXPECT_EQ(describe(pane->chatMenu()),
              (Lines { item(9998, "Mark as Unread"), item(9999, "Edit"), item(9995, "Delete"), item(9990, "Copy") }));
    // The picture's path was set a moment ago, so this also shows that moving to a text clears it.
    EXPECT_FALSE(list().selectedFilePath().has_value());
    EXPECT_FALSE(list().selectedFileMessageID().has_value());
    // The selection stays as it was; showing the history pages is enough to reduce the menu to
    // Copy.
    pane->setShowMessageType(VMChatViewController::kShowHistoryPages);
    pane->updateTextViewMenuWithInfo({ { "textView", base::Value(pane->textView()) }, { "showShare", false } });
    EXPECT_EQ(describe(pane->chatMenu()), (Lines { item(9990, "Copy") }));
}

TEST_F(ChatPaneMenusTest, TheRightClickMenuIsTheMessageMenuMarkedForItsList)
{
    show("t", Sim().from(kMe));
    // A right click hands out the menu as it stands, so it has to be built beforehand.
    rebuiltFor("t");
    auto click = ui::Event::mouseEvent(ui::EventType::RightMouseDown, { 10, 10 });
    // Both lists return the same menu object and differ in the mark set on its items: false here,
    // true for the live list below. Each check must therefore come before the next menuForEvent()
    // call, which marks the items anew.
    ASSERT_EQ(pane->historyTextView()->menuForEvent(*click), pane->chatMenu());
    for (const auto& entry : pane->chatMenu()->items())
        EXPECT_EQ(entry->representedObject(), base::Value(false)) << entry->title();
    ASSERT_EQ(list().menuForEvent(*click), pane->chatMenu());
    EXPECT_EQ(describe(pane->chatMenu()).size(), 4u) << "a right click does not rebuild the menu";
    for (const auto& entry : pane->chatMenu()->items())
        EXPECT_EQ(entry->representedObject(), base::Value(true)) << entry->title();
    // The input box is not one of the two message lists, so the pane passes its proposed menu
    // through unchanged.
    auto proposed = ui::Menu::create();
    EXPECT_EQ(pane->menuForEvent(inputBox(), proposed, *click, 0), proposed);
}

TEST_F(ChatPaneMenusTest, TheMenuPopsUpBelowTheButtonAndCopyCopiesTheSelection)
{
    show("t", Sim().from(kMe));
    rebuiltFor("t");
    auto button = ui::View::create(ui::Rect(100, 200, 20, 16));
    pane->view()->addSubview(button);
    std::optional<ui::Point> openedAt;
    const ui::View* openedFor = nullptr;
    // The script plays the user: it records where and for which view the menu opens, then chooses
    // Copy.
    ui::Menu::setPopUpScript([&](const ui::PopUpRequest& request) {
        openedAt = request.location;
        openedFor = request.view;
        return ui::MenuChoice::title(L("Copy"));
    });
    // Emptied first, so that "hello" can only come from this copy.
    ui::Pasteboard::generalPasteboard()->clearContents();
    // The menu was built for one selected character; widening the selection to the five of "hello"
    // shows that Copy takes what is selected when it is chosen.
    list().setSelectedRange({ contentStart("t"), 5 });
    pane->showMoreMenuForButton(button.get());
    // The script captures local variables by reference and is set on the class, so it must be
    // removed before they go out of scope.
    ui::Menu::setPopUpScript(nullptr);
    ASSERT_TRUE(openedAt);
    // The expected place is worked out in steps: the button's corner in window coordinates, 5
    // lower, back to the button's own coordinates, then to the screen as an empty rectangle whose
    // origin is the point.
    const ui::Rect inWindow = button->convertRectToView(button->bounds(), nullptr);
    const ui::Point below = button->convertPointFromView({ inWindow.origin.x, inWindow.origin.y - 5 }, nullptr);
    EXPECT_EQ(*openedAt, button->convertRectToScreen(ui::Rect(below, {})).origin);
    EXPECT_EQ(openedFor, button.get());
    EXPECT_EQ(ui::Pasteboard::generalPasteboard()->stringForType(), std::optional<std::string>("hello"));
}

// The pane is the delegate of both its lists: a hover button's press opens
// the message menu the pane rebuilt for the list's selection.
TEST_F(ChatPaneMenusTest, BothListsAskThePaneThroughTheirDelegate)
{
    show("t", Sim().from(kMe));
    auto delegate = pane->textView()->listDelegate();
    ASSERT_TRUE(delegate);
    EXPECT_EQ(pane->historyTextView()->listDelegate(), delegate);
    Lines offered;
    ui::Menu::setPopUpScript([&](const ui::PopUpRequest& request) {
        for (const auto& entry : request.menu.items())
            offered.push_back(entry->isSeparatorItem() ? kSeparator : std::to_string(entry->tag()) + " " + entry->title());
        // Choosing nothing keeps any action from running; the test is about what is offered.
        return ui::MenuChoice::none();
    });
    // The test selects the message but does not rebuild the menu, so the four items can only be
    // there if the delegate call rebuilt it.
    select("t");
    delegate->showTextMoreMenuInfo(list());
    ui::Menu::setPopUpScript(nullptr);
    EXPECT_EQ(offered, (Lines { item(9998, "Mark as Unread"), item(9999, "Edit"), item(9995, "Delete"), item(9990, "Copy") }));
}

// ---- Session menus ----

class ChatPaneSessionMenusTest : public ChatPaneMenusTest {
protected:
    // A group or channel (a new one each time) whose pane is made for it; a
    // group session without its group record when there is no record.
    void groupPane(bool isRoom, bool admin, bool withRecord = true)
    {
        // The counter gives g0@conf, g1@conf and so on, so answers set for one group do not reach
        // the next.
        const std::string id = "g" + std::to_string(m_groups++) + "@conf";
        if (withRecord) {
            auto& made = group(id.c_str(), "Team");
            made.setAnswer(&IVelaGroup::IsRoom, isRoom);
            made.setAnswer(&IVelaGroup::GetAdmins, admin ? std::vector<QorString> { QorString(kMe) } : std::vector<QorString> {});
        } else {
            // The session says it is a group, but no group is added behind it.
            messenger().addSession(QorString(id)).setAnswer(&IVelaChatSession::IsGroup, true);
        }
        groupChat = makePane(id);
        // The menus are built from the answers above, so this comes after they are set.
        groupChat->initMenu();
    }
    int m_groups { 0 };
    std::shared_ptr<VMChatViewController> groupChat;
};

TEST_F(ChatPaneSessionMenusTest, OneToOneMenusFollowTheContactsStanding)
{
    const std::string meetingWith = item(0, "Start a meeting with video");
    const std::string meetingWithout = item(1, "Start a meeting without video");
    struct Case {
        const char* name;
        bool blocked;
        bool robot;
        bool removable;
        bool contact;
        // The tests use 0 for no call; with 1 or 2 a call is on and the meeting items go.
        uint32_t callStatus;
        Lines more;
    };
    // "Add to Contacts List" appears for people who are not contacts, but not for robots. In the
    // last case the meeting, invite and history items are gone while the separator before "Delete
    // Contact" stays, so that menu begins with a separator.
    const Case cases[] = {
        { "a contact", false, false, false, true, 0,
          { meetingWithout, kSeparator, item(3, "Invite others"), kSeparator, item(4, "Chat History"), kSeparator,
            item(7, "Block Contact") } },
        { "a removable non-contact", false, false, true, false, 0,
          { meetingWithout, kSeparator, item(3, "Invite others"), kSeparator, item(4, "Chat History"), kSeparator,
            item(8, "Delete Contact"), kSeparator, item(6, "Add to Contacts List"), item(7, "Block Contact") } },
        { "during a call", false, false, false, true, 2,
          { item(3, "Invite others"), kSeparator, item(4, "Chat History"), kSeparator, item(7, "Block Contact") } },
        { "a robot", false, true, true, false, 0, { item(7, "Block Contact") } },
        { "a blocked robot", true, true, true, false, 0, { item(7, "Unblock Contact") } },
        { "a blocked, removable non-contact", true, false, true, false, 0,
          { kSeparator, item(8, "Delete Contact"), item(6, "Add to Contacts List"), item(7, "Unblock Contact") } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messenger().setAnswer(&IVelaMessenger::CanRemoveBuddy, c.removable);
        // Replaces the whole set, so Bob stops being a contact in the cases that need it.
        messenger().setMyBuddies(c.contact ? std::set<QorString> { QorString(kBob) } : std::set<QorString> {});
        ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, c.callStatus);
        pane->setIsBlocked(c.blocked);
        pane->setIsRobot(c.robot);
        // Run last, because the menu is built from the contact's standing and the call status set
        // just before.
        pane->initMenu();
        EXPECT_EQ(describe(pane->moreMenu()), c.more);
        Lines row = c.more;
        // The row menu is the More menu with the video meeting put in front, but just where a
        // meeting can be started: during a call, or with a robot or blocked contact, the two menus
        // are equal.
        if (!c.more.empty() && c.more.front() == meetingWithout)
            row.insert(row.begin(), meetingWith);
        EXPECT_EQ(describe(pane->getMyMenu()), row);
        // Tag 0 is the video meeting. Separators are let through first, as their tag says nothing
        // about an item.
        for (const auto& entry : pane->moreMenu()->items())
            EXPECT_TRUE(entry->isSeparatorItem() || entry->tag() != 0) << "the More menu never offers the video meeting";
    }
}

TEST_F(ChatPaneSessionMenusTest, GroupMenusFollowTheKindOfGroupAndMyRole)
{
    // Every group case starts with these two lines, even the one without a group record.
    const Lines meetings = { item(1, "Start a meeting without video"), kSeparator };
    struct Case {
        const char* name;
        bool isRoom;
        bool admin;
        bool withRecord;
        Lines more;
    };
    // The tag names the item while its title follows the group: tag 3 is "Edit Members" for the
    // channel's admin and "Invite others" for the plain member, and tag 5 is "Leave Group" or
    // "Leave Chat".
    const Case cases[] = {
        { "an admin of a channel", true, true, true,
          { item(111, "Notifications"), item(2, "Chat Settings"), item(3, "Edit Members"), kSeparator,
            item(4, "Chat History"), item(12, "Assign a New Admin"), item(5, "Leave Group") } },
        { "a plain member of a group", false, false, true,
          { item(111, "Notifications"), item(2, "Group Settings"), item(3, "Invite others"), kSeparator,
            item(4, "Chat History"), item(5, "Leave Chat") } },
        { "a group without its record", false, false, false, { item(9, "Clear History") } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        groupPane(c.isRoom, c.admin, c.withRecord);
        Lines expected = meetings;
        expected.insert(expected.end(), c.more.begin(), c.more.end());
        EXPECT_EQ(describe(groupChat->moreMenu()), expected);
        // The pane is cleaned up here because the next groupPane() call replaces the pointer to
        // it.
        groupChat->cleanUp();
    }
    groupPane(false, false);
    auto more = groupChat->moreMenu()->itemWithTag(111);
    auto row = groupChat->getMyMenu()->itemWithTag(111);
    // Stops the test here if an item or its submenu is absent, since the lines below dereference
    // them.
    ASSERT_TRUE(more && more->submenu() && row && row->submenu());
    EXPECT_NE(more->submenu(), row->submenu()) << "each menu has its own notification submenu";
    EXPECT_EQ(more->submenu()->numberOfItems(), 3);
}

TEST_F(ChatPaneSessionMenusTest, TheMarkAllReadItemComesAndGoesWithItsSeparator)
{
    // Bob is made a contact so that the menu is the plain contact one, without the items for
    // deleting or adding him.
    messenger().setMyBuddies({ QorString(kBob) });
    const Lines read = { item(1, "Start a meeting without video"), kSeparator, item(3, "Invite others"), kSeparator,
                         item(4, "Chat History"), kSeparator, item(7, "Block Contact") };
    Lines unread = read;
    // Index 2 is just after the meeting item and its separator. Inserting the item together with a
    // separator of its own keeps single separators on both sides.
    unread.insert(unread.begin() + 2, { item(10, "Mark as Read"), kSeparator });
    pane->initMenu();
    EXPECT_EQ(describe(pane->moreMenu()), read);

    // The session's count is set as well as passed to the pane, so both sources agree when the
    // menu is updated.
    m_session->setAnswer(&IVelaChatSession::GetUnreadMessageCount, 3u);
    pane->updateUnreadMessages(3);
    EXPECT_EQ(describe(pane->moreMenu()), unread);
    Lines rowUnread = unread;
    // The video meeting in front moves the mark-all-read item from index 2 to index 3 in the row
    // menu.
    rowUnread.insert(rowUnread.begin(), item(0, "Start a meeting with video"));
    EXPECT_EQ(describe(pane->getMyMenu()), rowUnread);
    // A second update with the same count must find the item already there and leave the menu
    // alone.
    pane->updateMarkAllMsgReadMenuItem();
    EXPECT_EQ(describe(pane->moreMenu()), unread) << "added once";

    m_session->setAnswer(&IVelaChatSession::GetUnreadMessageCount, 0u);
    pane->cleanUpUnreadMessages();
    // The separator that came with the item has to go too, or two would stand side by side.
    EXPECT_EQ(describe(pane->moreMenu()), read);

    m_session->setAnswer(&IVelaChatSession::GetUnreadMessageCount, 3u);
    // There are three unread messages again, so it is the call status of 1 that keeps the item out
    // when the menu is built anew; an index of -1 means no item has that tag.
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, 1u);
    pane->initMenu();
    EXPECT_EQ(pane->moreMenu()->indexOfItemWithTag(10), -1) << "not during a call";
}

} // namespace
} // namespace ptui::test
