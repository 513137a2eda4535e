// The contents pane's pages: the first page and the next ones of each list,
// from the messenger's local answer or a server search, the search's reply
// and time-out, merging into the day tree, the separator and the placeholder.
#include "chatlists/VMChatGroupContentViewController.h"

#include "chatlists/VMChatFileItem.h"
#include "chatlists/contents/ContentsDayTree.h"
#include "chatlists/contents/VMChatFileItemInfoList.h"
#include "chatlists/files/SharedFileSupport.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VMChatFileItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/IndexSet.h"
#include "ui/ProgressIndicator.h"

namespace {

using ContentsFiles = std::vector<std::shared_ptr<VMChatFileItem>>;

// Fewer items than a page: the list may end with its separator.
bool contentsPageIsShort(size_t count)
{
    // Callers pass the count as it was answered, before unsuitable files are dropped. A full page
    // that loses half its files to the filter is still full and doesn't suggest that the list has
    // ended.
    return count < size_t(VMChatGroupContentViewController::kPageSize);
}

bool contentsFileHasWebID(const VMChatFileItem& file)
{
    return !file.webFileID().value_or("").empty();
}

// A file without a web ID fits neither list, as later deletes and status changes look it up by
// that ID. The images list takes pictures besides.
bool contentsFileFitsList(const VMChatFileItem& file, const VMChatContentsList& list)
{
    return contentsFileHasWebID(file) && (!list.isImages || shared_file::isPicture(file.fileType()));
}

} // namespace

// ---- First page ----

void VMChatGroupContentViewController::initFilesData() { initListData(m_files); }

void VMChatGroupContentViewController::initImagesData() { initListData(m_images); }

// Asks for a list's first page and either uses the local answer at once or waits for the server.
// It also serves as the retry after an error, through onRetryOperation.
void VMChatGroupContentViewController::initListData(VMChatContentsList& list)
{
    // A visible loading placeholder means a first page is already on its way, so a second request
    // is not sent. After a time-out the type is kLoadingError, which lets a retry through.
    if (!list.loadingInfo->view()->isHidden() && list.loadingInfo->type() == VMChatLoadingInfoViewCtrl::kLoading)
        return;
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    // Set before the answer arrives, so new shares and status changes reach this list from now on.
    list.hasInit = true;
    list.isShowTimedChat = false;
    bool webSearch = false;
    std::optional<std::string> requestID;
    std::optional<ContentsFiles> answer;
    // A one-to-one chat's images come with its files.
    if (!list.isImages || m_isOneToOneChat)
        answer = messenger->queryFilesForSession(m_sessionID, &webSearch, kPageSize, m_files.timeStamp, &requestID);
    else
        answer = messenger->queryImagesForSession(m_sessionID, &webSearch, kPageSize, list.timeStamp, &requestID);
    // When the pane waits for the server, the local answer is dropped and the page is taken from
    // the reply instead.
    if (webSearch && waitsForServer()) {
        startServerWait(list, requestID, VMChatContentsList::kFirstPage);
        return;
    }
    useFirstLocalAnswer(list, answer.value_or(ContentsFiles {}));
}

void VMChatGroupContentViewController::useFirstLocalAnswer(VMChatContentsList& list, const ContentsFiles& files)
{
    if (files.empty()) {
        showPlaceholder(list, VMChatLoadingInfoViewCtrl::kNoContent);
        return;
    }
    // Set before appendingItems, whose call to updateTimedChatItem reads it to decide on the
    // separator.
    if (contentsPageIsShort(files.size()))
        list.isShowTimedChat = true;
    std::vector<std::shared_ptr<VMChatFileItemInfo>> items;
    for (const auto& file : files)
        if (file && contentsFileFitsList(*file, list))
            items.push_back(itemInfoFor(file));
    // The anchor is taken from items that isValidFileItem may later refuse in appendingItems, so
    // the next page starts beyond them too.
    takeAnchor(list, items);
    appendingItems(list, items);
    // appendingItems returns early when it placed nothing, so the separator and the placeholder
    // are brought up to date here as well. Repeating the calls does no harm: a separator already
    // present is not added twice.
    updateTimedChatItem(list);
    checkNoContentViewVisible();
}

// Puts the list into its waiting state. The request ID kept here is what onRequestBackWith matches
// a reply against, and status says whether a first or a further page is awaited.
void VMChatGroupContentViewController::startServerWait(VMChatContentsList& list,
                                                       const std::optional<std::string>& requestID, uint64_t status)
{
    list.requestID = requestID.value_or("");
    setLoadingStatus(list, status);
    // Cancelling first leaves a single time-out pending for the list, so one from an earlier
    // request can't cut the new wait short.
    list.timeout.cancelAll();
    list.timeout.afterDelay(kRequestTimeout, [this, &list] { listTimedOut(list); });
}

// ---- Next page ----

// Every kind of chat asks from the oldest item it holds: asking a private
// group from now again would only bring back the newest page.
void VMChatGroupContentViewController::loadMoreFile()
{
    VMChatContentsList& list = selectedList();
    // Anything but idle means a request is running or a first page has timed out, and asking for
    // more waits until that is settled. hasLoadAll is set once the server has answered with no
    // files.
    if (list.hasLoadAll || list.loadingStatus != VMChatContentsList::kIdle)
        return;
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    bool webSearch = false;
    std::optional<std::string> requestID;
    auto answer = list.isImages
        ? messenger->queryImagesForSession(m_sessionID, &webSearch, kPageSize, list.timeStamp, &requestID)
        : messenger->queryFilesForSession(m_sessionID, &webSearch, kPageSize, list.timeStamp, &requestID);
    // A group chat takes the local answer even when the messenger also started a web search; other
    // chats wait for the server in that case.
    if (!webSearch || isMuc()) {
        useMoreLocalAnswer(list, answer.value_or(ContentsFiles {}));
        return;
    }
    startServerWait(list, requestID, VMChatContentsList::kFurtherPage);
}

void VMChatGroupContentViewController::useMoreLocalAnswer(VMChatContentsList& list, const ContentsFiles& files)
{
    if (files.empty())
        return;
    if (contentsPageIsShort(files.size()))
        list.isShowTimedChat = true;
    // Hides whatever placeholder is up, the loading one included, which checkNoContentOf would
    // leave in place.
    if (!list.loadingInfo->view()->isHidden())
        list.loadingInfo->view()->setHidden(true);
    std::vector<std::shared_ptr<VMChatFileItemInfo>> items;
    // Files already waiting to be deleted are not brought in with a further page.
    for (const auto& file : files)
        if (file && contentsFileFitsList(*file, list) && !file->isDeletePending())
            items.push_back(itemInfoFor(file));
    takeAnchor(list, items);
    appendingItems(list, items);
    updateTimedChatItem(list);
}

// ---- Server answers ----

void VMChatGroupContentViewController::onRequestBackWith(int32_t result, const std::string& requestID,
                                                         const std::vector<std::string>& fileIDs, int64_t /*timeStamp*/)
{
    // startServerWait stores an empty ID when the messenger gave none, so an empty reply ID would
    // match such a list by accident.
    if (requestID.empty())
        return;
    // The IDs are kept after a time-out, so a late reply still finds its list and is applied.
    if (requestID == m_files.requestID)
        applyReply(m_files, result, fileIDs);
    else if (requestID == m_images.requestID)
        applyReply(m_images, result, fileIDs);
}

// Ends the wait and then handles three outcomes: an error, an empty reply, which marks the list as
// fully loaded, or a page of IDs that are resolved to files and merged. Going idle comes first
// because it hides the placeholder, and the branches below may show another one.
void VMChatGroupContentViewController::applyReply(VMChatContentsList& list, int32_t result,
                                                  const std::vector<std::string>& fileIDs)
{
    list.timeout.cancelAll();
    setLoadingStatus(list, VMChatContentsList::kIdle);
    if (result != 0) {
        // An error is shown only over an empty list; rows already loaded stay visible.
        if (list.root->count() == 0)
            showPlaceholder(list, VMChatLoadingInfoViewCtrl::kLoadingError);
        return;
    }
    if (fileIDs.empty()) {
        list.hasLoadAll = true;
        updateTimedChatItem(list);
        if (list.root->count() > 0)
            list.loadingInfo->view()->setHidden(true);
        else
            showPlaceholder(list, VMChatLoadingInfoViewCtrl::kNoContent);
        return;
    }
    if (contentsPageIsShort(fileIDs.size()))
        list.isShowTimedChat = true;
    auto messenger = ptmanagers::messengerAdapter();
    std::vector<std::shared_ptr<VMChatFileItemInfo>> items;
    for (const auto& id : fileIDs) {
        // IDs the messenger can't resolve to a file are skipped, and the rest of the page is still
        // used.
        auto file = messenger && !id.empty() ? messenger->getFileWithWebFileID(id) : nullptr;
        if (file && contentsFileFitsList(*file, list))
            items.push_back(itemInfoFor(file));
    }
    takeAnchor(list, items);
    appendingItems(list, items);
}

void VMChatGroupContentViewController::loadFileTimeout() { listTimedOut(m_files); }

void VMChatGroupContentViewController::loadImageTimeout() { listTimedOut(m_images); }

// A first page that timed out shows the error; its status stays, so a
// retry keeps the error on screen until its own answer or time-out.
void VMChatGroupContentViewController::listTimedOut(VMChatContentsList& list)
{
    list.timeout.cancelAll();
    // A further page that timed out simply goes idle, which removes the progress strip and lets
    // loadMoreFile ask again.
    if (list.loadingStatus != VMChatContentsList::kFirstPage) {
        setLoadingStatus(list, VMChatContentsList::kIdle);
        return;
    }
    showPlaceholder(list, VMChatLoadingInfoViewCtrl::kLoadingError);
}

// ---- Status ----

void VMChatGroupContentViewController::setFileLoadingStatus(uint64_t status) { setLoadingStatus(m_files, status); }

void VMChatGroupContentViewController::setImageLoadingStatus(uint64_t status) { setLoadingStatus(m_images, status); }

void VMChatGroupContentViewController::setLoadingStatus(VMChatContentsList& list, uint64_t status)
{
    // The repeat check keeps the strip from being applied twice, but it also means that setting
    // the current status again does not bring its placeholder back.
    if (list.loadingStatus == status)
        return;
    list.loadingStatus = status;
    ui::Rect frame = list.scrollView->frame();
    if (status == VMChatContentsList::kFirstPage) {
        showPlaceholder(list, VMChatLoadingInfoViewCtrl::kLoading);
    } else if (status == VMChatContentsList::kFurtherPage) {
        // A frame that is already moved marks the strip as open. To open it, the origin moves up
        // by the strip's height and the size shrinks by the same amount: with a strip of 30,
        // origin 0 and height 400 become 30 and 370, so the far edge stays at 400.
        if (frame.origin.y != 0)
            return;
        frame.origin.y = kProgressStripHeight;
        frame.size.height -= kProgressStripHeight;
        list.scrollView->setFrame(frame);
        list.progress->setHidden(false);
        list.progress->startAnimation();
    } else if (status == VMChatContentsList::kIdle) {
        list.loadingInfo->view()->setHidden(true);
        if (frame.origin.y != 0) {
            // Undoes the shift using the origin itself, from 30 and 370 back to 0 and 400. The
            // height must be changed before the origin is reset, or the amount would be lost.
            frame.size.height += frame.origin.y;
            frame.origin.y = 0;
            list.scrollView->setFrame(frame);
        }
        list.progress->stopAnimation();
        list.progress->setHidden(true);
    }
}

void VMChatGroupContentViewController::showPlaceholder(VMChatContentsList& list, int64_t type)
{
    list.loadingInfo->setType(type);
    list.loadingInfo->view()->setHidden(false);
}

// ---- Merging ----

void VMChatGroupContentViewController::takeAnchor(VMChatContentsList& list,
                                                  const std::vector<std::shared_ptr<VMChatFileItemInfo>>& items)
{
    // Keeps the oldest time seen, from which loadMoreFile asks for the next page. Zero means no
    // anchor yet: starting at 0, items timed 500, 300 and 400 set it to 500, then 300, and leave
    // it there.
    for (const auto& item : items)
        if (list.timeStamp == 0 || item->timeStamp() < list.timeStamp)
            list.timeStamp = item->timeStamp();
}

// Puts one item under its day, making the day if needed, and reports whether the tree changed. It
// doesn't touch the outline; appendingItems reloads that once for the whole page.
bool VMChatGroupContentViewController::placeInTree(VMChatContentsList& list,
                                                   const std::shared_ptr<VMChatFileItemInfo>& item)
{
    auto group = contents_tree::groupNodeInNode(list.root, item->timeStamp(), true);
    if (!list.isImages)
        return contents_tree::placeFile(group, item) >= 0;
    auto images = contents_tree::imagesOf(*group);
    if (!images) {
        group->appendChild(ui::TreeNode::treeNodeWithRepresentedObject(
            base::Value(VMChatFileItemInfoList::create({ item }))));
        return true;
    }
    return contents_tree::placeImage(*images, item) >= 0;
}

void VMChatGroupContentViewController::appendingItems(VMChatContentsList& list,
                                                      const std::vector<std::shared_ptr<VMChatFileItemInfo>>& items)
{
    bool placed = false;
    for (const auto& item : items)
        if (item && isValidFileItem(item->fileItem()))
            placed = placeInTree(list, item) || placed;
    if (!placed)
        return;
    checkNoContentViewVisible();
    reloadAndExpand(list);
    updateTimedChatItem(list);
}

void VMChatGroupContentViewController::reloadAndExpand(VMChatContentsList& list)
{
    // The groups are expanded again after the reload so that their rows show beneath the dates.
    list.outline->reloadData();
    for (const auto& group : list.root->childNodes())
        list.outline->expandItem(group);
}

// ---- Separator and placeholder ----

void VMChatGroupContentViewController::updateTimedChatItemWithIsImageList(bool images, bool files)
{
    if (images)
        updateTimedChatItem(m_images);
    if (files)
        updateTimedChatItem(m_files);
}

// Keeps the separator in line with the list: it is added at the end once the list may have ended,
// and taken away when no days remain beside it. Without local storage the messenger's lists get no
// separator.
void VMChatGroupContentViewController::updateTimedChatItem(VMChatContentsList& list)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger || !messenger->isLocalStorageEnabled())
        return;
    if (list.root->count() == 0) {
        checkNoContentViewVisible();
        return;
    }
    // The separator is a child of the root like the days, so a count of 1 can still mean an empty
    // list. Removing it lets the placeholder appear.
    if (list.root->count() == 1 && contents_tree::isSeparator(*list.root->childAt(0))) {
        list.root->removeChildAtIndex(0);
        list.outline->removeItemsAtIndexes(ui::IndexSet { 0 }, nullptr, kRowAnimationFade);
        checkNoContentViewVisible();
        return;
    }
    // Either a short page or an empty server reply allows the separator; before that, more pages
    // may follow.
    if (!list.isShowTimedChat && !list.hasLoadAll)
        return;
    if (contents_tree::separatorOf(*list.root))
        return;
    // The number 0 marks the separator, where a day group carries its time; the row methods tell
    // them apart by this value.
    list.root->appendChild(ui::TreeNode::treeNodeWithRepresentedObject(base::Value(int64_t { 0 })));
    checkNoContentViewVisible();
    reloadAndExpand(list);
}

void VMChatGroupContentViewController::checkNoContentViewVisible()
{
    checkNoContentOf(m_images);
    checkNoContentOf(m_files);
}

void VMChatGroupContentViewController::checkNoContentOf(VMChatContentsList& list)
{
    if (!list.loadingInfo)
        return;
    // Fills in the "no content" placeholder only when none is showing, so an error over an empty
    // list is not replaced. Once there are rows, a placeholder is hidden unless it is the loading
    // one, which belongs to a request still under way.
    const bool hidden = list.loadingInfo->view()->isHidden();
    if (list.root->count() == 0 && hidden)
        showPlaceholder(list, VMChatLoadingInfoViewCtrl::kNoContent);
    else if (list.root->count() > 0 && !hidden && list.loadingInfo->type() != VMChatLoadingInfoViewCtrl::kLoading)
        list.loadingInfo->view()->setHidden(true);
}

// ---- Items ----

uint64_t VMChatGroupContentViewController::locationType() const
{
    if (m_isOneToOneChat)
        return 0;
    return m_isNotRoom ? 2 : 1;
}

std::shared_ptr<VMChatFileItemInfo> VMChatGroupContentViewController::itemInfoFor(
    const std::shared_ptr<VMChatFileItem>& file) const
{
    auto info = VMChatFileItemInfo::init();
    info->setFileItem(file);
    info->setLocationType(locationType());
    info->setFileStyle(4);
    // The time depends on the session, not on the file alone. It decides the day group, the order
    // and the paging anchor, so it must match the one onFileStatusUpdate computes.
    info->setTimeStamp(file->compareTimeStampWithSession(m_sessionID, isMuc()));
    info->setCurrentSession(m_sessionID);
    return info;
}

// A file is shown only if its owner is known to the messenger and has a screen name or an e-mail
// address. A null file yields an empty owner and is refused before fileType is read; type 6 is
// refused as well.
bool VMChatGroupContentViewController::isValidFileItem(const std::shared_ptr<VMChatFileItem>& file) const
{
    const std::string owner = file ? file->ownerJID().value_or("") : std::string();
    if (owner.empty() || file->fileType() == 6)
        return false;
    auto messenger = ptmanagers::messengerAdapter();
    auto buddy = messenger ? messenger->getBuddyByJID(owner) : nullptr;
    return buddy && (!buddy->getScreenName().value_or("").empty() || !buddy->getEmail().value_or("").empty());
}
