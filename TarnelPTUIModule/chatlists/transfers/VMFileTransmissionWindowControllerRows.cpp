// The file transfer window's rows: adding and finding them, the header's
// counters, and what the rows ask of the messaging layer.
#include "chatlists/VMFileTransmissionWindowController.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "VCommonUI/VPBundleHelper.h"
#include "base/Notification.h"
#include "chatlists/transfers/VMFileTransmissionHeaderView.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Workspace.h"

namespace {

constexpr double kShareDelay = 0.5;

VMMessengerAdapter* messenger()
{
    // The adapter is looked up afresh on each call and can be null, so the callers test it before
    // use.
    return VPPTAppInterfaceAdapter::sharedMessengerAdapter();
}

// Each "%d" of the localized format takes the next count.
std::string counted(const char* format, std::initializer_list<int> counts)
{
    std::string text = VPBundleHelper::localizedString(format);
    // The search resumes after the digits just written, so inserted text is never scanned again.
    // With "Uploading %d item / downloading %d item" and counts 2 and 3, the first hit is at 10,
    // "2" replaces it, and the next search starts at 11.
    size_t from = 0;
    for (int count : counts) {
        const size_t at = text.find("%d", from);
        // Counts left over when the translated text has fewer placeholders are dropped.
        if (at == std::string::npos)
            break;
        const std::string number = std::to_string(count);
        text.replace(at, 2, number);
        from = at + number.size();
    }
    return text;
}

// A regular file this process may read: its mode grants reading to someone
// (so that a file closed to everyone counts as unreadable even for root)
// and the system lets this process read it.
bool readableFile(const std::filesystem::path& path)
{
    using std::filesystem::perms;
    // The error_code form keeps a missing or unreachable path from throwing; it simply counts as
    // unreadable.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status))
        return false;
    const perms readBits = perms::owner_read | perms::group_read | perms::others_read;
    return (status.permissions() & readBits) != perms::none && ::access(path.c_str(), R_OK) == 0;
}

} // namespace

// ---- Rows ----

VMFileTransmissionWindowController::ItemRef VMFileTransmissionWindowController::adopt(const std::string& path)
{
    // Neither checks for an existing row nor refreshes the window. Callers do both as they need,
    // so that addFiles can take in many paths and refresh once.
    ItemRef item = VMFileTransmissionItem::initWithReferencePath(path);
    item->setDelegate(this);
    m_items.push_back(item);
    return item;
}

VMFileTransmissionWindowController::ItemRef VMFileTransmissionWindowController::addFile(const std::string& path)
{
    // Unlike addFiles, this makes a row even when one with the same path exists.
    ItemRef item = adopt(path);
    updateItems();
    return item;
}

void VMFileTransmissionWindowController::addFiles(const std::vector<std::string>& paths, const ErrorHandle& errorHandle)
{
    std::vector<std::string> duplicates;
    for (const auto& path : paths) {
        // The lookup also sees rows adopted earlier in this loop, so a new path listed twice gives
        // one row and is reported once as a duplicate.
        if (itemWithReferencePath(path))
            duplicates.push_back(path);
        else
            adopt(path);
    }
    if (!duplicates.empty() && errorHandle)
        errorHandle(duplicates);
    updateItems();
}

void VMFileTransmissionWindowController::removeItem(const ItemRef& item)
{
    auto found = std::find(m_items.begin(), m_items.end(), item);
    // A null item ends here, which is how removing by an unknown path becomes a no-op without a
    // refresh. The row's delegate is cleared before the erase, because someone else may still hold
    // the row and it must not call back.
    if (found == m_items.end())
        return;
    (*found)->setDelegate(nullptr);
    m_items.erase(found);
    updateItems();
}

void VMFileTransmissionWindowController::removeItemWithReferencePath(const std::string& path)
{
    removeItem(itemWithReferencePath(path));
}

VMFileTransmissionWindowController::ItemRef VMFileTransmissionWindowController::itemWithReferencePath(
    const std::string& path)
{
    // Paths need not be unique among the rows; the earliest added one wins.
    auto found = std::find_if(m_items.begin(), m_items.end(),
                              [&](const ItemRef& item) { return item->referencePath() == path; });
    return found == m_items.end() ? nullptr : *found;
}

VMFileTransmissionWindowController::ItemRef VMFileTransmissionWindowController::itemWithIdentifier(
    const std::string& identifier)
{
    auto found = std::find_if(m_items.begin(), m_items.end(),
                              [&](const ItemRef& item) { return item->identifier() == identifier; });
    return found == m_items.end() ? nullptr : *found;
}

VMFileTransmissionWindowController::Items VMFileTransmissionWindowController::itemsWithInnerFileID(
    const std::string& webFileID)
{
    // The result is a separate list of shared references, so callers can loop over it while
    // m_items changes. An empty id matches nothing; otherwise it would match all rows that have no
    // web file id yet.
    Items found;
    for (const auto& item : m_items) {
        if (!webFileID.empty() && item->webFileID() == webFileID)
            found.push_back(item);
    }
    return found;
}

VMFileTransmissionWindowController::Items VMFileTransmissionWindowController::availableItems() const
{
    // Hidden rows stay in m_items but count neither for processing() nor for the header.
    Items available;
    std::copy_if(m_items.begin(), m_items.end(), std::back_inserter(available),
                 [](const ItemRef& item) { return !item->hidden(); });
    return available;
}

bool VMFileTransmissionWindowController::processing() const
{
    const Items available = availableItems();
    return std::any_of(available.begin(), available.end(),
                       [](const ItemRef& item) { return item->status() == VMFileTransmissionItem::kProcessing; });
}

VMFileTransmissionWindowController::ItemRef VMFileTransmissionWindowController::shared(VMFileTransmissionItem& item)
{
    return item.self<VMFileTransmissionItem>();
}

// ---- The header's counters ----

void VMFileTransmissionWindowController::updateTitle()
{
    // Running transfers take precedence over finished ones: with 2 uploads running and 5 downloads
    // complete, the title speaks only of the 2 uploads. Rows in other states, such as failed, are
    // left out of all four counts.
    int uploading = 0, downloading = 0, uploaded = 0, downloaded = 0;
    for (const auto& item : availableItems()) {
        const bool upload = item->transmissionType() == VMFileTransmissionItem::kUpload;
        if (item->status() == VMFileTransmissionItem::kProcessing)
            ++(upload ? uploading : downloading);
        else if (item->status() == VMFileTransmissionItem::kComplete)
            ++(upload ? uploaded : downloaded);
    }
    std::string title;
    if (uploading && downloading)
        title = counted("Uploading %d item / downloading %d item", { uploading, downloading });
    else if (uploading)
        title = counted(uploading == 1 ? "Uploading %d item" : "Uploading %d items", { uploading });
    else if (downloading)
        title = counted("downloading %d item", { downloading });
    else if (uploaded && downloaded)
        title = counted("%d Uploads / %d downloads complete", { uploaded, downloaded });
    else if (uploaded)
        title = counted(uploaded == 1 ? "%d Upload complete" : "%d Uploads complete", { uploaded });
    else
        title = counted("%d downloads complete", { downloaded });
    // Both header views get the same title, and either may not exist yet.
    for (const auto& header : { m_viewTitleProcessing, m_viewTitleComplete }) {
        if (header)
            header->txtTitle()->setStringValue(title);
    }
}

// ---- What the rows ask ----

void VMFileTransmissionWindowController::fileTransmissionItemPerformCancel(VMFileTransmissionItem& item, bool needRemove)
{
    // The request is cancelled first, since its identifier is read from the row. The removal may
    // release the last lasting reference to the row, so nothing may use item after it.
    if (VMMessengerAdapter* facade = messenger())
        facade->cancelUploadFileWithRequestID(item.identifier());
    if (needRemove)
        removeItem(shared(item));
}

void VMFileTransmissionWindowController::failRetry(VMFileTransmissionItem& item, const char* reason)
{
    // The reason is stored before the status, so whatever reacts to the status change already
    // finds it.
    item.setParticularlyFailedReason(VPBundleHelper::localizedString(reason));
    item.setStatus(VMFileTransmissionItem::kFailed);
    // Already failed: the status did not change, so the new reason is shown here.
    item.updateUI();
}

void VMFileTransmissionWindowController::fileTransmissionItemPerformRetry(VMFileTransmissionItem& item)
{
    const std::string& path = item.referencePath();
    VMMessengerAdapter* facade = messenger();
    // Without a path or an adapter the retry ends silently and the row keeps its state.
    if (path.empty() || !facade)
        return;
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return failRetry(item, "File cannot be uploaded because it can not be found");
    // A folder passes the existence test above but is stopped here, as only regular files count as
    // readable.
    if (!readableFile(path))
        return failRetry(item, "File cannot be uploaded because it can not be read");
    const auto requestID = facade->uploadFile(path);
    if (!requestID || requestID->empty())
        return failRetry(item, "Failed to upload");
    // Only an accepted upload replaces the identifier. From here on itemWithIdentifier finds the
    // row under the new request, and a later cancel names that request instead of the old one.
    item.setStatus(VMFileTransmissionItem::kProcessing);
    item.setIdentifier(*requestID);
}

void VMFileTransmissionWindowController::fileTransmissionItemPerformShow(VMFileTransmissionItem& item)
{
    if (m_delegate)
        m_delegate->fileTransmissionWindowControllerPerformShowItem(*this, item);
}

void VMFileTransmissionWindowController::fileTransmissionItemDelete(VMFileTransmissionItem& item)
{
    if (m_delegate)
        m_delegate->fileTransmissionWindowControllerPerformDeleteItem(*this, item);
    // One uploaded file can have several rows, and all of them are hidden together. They are not
    // removed, so addFiles still treats their paths as duplicates.
    for (const auto& same : itemsWithInnerFileID(item.webFileID()))
        same->setHidden(true);
    updateItems();
}

void VMFileTransmissionWindowController::fileTransmissionItemIsStatusDidChanged(VMFileTransmissionItem&)
{
    updateHeader();
}

void VMFileTransmissionWindowController::fileTransmissionItemPerformOpen(VMFileTransmissionItem& item)
{
    ui::Workspace::sharedWorkspace()->openFile(item.referencePath());
}

void VMFileTransmissionWindowController::fileTransmissionItemRevealInFinder(VMFileTransmissionItem& item)
{
    ui::Workspace::sharedWorkspace()->selectFile(item.referencePath());
}

void VMFileTransmissionWindowController::fileTransmissionItemWillRename(VMFileTransmissionItem&)
{
    // Rows are told to stop editing before another rename begins, hidden ones included.
    for (const auto& item : m_items)
        item->resignEditingIfNeeded();
}

// The share goes out on the main run loop half a second after completion:
// the messaging layer is only ever called from the main thread.
void VMFileTransmissionWindowController::fileTransmissionItemRequireShare(VMFileTransmissionItem& item)
{
    // A weak reference lets a row removed during the delay go away, and its share is then skipped.
    // The adapter, file id and destinations are all read when the delay ends, not when the share
    // is requested.
    std::weak_ptr<VMFileTransmissionItem> weak = shared(item);
    m_subscriptions.afterDelay(kShareDelay, [weak] {
        auto row = weak.lock();
        VMMessengerAdapter* facade = messenger();
        if (row && facade)
            facade->shareWithFileID(row->webFileID(), row->shareDestinations());
    });
}

// The reply names the file by its web file id, which is what the rows know
// the uploaded file by (their local paths never match it).
void VMFileTransmissionWindowController::onRenameBack(const base::Notification& note)
{
    const auto& info = note.userInfo();
    const base::Value* fileID = info ? info->find("fileID") : nullptr;
    if (!fileID || !fileID->isString() || fileID->stringValue().empty())
        return;
    const base::Value* success = info->find("success");
    // A reply without "success" counts as a failed rename. The rows are still told, but the
    // delegate hears only of successes, once for each matching row.
    const bool done = success && success->boolValue();
    for (const auto& item : itemsWithInnerFileID(fileID->stringValue())) {
        item->renameCallbackWithDone(done);
        if (done && m_delegate)
            m_delegate->fileTransmissionWindowControllerDidRenameItem(*this, *item);
    }
}
