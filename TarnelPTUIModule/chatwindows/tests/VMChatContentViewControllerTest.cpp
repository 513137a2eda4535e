// The chat window's all-files page, made by the window when its contents
// entry is chosen: its two lists paged from the messenger, the separator
// row, the server's answers and time-outs, the file events it follows,
// deleting, dropping its rows ten minutes out of sight, the search box's
// place, and the search it starts.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SearchResultsTestSupport.h"
#include "VCommonUI/VMChatOnOffButton.h"
#include "base/Notification.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatLoadingInfoViewCtrl.h"
#include "chatlists/VMChatTestScrollView.h"
#include "chatwindows/VMChatContentViewController.h"
#include "chatwindows/VMChatSearchResultViewCtrl.h"
#include "chatwindows/VMChatTokenSearchField.h"
#include "chatwindows/VMChatWindowController.h"
#include "messaging/VMChatFileItemInfo.h"
#include "messaging/VMChatMgr.h"
#include "ui/ProgressIndicator.h"
#include "ui/TabView.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using PageRows = std::vector<std::string>;

// Drives the page through the chat window that owns it. A query has two stages: the messenger
// answers at once with the list set by answerWith(), and if that answer says the server is
// searched too, the page waits until serverAnswer() delivers the rest under the list's request ID.
// File events come in as notifications, and time-outs run on the manual clock.
class VMChatContentViewControllerTest : public ChatSearchTest {
protected:
    void SetUp() override
    {
        ChatSearchTest::SetUp();
        messenger().setRetention(std::array<int64_t, 3> { 0, 0, 30 });
        auto chats = ptmanagers::chatMgr();
        ASSERT_NE(chats, nullptr);
        // The window controller is available only after the manager has been told to create the
        // window.
        chats->createChatWindow();
        chatWindow = chats->chatWindowController();
        ASSERT_NE(chatWindow, nullptr);
        chatWindow->window()->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        // SetUp may have stopped at an assertion before the window was there. The window is
        // cleaned up and released while the messenger of the base fixture still exists.
        if (chatWindow)
            chatWindow->cleanUp();
        chatWindow.reset();
        ChatSearchTest::TearDown();
    }

    // The chat window shows its contents page; the page it made.
    VMChatContentViewController& show()
    {
        // Choosing the contents entry and then its tab makes the page on first use; later calls
        // give the same page. The page belongs to the chat window, so the reference is good as
        // long as the window keeps it.
        chatWindow->setCurrentSessionID(VMChatWindowController::kContents);
        chatWindow->selectContentTab(true);
        return *chatWindow->contentViewController();
    }
    // The user picks another entry of the session list.
    void leave() { chatWindow->setCurrentSessionID(VMChatWindowController::kAddGroup); }
    // What the next queries of either list answer.
    void answerWith(const std::vector<std::string>& ids, bool webSearch = false)
    {
        // The answer stays in force for later queries and does not depend on which list asks. A
        // test that wants the two lists to differ has to change it between their first loads.
        FileContentMgr::FileList list;
        for (const auto& id : ids)
            list.push_back({ QorString(id), QorString("ann@x"), QorString(id) });
        files().setQueryAnswer(list, webSearch);
    }
    // `count` documents one minute apart back from noon, owned by `owner`; their ids.
    std::vector<std::string> addFiles(const std::string& prefix, int count, const std::string& owner = "me@x")
    {
        // The ids come out newest first, as the page lists them: f0 is at noon, f1 at 11:59 and f6
        // at 11:54.
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) {
            ids.push_back(prefix + std::to_string(i));
            addFile(ids.back(), kNoon - i * 60000LL, owner);
        }
        return ids;
    }
    // The list's rows: the files' ids, "separator" for the separator row.
    static PageRows rowsOf(const ContentsFileList& list)
    {
        PageRows ids;
        // A row without a file item is the separator, which is how the tests see where a list
        // ends.
        for (const auto& row : list.rows)
            ids.push_back(row->fileItem() ? row->fileItem()->webFileID().value_or("") : "separator");
        return ids;
    }
    static bool shows(const ContentsFileList& list, int64_t type)
    {
        // The type alone is not enough, because a hidden view still has one.
        return !list.loadingInfo->view()->isHidden() && list.loadingInfo->type() == type;
    }
    void serverAnswer(const ContentsFileList& list, int32_t result, const std::vector<std::string>& ids)
    {
        // The request ID is read at the moment of the call, so the answer goes to the list's
        // latest request. A result of 0 is success; with another value the ids are ignored.
        chatWindow->onQueryFilesSharedWithMeResponse(list.requestID, result, ids, 0);
    }
    static void post(const char* name, base::Dictionary info)
    {
        // Stands in for the messaging bridge, which raises these events under the same names. The
        // page reads its values from the dictionary.
        base::NotificationCenter::defaultCenter()->post(name, {}, std::move(info));
    }

    // Held by the fixture as well as by the manager, so a test can use it up to TearDown, which
    // cleans it up before letting go.
    std::shared_ptr<VMChatWindowController> chatWindow;
};

TEST_F(VMChatContentViewControllerTest, TheChatWindowMakesThePageOnceAndItOpensOnMyPersonalFiles)
{
    EXPECT_EQ(chatWindow->contentViewController(), nullptr) << "made on first use";
    VMChatContentViewController& page = show();
    EXPECT_EQ(chatWindow->chatsTab()->selectedTabViewItem()->view(), page.view());
    EXPECT_TRUE(page.isVisable());
    // Tab 0 holds All Files, tab 1 My Personal Files and tab 2 the search results. lastIndex()
    // remembers which of the two lists was chosen.
    EXPECT_EQ(page.tabView()->indexOfTabViewItem(page.tabView()->selectedTabViewItem().get()), 1);
    EXPECT_EQ(page.lastIndex(), 1);
    EXPECT_TRUE(page.myFilesButton()->isOn());
    EXPECT_EQ(page.allFilesButton()->title(), "All Files");
    EXPECT_EQ(page.myFilesButton()->title(), "My Personal Files");
    // Opening the page loads the selected list alone, with one query.
    EXPECT_EQ(calls().count(&FileContentMgr::QueryOwnedFiles), 1u);
    EXPECT_EQ(std::get<1>(calls().last(&FileContentMgr::QueryOwnedFiles).arguments).str(), "me@x") << "the user's own files";
    EXPECT_TRUE(shows(page.myFiles(), VMChatLoadingInfoViewCtrl::kNoContent));
    EXPECT_EQ(page.myFiles().loadingInfo->infoField()->stringValue(), "No content.");

    leave();
    show();
    // Addresses are compared: leaving the entry hides the page and does not destroy it, so its
    // rows are still there and no second query is needed.
    EXPECT_EQ(chatWindow->contentViewController().get(), &page);
    EXPECT_EQ(calls().count(&FileContentMgr::QueryOwnedFiles), 1u) << "shown again at once: nothing reloads";
}

TEST_F(VMChatContentViewControllerTest, AShortFirstPageEndsWithTheSeparatorAndAFullOneWaitsForTheServersEnd)
{
    // Seven files are fewer than a page of 20, so the list knows at once that nothing follows and
    // closes with the separator: 7 + 1 = 8 rows.
    const auto seven = addFiles("f", 7);
    answerWith(seven);
    VMChatContentViewController& page = show();
    PageRows expected = seven;
    expected.push_back("separator");
    EXPECT_EQ(rowsOf(page.myFiles()), expected);
    const auto& table = *page.myFiles().table;
    EXPECT_EQ(table.numberOfRows(), 8);
    EXPECT_EQ(table.rectOfRow(0).size.height, 64);
    EXPECT_EQ(table.rectOfRow(7).size.height, 38);
    // f6 is six minutes before noon. Its time is where the next page would begin, so the cursor
    // has to be the oldest row and not the newest.
    EXPECT_EQ(page.myFiles().timeStamp, kNoon - 6 * 60000LL) << "the oldest row is the cursor";

    // Clears the rows and the cursor, so that the reload starts from a first page again.
    page.cleanAllData();
    // Exactly 20 files fill the page. That leaves open whether older ones exist, so no separator
    // is added until an answer says so.
    const auto twenty = addFiles("t", 20);
    answerWith(twenty);
    page.reloadCurrentTypeData();
    EXPECT_EQ(rowsOf(page.myFiles()), twenty);
    EXPECT_FALSE(page.myFiles().isShowTimedChat);

    // The messenger has nothing more of its own but passes the question on to the server, which
    // keeps the list in the next-page state.
    answerWith({}, true);
    page.loadMoreFile();
    EXPECT_EQ(page.myFileLoadingStatus(), ContentsFileList::kNextPage);
    // The list moves up from 4 to 29 while it waits, leaving 25 points below it for the progress
    // indicator; the answer moves it back.
    EXPECT_EQ(page.myFiles().scrollView->frame().origin.y, 29);
    EXPECT_FALSE(page.myFiles().progress->isHidden());
    // The third argument is the cursor, here the time of t19, nineteen minutes before noon.
    EXPECT_EQ(std::get<2>(calls().last(&FileContentMgr::QueryOwnedFiles).arguments), kNoon - 19 * 60000LL);
    // A successful but empty answer means that the end has been reached: the list is marked as
    // loaded, gets its separator and goes idle.
    serverAnswer(page.myFiles(), 0, {});
    EXPECT_TRUE(page.myFiles().hasLoad);
    EXPECT_EQ(rowsOf(page.myFiles()).back(), "separator");
    EXPECT_EQ(page.myFileLoadingStatus(), ContentsFileList::kIdle);
    EXPECT_EQ(page.myFiles().scrollView->frame().origin.y, 4);
    EXPECT_TRUE(page.myFiles().progress->isHidden());

    // Counted after the end was found; a further request for more must not reach the messenger.
    const size_t asked = calls().count(&FileContentMgr::QueryOwnedFiles);
    page.loadMoreFile();
    EXPECT_EQ(calls().count(&FileContentMgr::QueryOwnedFiles), asked) << "the end was reached";
}

TEST_F(VMChatContentViewControllerTest, ServerPagesListAFileOnceAndKeepOnlyValidFiles)
{
    addFiles("f", 3);
    // Three files the page has to refuse: one without an owner, one whose owner is not among the
    // buddies, and one of type 6. Their times lie within milliseconds of f0, so age is not what
    // keeps them out.
    addFile("ownerless", kNoon - 1, "");
    addFile("stranger", kNoon - 2, "nobody@x");
    addFile("snippet", kNoon - 3, "me@x", 6);
    answerWith({}, true);
    VMChatContentViewController& page = show();
    EXPECT_TRUE(shows(page.myFiles(), VMChatLoadingInfoViewCtrl::kLoading));
    // Seven ids go in and two rows come out: the repeated f1, the three refused files and the
    // empty id are dropped.
    serverAnswer(page.myFiles(), 0, { "f0", "f1", "f1", "ownerless", "stranger", "snippet", "" });
    EXPECT_EQ(rowsOf(page.myFiles()), (PageRows { "f0", "f1", "separator" }));
    EXPECT_TRUE(page.myFiles().loadingInfo->view()->isHidden());

    // The separator does not stop paging here: the next answer's f2 goes in above it, while f1,
    // already listed with the same time, is skipped.
    page.loadMoreFile();
    serverAnswer(page.myFiles(), 0, { "f1", "f2" });
    EXPECT_EQ(rowsOf(page.myFiles()), (PageRows { "f0", "f1", "f2", "separator" })) << "the same file and time once";
}

TEST_F(VMChatContentViewControllerTest, AFailedServerAnswerLeavesAFilledListAndGivesAnEmptyOneTheError)
{
    addFiles("f", 2);
    answerWith({}, true);
    VMChatContentViewController& page = show();
    // The failed answer names f0 and still adds no row; the empty list shows the error instead.
    serverAnswer(page.myFiles(), 3, { "f0" });
    EXPECT_TRUE(shows(page.myFiles(), VMChatLoadingInfoViewCtrl::kLoadingError));
    EXPECT_EQ(page.myFiles().loadingInfo->infoField()->stringValue(), "Loading error,");

    // The retry asks for the first page again, and the next answer goes out under whatever request
    // ID the list then has.
    page.myFiles().loadingInfo->retry();
    serverAnswer(page.myFiles(), 0, { "f0", "f1" });
    page.loadMoreFile();
    // The list has rows now, so a failed next page leaves them as they are and shows no error over
    // them.
    serverAnswer(page.myFiles(), 3, { "f2" });
    EXPECT_EQ(rowsOf(page.myFiles()), (PageRows { "f0", "f1", "separator" }));
    EXPECT_TRUE(page.myFiles().loadingInfo->view()->isHidden());

    // Answers are matched to a list by request ID; one that fits neither list must not touch the
    // rows, even if it succeeded.
    chatWindow->onQueryFilesSharedWithMeResponse("unknown", 0, { "f2" }, 0);
    EXPECT_EQ(rowsOf(page.myFiles()), (PageRows { "f0", "f1", "separator" })) << "an answer to no list is dropped";
}

TEST_F(VMChatContentViewControllerTest, TimeOutsShowTheErrorForAFirstPageAndOnlyEndTheWaitForANextPage)
{
    answerWith({}, true);
    VMChatContentViewController& page = show();
    // The limit is 60 seconds. At 59.9 the page is still loading, and the next step takes it to
    // 60.1, just past the limit.
    advance(59.9);
    EXPECT_TRUE(shows(page.myFiles(), VMChatLoadingInfoViewCtrl::kLoading));
    advance(0.2);
    EXPECT_TRUE(shows(page.myFiles(), VMChatLoadingInfoViewCtrl::kLoadingError));
    // The state stays at the first page after the time-out; it is the retry that starts a new
    // request.
    EXPECT_EQ(page.myFileLoadingStatus(), ContentsFileList::kFirstPage) << "until a retry";

    page.myFiles().loadingInfo->retry();
    // A full page of 20 leaves the end open, so the following call does ask for more instead of
    // stopping.
    serverAnswer(page.myFiles(), 0, addFiles("f", 20));
    page.loadMoreFile();
    ASSERT_EQ(page.myFileLoadingStatus(), ContentsFileList::kNextPage);
    // The wait for a next page has the same limit, but its end merely returns the list to idle.
    // The 20 rows stay, with no separator, since nothing proved the end.
    advance(60);
    EXPECT_EQ(page.myFileLoadingStatus(), ContentsFileList::kIdle);
    EXPECT_TRUE(page.myFiles().loadingInfo->view()->isHidden()) << "no error over a filled list";
    EXPECT_EQ(page.myFiles().rows.size(), 20u);
}

TEST_F(VMChatContentViewControllerTest, ANewPersonalFileGoesInAtItsTimeInBothListsAndEndsNoContent)
{
    const auto mine = addFiles("f", 2);
    answerWith(mine);
    VMChatContentViewController& page = show();
    // Changed after My Personal Files has loaded its two files, so that All Files finds nothing on
    // its first load and the two lists differ.
    answerWith({});
    page.allFilesButtonClicked();
    EXPECT_TRUE(shows(page.allFiles(), VMChatLoadingInfoViewCtrl::kNoContent));
    EXPECT_EQ(page.lastIndex(), 0);

    // Half a minute before noon falls between f0 at noon and f1 at 11:59, which shows that the row
    // is placed by time and not simply put first or last.
    addFile("new", kNoon - 30000, "me@x");
    post("kIM_NewPersonalFile", { { "fileID", base::Value("new") } });
    EXPECT_EQ(rowsOf(page.myFiles()), (PageRows { "f0", "new", "f1", "separator" }));
    // The formerly empty list holds just the new file, without a separator, and its "No content."
    // message is gone.
    EXPECT_EQ(rowsOf(page.allFiles()), (PageRows { "new" }));
    EXPECT_TRUE(page.allFiles().loadingInfo->view()->isHidden());

    post("kIM_NewPersonalFile", { { "fileID", base::Value("new") } });
    EXPECT_EQ(rowsOf(page.myFiles()), (PageRows { "f0", "new", "f1", "separator" })) << "not twice";
    // In turn: an empty id, no id at all, an id that is a number, a deletion whose result is text,
    // and a shared file without its id. None may add or remove a row, so the four rows f0, new, f1
    // and the separator remain.
    post("kIM_NewPersonalFile", { { "fileID", base::Value("") } });
    post("kIM_NewPersonalFile", {});
    post("kIM_NewPersonalFile", { { "fileID", base::Value(42) } });
    post("kIM_FileDeleted", { { "fileID", base::Value("new") }, { "result", base::Value("not a number") } });
    post("kIM_NewFileSharedByOthers", { { "sessionID", base::Value("ann@x") } });
    EXPECT_EQ(page.myFiles().rows.size(), 4u) << "malformed events change nothing";
}

TEST_F(VMChatContentViewControllerTest, AfterCleanUpThePageNeitherShowsNorTakesAnswers)
{
    answerWith({}, true);
    VMChatContentViewController& page = show();
    // Copied before cleanUp(), so that the late answer still carries an ID the page once waited
    // for.
    const std::string request = page.myFiles().requestID;
    page.cleanUp();
    chatWindow->onQueryFilesSharedWithMeResponse(request, 0, { "f0" }, 0);
    // Clearing, leaving and showing the page again must all do no harm on a page that has been
    // cleaned up.
    page.cleanAllData();
    leave();
    show();
    // Goes past the 60 second limit of the first request. The loading view is gone by then, so a
    // timer left running would have nothing to show its error in.
    advance(61);
    EXPECT_TRUE(page.myFiles().rows.empty());
    EXPECT_EQ(page.myFiles().loadingInfo, nullptr);
}

TEST_F(VMChatContentViewControllerTest, DeletingRemovesTheRowsAtOnceAndAFailedDeletionPutsTheFileBack)
{
    // The messenger accepts the deletion here; whether it worked comes later, in the
    // kIM_FileDeleted event.
    files().setAnswer(&FileContentMgr::DeleteFile, true);
    addFile("other", kNoon - 60000, "ann@x");
    addFiles("f", 1);
    // Both lists get the same answer, so Ann's file also stands in My Personal Files at first.
    // That matters below, where a failed deletion brings it back to one list only.
    answerWith({ "f0", "other" });
    VMChatContentViewController& page = show();
    page.allFilesButtonClicked();
    ASSERT_EQ(rowsOf(page.allFiles()), (PageRows { "f0", "other", "separator" }));

    page.deleteFileByFileID("f0", false);
    EXPECT_EQ(rowsOf(page.allFiles()), (PageRows { "other", "separator" }));
    // The row goes from both lists as soon as the request is accepted, before the server's result
    // is known.
    EXPECT_EQ(rowsOf(page.myFiles()), (PageRows { "other", "separator" }));
    EXPECT_EQ(std::get<0>(calls().last(&FileContentMgr::DeleteFile).arguments).str(), "f0");

    post("kIM_FileDeleted", { { "fileID", base::Value("f0") }, { "result", base::Value(0) } });
    EXPECT_EQ(rowsOf(page.allFiles()), (PageRows { "other", "separator" })) << "a deletion that worked changes nothing more";
    // A non-zero result means the deletion failed. The file is looked up again by its id and goes
    // in at its time, so f0 is back above the older file.
    post("kIM_FileDeleted", { { "fileID", base::Value("f0") }, { "result", base::Value(1) } });
    EXPECT_EQ(rowsOf(page.allFiles()), (PageRows { "f0", "other", "separator" }));
    EXPECT_EQ(rowsOf(page.myFiles()), (PageRows { "f0", "other", "separator" })) << "the user's own file comes back to both";

    page.deleteFileByFileID("other", false);
    post("kIM_FileDeleted", { { "fileID", base::Value("other") }, { "result", base::Value(1) } });
    EXPECT_EQ(rowsOf(page.allFiles()), (PageRows { "f0", "other", "separator" }));
    // Ownership decides on the way back: Ann's file does not belong among the user's own files.
    EXPECT_EQ(rowsOf(page.myFiles()), (PageRows { "f0", "separator" })) << "someone else's file only to All Files";

    // A refusal is known immediately and no event follows to bring a row back, so the rows must
    // stay untouched.
    files().setAnswer(&FileContentMgr::DeleteFile, false);
    page.deleteFileByFileID("f0", false);
    EXPECT_EQ(rowsOf(page.allFiles()), (PageRows { "f0", "other", "separator" })) << "a refused deletion removes nothing";
}

TEST_F(VMChatContentViewControllerTest, HiddenTenMinutesThePageDropsItsRowsAndReloadsTheSelectedListWhenShown)
{
    const auto mine = addFiles("f", 3);
    answerWith(mine);
    VMChatContentViewController& page = show();
    ASSERT_EQ(page.myFiles().rows.size(), 4u);
    const size_t asked = calls().count(&FileContentMgr::QueryOwnedFiles);

    leave();
    EXPECT_FALSE(page.isVisable());
    // One second short of ten minutes: the rows are kept, and showing the page again needs no
    // query.
    advance(599);
    show();
    EXPECT_EQ(page.myFiles().rows.size(), 4u);
    EXPECT_EQ(calls().count(&FileContentMgr::QueryOwnedFiles), asked);

    leave();
    // The rows go while the page is hidden, and isCleanData() records that the next showing has to
    // load again.
    advance(600);
    EXPECT_TRUE(page.myFiles().rows.empty());
    EXPECT_TRUE(page.isCleanData());
    // f0 is a valid file of the user's, so the list stays empty because the page was cleared and
    // not because the event was bad.
    post("kIM_NewPersonalFile", { { "fileID", base::Value("f0") } });
    EXPECT_TRUE(page.myFiles().rows.empty()) << "a cleared page follows no events";
    show();
    // One more query: the selected list is loaded again.
    EXPECT_EQ(calls().count(&FileContentMgr::QueryOwnedFiles), asked + 1);
    EXPECT_EQ(std::get<2>(calls().last(&FileContentMgr::QueryOwnedFiles).arguments) > 0, true)
        << "asked from now: the cursor was reset";
    EXPECT_EQ(page.myFiles().rows.size(), 4u);
}

TEST_F(VMChatContentViewControllerTest, TheSearchBoxIsNarrowBesideTheButtonsAndWideWhileUsed)
{
    VMChatContentViewController& page = show();
    auto box = page.tokenSearchField();
    ASSERT_NE(box, nullptr);
    const ui::Size size = page.view()->frame().size;
    const double height = box->frame().size.height;
    // The box is 125 wide and ends 10 points from the right edge. Vertically it is centred in the
    // top 40 points: at a height of 22 its y is the page height minus 31, with 9 points free above
    // and below.
    const ui::Rect narrow(size.width - 135, size.height - (height + 40) / 2, 125, height);
    EXPECT_EQ(box->frame(), narrow);
    EXPECT_EQ(box->searchStyle(), VMChatTokenSearchField::kAllScope);

    // Taking the focus is enough to widen the box. It keeps its y and gets 20 points of margin on
    // either side, covering the place of the list buttons, which are therefore hidden.
    chatWindow->window()->makeFirstResponder(box->field());
    EXPECT_EQ(box->frame(), ui::Rect(20, narrow.origin.y, size.width - 40, height));
    EXPECT_TRUE(page.allFilesButton()->isHidden());
    EXPECT_TRUE(page.topBackView()->isSearching());

    // The text goes in before the focus is given up, because an empty box without focus would turn
    // narrow again.
    box->field()->insertText("report");
    chatWindow->window()->makeFirstResponder(nullptr);
    EXPECT_EQ(box->frame().size.width, size.width - 40) << "text keeps it wide";
    EXPECT_TRUE(page.myFilesButton()->isHidden());

    // The focus is already gone here, so clearing the text removes the last reason to stay wide,
    // and the buttons return.
    box->cleanButton()->performClick();
    EXPECT_EQ(box->frame(), narrow);
    EXPECT_FALSE(page.myFilesButton()->isHidden());
    EXPECT_FALSE(page.topBackView()->isSearching());

    const ui::Size scroll = page.allFiles().scrollView->frame().size;
    const ui::Rect loading = page.allFiles().loadingInfo->view()->frame();
    EXPECT_EQ(loading.origin.x, (scroll.width - loading.size.width) / 2);
    // The loading message is centred over the list and then raised by 10 points, as y points up.
    EXPECT_EQ(loading.origin.y, (scroll.height - loading.size.height) / 2 + 10);
}

TEST_F(VMChatContentViewControllerTest, EnterSearchesTheBoxsEntriesOnTheThirdTabAndClearingReturnsToTheList)
{
    VMChatContentViewController& page = show();
    auto box = page.tokenSearchField();
    chatWindow->window()->makeFirstResponder(box->field());
    box->field()->insertText("report");
    // "insertNewline:" is the command a Cocoa text field gets for the Return key; true means that
    // the box handled it.
    EXPECT_TRUE(box->field()->doCommandBySelector("insertNewline:"));
    auto results = page.searchResultViewCtrl();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(page.tabView()->indexOfTabViewItem(page.tabView()->selectedTabViewItem().get()), 2);
    EXPECT_FALSE(results->isHide());
    EXPECT_EQ(std::get<0>(calls().last(&IVelaMessenger::SearchMessages).arguments).key.str(), "report");
    EXPECT_TRUE(std::get<0>(calls().last(&IVelaMessenger::SearchMessages).arguments).filters.empty()) << "everywhere";
    // The result view is placed inside the page's third tab and does not open in a window of its
    // own.
    EXPECT_EQ(results->view()->superview(), page.searchContentView());

    // Scrolling the results may ask for more as well, but while the third tab is selected neither
    // file list is the target.
    page.loadMoreFile();
    EXPECT_EQ(calls().count(&FileContentMgr::QueryAllFiles), 0u) << "no paging under the results";

    // Clearing the box hides the results and goes back to the list that was selected before the
    // search, here tab 1.
    box->cleanButton()->performClick();
    EXPECT_TRUE(results->isHide());
    EXPECT_EQ(page.tabView()->indexOfTabViewItem(page.tabView()->selectedTabViewItem().get()), 1);
}

} // namespace
} // namespace ptui::test
