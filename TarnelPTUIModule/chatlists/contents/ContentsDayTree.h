#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/TreeNode.h"

class VMChatFileItemInfo;
class VMChatFileItemInfoList;

// The day tree of a chat's contents lists: the root's children are day
// groups, newest first, each numbered with the time stamp (ms) of the item
// that made it; a group numbered 0 is the separator, last when present.
// A group of the files list holds one node per file, newest first; a group
// of the images list holds one node with the day's list of images.
namespace contents_tree {

// The group's number (its time stamp in ms); -1 for a node that is no group.
int64_t groupNumber(const ui::TreeNode& node);
bool isSeparator(const ui::TreeNode& node);
// The root's last child, when it is the separator.
ui::TreeNodeRef separatorOf(const ui::TreeNode& root);

// The group of the calendar day of `timeStamp` (compared at whole seconds);
// when `insert` is set and there is none, a new group numbered `timeStamp`
// goes before the first older group (the separator included), or last.
// Null when there is none and `insert` is not set.
ui::TreeNodeRef groupNodeInNode(const ui::TreeNodeRef& root, int64_t timeStamp, bool insert);

std::string webIDOf(const VMChatFileItemInfo& info);
// Same time stamp and same web file.
bool isSameItem(const VMChatFileItemInfo& a, const VMChatFileItemInfo& b);

// Puts the file into the group before the first older row (after rows of
// its own time); the index it took, or -1 for a duplicate.
long placeFile(const ui::TreeNodeRef& group, const std::shared_ptr<VMChatFileItemInfo>& item);
// The same rule for a day's list of images.
long placeImage(VMChatFileItemInfoList& images, const std::shared_ptr<VMChatFileItemInfo>& item);
// The group's list of images; null when it has none.
std::shared_ptr<VMChatFileItemInfoList> imagesOf(const ui::TreeNode& group);

// The node of the group holding the file of that web id; null when none.
ui::TreeNodeRef getFileNodeByWebID(const std::string& webID, const ui::TreeNodeRef& group);

} // namespace contents_tree
