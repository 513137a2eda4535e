// The contents pane following the messenger's file events: files deleted,
// taken out of the chat, newly shared or changed.
#include "chatlists/VMChatGroupContentViewController.h"

#include <algorithm>

#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatFileItemView.h"
#include "chatlists/VMChatFileShareAction.h"
#include "chatlists/contents/ContentsDayTree.h"
#include "chatlists/contents/VMChatFileItemInfoList.h"
#include "chatlists/contents/VMChatImagesItemView.h"
#include "chatlists/files/SharedFileSupport.h"
#include "core/PTManagers.h"
#include "messaging/VMChatFileItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/IndexSet.h"

// ---- Deleting ----

// The file leaves the lists only when the messenger reports it deleted, so
// a delete that fails afterwards keeps it listed.
void VMChatGroupContentViewController::deleteFileByFileID(const std::string& webFileID, bool /*isImage*/)
{
    if (auto messenger = ptmanagers::messengerAdapter())
        messenger->deleteFileByWebFileID(webFileID);
}

// Takes the file out of both lists once the messenger reports success. A notification without a
// "result" reads as -1 and so counts as a failure, which leaves the lists alone.
void VMChatGroupContentViewController::onFileDeleted(const base::Notification& note)
{
    if (shared_file::noteNumber(note, "result", -1) != 0)
        return;
    const std::string fileID = shared_file::noteText(note, "fileID");
    // A picture can stand in the images list and the files list at once, so both are searched. A
    // list that doesn't hold the file loses nothing.
    unsharedFile(fileID, true);
    unsharedFile(fileID, false);
}

// Handles a deletion made elsewhere. The notification carries the sessions it touches, and the
// lists change only if this pane's session is among them. A missing or non-array "sessions" value
// ends the handling.
void VMChatGroupContentViewController::onFileDeletedByOther(const base::Notification& note)
{
    const auto& info = note.userInfo();
    const base::Value* sessions = info ? info->find("sessions") : nullptr;
    const base::Array* list = sessions ? sessions->array() : nullptr;
    if (!list)
        return;
    bool named = false;
    // Entries that aren't strings are passed over, so a mixed array does no harm.
    for (const auto& session : *list)
        named = named || (session.isString() && session.stringValue() == m_sessionID);
    if (!named)
        return;
    const std::string fileID = shared_file::noteText(note, "fileID");
    unsharedFile(fileID, true);
    unsharedFile(fileID, false);
}

void VMChatGroupContentViewController::unsharedFile(const std::string& webFileID, bool isImage)
{
    // An empty ID names no file, and searching with it could match an item that has no web ID of
    // its own.
    if (webFileID.empty())
        return;
    removeFromList(isImage ? m_images : m_files, webFileID);
}

// Walks the day groups until one holds the file, then changes the tree and the outline together.
// The two must stay in step, because the outline reads its rows back from the tree through
// numberOfChildrenOfItem and child. In the images list a day has a single grid row holding many
// images, while in the files list each file is a node of its own.
void VMChatGroupContentViewController::removeFromList(VMChatContentsList& list, const std::string& webFileID)
{
    // This is a copy of the child list, so removing a group from the root doesn't disturb the
    // loop.
    const auto groups = list.root->childNodes();
    for (const auto& group : groups) {
        const long groupIndex = list.root->indexOfChild(group.get());
        if (list.isImages) {
            auto images = contents_tree::imagesOf(*group);
            if (!images)
                continue;
            auto found = std::find_if(images->items.begin(), images->items.end(),
                                      [&](const auto& info) { return info && contents_tree::webIDOf(*info) == webFileID; });
            if (found == images->items.end())
                continue;
            // The last image takes its whole day group along, otherwise a date row would remain
            // with an empty grid below it.
            if (images->items.size() == 1) {
                list.root->removeChildAtIndex(size_t(groupIndex));
                list.outline->removeItemsAtIndexes(ui::IndexSet { groupIndex }, nullptr, kRowAnimationFade);
            } else {
                images->items.erase(found);
                // The grid has two images to a line, so a line disappears when the count left is
                // even: going from 3 to 2 drops from two lines to one, while going from 4 to 3
                // keeps two.
                refreshImagesRow(list, group->childAt(0), images->items.size() % 2 == 0);
            }
            break;
        }
        auto row = contents_tree::getFileNodeByWebID(webFileID, group);
        if (!row)
            continue;
        // As with images, the day's last file removes the day itself. With other files left, just
        // the one row goes, addressed by its index inside the group.
        if (group->count() == 1) {
            list.root->removeChildAtIndex(size_t(groupIndex));
            list.outline->removeItemsAtIndexes(ui::IndexSet { groupIndex }, nullptr, kRowAnimationFade);
        } else {
            // The index has to be read before the node is removed, since the outline needs the
            // position the row had.
            const long rowIndex = group->indexOfChild(row.get());
            group->removeChildAtIndex(size_t(rowIndex));
            list.outline->removeItemsAtIndexes(ui::IndexSet { rowIndex }, group, kRowAnimationFade);
        }
        break;
    }
    // Runs even when nothing matched. The first call shows the placeholder if the list is now
    // empty; the second removes a separator that was left alone in the list.
    checkNoContentViewVisible();
    updateTimedChatItem(list);
}

// The grid row shows its images again; when it gained or lost a line of
// two, the outline learns its new height.
void VMChatGroupContentViewController::refreshImagesRow(VMChatContentsList& list, const ui::TreeNodeRef& row,
                                                        bool noteHeight)
{
    const long index = list.outline->rowForItem(row);
    if (index < 0)
        return;
    if (auto view = std::dynamic_pointer_cast<VMChatImagesItemView>(list.outline->viewAtColumn(0, index, false)))
        view->updateUI();
    if (noteHeight)
        list.outline->noteHeightOfRowsWithIndexesChanged(ui::IndexSet { index });
}

// ---- New shares ----

void VMChatGroupContentViewController::onShareFileBack(const base::Notification& note)
{
    if (shared_file::noteText(note, "sessionID") == m_sessionID)
        onNewFileSharedByOthers(note);
}

bool VMChatGroupContentViewController::concernsThisSession(const VMChatFileItem& file, VMMessengerAdapter& messenger) const
{
    const std::string owner = file.ownerJID().value_or("");
    const std::string me = messenger.getMySelfJID();
    for (const auto& action : file.shareActions()) {
        const std::string sharer = action ? action->sharer().value_or("") : std::string();
        if (sharer.empty())
            continue;
        if (sharer == m_sessionID || (owner == m_sessionID && !me.empty() && me == sharer))
            return true;
    }
    return false;
}

void VMChatGroupContentViewController::onNewFileSharedByOthers(const base::Notification& note)
{
    auto messenger = ptmanagers::messengerAdapter();
    auto file = messenger ? messenger->getFileWithWebFileID(shared_file::noteText(note, "fileID")) : nullptr;
    // With no messenger the file is null too, and isValidFileItem refuses it, so the messenger is
    // not dereferenced when null.
    if (!isValidFileItem(file) || !concernsThisSession(*file, *messenger))
        return;
    auto item = itemInfoFor(file);
    // A list whose first page hasn't been asked for yet is left alone; initListData sets hasInit
    // when it queries.
    if (m_files.hasInit)
        insertSharedFile(item);
    // A picture goes into both lists, which share the one item info made above.
    if (shared_file::isPicture(file->fileType()) && m_images.hasInit)
        insertSharedImage(item);
    checkNoContentViewVisible();
    updateTimedChatItemWithIsImageList(true, true);
}

void VMChatGroupContentViewController::insertSharedFile(const std::shared_ptr<VMChatFileItemInfo>& item)
{
    // Passing true lets a missing day group be made, so the group may be new to the outline as
    // well as to the tree.
    auto group = contents_tree::groupNodeInNode(m_files.root, item->timeStamp(), true);
    const long index = contents_tree::placeFile(group, item);
    // A negative index means that nothing was placed, so the outline must not be told of a new
    // row.
    if (index < 0)
        return;
    // One child after placing means the day had no files before, so the outline has no row for the
    // group yet. The group row is inserted and expanded, which brings its file along. For a day
    // already listed, just the file's row is inserted.
    if (group->count() == 1) {
        m_files.outline->insertItemsAtIndexes(ui::IndexSet { m_files.root->indexOfChild(group.get()) }, nullptr,
                                              kRowAnimationFade);
        m_files.outline->expandItem(group);
        return;
    }
    m_files.outline->insertItemsAtIndexes(ui::IndexSet { index }, group, kRowAnimationFade);
}

void VMChatGroupContentViewController::insertSharedImage(const std::shared_ptr<VMChatFileItemInfo>& item)
{
    auto group = contents_tree::groupNodeInNode(m_images.root, item->timeStamp(), true);
    if (auto images = contents_tree::imagesOf(*group)) {
        // An odd count after adding means a new line was started: 2 to 3 images grows the grid
        // from one line to two, while 3 to 4 fills the free place and keeps the height.
        if (contents_tree::placeImage(*images, item) >= 0)
            refreshImagesRow(m_images, group->childAt(0), images->items.size() % 2 == 1);
        return;
    }
    // A day without a grid gets one that starts with this image, and the whole group is inserted
    // into the outline.
    group->appendChild(ui::TreeNode::treeNodeWithRepresentedObject(base::Value(VMChatFileItemInfoList::create({ item }))));
    m_images.outline->insertItemsAtIndexes(ui::IndexSet { m_images.root->indexOfChild(group.get()) }, nullptr,
                                           kRowAnimationFade);
    m_images.outline->expandItem(group);
}

// ---- Status changes ----

// The images list is refreshed even when the files list does not show the
// file: the two lists page independently.
void VMChatGroupContentViewController::onFileStatusUpdate(const base::Notification& note)
{
    auto messenger = ptmanagers::messengerAdapter();
    auto file = messenger ? messenger->getFileWithWebFileID(shared_file::noteText(note, "fileID")) : nullptr;
    if (!isValidFileItem(file))
        return;
    // Must be computed just as itemInfoFor does it, since this time selects the day group in which
    // the file is looked up.
    const int64_t timeStamp = file->compareTimeStampWithSession(m_sessionID, isMuc());
    if (m_files.hasInit)
        refreshFileRow(file, timeStamp);
    if (m_images.hasInit)
        refreshImageTile(file, timeStamp);
}

void VMChatGroupContentViewController::refreshFileRow(const std::shared_ptr<VMChatFileItem>& file, int64_t timeStamp)
{
    // Passes false, unlike the inserting methods, because a status change should find a day that
    // is already listed and add none.
    auto group = contents_tree::groupNodeInNode(m_files.root, timeStamp, false);
    auto node = contents_tree::getFileNodeByWebID(file->webFileID().value_or(""), group);
    const long row = node ? m_files.outline->rowForItem(node) : -1;
    if (row < 0)
        return;
    auto info = node->representedAs<VMChatFileItemInfo>();
    // The info held by the tree is updated in place before the view. If no view comes back for the
    // row, viewForTableColumn will still fill the next one from the new state.
    info->setFileItem(file);
    if (auto view = std::dynamic_pointer_cast<VMChatFileItemView>(m_files.outline->viewAtColumn(0, row, false))) {
        view->setItemInfo(info);
        view->updateUI();
    }
}

void VMChatGroupContentViewController::refreshImageTile(const std::shared_ptr<VMChatFileItem>& file, int64_t timeStamp)
{
    auto group = contents_tree::groupNodeInNode(m_images.root, timeStamp, false);
    // A day of images has exactly one child, its grid row. Any other shape, or no group at all,
    // means there is no tile to refresh.
    if (!group || group->count() != 1 || !contents_tree::imagesOf(*group))
        return;
    const long row = m_images.outline->rowForItem(group->childAt(0));
    auto view = row >= 0 ? std::dynamic_pointer_cast<VMChatImagesItemView>(m_images.outline->viewAtColumn(0, row, false))
                         : nullptr;
    if (view)
        view->updateImageWithFile(file);
}
