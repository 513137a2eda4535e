// The contacts sheet as the notifications tab opens it: which contacts are
// listed and in what order, paging, the local and directory searches, the
// boxes, Save, Cancel and the confirmed Reset.
#include <gtest/gtest.h>

#include "ExceptionSheetTestSupport.h"
#include "VCommonUI/VMTextField.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "emoji/BackgroundView.h"
#include "messaging/VPFriend.h"
#include "settings/VMNotiContactsWnd.h"
#include "settings/exceptions/ContactSettingCells.h"
#include "settings/exceptions/VMNotiContactsView.h"
#include "sim/SimBuddy.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;
using StringList = std::vector<QorString>;
namespace rows = exception_contact_rows;

// The tests here work in one order: contacts() and exceptions() fill the simulated messenger and
// manager, openSheet() then brings up the sheet by clicks, and the remaining helpers read its rows
// or play the directory's part. Seeding comes before opening, so each sheet starts from the state
// the test has just stored.
class VMNotiContactsWndTest : public ExceptionSheetTest {
protected:
    // Contacts of the list, by JID and name.
    void contacts(const std::vector<std::pair<std::string, std::string>>& people)
    {
        // A set keeps one entry per JID and drops the order of `people`, so a test that expects
        // rows in name order is checking the view's sorting and not the order given here.
        std::set<QorString> buddies;
        for (const auto& [jid, name] : people) {
            // The screen name answered here is the name that shown() later reads back as
            // friendName().
            ptApp().messenger().addBuddy(QorString(jid)).setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
            buddies.insert(QorString(jid));
        }
        ptApp().messenger().setMyBuddies(buddies);
    }
    // Contacts "a@x" to "e@x" named A to E.
    void contactsAToE() { contacts({ { "a@x", "A" }, { "b@x", "B" }, { "c@x", "C" }, { "d@x", "D" }, { "e@x", "E" } }); }
    // Replaces the stored exceptions and does not add to them. The test looping over three cases
    // relies on this: the empty list of its last case must undo the five of the case before.
    void exceptions(StringList jids) { manager().storeContacts(std::move(jids)); }
    // "Nothing" chosen in the notification box, then its contacts button clicked.
    VMNotiContactsView& openSheet()
    {
        VMNotificationSettingView& notice = box();
        // The contacts button is hidden until "Nothing" is chosen, so this click has to come
        // before the one on contactsBtn().
        notice.nothingButton()->performClick();
        clickView(notice.contactsBtn());
        VMNotiContactsWnd* panel = VMNotiContactsWnd::sharedInstance();
        // This is EXPECT and not ASSERT because a fatal assertion can return only from a void
        // function, and this one returns a reference. That reference points into the shared panel,
        // so the test holds no ownership of the view.
        EXPECT_EQ(window()->attachedSheet().get(), panel) << "the contacts sheet shows";
        return *panel->contactsView();
    }
    // The rows the table shows: names, the separator's text, or "#1"/"#2".
    static std::vector<std::string> shown(VMNotiContactsView& view)
    {
        std::vector<std::string> texts;
        // A search has its own list beside the full one. This choice has to follow the view's
        // state, or the table's row numbers would be looked up in the wrong list.
        const auto& list = view.isSearching() ? view.searchArray() : view.dataArray();
        // The table's own count bounds the loop, so the result is what the table would draw. The
        // list chosen above must hold at least that many entries.
        for (long row = 0; row < view.tableView()->numberOfRows(); ++row) {
            // A row holds one of three things: a person, the separator's text or a number. In the
            // search tests "#1" is the row behind the not-found tip and "#2" the row with the
            // spinner.
            const rows::Row& entry = list[static_cast<size_t>(row)];
            if (const auto* contact = std::get_if<rows::FriendRef>(&entry))
                texts.push_back((*contact)->friendName().value_or("?"));
            else if (const auto* text = std::get_if<std::string>(&entry))
                texts.push_back(*text);
            else
                texts.push_back("#" + std::to_string(std::get<int64_t>(entry)));
        }
        return texts;
    }
    // Replaces the whole search text as a user would. The old text is selected first, so inserting
    // overwrites it; with nothing to insert, the selection is deleted. Typing "abc" and then an
    // empty text therefore ends with an empty field and no search.
    static void type(VMNotiContactsView& view, const std::string& text)
    {
        view.tfSearchField()->selectText();
        if (text.empty())
            view.tfSearchField()->deleteBackward();
        else
            view.tfSearchField()->insertText(text);
    }
    static std::shared_ptr<VMContactSetting> cellOf(VMNotiContactsView& view, long row)
    {
        // The cast gives null when the row's view is not a contact cell, as for a row beyond the
        // contacts, so the row passed in has to be that of a person.
        return std::dynamic_pointer_cast<VMContactSetting>(view.tableView()->viewAtColumn(0, row, true));
    }
    // The index counts the separator as a row. With B as the one exception of A to E the rows are
    // B, separator, A, C, D, E, so "C" is row 3. A name that is not listed gives the number of
    // rows, one past the last.
    static long rowNamed(VMNotiContactsView& view, const std::string& name)
    {
        const auto texts = shown(view);
        return static_cast<long>(std::find(texts.begin(), texts.end(), name) - texts.begin());
    }
    void directoryAnswers(const std::string& key, base::Array found)
    {
        // Posts the directory's answer by hand, so a test decides when it arrives and for which
        // text. The view compares search_key with its current search, which is why the key is a
        // parameter and not read from the field.
        base::NotificationCenter::defaultCenter()->post(
            "kIM_SearchBuddyByKey", base::Value(),
            base::Dictionary { { "search_key", base::Value(key) }, { "search_result", base::Value(std::move(found)) } });
    }
    // Both values are set as given, empty ones too. The filtering test needs people without a JID
    // or without a name.
    static std::shared_ptr<VPFriend> found(const std::string& jid, const std::string& name)
    {
        auto person = VPFriend::init();
        person->setJID(jid);
        person->setFriendName(name);
        return person;
    }
    std::vector<QorString> directorySearches()
    {
        // Collects the search keys in the order the messenger was asked. An empty result means
        // that no directory search was started, not that one found nothing.
        std::vector<QorString> keys;
        for (const auto& call : calls().calls(&IVelaMessenger::SearchBuddyByKey))
            keys.push_back(call.arg<0>());
        return keys;
    }
    bool tipShown(VMNotiContactsView& view)
    {
        // The tip counts as shown when it has taken the place of the list, so the scroll view and
        // the header must be hidden as well. A tip laid over a visible list gives false.
        return !view.tfNotFoundTip()->isHidden() && view.scrollView()->isHidden() && view.tfHeaderField()->isHidden();
    }
};

TEST_F(VMNotiContactsWndTest, ExceptionContactsComeFirstByNameWithTheSeparatorOnlyBetweenTwoGroups)
{
    struct Case {
        const char* name;
        StringList exceptions;
        std::vector<std::string> rows;
    };
    // The exceptions are given out of name order, so the expected rows also prove the sorting:
    // "d@x", "b@x" must come out as B, D, then the separator, then A, C, E. When everyone or no
    // one is an exception, one group is empty and the separator goes.
    const Case cases[] = {
        { "B and D", { "d@x", "b@x" }, { "B", "D", rows::kSeparatorLine, "A", "C", "E" } },
        { "all", { "e@x", "a@x", "c@x", "b@x", "d@x" }, { "A", "B", "C", "D", "E" } },
        { "none", {}, { "A", "B", "C", "D", "E" } },
    };
    contactsAToE();
    for (const Case& c : cases) {
        // The trace names the case in each failure of the round, including one raised inside
        // openSheet().
        SCOPED_TRACE(c.name);
        exceptions(c.exceptions);
        VMNotiContactsView& view = openSheet();
        EXPECT_EQ(shown(view), c.rows);
        EXPECT_FALSE(view.btnSave()->isEnabled());
        // The sheet has to be gone before the next round, which clicks the contacts button of the
        // tab again and expects a sheet built from the new exceptions.
        clickView(view.btnCancel());
    }
}

TEST_F(VMNotiContactsWndTest, ASavedExceptionWhoIsNoContactButAKnownPersonIsListedCheckedAmongTheExceptions)
{
    contactsAToE();
    // Zoe is known to the messenger but is not in the buddy set, which contactsAToE() has already
    // stored. Her saved exception alone brings her into the list.
    ptApp().messenger().addBuddy(QorString("zoe@x")).setAnswer(&IVelaBuddy::GetScreenName, QorString("Aaron Zoe"));
    // The messenger has no buddy for "nobody@x", so that saved JID gives no row. "Aaron Zoe" sorts
    // before "D", which puts her in row 0.
    exceptions({ "d@x", "zoe@x", "nobody@x" });
    VMNotiContactsView& view = openSheet();
    EXPECT_EQ(shown(view), (std::vector<std::string> { "Aaron Zoe", "D", rows::kSeparatorLine, "A", "B", "C", "E" }));
    auto cell = cellOf(view, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->checkbox()->title(), "Aaron Zoe");
    EXPECT_EQ(cell->checkbox()->state(), ui::ControlState::On);
    // Row 3 is A: rows 0 and 1 are the two exceptions and row 2 is the separator.
    EXPECT_EQ(cellOf(view, 3)->checkbox()->state(), ui::ControlState::Off);
}

TEST_F(VMNotiContactsWndTest, RoomsBlockedPendingAndBotContactsAreNotListedEvenAsExceptions)
{
    contactsAToE();
    ptApp().messenger().setVelaRoomContacts({ "b@x" });
    ptApp().messenger().setBlockedContacts({ "c@x" });
    ptApp().messenger().addBuddy(QorString("e@x")).setAnswer(&IVelaBuddy::IsRobot, true);
    ptApp().messenger().addBuddy(QorString("p@x")).setAnswer(&IVelaBuddy::IsPending, true);
    // The buddy set is stored again because contactsAToE() left p@x out of it. Without this line
    // p@x would be missing for the wrong reason and the pending rule would go untested.
    ptApp().messenger().setMyBuddies({ "a@x", "b@x", "c@x", "d@x", "e@x", "p@x" });
    // The four contacts left out, a room, a blocked one, a bot and a pending one, are all made
    // exceptions. None of them gets a row, so the exception group is empty and A and D stand
    // without a separator.
    exceptions({ "b@x", "c@x", "e@x", "p@x" });
    VMNotiContactsView& view = openSheet();
    EXPECT_EQ(shown(view), (std::vector<std::string> { "A", "D" }));
}

TEST_F(VMNotiContactsWndTest, TheListGrowsByTwoHundredRowsAtEachScrollToItsEnd)
{
    std::vector<std::pair<std::string, std::string>> many;
    for (int i = 0; i < 450; ++i) {
        char name[16];
        // The zero padding makes the name order equal the number order, P000 to P449. Four
        // characters and the end mark fit well within the 16 bytes.
        std::snprintf(name, sizeof name, "P%03d", i);
        many.emplace_back(std::string(name) + "@x", name);
    }
    contacts(many);
    VMNotiContactsView& view = openSheet();
    // Each round checks the count and then scrolls. The 450 contacts show as 200, then 400, then
    // 450 because 50 are left. The second 450 proves that another scroll at the true end adds
    // nothing.
    for (long expected : { 200L, 400L, 450L, 450L }) {
        EXPECT_EQ(view.tableView()->numberOfRows(), expected);
        // The last row must be visible before scrolledToTheEnd() is called, since the view loads
        // no further rows otherwise.
        view.tableView()->scrollRowToVisible(view.tableView()->numberOfRows() - 1);
        view.scrolledToTheEnd(*view.scrollView());
    }
    EXPECT_EQ(view.iContactCount(), 450u);
}

TEST_F(VMNotiContactsWndTest, ScrollingToTheEndLoadsNothingWhileTheLastRowIsNotShown)
{
    std::vector<std::pair<std::string, std::string>> many;
    // Counting from 1000 gives names of equal length, P1000 to P1249, so their order by text is
    // also their order by number.
    for (int i = 0; i < 250; ++i)
        many.emplace_back("p" + std::to_string(i) + "@x", "P" + std::to_string(1000 + i));
    contacts(many);
    VMNotiContactsView& view = openSheet();
    // The call comes without any scrolling before it. The last of the 200 rows is out of view, so
    // the view must not take the call as a wish for more.
    view.scrolledToTheEnd(*view.scrollView());
    EXPECT_EQ(view.tableView()->numberOfRows(), 200) << "the first rows show";
    // "P10" is part of the hundred names P1000 to P1099, so the search has rows of its own to
    // scroll through. Reaching their end must leave the loaded contacts at 200.
    type(view, "P10");
    view.tableView()->scrollRowToVisible(view.tableView()->numberOfRows() - 1);
    view.scrolledToTheEnd(*view.scrollView());
    EXPECT_EQ(view.iContactCount(), 200u) << "no paging while searching";
}

TEST_F(VMNotiContactsWndTest, TwoCharactersWithoutALocalMatchShowTheTipAndStartNoDirectorySearch)
{
    contactsAToE();
    VMNotiContactsView& view = openSheet();
    // Two characters are too few for the directory; the next test shows that three start a search
    // there. With no local match either, the result is final at once, so the tip shows without
    // waiting.
    type(view, "zq");
    EXPECT_TRUE(view.isSearching());
    EXPECT_EQ(shown(view), std::vector<std::string> { "#1" });
    EXPECT_TRUE(tipShown(view));
    EXPECT_TRUE(directorySearches().empty());
    EXPECT_EQ(view.tfNotFoundTip()->stringValue(), VPBundleHelper::localizedString("LN_Notification_Search_No_Contact_31155"));
}

TEST_F(VMNotiContactsWndTest, ThreeCharactersSearchTheDirectoryShowTheSpinnerAndIgnoreAnOlderAnswer)
{
    contactsAToE();
    VMNotiContactsView& view = openSheet();
    type(view, "abc");
    EXPECT_EQ(directorySearches(), StringList { "abc" });
    // While the directory is being asked, a single waiting row stands in the list. The tip has to
    // stay away, because an answer may still bring people.
    EXPECT_EQ(shown(view), std::vector<std::string> { "#2" });
    EXPECT_FALSE(tipShown(view));
    auto spinner = std::dynamic_pointer_cast<VMProcessingCellView>(view.tableView()->viewAtColumn(0, 0, true));
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(spinner->spinner()->isHidden());
    EXPECT_TRUE(spinner->spinner()->isAnimating());
    EXPECT_TRUE(spinner->label()->isHidden());

    // The answer is for "ab" while the field holds "abc". Taking it would list Abby under a text
    // she was not found for and would end the wait too early.
    directoryAnswers("ab", base::Array { base::Value(found("abby@x", "Abby")) });
    EXPECT_EQ(shown(view), std::vector<std::string> { "#2" }) << "an answer for an older text";

    // An empty answer for the current text does end the wait: the "#2" row becomes "#1" and the
    // tip takes the list's place.
    directoryAnswers("abc", base::Array {});
    EXPECT_EQ(shown(view), std::vector<std::string> { "#1" });
    EXPECT_TRUE(tipShown(view));
}

TEST_F(VMNotiContactsWndTest, DirectoryResultsJoinTheSearchWithoutTheUserBlockedPeopleOrNamelessOnes)
{
    contactsAToE();
    ptApp().messenger().setMyself("me@x");
    ptApp().messenger().setBlockedContacts({ "bad@x" });
    VMNotiContactsView& view = openSheet();
    type(view, "abc");
    // Seven entries go in and one row comes out. The user, the blocked person, the one without a
    // JID, the one without a name and the plain string are dropped. "Abel again" repeats a JID
    // already taken, so the first name stays.
    directoryAnswers("abc", base::Array {
                                base::Value(found("abel@x", "Abel")), base::Value(found("me@x", "Me")),
                                base::Value(found("bad@x", "Blocked")), base::Value(found("", "No Jid")),
                                base::Value(found("anon@x", "")), base::Value(std::string("not a person")),
                                base::Value(found("abel@x", "Abel again")),
                            });
    EXPECT_EQ(shown(view), std::vector<std::string> { "Abel" });
    EXPECT_FALSE(tipShown(view));
}

TEST_F(VMNotiContactsWndTest, AMalformedOrLateDirectoryAnswerChangesNothing)
{
    contactsAToE();
    VMNotiContactsView& view = openSheet();
    type(view, "abc");
    // A post without user info and one whose key is a number both lack a text to compare with the
    // search, so the view has to get past them without reading further.
    base::NotificationCenter::defaultCenter()->post("kIM_SearchBuddyByKey");
    base::NotificationCenter::defaultCenter()->post("kIM_SearchBuddyByKey", base::Value(),
                                                    base::Dictionary { { "search_key", base::Value(int64_t { 7 }) } });
    // Here the key matches but the result is a string. It is treated like an empty list, so the
    // search ends as not found instead of waiting on.
    base::NotificationCenter::defaultCenter()->post("kIM_SearchBuddyByKey", base::Value(),
                                                    base::Dictionary { { "search_key", base::Value("abc") },
                                                                       { "search_result", base::Value("oops") } });
    EXPECT_EQ(shown(view), std::vector<std::string> { "#1" }) << "a result that is no list counts as nothing found";

    type(view, "");
    EXPECT_FALSE(view.isSearching());
    EXPECT_EQ(shown(view), (std::vector<std::string> { "A", "B", "C", "D", "E" }));
    // The key matches the text searched earlier, but that search ended when the field was emptied.
    // A late answer must not put Abel into the full contact list.
    directoryAnswers("abc", base::Array { base::Value(found("abel@x", "Abel")) });
    EXPECT_EQ(shown(view), (std::vector<std::string> { "A", "B", "C", "D", "E" })) << "no search runs";
}

TEST_F(VMNotiContactsWndTest, ALocalSearchListsMatchesWithExceptionsFirst)
{
    contacts({ { "ann@x", "Ann" }, { "anna@x", "Anna" }, { "bob@x", "Bob" }, { "hanna@x", "Hanna" } });
    exceptions({ "hanna@x" });
    VMNotiContactsView& view = openSheet();
    // The match is found inside a name and without regard to case: "an" finds Ann, Anna and Hanna
    // but not Bob. Hanna would sort last by name and comes first as the exception.
    type(view, "an");
    EXPECT_EQ(shown(view), (std::vector<std::string> { "Hanna", rows::kSeparatorLine, "Ann", "Anna" }));
    EXPECT_FALSE(tipShown(view));
}

TEST_F(VMNotiContactsWndTest, CheckingAndUncheckingAgainLeavesSaveDisabled)
{
    contactsAToE();
    exceptions({ "b@x" });
    VMNotiContactsView& view = openSheet();
    // C starts unchecked and B, the stored exception, starts checked, so the loop covers both
    // directions. The second click brings a box back to its stored state, which has to remove its
    // entry; a dictionary that merely noted the new state would keep Save enabled.
    for (const char* name : { "C", "B" }) {
        auto cell = cellOf(view, rowNamed(view, name));
        cell->checkbox()->performClick();
        EXPECT_TRUE(view.btnSave()->isEnabled()) << name;
        cell->checkbox()->performClick();
        EXPECT_FALSE(view.btnSave()->isEnabled()) << name;
    }
    EXPECT_TRUE(view.tmpCheckedDict().empty());
}

TEST_F(VMNotiContactsWndTest, SaveStoresTheChangedBoxesClosesTheSheetAndRetitlesTheContactsButton)
{
    contactsAToE();
    VMNotiContactsView& view = openSheet();
    cellOf(view, rowNamed(view, "C"))->checkbox()->performClick();
    // The dictionary holds just the boxes that differ from the stored state, each JID with its new
    // value. Save has this one change to write.
    EXPECT_EQ(view.tmpCheckedDict(), (std::map<std::string, bool> { { "c@x", true } }));
    clickView(view.btnSave());
    EXPECT_EQ(manager().contacts(), StringList { "c@x" });
    EXPECT_EQ(window()->attachedSheet(), nullptr);
    EXPECT_EQ(box().contactsBtn()->title(), "1 " + VPBundleHelper::localizedString("LN_IM_Notification_Contact_31155"));

    // A new opening sorts by what is now stored, so C has moved in front of the separator.
    VMNotiContactsView& again = openSheet();
    EXPECT_EQ(shown(again), (std::vector<std::string> { "C", rows::kSeparatorLine, "A", "B", "D", "E" }));
    EXPECT_FALSE(again.btnSave()->isEnabled());
}

TEST_F(VMNotiContactsWndTest, CancelDropsTheChangedBoxes)
{
    contactsAToE();
    VMNotiContactsView& view = openSheet();
    cellOf(view, rowNamed(view, "C"))->checkbox()->performClick();
    clickView(view.btnCancel());
    EXPECT_TRUE(manager().contacts().empty());
    // Comparing the stored contacts alone would miss a write that changes nothing, so the update
    // calls are counted too.
    EXPECT_EQ(calls().count(&NotificationSettingMgr::UpdateContactList), 0u);
    // The second opening must begin from the stored contacts, without the box checked before
    // Cancel.
    VMNotiContactsView& again = openSheet();
    EXPECT_TRUE(again.tmpCheckedDict().empty());
    EXPECT_EQ(cellOf(again, rowNamed(again, "C"))->checkbox()->state(), ui::ControlState::Off);
}

TEST_F(VMNotiContactsWndTest, ResetAsksFirstAndOnlyConfirmClearsTheExceptionsAndReloads)
{
    contactsAToE();
    exceptions({ "b@x", "d@x" });
    VMNotiContactsView& view = openSheet();
    VMNotiContactsWnd& panel = *VMNotiContactsWnd::sharedInstance();
    // The confirmation is a sheet attached to the contacts sheet itself, so it is looked for on
    // the panel and not on the settings window.
    clickView(view.btnReset());
    ASSERT_EQ(panel.attachedSheet(), panel.alertWindow());
    EXPECT_EQ(panel.alertWindow()->alertTitle(), VPBundleHelper::localizedString("LN_Group_Setting_Reset_Button_19895"));
    // Button 0 backs out and button 1 confirms, as the two halves of the test show. A changed
    // button order would swap their meaning here.
    clickView(panel.alertWindow()->buttons()[0]);
    EXPECT_EQ(panel.attachedSheet(), nullptr);
    EXPECT_EQ(manager().contacts(), (StringList { "b@x", "d@x" })) << "Cancel keeps them";

    panel.makeKeyAndOrderFront();
    clickView(view.btnReset());
    ASSERT_EQ(panel.attachedSheet(), panel.alertWindow());
    panel.alertWindow()->makeKeyAndOrderFront();
    // Confirming clears the stored exceptions and reloads the list in place. With no exceptions
    // left the separator goes and all five contacts stand in name order.
    clickView(panel.alertWindow()->buttons()[1]);
    EXPECT_TRUE(manager().contacts().empty());
    EXPECT_EQ(shown(view), (std::vector<std::string> { "A", "B", "C", "D", "E" }));
    EXPECT_EQ(window()->attachedSheet().get(), &panel) << "the sheet stays open";
}

TEST_F(VMNotiContactsWndTest, SignOutEndsTheSheetAndItsConfirmation)
{
    contactsAToE();
    VMNotiContactsView& view = openSheet();
    VMNotiContactsWnd& panel = *VMNotiContactsWnd::sharedInstance();
    clickView(view.btnReset());
    // Sign-out comes while two sheets are stacked: the confirmation on the panel and the panel on
    // the settings window. The three checks that follow make sure that neither layer is left
    // behind.
    settings().logoutDidFinished();
    EXPECT_EQ(window()->attachedSheet(), nullptr);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.attachedSheet(), nullptr);
}

TEST_F(VMNotiContactsWndTest, TheSheetIsLaidOutAsOnePanelOfSixHundredTwentyPoints)
{
    contactsAToE();
    VMNotiContactsView& view = openSheet();
    VMNotiContactsWnd& panel = *VMNotiContactsWnd::sharedInstance();
    EXPECT_EQ(panel.contentView()->frame().size, ui::Size(620, 493));
    EXPECT_EQ(panel.title(), VPBundleHelper::localizedString("Contacts"));
    // The box runs from 20 to 600 in a panel 620 wide, which leaves 20 on each side. The buttons
    // keep to the same margins: Reset starts at 20, and Save starts at 518 and is 82 wide, so it
    // ends at 600.
    EXPECT_EQ(view.backgroundView()->frame(), ui::Rect(20, 58, 580, 376));
    EXPECT_EQ(view.tfSearchField()->frame(), ui::Rect(20, 326, 540, 30));
    EXPECT_EQ(view.scrollView()->frame(), ui::Rect(20, 6, 555, 280));
    EXPECT_EQ(view.btnSave()->frame(), ui::Rect(518, 449, 82, 32));
    EXPECT_EQ(view.btnCancel()->frame().origin.x, 436);
    EXPECT_EQ(view.btnReset()->frame().origin.x, 20);
    EXPECT_EQ(panel.firstResponder(), view.tfSearchField()) << "the search field takes the keyboard";
}

} // namespace
} // namespace ptui::test
