// The all-files page's paging: the first and the next pages of each list,
// from the messenger's own files or a server query, the server's answer and
// time-out, merging rows newest first, the separator row and the state views.
#include "chatwindows/VMChatContentViewController.h"

#include <algorithm>

#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatFileItemView.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VMChatFileItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/IndexSet.h"
#include "ui/ProgressIndicator.h"

namespace {

using ContentsFiles = std::vector<std::shared_ptr<VMChatFileItem>>;

constexpr double kPagingListY = 4;
// Equals kPagingListY plus the 25-point progress strip: 4 + 25 = 29.
constexpr double kPagingLoadingMoreY = 29;
constexpr int32_t kPagingCodeSnippetType = 6;

// A page of exactly kPageSize files counts as full, since more may follow; one file less means the
// source has run out.
bool pagingIsShortPage(size_t count) { return count < size_t(VMChatContentViewController::kPageSize); }

bool pagingIsSeparator(const VMChatFileItemInfo& row) { return !row.fileItem() && row.timeStamp() == 0; }

// The separator and a file without a web ID both give an empty string.
std::string pagingWebIDOf(const VMChatFileItemInfo& row)
{
    return row.fileItem() ? row.fileItem()->webFileID().value_or("") : std::string();
}

} // namespace

// ---- First page ----

void VMChatContentViewController::initAllFilesData() { initList(m_allFiles); }

void VMChatContentViewController::initMyFiles() { initList(m_myFiles); }

// Starts a list over from the newest file. Without a messenger nothing is touched, so the old rows
// stay.
void VMChatContentViewController::initList(ContentsFileList& list)
{
    if (!ptmanagers::messengerAdapter())
        return;
    list.rows.clear();
    list.table->reloadData();
    list.timeStamp = 0;
    // Cleared before any answer is in, so switching back to this list while it loads does not
    // start a second first page.
    list.isFirstInit = false;
    list.isShowTimedChat = false;
    bool webSearch = false;
    std::optional<std::string> requestID;
    const auto files = queryPage(list, &webSearch, &requestID);
    // If the messenger has gone to the server, its answer will fill the list, and whatever was
    // returned locally is left aside. loadMoreFile differs here and prefers local files when there
    // are some.
    if (webSearch) {
        waitForServer(list, requestID, ContentsFileList::kFirstPage);
        return;
    }
    useFirstLocalPage(list, files.value_or(ContentsFiles {}));
}

// Asks for up to kPageSize files from the list's cursor, where 0 stands for the start. The
// messenger reports through webSearch whether a server request was opened and through requestID
// which one; both matter only to waitForServer.
std::optional<ContentsFiles> VMChatContentViewController::queryPage(ContentsFileList& list, bool* webSearch,
                                                                    std::optional<std::string>* requestID)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return std::nullopt;
    if (list.isMyFiles)
        return messenger->queryOwnedFilesWithJID(messenger->getMySelfJID(), webSearch, kPageSize, list.timeStamp,
                                                 requestID);
    return messenger->queryAllFilesICanSeeWithCount(kPageSize, webSearch, list.timeStamp, requestID);
}

void VMChatContentViewController::useFirstLocalPage(ContentsFileList& list, const ContentsFiles& files)
{
    if (files.empty()) {
        showLoadingView(list, VMChatLoadingInfoViewCtrl::kNoContent);
        return;
    }
    // Counts the page as delivered, before files awaiting deletion are left out, because those say
    // nothing about whether older files exist.
    if (pagingIsShortPage(files.size()))
        list.isShowTimedChat = true;
    for (const auto& file : files)
        if (file && !file->isDeletePending())
            list.rows.push_back(rowFor(file));
    sortList(list);
    list.table->reloadData();
    // Finds the oldest time stamp as the next page's cursor. It must run before
    // updateTimedChatItem adds the separator, whose time stamp of 0 would become the minimum and
    // send the next query back to the start.
    for (const auto& row : list.rows)
        if (list.timeStamp == 0 || row->timeStamp() < list.timeStamp)
            list.timeStamp = row->timeStamp();
    updateTimedChatItem(list);
    // The page can be non-empty and still leave no rows, when every file in it awaits deletion;
    // the empty state is shown then.
    checkNoContentViewVisible();
}

void VMChatContentViewController::waitForServer(ContentsFileList& list, const std::optional<std::string>& requestID,
                                                uint64_t status)
{
    // The answer is matched to the list by this ID. If the messenger gave none, the empty string
    // matches no answer and the time-out below ends the wait.
    list.requestID = requestID.value_or("");
    setLoadingStatus(list, status);
    // The time-out of an earlier request must not cut this one short.
    list.timeout.cancelAll();
    list.timeout.afterDelay(kRequestTimeout, [this, &list] { listTimedOut(list); });
}

// ---- Next page ----

void VMChatContentViewController::loadMoreFile()
{
    if (!ptmanagers::messengerAdapter() || selectedTab() == kSearchTab)
        return;
    ContentsFileList& list = shownList();
    // Stops when the server has nothing older or a request is still open. A first page that timed
    // out keeps its status, so scrolling does not query again until the user retries.
    if (list.hasLoad || list.loadingStatus != ContentsFileList::kIdle)
        return;
    bool webSearch = false;
    std::optional<std::string> requestID;
    const auto files = queryPage(list, &webSearch, &requestID);
    // Waits for the server only when there is nothing local to show; otherwise the local files are
    // appended at once.
    if (webSearch && (!files || files->empty())) {
        waitForServer(list, requestID, ContentsFileList::kNextPage);
        return;
    }
    const ContentsFiles page = files.value_or(ContentsFiles {});
    // An empty local page counts as short too, and so allows the separator at the end.
    if (pagingIsShortPage(page.size()))
        list.isShowTimedChat = true;
    ContentsFileList::Rows rows;
    for (const auto& file : page)
        if (file && !file->isDeletePending())
            rows.push_back(rowFor(file));
    appendFilesWithArray(rows, list);
    // Called here as well because appendFilesWithArray returns early for an empty page, which is
    // just when the end has been reached.
    updateTimedChatItem(list);
}

// ---- Server answers ----

void VMChatContentViewController::onQueryFilesSharedWithMeResponse(const std::string& requestID, int32_t result,
                                                                   const std::vector<std::string>& fileIDs,
                                                                   int64_t /*timeStamp*/)
{
    // A list without a request has an empty ID, so an empty one in the answer would wrongly match
    // it.
    if (requestID.empty())
        return;
    if (requestID == m_myFiles.requestID)
        applyServerAnswer(m_myFiles, result, fileIDs);
    else if (requestID == m_allFiles.requestID)
        applyServerAnswer(m_allFiles, result, fileIDs);
}

void VMChatContentViewController::applyServerAnswer(ContentsFileList& list, int32_t result,
                                                    const std::vector<std::string>& fileIDs)
{
    list.timeout.cancelAll();
    // Goes back to idle before the result is looked at, since that hides the state view; an error
    // or empty state set earlier would be hidden again.
    setLoadingStatus(list, ContentsFileList::kIdle);
    // setLoadingStatus returns early when the list is already idle, as after a next page's
    // time-out, so the state view is hidden explicitly too.
    hideLoadingView(list);
    if (result != 0) {
        // A failed next page leaves the loaded rows in place; the error view appears only when
        // there is nothing else to show.
        if (list.rows.empty())
            showLoadingView(list, VMChatLoadingInfoViewCtrl::kLoadingError);
        return;
    }
    if (fileIDs.empty()) {
        // An empty answer marks the end: loadMoreFile stops asking, and the separator may be
        // added.
        list.hasLoad = true;
        updateTimedChatItem(list);
        if (list.rows.empty())
            showLoadingView(list, VMChatLoadingInfoViewCtrl::kNoContent);
        return;
    }
    // Counts the IDs the server sent, not the files that pass isValidFileItem, so a full page with
    // some rejected files is not taken for the last one.
    if (pagingIsShortPage(fileIDs.size()))
        list.isShowTimedChat = true;
    auto messenger = ptmanagers::messengerAdapter();
    ContentsFileList::Rows rows;
    for (const auto& id : fileIDs) {
        auto file = messenger && !id.empty() ? messenger->getFileWithWebFileID(id) : nullptr;
        if (isValidFileItem(file))
            rows.push_back(rowFor(file));
    }
    appendFilesWithArray(rows, list);
}

void VMChatContentViewController::loadAllFileTimeout() { listTimedOut(m_allFiles); }

void VMChatContentViewController::loadMyFileTimeout() { listTimedOut(m_myFiles); }

// A first page that timed out shows the error and keeps its status until a retry.
void VMChatContentViewController::listTimedOut(ContentsFileList& list)
{
    list.timeout.cancelAll();
    // A next page that timed out simply returns to idle, which lowers the list again and lets
    // further scrolling repeat the query.
    if (list.loadingStatus != ContentsFileList::kFirstPage) {
        setLoadingStatus(list, ContentsFileList::kIdle);
        return;
    }
    showLoadingView(list, VMChatLoadingInfoViewCtrl::kLoadingError);
}

// The state view that was clicked tells which list to load again; one belonging to neither list is
// ignored.
void VMChatContentViewController::onRetryOperation(VMChatLoadingInfoViewCtrl& placeholder)
{
    if (&placeholder == m_allFiles.loadingInfo.get())
        initAllFilesData();
    else if (&placeholder == m_myFiles.loadingInfo.get())
        initMyFiles();
}

// ---- Status ----

void VMChatContentViewController::setAllFileLoadingStatus(uint64_t status) { setLoadingStatus(m_allFiles, status); }

void VMChatContentViewController::setMyFileLoadingStatus(uint64_t status) { setLoadingStatus(m_myFiles, status); }

// The single place that ties a list's status to its frame, indicator and state view. An unchanged
// status returns at once, so the frame is not shifted twice.
void VMChatContentViewController::setLoadingStatus(ContentsFileList& list, uint64_t status)
{
    if (list.loadingStatus == status)
        return;
    list.loadingStatus = status;
    ui::Rect frame = list.scrollView->frame();
    if (status == ContentsFileList::kIdle) {
        hideLoadingView(list);
        // Undoes the shift only if there was one; coming from a first page the list is already at
        // its normal place.
        if (frame.origin.y != kPagingListY) {
            frame.size.height += frame.origin.y - kPagingListY;
            frame.origin.y = kPagingListY;
            list.scrollView->setFrame(frame);
        }
        list.progress->stopAnimation();
        list.progress->setHidden(true);
    } else if (status == ContentsFileList::kNextPage) {
        if (frame.origin.y != kPagingListY)
            return;
        frame.origin.y = kPagingLoadingMoreY;
        // The height shrinks by as much as the origin rises, so the upper edge stays put: a list
        // at 4 with height 400 ends at 404, and at 29 with height 375 it ends at 404 as well.
        frame.size.height -= kPagingLoadingMoreY - kPagingListY;
        list.scrollView->setFrame(frame);
        list.progress->setHidden(false);
        list.progress->startAnimation();
    } else if (status == ContentsFileList::kFirstPage) {
        // The frame stays as it is, because the loading state is shown over the empty list and
        // needs no strip.
        showLoadingView(list, VMChatLoadingInfoViewCtrl::kLoading);
    }
}

// After clean-up a list has no state view left to show.
void VMChatContentViewController::showLoadingView(ContentsFileList& list, int64_t type)
{
    if (!list.loadingInfo)
        return;
    list.loadingInfo->setType(type);
    list.loadingInfo->view()->setHidden(false);
}

void VMChatContentViewController::hideLoadingView(ContentsFileList& list)
{
    if (list.loadingInfo)
        list.loadingInfo->view()->setHidden(true);
}

bool VMChatContentViewController::showsError(const ContentsFileList& list) const
{
    // The type alone is not enough, since a hidden state view keeps the last type it was given.
    return list.loadingInfo && !list.loadingInfo->view()->isHidden()
        && list.loadingInfo->type() == VMChatLoadingInfoViewCtrl::kLoadingError;
}

// ---- Rows ----

std::shared_ptr<VMChatFileItemInfo> VMChatContentViewController::rowFor(const std::shared_ptr<VMChatFileItem>& file) const
{
    auto row = VMChatFileItemInfo::init();
    row->setFileItem(file);
    row->setLocationType(VMChatFileItemView::kAllFilesList);
    row->setFileStyle(VMChatFileItemView::kStyleListIdle);
    // Must be computed the same way as in addFileItem, which compares a new file's time with those
    // of the rows to find its place.
    row->setTimeStamp(file->compareTimeStampWithSession(std::string(), false));
    return row;
}

bool VMChatContentViewController::isValidFileItem(const std::shared_ptr<VMChatFileItem>& file) const
{
    // A null file gives an empty owner and is refused just below, so the later uses of the file
    // need no check of their own.
    const std::string owner = file ? file->ownerJID().value_or("") : std::string();
    if (owner.empty() || file->fileType() == kPagingCodeSnippetType)
        return false;
    auto messenger = ptmanagers::messengerAdapter();
    auto buddy = messenger ? messenger->getBuddyByJID(owner) : nullptr;
    // The owner must be known to the messenger and have a screen name or an email; either one is
    // enough.
    return buddy && (!buddy->getScreenName().value_or("").empty() || !buddy->getEmail().value_or("").empty());
}

void VMChatContentViewController::sortList(ContentsFileList& list)
{
    // Newest first, with equal time stamps left in their order. The separator's 0 takes it to the
    // end, behind files with a positive time stamp.
    std::stable_sort(list.rows.begin(), list.rows.end(),
                     [](const auto& a, const auto& b) { return a->timeStamp() > b->timeStamp(); });
}

void VMChatContentViewController::appendFilesWithArray(const ContentsFileList::Rows& rows, ContentsFileList& list)
{
    if (rows.empty())
        return;
    for (const auto& row : rows) {
        // The cursor moves before duplicates are sorted out. Otherwise a page made up only of
        // known files would leave it in place, and the same page would be asked for again.
        if (list.timeStamp == 0 || row->timeStamp() < list.timeStamp)
            list.timeStamp = row->timeStamp();
        const std::string id = pagingWebIDOf(*row);
        // A file counts as listed if both time stamp and web ID match. The search runs from the
        // end, where the oldest rows are and an older page is most likely to overlap.
        const bool listed = std::any_of(list.rows.rbegin(), list.rows.rend(), [&](const auto& held) {
            return held->timeStamp() == row->timeStamp() && pagingWebIDOf(*held) == id;
        });
        if (!listed)
            list.rows.push_back(row);
    }
    // New rows were pushed behind the separator, and sorting puts it last again: 900, 500, 0 with
    // 480 added becomes 900, 500, 480, 0.
    sortList(list);
    list.table->reloadData();
    checkNoContentViewVisible();
    updateTimedChatItem(list);
}

// Returns true only if a row was inserted; a refused file and a refreshed row both give false.
bool VMChatContentViewController::addFileItem(const std::shared_ptr<VMChatFileItem>& file, ContentsFileList& list)
{
    if (!isValidFileItem(file) || showsError(list))
        return false;
    // The empty state has to give way to the row that follows; a loading state is left for the
    // server's answer to remove.
    if (list.loadingInfo && !list.loadingInfo->view()->isHidden()
        && list.loadingInfo->type() == VMChatLoadingInfoViewCtrl::kNoContent)
        hideLoadingView(list);
    const int64_t time = file->compareTimeStampWithSession(std::string(), false);
    const std::string id = file->webFileID().value_or("");
    // Rows run from newest to oldest, so the first one that is not newer marks the place. With
    // rows at 900, 500 and the separator's 0, a file at 700 goes to index 1, and one at 100 goes
    // to index 2, before the separator.
    const auto at = std::find_if(list.rows.begin(), list.rows.end(), [&](const auto& row) { return row->timeStamp() <= time; });
    // If the row found is the same file, its content is replaced and its visible cell redrawn
    // instead of adding it twice.
    if (at != list.rows.end() && pagingWebIDOf(**at) == id) {
        auto messenger = ptmanagers::messengerAdapter();
        (*at)->setFileItem(messenger ? messenger->getFileWithWebFileID(id) : file);
        const long index = long(at - list.rows.begin());
        if (auto cell = std::dynamic_pointer_cast<VMChatFileItemView>(list.table->viewAtColumn(0, index, false)))
            cell->updateUI();
        return false;
    }
    // Taken before the insert, which invalidates the iterator.
    const long index = long(at - list.rows.begin());
    list.rows.insert(at, rowFor(file));
    // The first row reloads the whole table; later ones are faded in at their index.
    if (list.rows.size() == 1)
        list.table->reloadData();
    else
        list.table->insertRowsAtIndexes(ui::IndexSet { index }, kRowAnimationFade);
    updateTimedChatItem(list);
    return true;
}

// Swaps in the messenger's current file for the row in each list that holds it. The rows are not
// sorted again, so the row keeps its position.
void VMChatContentViewController::updateFileItem(const std::string& webFileID)
{
    auto messenger = ptmanagers::messengerAdapter();
    auto file = messenger && !webFileID.empty() ? messenger->getFileWithWebFileID(webFileID) : nullptr;
    if (!file)
        return;
    for (ContentsFileList* list : { &m_allFiles, &m_myFiles }) {
        const auto at = std::find_if(list->rows.begin(), list->rows.end(),
                                     [&](const auto& row) { return pagingWebIDOf(*row) == webFileID; });
        if (at == list->rows.end())
            continue;
        (*at)->setFileItem(file);
        // A row without a cell at the moment needs no redraw: viewForTableColumn fills its cell
        // from the new file when the table asks for it.
        if (auto cell = std::dynamic_pointer_cast<VMChatFileItemView>(
                list->table->viewAtColumn(0, long(at - list->rows.begin()), false)))
            cell->updateUI();
    }
}

// ---- Separator row and state views ----

void VMChatContentViewController::updateTimedChatItem(ContentsFileList& list)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger || !messenger->isLocalStorageEnabled())
        return;
    if (list.rows.empty()) {
        checkNoContentViewVisible();
        return;
    }
    // With its last file gone, the separator has nothing to close off; it is removed and the empty
    // state takes over.
    if (list.rows.size() == 1 && pagingIsSeparator(*list.rows.front())) {
        list.rows.clear();
        list.table->removeRowsAtIndexes(ui::IndexSet { 0 }, kRowAnimationFade);
        checkNoContentViewVisible();
        return;
    }
    // The end is known once the server has answered with nothing or a page came back short; until
    // then older files may still follow.
    if (!list.hasLoad && !list.isShowTimedChat)
        return;
    if (std::any_of(list.rows.begin(), list.rows.end(), [](const auto& row) { return pagingIsSeparator(*row); }))
        return;
    // An info without a file and with time stamp 0 is what the table code recognises as the
    // separator. It can be appended without sorting, since 0 belongs at the end.
    list.rows.push_back(VMChatFileItemInfo::init());
    list.rows.back()->setTimeStamp(0);
    list.table->reloadData();
}

// Brings both state views in line with their rows, whichever list has changed.
void VMChatContentViewController::checkNoContentViewVisible()
{
    for (ContentsFileList* list : { &m_allFiles, &m_myFiles }) {
        if (!list->loadingInfo)
            continue;
        const bool hidden = list->loadingInfo->view()->isHidden();
        const int64_t type = list->loadingInfo->type();
        // Only a hidden view is switched to the empty state, so a loading or error state already
        // showing on an empty list is kept. Once there are rows, anything but the loading state is
        // hidden.
        if (list->rows.empty() && hidden)
            showLoadingView(*list, VMChatLoadingInfoViewCtrl::kNoContent);
        else if (!list->rows.empty() && !hidden && type != VMChatLoadingInfoViewCtrl::kLoading)
            list->loadingInfo->view()->setHidden(true);
    }
}
