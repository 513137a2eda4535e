// The shared-file row: where downloads go, its states through a download,
// its sharing line, unshare and delete, its menu and its search highlight.
#include <gtest/gtest.h>

#include "VCommonUI/VMBlockAlert.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMFileActionButton.h"
#include "VCommonUI/VMPTIMUnshareCell.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Date.h"
#include "base/TimeZone.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMChatFileItemView.h"
#include "chatlists/VMChatFileItemViewDelegate.h"
#include "chatlists/VMChatFileShareAction.h"
#include "chatlists/tests/SharedFileTestSupport.h"
#include "messaging/VMChatFileItemInfo.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"
#include "ui/TextStorage.h"
#include "ui/TextView.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// The list that owns the rows, telling what they reported.
class FileRowRecordingList final : public base::Object, public VMChatFileItemViewDelegate {
public:
    // Writes one line of id and kind per report, in arrival order, so a test can compare the whole
    // history with a single vector and notice an extra or missing report as well as a wrong one.
    void deleteFileByFileID(const std::string& webFileID, bool isImage) override
    {
        told.push_back("delete " + webFileID + (isImage ? " image" : " file"));
    }
    void unsharedFile(const std::string& webFileID, bool isImage) override
    {
        told.push_back("unshared " + webFileID + (isImage ? " image" : " file"));
    }
    void relayoutViewWithDeletedFile(const std::string& webFileID) override { told.push_back("relayout " + webFileID); }
    // Shared by every row a test builds, because the fixture hands the same list to each of them.
    // A test that makes two rows sees both their reports here.
    std::vector<std::string> told;
};

// Rows are built through row() or downloadingRow(), events are sent with post(), and results are
// read from the view, from info and from list. The messenger calls refuse or accept according to
// the answers set on files(), so a test sets those before the step that makes the call.
class VMChatFileItemViewTest : public SharedFileTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run before the window is used. The window itself already exists
        // by then, since its member initializer runs while the fixture is constructed.
        SharedFileTest::SetUp();
        window->makeKeyAndOrderFront();
    }

    // A row of the file as a list of that location fills it, in a window.
    std::shared_ptr<VMChatFileItemView> row(uint64_t location = VMChatFileItemView::kRoomContents,
                                            std::shared_ptr<VMChatFileItem> file = nullptr)
    {
        // Replaces the info member, so info and requestOf() speak of the row made last. Earlier
        // rows stay in the window with their own info.
        info = VMChatFileItemInfo::init();
        // Without a given file the row gets a record of storedFile. Tests that need another name,
        // owner or time therefore set it on storedFile before they call row().
        info->setFileItem(file ? file : record());
        info->setLocationType(location);
        info->setCurrentSession(std::string("room@conf"));
        auto made = VMChatFileItemView::create(ui::Rect(0, 0, 400, 66));
        window->contentView()->addSubview(made);
        // The info, its location and its session are complete before updateUI() runs, because the
        // texts and states that the tests read straight afterwards are built from them.
        made->setItemInfo(info);
        made->setDelegate(list);
        made->updateUI();
        return made;
    }
    // A row whose web download is running.
    std::shared_ptr<VMChatFileItemView> downloadingRow()
    {
        // A positive return value stands for an accepted download. It must be in place before
        // startDownload(), because a refused call leaves the row failed at once, with no event
        // needed.
        files().setAnswer(&FileContentMgr::DownloadWebFile, int32_t { 1 });
        auto shown = row();
        shown->startDownload();
        return shown;
    }
    // The empty string stands for a row that has no request, so a test can check for one without
    // unwrapping the optional.
    std::string requestOf() { return info->requestID().value_or(""); }

    ui::WindowRef window = makeWindow(ui::Rect(0, 0, 400, 300));
    std::shared_ptr<FileRowRecordingList> list = std::make_shared<FileRowRecordingList>();
    std::shared_ptr<VMChatFileItemInfo> info;
};

// The name comes from the messenger, so it is cut down to a bare file name before it is joined to
// the folder, and then numbered until it is free. With report.pdf and report(1).pdf present the
// next free name is report(2).pdf. README has no extension, so its number goes at the very end.
TEST_F(VMChatFileItemViewTest, ADownloadTakesAFreeNameInsideTheDownloadsFolder)
{
    putInDownloads("report.pdf");
    putInDownloads("report(1).pdf");
    putInDownloads("README");
    files().setAnswer(&FileContentMgr::DownloadWebFile, int32_t { 1 });
    const struct {
        const char* name;
        const char* savedAs;
    } cases[] = {
        { "report.pdf", "report(2).pdf" },
        { "README", "README(1)" },
        { "../x", "x" },
        { "a/b", "b" },
        { "..hidden", "hidden" },
    };
    for (const auto& c : cases) {
        // The name is changed before a new row is made, so every case runs on a fresh record. The
        // last three names check that path parts and leading dots are dropped: "../x" gives "x",
        // "a/b" gives "b" and "..hidden" gives "hidden".
        storedFile->setAnswer(&IVelaFileInterface::GetFileName, QorString(c.name));
        row()->startDownload();
        EXPECT_EQ(lastDownloadPath(), (downloads() / c.savedAs).string()) << c.name;
    }
}

TEST_F(VMChatFileItemViewTest, ADownloadRefusedByBothWaysFailsAndRetryStartsAgain)
{
    // No answer is set for DownloadWebFile here, so the first attempt is turned down within
    // startDownload() itself and the failed state can be checked without posting an event.
    auto shown = row();
    shown->startDownload();
    EXPECT_EQ(info->fileStyle(), VMChatFileItemView::kStyleDownloadFailed) << "no web file and no such message";
    EXPECT_FALSE(shown->cancelButton()->isHidden());
    // One button serves both states, and its title tells which action it will take: Retry after a
    // failure, Cancel while a download runs.
    EXPECT_EQ(shown->cancelButton()->title(), "Retry");
    EXPECT_EQ(shown->otherInfo()->stringValue(), "Download failed");
    EXPECT_TRUE(isListColour(shown->otherInfo()->textColor(), VMColor::colorWithRGBString("fe4f20")));
    EXPECT_TRUE(shown->progress()->isHidden());

    files().setAnswer(&FileContentMgr::DownloadWebFile, int32_t { 1 });
    // In the failed state this action starts the download again instead of cancelling anything.
    // The new answer had to be set first, or the retry would be refused like the first attempt.
    shown->cancelDownload(); // the cancel button's action
    EXPECT_EQ(info->fileStyle(), VMChatFileItemView::kStyleDownloading);
    EXPECT_EQ(shown->cancelButton()->title(), "Cancel");
    EXPECT_FALSE(shown->progress()->isHidden());
    EXPECT_FALSE(requestOf().empty());
}

// Type 1 ends in opening the file and type 2 in revealing it, and both return the row to idle. A
// result other than 0 opens nothing and leaves the row failed.
TEST_F(VMChatFileItemViewTest, TheDownloadsAnswerOpensRevealsOrFails)
{
    const struct {
        uint64_t downloadType;
        int64_t result;
        std::optional<ui::OpenRequest::Kind> opened;
        uint64_t style;
    } cases[] = {
        { 1, 0, ui::OpenRequest::Kind::File, VMChatFileItemView::kStyleContentIdle },
        { 2, 0, ui::OpenRequest::Kind::Reveal, VMChatFileItemView::kStyleContentIdle },
        { 1, 1, std::nullopt, VMChatFileItemView::kStyleDownloadFailed },
    };
    for (const auto& c : cases) {
        // Puts the shared state back for each case: the stored file counts as not downloaded and
        // the recorded open requests are empty, so the size check below sees this case alone.
        storedFile->localState().downloaded = false;
        opened.clear();
        auto shown = downloadingRow();
        info->setDownloadType(c.downloadType);
        // On success the copy is made before the answer is posted, because the row opens or
        // reveals that path while handling the event. The failing case has no file to open.
        const std::string path = c.result == 0 ? downloadedCopy() : std::string();
        post("kIM_Download_WebFile_downloaded", { { "requestID", base::Value(requestOf()) },
                                                  { "fileID", base::Value("w1") },
                                                  { "result", base::Value(c.result) } });
        EXPECT_EQ(info->fileStyle(), c.style) << c.downloadType << "/" << c.result;
        ASSERT_EQ(opened.size(), c.opened ? 1u : 0u);
        if (c.opened) {
            EXPECT_EQ(opened[0].kind, *c.opened);
            EXPECT_EQ(opened[0].target, path);
        }
        // Success uses up the pending choice and resets it to 0, so a later download does not open
        // by itself. After a failure the choice is still on the info.
        EXPECT_EQ(info->downloadType(), c.result == 0 ? 0u : c.downloadType);
    }
}

TEST_F(VMChatFileItemViewTest, ProgressAndTimeOutFollowOnlyThisFile)
{
    auto shown = downloadingRow();
    const std::string before = shown->dateInfo()->stringValue();
    // The row shows w1, so both events for w9 must pass it by. The text is compared with the one
    // taken before, and the state must still be downloading.
    post("kIM_Download_WebFile_progress", { { "fileID", base::Value("w9") }, { "ratio", base::Value(int64_t { 50 }) } });
    post("kIM_DownloadFileByFileIDTimeout", { { "fileID", base::Value("w9") } });
    EXPECT_EQ(shown->dateInfo()->stringValue(), before) << "another file's progress changes nothing";
    EXPECT_EQ(info->fileStyle(), VMChatFileItemView::kStyleDownloading);

    // The event gives the bytes done and the speed, while the total comes from the file's own
    // record: 1024 bytes done of 2048 reads as 1 KB of 2 KB, and a speed of 2048 as 2 KB/sec.
    post("kIM_Download_WebFile_progress", { { "fileID", base::Value("w1") },
                                            { "ratio", base::Value(int64_t { 50 }) },
                                            { "speed", base::Value(int64_t { 2048 }) },
                                            { "size", base::Value(int64_t { 1024 }) } });
    EXPECT_EQ(shown->progress()->doubleValue(), 50);
    EXPECT_EQ(shown->dateInfo()->stringValue(), "1 KB of 2 KB (2 KB/sec)");

    // On a time-out the row cancels the transfer itself before showing the failure. A count of
    // exactly one also shows that the time-out for w9 cancelled nothing.
    files().setAnswer(&FileContentMgr::CancelTransfer, true);
    post("kIM_DownloadFileByFileIDTimeout", { { "fileID", base::Value("w1") } });
    EXPECT_EQ(calls().count(&FileContentMgr::CancelTransfer), 1u);
    EXPECT_EQ(info->fileStyle(), VMChatFileItemView::kStyleDownloadFailed);
}

// A cancel counts only when the messenger accepts it. If the row went idle after a refusal, it
// would stop showing a transfer that is still running.
TEST_F(VMChatFileItemViewTest, ARefusedCancelLeavesTheRowDownloading)
{
    auto shown = downloadingRow();
    files().setAnswer(&FileContentMgr::CancelTransfer, false);
    EXPECT_FALSE(shown->cancleDownloadIfNeeded());
    EXPECT_EQ(info->fileStyle(), VMChatFileItemView::kStyleDownloading);
    post("kIM_Download_WebFile_progress", { { "fileID", base::Value("w1") }, { "ratio", base::Value(int64_t { 70 }) } });
    EXPECT_EQ(shown->progress()->doubleValue(), 70) << "still following the download";

    // Once the messenger agrees, the row returns to idle rather than to failed, and the bar goes
    // back from 70 to 0 so that the next download does not start with old progress.
    files().setAnswer(&FileContentMgr::CancelTransfer, true);
    shown->cancelDownload(); // the cancel button's action
    EXPECT_EQ(info->fileStyle(), VMChatFileItemView::kStyleContentIdle);
    EXPECT_EQ(shown->progress()->doubleValue(), 0);
}

TEST_F(VMChatFileItemViewTest, HoveringAContentRowAddsClickToOpenToTheSize)
{
    auto shown = row();
    ASSERT_EQ(info->fileStyle(), VMChatFileItemView::kStyleContentIdle);
    EXPECT_EQ(shown->otherInfo()->stringValue(), "2 KB");
    // Entering and leaving are called directly, without a real pointer. The hint and the action
    // buttons appear together and must both go again on leaving.
    shown->enteredView();
    EXPECT_EQ(shown->otherInfo()->stringValue(), "2 KB - Click to open");
    EXPECT_FALSE(shown->actionView()->isHidden());
    shown->existedView();
    EXPECT_EQ(shown->otherInfo()->stringValue(), "2 KB");
    EXPECT_TRUE(shown->actionView()->isHidden());
}

TEST_F(VMChatFileItemViewTest, TheDateReadsTheCalendarYearAndWholeSeconds)
{
    // The text is formatted in the default time zone, so the zone is fixed before the row is built
    // and put back at the end for the tests that follow.
    base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("UTC"));
    // 30 Dec 2024 belongs to the first week of 2025.
    storedFile->setAnswer(&IVelaFileInterface::GetTimeStamp, int64_t { 1735560300999 });
    auto shown = row(VMChatFileItemView::kOneToOneContents);
    // The 999 milliseconds are cut off, not rounded up: 1735560300999 becomes 1735560300000. The
    // year must read 2024 although the week-based year of that day is 2025.
    EXPECT_EQ(info->timeStamp(), 1735560300000) << "whole seconds";
    EXPECT_EQ(shown->dateInfo()->stringValue(), "Ann, 12/30/2024 12:05 PM");
    base::TimeZone::resetDefaultTimeZone();
}

TEST_F(VMChatFileItemViewTest, TheSharingLineCutsLongTitlesAndMarksWhatICanTakeBack)
{
    // The remove marks belong to a file of my own, so the owner is changed to me. A title of 41
    // characters is cut to 40 plus dots, one of exactly 40 stays whole, and the private group is
    // left out.
    storedFile->setAnswer(&IVelaFileInterface::GetOwnerJID, QorString("me@x"));
    groupChat("long@conf", std::string(41, 'L'), true);
    groupChat("exact@conf", std::string(40, 'E'), true);
    groupChat("private@conf", "Private group", false);
    storedFile->shareActions().add(1000, "long@conf", "w1");
    storedFile->shareActions().add(2000, "exact@conf", "w1");
    storedFile->shareActions().add(3000, "private@conf", "w1");
    auto shown = row(VMChatFileItemView::kAllFilesList);
    const ui::AttributedString line = shown->myTextView()->textStorage()->attributedString();
    // The order is not that of sharing: the E room, shared at 2000, stands before the L room,
    // shared at 1000. The three escaped bytes are the one object replacement character that holds
    // an attachment's place.
    EXPECT_EQ(line.string(), "Shared in " + std::string(40, 'E') + "\xEF\xBF\xBC  " + std::string(40, 'L') + "...\xEF\xBF\xBC")
        << "rooms only, the long title cut, each followed by its remove mark";
    // "Shared in " takes indexes 0 to 9 and the title 10 to 49, so the mark sits at 50. Positions
    // count characters, so the attachment takes up one.
    const uint64_t mark = 10 + 40;
    const auto attributes = line.attributesAtIndex(mark);
    ASSERT_TRUE(attributes.attachment.has_value());
    auto cell = std::dynamic_pointer_cast<VMPTIMUnshareCell>(attributes.attachment->cell);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->sessionID(), "exact@conf");
    EXPECT_EQ(attributes.toolTip, "Delete from " + std::string(40, 'E'));
    // The title's first character carries the chat's id as its link, which is how a click on the
    // name finds the chat.
    EXPECT_EQ(line.attributesAtIndex(10).link, "exact@conf");
    EXPECT_FALSE(shown->myTextView()->isHidden());
}

TEST_F(VMChatFileItemViewTest, SomeoneElsesFileWithoutSharesReadsSharedByAndMineReadsPrivate)
{
    auto theirs = row(VMChatFileItemView::kSearchResults);
    EXPECT_EQ(theirs->myTextView()->string(), "Shared by Ann");
    // "Shared by " is also 10 characters long, so index 10 is the first letter of the owner's
    // name, and its link is the owner's id.
    EXPECT_EQ(theirs->myTextView()->textStorage()->attributedString().attributesAtIndex(10).link, "ann@x");
    storedFile->setAnswer(&IVelaFileInterface::GetOwnerJID, QorString("me@x"));
    EXPECT_EQ(row(VMChatFileItemView::kSearchResults)->myTextView()->string(), "Private");
}

TEST_F(VMChatFileItemViewTest, ConfirmingAMarkTakesTheFileOutOfThatChatAndItsShareAction)
{
    storedFile->setAnswer(&IVelaFileInterface::GetOwnerJID, QorString("me@x"));
    groupChat("a@conf", "Alpha", true);
    groupChat("b@conf", "Beta", true);
    storedFile->shareActions().add(1000, "a@conf", "w1");
    storedFile->shareActions().add(2000, "b@conf", "w1");
    files().setAnswer(&FileContentMgr::UnshareFile, true);
    auto shown = row(VMChatFileItemView::kAllFilesList);
    const ui::AttributedString line = shown->myTextView()->textStorage()->attributedString();
    // Alpha comes first although it was shared earlier, so its mark follows 10 characters of
    // lead-in and 5 of title, at index 15.
    const uint64_t alphaMark = 10 + 5;
    auto cell = line.attributesAtIndex(alphaMark).attachment->cell;
    // The cell is passed in just as a click on the mark would pass it. This only brings up the
    // alert; the messenger is asked once its second button is clicked.
    shown->clickedOnCell(*shown->myTextView(), cell, {}, alphaMark);
    ASSERT_NE(shown->unshareAlert(), nullptr);
    EXPECT_EQ(shown->unshareAlert()->buttons()[1]->title(), "Delete");
    clickView(shown->unshareAlert()->buttons()[1]);

    // Only the marked chat is sent. No event is posted afterwards, so the accepted call alone must
    // remove that chat's share action and rebuild the line.
    EXPECT_EQ(std::get<1>(calls().last(&FileContentMgr::UnshareFile).arguments), std::vector<QorString> { "a@conf" });
    ASSERT_EQ(info->fileItem()->shareActions().size(), 1u);
    EXPECT_EQ(info->fileItem()->shareActions()[0]->sharer(), "b@conf");
    EXPECT_EQ(shown->myTextView()->string(), "Shared in Beta\xEF\xBF\xBC") << "rebuilt without that chat";
}

TEST_F(VMChatFileItemViewTest, AFailedUnshareRereadsTheFileKeepingTheSearchHit)
{
    files().setAnswer(&FileContentMgr::UnshareFile, true);
    // The key and the match info live on the record the search produced, not in the messenger.
    // They have to be carried over when the record is replaced, or the row would lose its
    // highlight.
    auto found = record();
    found->setKey(std::string("rep"));
    found->setMatchInfo({ { 1, "report.pdf", { { 0, 3 } } } });
    auto shown = row(VMChatFileItemView::kRoomContents, found);
    shown->unshareFile();
    // The stored name changes after the row was built, so reading the new name afterwards proves
    // that the record was fetched again.
    storedFile->setAnswer(&IVelaFileInterface::GetFileName, QorString("renamed.pdf"));
    post("kIM_FileUnshareBack", { { "fileID", base::Value("w1") }, { "result", base::Value(int64_t { 1 }) } });
    EXPECT_NE(info->fileItem(), found) << "the messenger's current record";
    EXPECT_EQ(info->fileItem()->fileName(), "renamed.pdf");
    EXPECT_EQ(info->fileItem()->key(), "rep");
    EXPECT_EQ(info->fileItem()->matchInfo().size(), 1u);
    EXPECT_TRUE(list->told.empty());

    // Result 0 is the success case: the list is told once, and the failure before it added
    // nothing.
    shown->unshareFile();
    post("kIM_FileUnshareBack", { { "fileID", base::Value("w1") }, { "result", base::Value(int64_t { 0 }) } });
    EXPECT_EQ(list->told, std::vector<std::string> { "unshared w1 file" });
}

TEST_F(VMChatFileItemViewTest, DeleteIsOfferedForMyFileOrInAChatWhereIAmAdminButNeverInTheListsForOthersFiles)
{
    // The file stays Ann's, so any right to delete it has to come from my being an administrator
    // of the chat it was shared in.
    groupChat("mine@conf", "Mine", true, "me@x").setAnswer(&IVelaGroup::GetAdmins, std::vector<QorString> { "me@x" });
    storedFile->shareActions().add(1000, "mine@conf", "w1");
    // Joins title and tag so that one comparison covers the wording, the order and the number that
    // the menu handler receives.
    const auto titles = [](const std::shared_ptr<ui::Menu>& menu) {
        std::vector<std::string> shown;
        for (const auto& item : menu->items())
            shown.push_back(item->title() + "/" + std::to_string(item->tag()));
        return shown;
    };
    const std::vector<std::string> withDelete { "Download/3", "Open/2", "Delete/1" };
    const std::vector<std::string> withoutDelete { "Download/3", "Open/2" };
    for (uint64_t location : { VMChatFileItemView::kAllFilesList, VMChatFileItemView::kSearchResults }) {
        // Both lists show files from many chats, and here being an administrator of one of them is
        // not enough to be offered Delete.
        auto shown = row(location);
        shown->updateMenu();
        EXPECT_EQ(titles(shown->moreMenu()), withoutDelete) << location;
    }
    auto content = row(VMChatFileItemView::kRoomContents);
    content->updateMenu();
    EXPECT_EQ(titles(content->moreMenu()), withDelete) << "administered chat, session content";
}

TEST_F(VMChatFileItemViewTest, ConfirmedDeleteTellsTheListAndMenuDeleteUnsharesFromTheSession)
{
    storedFile->setAnswer(&IVelaFileInterface::GetOwnerJID, QorString("me@x"));
    auto listed = row(VMChatFileItemView::kAllFilesList);
    listed->deleteFile();
    // deleteFile() only opens the shared alert. The list hears of the deletion after confirm(),
    // and hears of it once.
    VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertType(), VMChatAlertWindowController::kDeleteFile);
    EXPECT_EQ(alert->title(), "Are you sure you want to delete \"report.pdf\"");
    alert->confirm();
    EXPECT_EQ(list->told, std::vector<std::string> { "delete w1 file" });

    files().setAnswer(&FileContentMgr::UnshareFile, true);
    auto content = row(VMChatFileItemView::kRoomContents);
    content->updateMenu();
    // Delete is the last item of the menu. In a chat's contents it takes the file out of the
    // current session, the room@conf that row() set, instead of reporting a delete to the list.
    content->onMoreMenuClicked(*content->moreMenu()->items().back());
    EXPECT_EQ(std::get<1>(calls().last(&FileContentMgr::UnshareFile).arguments), std::vector<QorString> { "room@conf" });
}

TEST_F(VMChatFileItemViewTest, OnlyNameTypeHitsWithinTheNameAreHighlighted)
{
    auto found = record();
    // Hits are pairs of start and length in "report.pdf", which has 10 characters. The range 0, 6
    // covers "report"; 8, 5 would end at 13, past the name; and 7, 3 fits the name but belongs to
    // type 2.
    found->setMatchInfo({ { 1, "report", { { 0, 6 }, { 8, 5 } } }, { 2, "pdf", { { 7, 3 } } } });
    auto shown = row(VMChatFileItemView::kSearchResults, found);
    const ui::AttributedString name = shown->fileName()->attributedStringValue();
    EXPECT_NE(name.attributesAtIndex(0).backgroundColor, nullptr);
    EXPECT_NE(name.attributesAtIndex(5).backgroundColor, nullptr);
    EXPECT_EQ(name.attributesAtIndex(6).backgroundColor, nullptr);
    // Index 8 lies in the overlong range and also in the type 2 range, so a missing background
    // here shows that both were left out.
    EXPECT_EQ(name.attributesAtIndex(8).backgroundColor, nullptr) << "a range past the name's end";
}

TEST_F(VMChatFileItemViewTest, ShareHandsTheFileToTheShareWindow)
{
    auto shown = row();
    // The action buttons are brought up first, so that the last check proves that sharing hides
    // them.
    shown->enteredView();
    shown->share(); // the Share button's action
    // The sharing window is one shared controller, so the test looks at what it holds after
    // share(). It carries the file alone and no message to forward.
    VMFileSharingWindowController* sharing = VMFileSharingWindowController::defaultWindowController();
    ASSERT_TRUE(sharing && sharing->file());
    EXPECT_EQ(sharing->file()->webFileID(), std::optional<std::string>("w1"));
    EXPECT_FALSE(sharing->forwardFileMessage());
    EXPECT_TRUE(sharing->window()->isVisible());
    EXPECT_TRUE(shown->actionView()->isHidden());
}

} // namespace
} // namespace ptui::test
