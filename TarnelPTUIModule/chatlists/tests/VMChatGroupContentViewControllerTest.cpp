// The contents pane of a chat: pages from the messenger's local answer and
// from server searches, the day tree of each list, the images grid, the file
// events it follows, dropping its data after being hidden, and deleting.
#include <gtest/gtest.h>

#include "VCommonUI/VMChatOnOffButton.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatGroupImageViewController.h"
#include "chatlists/VMChatImagesCollectionView.h"
#include "chatlists/contents/VMChatImagesItemView.h"
#include "chatlists/tests/ContentsPaneTestSupport.h"
#include "ui/Button.h"
#include "ui/ProgressIndicator.h"
#include "ui/SyntheticEvents.h"
#include "ui/TabView.h"
#include "ui/TextField.h"

namespace ptui::test {
namespace {

using ContentsTree = std::vector<std::string>;

// The tests steer a pane through local answers, direct replies and posted events, then compare
// each list as flat text: a day line, its rows, and a separator when the end is reached.
class VMChatGroupContentViewControllerTest : public ContentsPaneTest {
protected:
    // A pane showing its files tab, its first page answered locally with `ids`.
    std::shared_ptr<Pane> roomFilesWith(const std::vector<std::string>& ids)
    {
        // The order matters: the answer must be ready before the pane becomes visible, because
        // showing it asks for the first images page at once. showFiles() then loads the files list
        // from the same answer.
        auto pane = roomPane();
        answerWith(ids);
        pane->setIsVisable(true);
        pane->showFiles();
        return pane;
    }
    // Reads the time a page was asked from, the third argument of the newest query of that kind.
    // It needs at least one such call to have been made.
    int64_t lastQueryTime(bool images)
    {
        return images ? std::get<2>(calls().last(&FileContentMgr::QuerySessionImages).arguments)
                      : std::get<2>(calls().last(&FileContentMgr::QuerySessionFiles).arguments);
    }
    // A day line is labelled with the exact time of the item that opened the day, not with
    // midnight. A day opened by a file one minute before noon is therefore day(0, 1).
    std::string day(int daysAgo, int minutesBack = 0) const
    {
        return "day " + std::to_string(kNoon - daysAgo * kDay - minutesBack * 60000LL);
    }
};

TEST_F(VMChatGroupContentViewControllerTest, AShortLocalFirstPageEndsWithTheSeparatorAndAFullOneDoesNot)
{
    // The pane is not kept. The files are added after a pane has been made, as in the other tests,
    // and roomFilesWith() makes a fresh one for each case.
    roomPane();
    std::vector<std::string> ids = addFiles("a", 10, 0);
    const auto older = addFiles("b", 10, 2);
    ids.insert(ids.end(), older.begin(), older.end());
    // A page holds 20 files. Fewer than that from local storage means nothing older is left, so 19
    // bring the separator and 20 do not. Without retention a short local page proves nothing, so
    // 19 bring none either.
    struct Case {
        size_t count;
        bool storage;
        bool separator;
    } cases[] = { { 19, true, true }, { 20, true, false }, { 19, false, false } };
    for (const Case& c : cases) {
        // The case without retention comes last because nothing in the loop sets the retention
        // back.
        if (!c.storage)
            messenger().setRetention(std::nullopt);
        auto pane = roomFilesWith(std::vector<std::string>(ids.begin(), ids.begin() + long(c.count)));
        const ContentsTree tree = treeOf(pane->filesList());
        // Ten files of today and the rest from two days ago make two day lines, so 19 files give
        // 21 lines plus the separator. The older day line is at index 11, after one day line and
        // ten files.
        ASSERT_EQ(tree.size(), c.count + 2 + (c.separator ? 1 : 0)) << c.count;
        EXPECT_EQ(tree.front(), day(0));
        EXPECT_EQ(tree[11], day(2)) << "the older day follows the newer one";
        EXPECT_EQ(tree.back() == "separator", c.separator) << c.count << " storage " << c.storage;
        const auto& list = pane->filesList();
        EXPECT_EQ(heightOfRow(list, 0), 18) << "a day header";
        EXPECT_EQ(heightOfRow(list, 1), 64) << "a file row";
        if (c.separator) {
            EXPECT_EQ(heightOfRow(list, list.outline->numberOfRows() - 1), 38);
        }
        EXPECT_TRUE(list.loadingInfo->view()->isHidden());
        // The files of a day are one minute apart. With 19 files the last is the ninth of the
        // older day, 8 minutes back, which is 19 - 11.
        EXPECT_EQ(list.timeStamp, kNoon - 2 * kDay - (long(c.count) - 11) * 60000LL) << "the oldest item anchors the next page";
    }
}

TEST_F(VMChatGroupContentViewControllerTest, AnEmptyFirstPageAndAListLeftWithOnlyItsSeparatorShowNoContent)
{
    auto pane = roomFilesWith({});
    EXPECT_TRUE(placeholderShows(pane->filesList(), VMChatLoadingInfoViewCtrl::kNoContent));
    EXPECT_EQ(pane->filesList().loadingInfo->infoField()->stringValue(), "No content.");

    roomPane();
    addFile("f0", kNoon);
    pane = roomFilesWith({ "f0" });
    EXPECT_EQ(treeOf(pane->filesList()), (ContentsTree { day(0), "file f0", "separator" }));
    EXPECT_TRUE(pane->filesList().loadingInfo->view()->isHidden());
    // Removing the only file empties its day, and the day line goes with it. That would leave the
    // separator alone, so the list is cleared and the placeholder returns.
    post("kIM_FileDeleted", { { "fileID", "f0" }, { "result", 0u }, { "requestID", "r" } });
    EXPECT_EQ(treeOf(pane->filesList()), ContentsTree {}) << "the separator alone does not stay";
    EXPECT_TRUE(placeholderShows(pane->filesList(), VMChatLoadingInfoViewCtrl::kNoContent));
}

TEST_F(VMChatGroupContentViewControllerTest, AServerSearchThatNeverAnswersShowsTheErrorWithRetryAfterSixtySeconds)
{
    auto pane = oneToOnePane();
    // No reply follows, so the first page keeps waiting and only the clock can end it.
    answerWith({}, true);
    pane->setIsVisable(true);
    const auto& list = pane->imagesList();
    EXPECT_EQ(pane->imageLoadingStatus(), List::kFirstPage);
    EXPECT_TRUE(placeholderShows(list, VMChatLoadingInfoViewCtrl::kLoading));
    EXPECT_EQ(list.loadingInfo->infoField()->stringValue(), "Loading...");
    EXPECT_EQ(calls().count(&FileContentMgr::QuerySessionImages), 0u) << "a one-to-one chat's images come with its files";
    // 59.9 seconds must still show the loading text, and 0.2 more pass the limit of 60. The two
    // steps pin the limit from both sides.
    advance(59.9);
    EXPECT_TRUE(placeholderShows(list, VMChatLoadingInfoViewCtrl::kLoading));
    advance(0.2);
    ASSERT_TRUE(placeholderShows(list, VMChatLoadingInfoViewCtrl::kLoadingError));
    EXPECT_EQ(list.loadingInfo->infoField()->stringValue(), "Loading error,");
    const ui::Rect message = list.loadingInfo->infoField()->frame();
    EXPECT_FALSE(list.loadingInfo->retryButton()->isHidden());
    // The button follows the width of the message, 2 points to its right, so a longer text moves
    // it instead of being covered by it.
    EXPECT_EQ(list.loadingInfo->retryButton()->frame().origin.x, message.origin.x + message.size.width + 2);
    EXPECT_EQ(pane->imageLoadingStatus(), List::kFirstPage) << "the status stays after a first-page time-out";

    // Retry asks again and keeps the error on screen until an answer comes.
    const size_t asked = calls().count(&FileContentMgr::QuerySessionFiles);
    // The status has stayed at the first page since the time-out, and that must not stop a retry
    // from asking again.
    list.loadingInfo->retry();
    EXPECT_EQ(calls().count(&FileContentMgr::QuerySessionFiles), asked + 1);
    EXPECT_TRUE(placeholderShows(list, VMChatLoadingInfoViewCtrl::kLoadingError));
    addFile("p0", kNoon, 1);
    // The request id is read after the retry, so the reply matches the request that is now
    // waiting. A matching reply replaces the error with the rows.
    pane->onRequestBackWith(0, list.requestID, { "p0" }, 0);
    EXPECT_EQ(treeOf(list), (ContentsTree { day(0), "images p0", "separator" }));
    EXPECT_TRUE(list.loadingInfo->view()->isHidden());
}

TEST_F(VMChatGroupContentViewControllerTest, AFilesReplyEndsOnlyTheFilesWaitAndAReplyForNeitherListIsDropped)
{
    auto pane = oneToOnePane();
    addFiles("f", 2);
    answerWith({}, true);
    pane->setIsVisable(true);
    pane->showFiles();
    ASSERT_EQ(pane->fileLoadingStatus(), List::kFirstPage);
    // Replies are matched to a list by request id. If the two ids were equal, one reply could end
    // both waits and the checks below would prove nothing.
    ASSERT_NE(pane->filesList().requestID, pane->imagesList().requestID);

    // An unknown id and an empty id must both be dropped, and the files list must go on waiting
    // for its own reply.
    pane->onRequestBackWith(0, "someone-else", { "f0", "f1" }, 0);
    pane->onRequestBackWith(0, "", { "f0" }, 0);
    EXPECT_EQ(treeOf(pane->filesList()), ContentsTree {});
    EXPECT_EQ(pane->fileLoadingStatus(), List::kFirstPage);

    // Empty ids and ids the messenger has no file for are skipped one by one, without losing the
    // good files around them.
    pane->onRequestBackWith(0, pane->filesList().requestID, { "f0", "", "unknown", "f1" }, 0);
    EXPECT_EQ(treeOf(pane->filesList()), (ContentsTree { day(0), "file f0", "file f1", "separator" }));
    EXPECT_EQ(pane->fileLoadingStatus(), List::kIdle);
    // The wait of each list runs on its own. The images time out after 60 seconds, while the
    // files, already answered, keep their day line, two files and separator.
    advance(60.1);
    EXPECT_TRUE(placeholderShows(pane->imagesList(), VMChatLoadingInfoViewCtrl::kLoadingError)) << "the images wait still ends";
    EXPECT_TRUE(pane->filesList().loadingInfo->view()->isHidden());
    EXPECT_EQ(treeOf(pane->filesList()).size(), 4u);
}

TEST_F(VMChatGroupContentViewControllerTest, AFurtherPageRaisesTheListOverItsProgressStripAndAFailedReplyKeepsTheRows)
{
    auto pane = roomPane();
    const auto ids = addFiles("f", 20);
    answerWith({}, true);
    pane->setIsVisable(true);
    pane->showFiles();
    // The reply brings 20 files, a full page, so there may be more and the list does not count as
    // finished. That gives one day line and 20 files, 21 in all.
    pane->onRequestBackWith(0, pane->filesList().requestID, ids, 0);
    const ContentsTree before = treeOf(pane->filesList());
    ASSERT_EQ(before.size(), 21u) << "a full page has no separator";
    const auto& list = pane->filesList();
    const ui::Rect frame = list.scrollView->frame();

    pane->loadMoreFile();
    EXPECT_EQ(pane->fileLoadingStatus(), List::kFurtherPage);
    // The 20 files are one minute apart, so the oldest is 19 minutes before noon and the next page
    // starts there.
    EXPECT_EQ(lastQueryTime(false), kNoon - 19 * 60000LL) << "asked from the oldest file";
    // The strip needs 25 points below the list. The origin moves up to 25 and the height shrinks
    // by the same amount, so the list gives up room only at that end.
    EXPECT_EQ(list.scrollView->frame(), ui::Rect(frame.origin.x, 25, frame.size.width, frame.size.height - 25));
    EXPECT_FALSE(list.progress->isHidden());
    EXPECT_TRUE(list.progress->isAnimating());
    // The second request comes while the first is still waiting and must be ignored. The count of
    // two is the first page and this further one.
    pane->loadMoreFile();
    EXPECT_EQ(calls().count(&FileContentMgr::QuerySessionFiles), 2u) << "one page at a time";

    // A result other than 0 is a failure. The pane goes back to idle with its old frame, so the
    // same page can be asked for again.
    pane->onRequestBackWith(1, list.requestID, {}, 0);
    EXPECT_EQ(pane->fileLoadingStatus(), List::kIdle);
    EXPECT_EQ(list.scrollView->frame(), frame);
    EXPECT_TRUE(list.progress->isHidden());
    EXPECT_EQ(treeOf(list), before) << "a failed page changes no row";
    EXPECT_TRUE(list.loadingInfo->view()->isHidden());

    // A last, empty page: everything is loaded and the separator shows.
    pane->loadMoreFile();
    // An empty reply that succeeds is different from a failed one: it marks the list as fully
    // loaded. The three calls counted below are the first page, the failed page and this one.
    pane->onRequestBackWith(0, list.requestID, {}, 0);
    EXPECT_TRUE(list.hasLoadAll);
    EXPECT_EQ(treeOf(list).back(), "separator");
    pane->loadMoreFile();
    EXPECT_EQ(calls().count(&FileContentMgr::QuerySessionFiles), 3u) << "nothing more is asked once all is loaded";
}

TEST_F(VMChatGroupContentViewControllerTest, FilesGoUnderTheirDayNewestFirstAndOnlyOnce)
{
    auto pane = roomPane();
    addFile("a0", kNoon);
    addFile("a1", kNoon - 60000);
    addFile("n0", kNoon + kDay);
    addFile("o0", kNoon - 3 * kDay);
    addFile("s0", kNoon, 6);
    // The owner who@x is not known to the messenger, so this file tests the owner check, while s0,
    // of type 6, tests the type check.
    addFile("u0", kNoon, 2, "who@x");
    answerWith({}, true);
    pane->setIsVisable(true);
    pane->showFiles();
    pane->onRequestBackWith(0, pane->filesList().requestID, { "a1", "a0", "s0", "u0" }, 0);
    // The reply names a1 first, so the day line takes its time, one minute before noon. The rows
    // are still sorted newest first, with a0 above a1.
    EXPECT_EQ(treeOf(pane->filesList()), (ContentsTree { day(0, 1), "file a0", "file a1", "separator" }))
        << "a code snippet and a file of an unknown owner never enter";

    // The second reply repeats a0, adds a newer day and an older one. The day already there keeps
    // its label, the new days go above and below it, and the separator stays last.
    pane->onRequestBackWith(0, pane->filesList().requestID, { "a0", "n0", "o0" }, 0);
    EXPECT_EQ(treeOf(pane->filesList()),
              (ContentsTree { day(-1), "file n0", day(0, 1), "file a0", "file a1", day(3), "file o0", "separator" }));
}

TEST_F(VMChatGroupContentViewControllerTest, ADayOfImagesIsOneGridRowThatShrinksAndGoesWithItsLastImage)
{
    auto pane = roomPane();
    addFile("i0", kNoon, 1);
    addFile("i1", kNoon - 60000, 4);
    addFile("i2", kNoon - 120000, 5);
    addFile("d0", kNoon - 180000, 2);
    // Types 1, 4 and 5 count as pictures and type 2 does not, so d0 is left out of the grid. i2
    // heads the answer, so its time, two minutes before noon, labels the day.
    answerWith({ "i2", "d0", "i0", "i1" });
    pane->setIsVisable(true);
    const auto& list = pane->imagesList();
    ASSERT_EQ(treeOf(list), (ContentsTree { day(0, 2), "images i0 i1 i2", "separator" })) << "the first image listed numbers its day";
    // A line of tiles takes 139 points and holds two images. Three images need two lines, 278
    // points; after one is removed the other two fit on one line of 139.
    EXPECT_EQ(heightOfRow(list, 1), 278) << "two lines of two";
    auto row = std::dynamic_pointer_cast<VMChatImagesItemView>(list.outline->viewAtColumn(0, 1, false));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->imagesCollectionView()->numberOfItems(), 3);
    EXPECT_EQ(row->imagesCollectionView()->myController(), pane) << "the tiles reach the pane";

    // Called on the pane directly, as a tile would report it. The tree, the row height and the
    // grid on screen must all follow from this one call.
    pane->unsharedFile("i1", true);
    EXPECT_EQ(treeOf(list), (ContentsTree { day(0, 2), "images i0 i2", "separator" }));
    EXPECT_EQ(heightOfRow(list, 1), 139);
    EXPECT_EQ(row->imagesCollectionView()->numberOfItems(), 2) << "the row shows what is left";
    pane->unsharedFile("i0", true);
    pane->unsharedFile("i2", true);
    EXPECT_EQ(treeOf(list), ContentsTree {}) << "the day goes with its last image";
    EXPECT_TRUE(placeholderShows(list, VMChatLoadingInfoViewCtrl::kNoContent));
}

TEST_F(VMChatGroupContentViewControllerTest, AOneToOneChatTakesItsFirstImagesFromItsFilesKeepingPicturesOnly)
{
    auto pane = oneToOnePane();
    addFile("i0", kNoon, 1);
    addFile("i1", kNoon - 60000, 5);
    addFile("d0", kNoon - 120000, 2);
    answerWith({ "i0", "d0", "i1" });
    pane->setIsVisable(true);
    // The images list is filled from the files query, so the answer also holds documents. d0, of
    // type 2, is filtered out before the day is built.
    EXPECT_EQ(treeOf(pane->imagesList()), (ContentsTree { day(0), "images i0 i1", "separator" }));
    EXPECT_EQ(calls().count(&FileContentMgr::QuerySessionImages), 0u);
    EXPECT_EQ(calls().count(&FileContentMgr::QuerySessionFiles), 1u);
    // The outline knows the first day as its row 0, which shows that the view was reloaded and not
    // just the tree behind it.
    EXPECT_EQ(pane->imagesList().outline->rowForItem(pane->imagesList().root->childAt(0)), 0);
}

TEST_F(VMChatGroupContentViewControllerTest, MovingThePointerFromTileToTileLeavesOneBeforeEnteringTheNext)
{
    auto pane = roomPane();
    addFile("i0", kNoon, 1);
    addFile("i1", kNoon - 60000, 1);
    answerWith({ "i0", "i1" });
    pane->setIsVisable(true);
    const auto& list = pane->imagesList();
    auto row = std::dynamic_pointer_cast<VMChatImagesItemView>(list.outline->viewAtColumn(0, 1, false));
    ASSERT_TRUE(row);
    auto grid = row->imagesCollectionView();
    auto tile = [&](long i) { return std::dynamic_pointer_cast<VMChatGroupImageViewController>(grid->itemAtIndex(i)); };
    // Moves the pointer to the middle of a tile. The point is converted to window coordinates
    // first, because the move is made in the window, and the pane is then told to look again, as
    // it would be while scrolling.
    auto pointAt = [&](long i) {
        const ui::Rect frame = grid->frameForItemAtIndex(i);
        ui::SyntheticEvents::moveMouse(window, grid->convertPointToView({ frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2 }, nullptr));
        pane->updateSelectedView(*list.scrollView);
    };
    pointAt(0);
    EXPECT_FALSE(tile(0)->actionView()->isHidden());
    EXPECT_EQ(row->lastSelectedIndex(), 0);
    pointAt(1);
    EXPECT_TRUE(tile(0)->actionView()->isHidden()) << "the first tile was left";
    EXPECT_FALSE(tile(1)->actionView()->isHidden());
    // The buttons are hidden by hand, so a second enter on the same tile would show them again.
    // That they stay hidden proves that none was sent.
    tile(1)->actionView()->setHidden(true);
    pointAt(1);
    EXPECT_TRUE(tile(1)->actionView()->isHidden()) << "staying on a tile sends nothing more";
    EXPECT_EQ(row->lastSelectedIndex(), 1);
    // Leaving the row sets its index to -1, meaning no tile, so a return to the same tile counts
    // as entering it anew.
    row->existedView();
    EXPECT_EQ(row->lastSelectedIndex(), -1);
}

TEST_F(VMChatGroupContentViewControllerTest, FileEventsOfThisChatChangeItsListsAndOthersChangeNothing)
{
    auto pane = roomFilesWith({});
    addFile("f0", kNoon);
    addFile("p0", kNoon - 60000, 1);
    files().addFile(QorString("q0"), QorString("other@x")).setAnswer(&IVelaFileInterface::GetOwnerJID, QorString("ann@x"));
    // A reply with an empty id is dropped, so f0 does not arrive this way. The list is then
    // cleaned and filled through a normal load.
    pane->onRequestBackWith(0, "", { "f0" }, 0);
    pane->cleanAllData();
    answerWith({ "f0" });
    pane->reloadCurrentTypeData();
    // Shows the other tab as well, so that both lists are loaded before the events arrive. f0 is
    // no picture, so the images list stays empty.
    pane->showImages();
    ASSERT_EQ(treeOf(pane->filesList()), (ContentsTree { day(0), "file f0", "separator" }));
    ASSERT_EQ(treeOf(pane->imagesList()), ContentsTree {});

    // Five events that must change nothing: a share into another chat, a new file of another chat,
    // an event without a file id, a sessions value that is text instead of an array, and a delete
    // that names another chat.
    post("kIM_ShareFile_back", { { "sessionID", "other@x" }, { "fileID", "p0" } });
    post("kIM_NewFileSharedByOthers", { { "fileID", "q0" } });
    post("kIM_NewFileSharedByOthers", {});
    post("kIM_FileDeletedByOther", { { "fileID", "f0" }, { "sessions", "room@conf" } });
    post("kIM_FileDeletedByOther", { { "fileID", "f0" }, { "sessions", base::Array { base::Value("other@x") } } });
    EXPECT_EQ(treeOf(pane->filesList()), (ContentsTree { day(0), "file f0", "separator" })) << "nothing of another chat";

    // A picture belongs in both lists, so one event adds it twice: under the existing day of the
    // files list, and under a new day labelled with its own time in the images list.
    post("kIM_NewFileSharedByOthers", { { "fileID", "p0" } });
    EXPECT_EQ(treeOf(pane->filesList()), (ContentsTree { day(0), "file f0", "file p0", "separator" }));
    EXPECT_EQ(treeOf(pane->imagesList()), (ContentsTree { day(0, 1), "images p0", "separator" }));
    post("kIM_NewPersonalFile", { { "fileID", "p0" } });
    EXPECT_EQ(treeOf(pane->filesList()).size(), 4u) << "a file already listed is not doubled";

    // Follows the first file of the first day, f0. The node must stay the same while its record is
    // replaced, so holding the old record makes the comparison meaningful.
    auto node = pane->filesList().root->childAt(0)->childAt(0);
    const auto before = node->representedAs<VMChatFileItemInfo>()->fileItem();
    post("kIM_FileStatusUpdate", { { "fileID", "f0" } });
    EXPECT_NE(node->representedAs<VMChatFileItemInfo>()->fileItem(), before) << "the row takes the fresh record";

    // This time the sessions are an array that names this room, so the picture leaves both lists
    // and its day goes from the images list.
    post("kIM_FileDeletedByOther", { { "fileID", "p0" }, { "sessions", base::Array { base::Value("room@conf") } } });
    EXPECT_EQ(treeOf(pane->filesList()), (ContentsTree { day(0), "file f0", "separator" }));
    EXPECT_EQ(treeOf(pane->imagesList()), ContentsTree {});

    // With the data dropped there is no list to add to. The next load will bring the file, so
    // taking the event now would leave a list holding one lone file.
    pane->cleanAllData();
    post("kIM_NewFileSharedByOthers", { { "fileID", "p0" } });
    EXPECT_EQ(treeOf(pane->filesList()), ContentsTree {}) << "events are ignored while the pane holds no data";
}

TEST_F(VMChatGroupContentViewControllerTest, HiddenSixHundredSecondsThePaneDropsItsDataAndReloadsWhenShown)
{
    auto pane = roomPane();
    // Twenty images make a full page, so no separator is set and a further page can be asked for
    // later in the test.
    answerWith(addFiles("j", 20, 0, 1));
    pane->setIsVisable(true);
    const ContentsTree loaded = treeOf(pane->imagesList());
    ASSERT_FALSE(loaded.empty());
    pane->setIsVisable(false);
    // 599 seconds keep the data and 1.5 more pass the limit of 600. Nothing has to be shown or
    // called for the drop to happen.
    advance(599);
    EXPECT_EQ(treeOf(pane->imagesList()), loaded);
    EXPECT_FALSE(pane->isCleanData());
    advance(1.5);
    EXPECT_TRUE(pane->isCleanData());
    EXPECT_EQ(treeOf(pane->imagesList()), ContentsTree {});
    // The anchor is reset together with the rows. If it stayed, the next first page would start at
    // the oldest image and leave out all the newer ones.
    EXPECT_EQ(pane->imagesList().timeStamp, 0);

    pane->setIsVisable(true);
    EXPECT_NE(lastQueryTime(true), kNoon - 19 * 60000LL) << "the first page is asked from now again, not from the old anchor";
    EXPECT_EQ(treeOf(pane->imagesList()), loaded);
    // The new answer holds three images of the day before. Loading more asks from the 20th image,
    // 19 minutes before noon, and a page of 3 is short, so it ends the list.
    answerWith(addFiles("k", 3, 1, 1));
    pane->loadMoreFile();
    EXPECT_EQ(lastQueryTime(true), kNoon - 19 * 60000LL);
    EXPECT_EQ(treeOf(pane->imagesList()).back(), "separator") << "the short last page brings the separator";
    // Each day of images is one row, so the first day takes indexes 0 and 1 and the older day line
    // is at 2.
    EXPECT_EQ(treeOf(pane->imagesList())[2], day(1));

    pane->setIsVisable(false);
    // Shown again after 300 seconds, the pane must not be cleaned by the wait begun at hiding. The
    // 600 seconds that follow would run well past it.
    advance(300);
    pane->setIsVisable(true);
    advance(600);
    EXPECT_FALSE(pane->isCleanData()) << "showing the pane again cancels the drop";
}

TEST_F(VMChatGroupContentViewControllerTest, APrivateGroupAsksItsNextPageFromItsOldestFile)
{
    auto pane = privateGroupPane();
    const auto first = addFiles("f", 20);
    // No reply is sent in this test, so the rows can come from the local answer alone.
    answerWith(first, true);
    pane->setIsVisable(true);
    pane->showFiles();
    ASSERT_EQ(treeOf(pane->filesList()).size(), 21u) << "a private group takes the local answer";
    answerWith(addFiles("g", 2, 1), true);
    pane->loadMoreFile();
    EXPECT_EQ(lastQueryTime(false), kNoon - 19 * 60000LL) << "not from now again";
    const ContentsTree tree = treeOf(pane->filesList());
    // The first page takes indexes 0 to 20, one day line and 20 files, so the older day starts at
    // 21. Its two files make a short page, which brings the separator.
    EXPECT_EQ(tree[21], day(1));
    EXPECT_EQ(tree.back(), "separator");
    EXPECT_EQ(pane->fileLoadingStatus(), List::kIdle);
}

TEST_F(VMChatGroupContentViewControllerTest, ADeletedFileLeavesTheListOnlyWhenTheMessengerReportsItDeleted)
{
    roomPane();
    addFiles("f", 2);
    auto pane = roomFilesWith({ "f0", "f1" });
    files().setAnswer(&FileContentMgr::DeleteFile, true);
    // This only asks the messenger. Even an accepted call leaves the row in place, because the
    // deletion can still fail.
    pane->deleteFileByFileID("f0", false);
    EXPECT_EQ(std::get<0>(calls().last(&FileContentMgr::DeleteFile).arguments).str(), "f0");
    EXPECT_EQ(treeOf(pane->filesList()), (ContentsTree { day(0), "file f0", "file f1", "separator" }));
    post("kIM_FileDeleted", { { "fileID", "f0" }, { "result", 1u }, { "requestID", "r" } });
    // An event without a result must not be read as success, although 0 is the success value.
    post("kIM_FileDeleted", { { "fileID", "f0" } });
    EXPECT_EQ(treeOf(pane->filesList()).size(), 4u) << "a failed delete keeps the file";
    // Result 0 removes the file. The day line stays because f1 is still under it.
    post("kIM_FileDeleted", { { "fileID", "f0" }, { "result", 0u }, { "requestID", "r" } });
    EXPECT_EQ(treeOf(pane->filesList()), (ContentsTree { day(0), "file f1", "separator" }));
}

TEST_F(VMChatGroupContentViewControllerTest, TheTabButtonsAreCentredAndSwitchTheShownList)
{
    auto pane = roomPane();
    answerWith({});
    pane->setIsVisable(true);
    EXPECT_TRUE(pane->imagesButton()->isOn());
    EXPECT_FALSE(pane->filesButton()->isOn());
    EXPECT_EQ(pane->imagesButton()->title(), "Images");
    EXPECT_EQ(pane->filesButton()->title(), "All Files");
    const double width = pane->view()->frame().size.width;
    const ui::Rect images = pane->imagesButton()->frame();
    // The two buttons are centred as one block: half of the width left over goes before the first,
    // and the second starts where the first ends, with no gap.
    EXPECT_EQ(images.origin.x, (width - images.size.width - pane->filesButton()->frame().size.width) / 2);
    EXPECT_EQ(pane->filesButton()->frame().origin.x, images.origin.x + images.size.width);

    clickView(pane->filesButton());
    EXPECT_TRUE(pane->filesButton()->isOn());
    EXPECT_FALSE(pane->imagesButton()->isOn());
    EXPECT_EQ(pane->tabView()->indexOfTabViewItem(pane->tabView()->selectedTabViewItem().get()), Pane::kFilesTab);
    // The click has to do more than switch the tab, because the files list is loaded when it is
    // first shown.
    EXPECT_TRUE(pane->filesList().hasInit);
    pane->showImages();
    EXPECT_EQ(pane->tabView()->indexOfTabViewItem(pane->tabView()->selectedTabViewItem().get()), Pane::kImagesTab);
}

} // namespace
} // namespace ptui::test
