// The all-files page's rows: the tables, the messenger's file events,
// deleting, opening and the hovered row.
#include "chatwindows/VMChatContentViewController.h"

#include <algorithm>

#include "VCommonUI/VMControlAdditions.h"
#include "base/Notification.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatFileItemView.h"
#include "chatlists/VMChatGroupListBaseView.h"
#include "chatlists/VMChatTimedSpearatorView.h"
#include "core/PTManagers.h"
#include "messaging/VMChatFileItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/IndexSet.h"

namespace {

// Missing user info, a missing key and a value that is not a string all come back as an empty
// string, which the handlers treat as absent.
std::string pageEventText(const base::Notification& note, const char* key)
{
    const auto& info = note.userInfo();
    const base::Value* value = info ? info->find(key) : nullptr;
    return value && value->isString() ? value->stringValue() : std::string();
}

} // namespace

void VMChatContentViewController::addObservers()
{
    const struct {
        const char* name;
        void (VMChatContentViewController::*handler)(const base::Notification&);
    } observers[] = {
        { "kIM_FileDeleted", &VMChatContentViewController::onFileDeleted },
        { "kIM_FileDeletedByOther", &VMChatContentViewController::onFileDeletedByOthers },
        { "kIM_FileStatusUpdate", &VMChatContentViewController::onFileStatusUpdate },
        { "kIM_NewFileSharedByOthers", &VMChatContentViewController::onNewFileSharedByOthers },
        { "kIM_NewPersonalFile", &VMChatContentViewController::onNewPersonalFile },
        { "kIM_ShareFile_back", &VMChatContentViewController::onNewFileSharedByOthers },
    };
    // One wrapper serves all file events and drops them while the lists are cleared: the next
    // showing queries the messenger anyway, and a single row added now would look like a loaded
    // list.
    for (const auto& o : observers) {
        // Copied out of the table, because the lambda outlives this local array and must not refer
        // into it.
        auto handler = o.handler;
        m_subscriptions.observe(o.name, nullptr, [this, handler](const base::Notification& note) {
            if (!m_isCleanData)
                (this->*handler)(note);
        });
    }
    for (ContentsFileList* list : { &m_allFiles, &m_myFiles }) {
        // Each list has its own delay, so scrolling one does not cancel the row lookup still
        // pending for the other. The reference captured below is to a member and stays valid as
        // long as the page.
        base::Subscriptions& hover = list->isMyFiles ? m_myFilesHover : m_allFilesHover;
        // Held weakly so that neither the observer nor a pending delay keeps the scroll view
        // alive.
        auto scroll = std::weak_ptr<VMChatTestScrollView>(list->scrollView);
        m_subscriptions.observe(ui::kViewBoundsDidChangeNotification, list->scrollView->contentView().get(),
                                [this, &hover, scroll](const base::Notification&) {
                                    // Each scroll step restarts the delay, so the row is looked up
                                    // once, after scrolling has rested for kHoverDelay, and not
                                    // for each row passing by.
                                    hover.cancelAll();
                                    hover.afterDelay(kHoverDelay, [this, scroll] {
                                        if (auto shown = scroll.lock())
                                            updateSelectedView(*shown);
                                    });
                                });
        // Keeps the state view centred, also when setLoadingStatus raises or lowers the list.
        m_subscriptions.observe(ui::kViewFrameDidChangeNotification, list->scrollView.get(),
                                [this, list](const base::Notification&) { placeLoadingView(*list); });
    }
    m_subscriptions.observe(ui::kViewFrameDidChangeNotification, m_topBackView.get(),
                            [this](const base::Notification&) { topViewframeDidChange(); });
}

// ---- Tables ----

long VMChatContentViewController::numberOfRowsInTableView(ui::TableView& table) { return long(listOf(table).rows.size()); }

ui::ViewRef VMChatContentViewController::viewForTableColumn(ui::TableView& table, ui::TableColumn* /*column*/, long row)
{
    const ContentsFileList& list = listOf(table);
    // Returns no view for a row outside the current rows or an empty entry, so the code below can
    // use the row unchecked.
    if (row < 0 || size_t(row) >= list.rows.size() || !list.rows[size_t(row)])
        return nullptr;
    const auto& info = list.rows[size_t(row)];
    const double width = table.frame().size.width;
    // No file and a zero time stamp together mark the separator; this must stay the same test as
    // in heightOfRow and pagingIsSeparator.
    if (!info->fileItem() && info->timeStamp() == 0) {
        auto cell = std::dynamic_pointer_cast<VMChatTimedSpearatorView>(table.makeViewWithIdentifier("TimedChatView", this));
        if (!cell)
            cell = VMChatTimedSpearatorView::create(ui::Rect(0, 0, width, kSeparatorRowHeight));
        // A newly created cell needs the identifier so that makeViewWithIdentifier can find it for
        // reuse later.
        cell->setIdentifier("TimedChatView");
        cell->updateUIWithIsFileType(true);
        return cell;
    }
    const char* identifier = list.isMyFiles ? "MyFileView" : "AllFileView";
    auto cell = std::dynamic_pointer_cast<VMChatFileItemView>(table.makeViewWithIdentifier(identifier, this));
    if (!cell)
        cell = VMChatFileItemView::create(ui::Rect(0, 0, width, kFileRowHeight));
    cell->setIdentifier(identifier);
    // A reused cell still carries the row it showed before, so the new row is set before updateUI
    // draws from it.
    cell->setItemInfo(info);
    cell->setDelegate(shared_from_this());
    cell->updateUI();
    return cell;
}

double VMChatContentViewController::heightOfRow(ui::TableView& table, long row)
{
    // Has to recognise the separator just as viewForTableColumn does, or a cell would get the
    // other kind's height. Rows out of range fall back to the file height.
    const ContentsFileList& list = listOf(table);
    const bool separator = row >= 0 && size_t(row) < list.rows.size() && list.rows[size_t(row)]
        && !list.rows[size_t(row)]->fileItem() && list.rows[size_t(row)]->timeStamp() == 0;
    return separator ? kSeparatorRowHeight : kFileRowHeight;
}

// Rows are never selected; a click reaches the file through the table's action, cellCliecked.
bool VMChatContentViewController::shouldSelectRow(ui::TableView& /*table*/, long /*row*/) { return false; }

void VMChatContentViewController::cellCliecked(ui::TableView& table)
{
    const long row = table.clickedRow();
    // A click beside the rows gives a negative index. A cell that is not a file cell, such as the
    // separator's, fails the cast below, and the click does nothing.
    if (row < 0)
        return;
    if (auto cell = std::dynamic_pointer_cast<VMChatFileItemView>(table.viewAtColumn(0, row, false)))
        cell->openFile();
}

void VMChatContentViewController::updateSelectedView(VMChatTestScrollView& scrollView)
{
    auto table = std::dynamic_pointer_cast<ui::TableView>(scrollView.documentView());
    if (!table)
        return;
    // Scrolling moves rows under a pointer that may be standing still, so the row is worked out
    // from the position instead of waiting for the cell to report it.
    const long row = table->rowAtPoint(locationInView(*table));
    auto cell = row >= 0 ? std::dynamic_pointer_cast<VMChatGroupListBaseView>(table->viewAtColumn(0, row, false)) : nullptr;
    if (!cell) {
        VMChatGroupListBaseView::existedLastEnteredView();
        return;
    }
    cell->enteredView();
}

// ---- File events ----

// A deletion that failed puts the file back.
void VMChatContentViewController::onFileDeleted(const base::Notification& note)
{
    const std::string id = pageEventText(note, "fileID");
    const auto& info = note.userInfo();
    const base::Value* result = info ? info->find("result") : nullptr;
    // A zero result means the deletion succeeded, and the row is already gone because
    // deleteFileByFileID removed it when the messenger took the request. Only a non-zero result
    // goes on to restore it.
    if (id.empty() || !result || result->longLongValue() == 0)
        return;
    auto messenger = ptmanagers::messengerAdapter();
    auto file = messenger ? messenger->getFileWithWebFileID(id) : nullptr;
    if (!file)
        return;
    // addFileItem looks up the place by time stamp, so the file returns to where it was rather
    // than to the top.
    addFileItem(file, m_allFiles);
    if (file->isMyFile())
        addFileItem(file, m_myFiles);
}

void VMChatContentViewController::onFileDeletedByOthers(const base::Notification& note)
{
    const std::string id = pageEventText(note, "fileID");
    if (id.empty())
        return;
    auto messenger = ptmanagers::messengerAdapter();
    auto file = messenger ? messenger->getFileWithWebFileID(id) : nullptr;
    // The row stays, and is only refreshed, if the file is valid and is either the user's own or
    // still shared in some way. Someone else's file with no share actions left is removed.
    // isValidFileItem refuses null, so it has to stand first.
    const bool stillSeen = isValidFileItem(file)
        && (file->ownerJID().value_or("") == messenger->getMySelfJID() || !file->shareActions().empty());
    if (stillSeen)
        updateFileItem(id);
    else
        deleteFileByID(id);
}

void VMChatContentViewController::onFileStatusUpdate(const base::Notification& note)
{
    const std::string id = pageEventText(note, "fileID");
    if (!id.empty())
        updateFileItem(id);
}

void VMChatContentViewController::onNewFileSharedByOthers(const base::Notification& note)
{
    // With its first page failed, the list keeps showing the error until a retry; a lone new row
    // would hide that the rest is missing.
    if (showsError(m_allFiles))
        return;
    const std::string id = pageEventText(note, "fileID");
    const std::string session = pageEventText(note, "sessionID");
    const std::string message = pageEventText(note, "messageID");
    // The event must name the file either by its ID or by message and session together. The ID is
    // tried first, and the message serves as fallback when the ID is absent or finds nothing.
    if (id.empty() && (session.empty() || message.empty()))
        return;
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    auto file = id.empty() ? nullptr : messenger->getFileWithWebFileID(id);
    if (!file && !message.empty() && !session.empty())
        file = messenger->getFIleWithMessageID(message, session);
    if (file)
        addFileItem(file, m_allFiles);
}

void VMChatContentViewController::onNewPersonalFile(const base::Notification& note)
{
    const std::string id = pageEventText(note, "fileID");
    auto messenger = ptmanagers::messengerAdapter();
    auto file = messenger && !id.empty() ? messenger->getFileWithWebFileID(id) : nullptr;
    if (!file)
        return;
    // A personal file belongs in both lists, while a file shared by others goes into All Files
    // only.
    addFileItem(file, m_allFiles);
    addFileItem(file, m_myFiles);
}

// ---- Deleting ----

void VMChatContentViewController::deleteFileByFileID(const std::string& webFileID, bool /*isImage*/)
{
    auto messenger = ptmanagers::messengerAdapter();
    // The row disappears as soon as the messenger accepts the request, without waiting for the
    // result; onFileDeleted brings it back if the deletion fails.
    if (messenger && messenger->deleteFileByWebFileID(webFileID))
        deleteFileByID(webFileID);
}

void VMChatContentViewController::deleteFileByID(const std::string& webFileID)
{
    if (webFileID.empty())
        return;
    removeFileRow(m_myFiles, webFileID);
    removeFileRow(m_allFiles, webFileID);
    checkNoContentViewVisible();
    // Needed after the check above, because a list of one file and the separator still has a row
    // once the file is gone. updateTimedChatItem then removes the lone separator and runs the
    // check again, which shows the empty state.
    updateTimedChatItem(m_allFiles);
    updateTimedChatItem(m_myFiles);
}

bool VMChatContentViewController::removeFileRow(ContentsFileList& list, const std::string& webFileID)
{
    const auto at = std::find_if(list.rows.begin(), list.rows.end(), [&](const auto& row) {
        // The separator has no file, so that is tested before the ID is read.
        return row->fileItem() && row->fileItem()->webFileID().value_or("") == webFileID;
    });
    if (at == list.rows.end())
        return false;
    // The index is taken before the erase, which invalidates the iterator.
    const long index = long(at - list.rows.begin());
    // The row leaves the list before the table is told, since the table's count is read from these
    // rows.
    list.rows.erase(at);
    list.table->removeRowsAtIndexes(ui::IndexSet { index }, kRowAnimationFade);
    return true;
}
