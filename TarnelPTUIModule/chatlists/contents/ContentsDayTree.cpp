/*
 * Finds and makes places in the day tree, keeping groups and their rows newest first by inserting
 * at the right slot instead of sorting afterwards. A caller gets the day's group from
 * groupNodeInNode() and passes it to placeFile(), or passes the list from imagesOf() to
 * placeImage(). Both use one slot search that also refuses duplicates. No state is kept here
 * besides the tree and lists passed in.
 */
#include "chatlists/contents/ContentsDayTree.h"

#include "VCommonUI/VMDateAdditions.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/contents/VMChatFileItemInfoList.h"
#include "messaging/VMChatFileItemInfo.h"

namespace contents_tree {

namespace {

base::Date contentsTreeDayOf(int64_t milliseconds)
{
    // The integer division drops the milliseconds before the conversion: 1999 becomes second 1,
    // not 1.999.
    return base::Date::dateWithTimeIntervalSince1970(double(milliseconds / 1000));
}

// Where an item goes in rows ordered newest first: before the first older
// row; -1 when an equal item is already there.
template <class Rows, class InfoOf>
long contentsTreeSlotFor(const Rows& rows, const VMChatFileItemInfo& item, InfoOf infoOf)
{
    // Stopping at the first older row cannot miss a duplicate, because an equal item has the same
    // time stamp and so stands before it. With rows at 50, 30 and 10, a different item at 30
    // passes the first two and gets index 2.
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto info = infoOf(rows[i]);
        if (!info)
            continue;
        if (isSameItem(*info, item))
            return -1;
        if (info->timeStamp() < item.timeStamp())
            return long(i);
    }
    return long(rows.size());
}

} // namespace

int64_t groupNumber(const ui::TreeNode& node)
{
    const base::Value& number = node.representedObject();
    // The fallback is -1 rather than 0, because 0 would make a node that is no group look like the
    // separator.
    return number.isNumber() ? number.longLongValue() : -1;
}

bool isSeparator(const ui::TreeNode& node)
{
    return groupNumber(node) == 0;
}

ui::TreeNodeRef separatorOf(const ui::TreeNode& root)
{
    const auto& children = root.childNodes();
    return !children.empty() && isSeparator(*children.back()) ? children.back() : nullptr;
}

ui::TreeNodeRef groupNodeInNode(const ui::TreeNodeRef& root, int64_t timeStamp, bool insert)
{
    if (!root)
        return nullptr;
    const base::Date day = contentsTreeDayOf(timeStamp);
    const auto children = root->childNodes();
    for (size_t i = 0; i < children.size(); ++i) {
        const int64_t number = groupNumber(*children[i]);
        // The separator is no day: nothing joins it.
        if (number > 0 && VMDateAdditions::isSameDayWithDate(contentsTreeDayOf(number), day))
            return children[i];
        // The same-day test has to come first: a group of the same day made by an earlier item
        // also has a smaller number, and would otherwise get a second group of its day put before
        // it.
        if (insert && number < timeStamp) {
            auto group = ui::TreeNode::treeNodeWithRepresentedObject(base::Value(timeStamp));
            root->insertChild(group, i);
            return group;
        }
    }
    if (!insert)
        return nullptr;
    // Reached when no group is older than the item, which includes an empty tree.
    auto group = ui::TreeNode::treeNodeWithRepresentedObject(base::Value(timeStamp));
    root->appendChild(group);
    return group;
}

std::string webIDOf(const VMChatFileItemInfo& info)
{
    // A missing file item and a missing web id both give an empty string, so two such items with
    // equal time stamps count as the same in isSameItem().
    return info.fileItem() ? info.fileItem()->webFileID().value_or("") : std::string();
}

bool isSameItem(const VMChatFileItemInfo& a, const VMChatFileItemInfo& b)
{
    return a.timeStamp() == b.timeStamp() && webIDOf(a) == webIDOf(b);
}

long placeFile(const ui::TreeNodeRef& group, const std::shared_ptr<VMChatFileItemInfo>& item)
{
    if (!group || !item)
        return -1;
    const long index = contentsTreeSlotFor(group->childNodes(), *item,
                                           [](const ui::TreeNodeRef& row) { return row->representedAs<VMChatFileItemInfo>(); });
    if (index >= 0)
        group->insertChild(ui::TreeNode::treeNodeWithRepresentedObject(base::Value(item)), size_t(index));
    return index;
}

long placeImage(VMChatFileItemInfoList& images, const std::shared_ptr<VMChatFileItemInfo>& item)
{
    if (!item)
        return -1;
    const long index = contentsTreeSlotFor(images.items, *item, [](const auto& info) { return info; });
    if (index >= 0)
        images.items.insert(images.items.begin() + index, item);
    return index;
}

std::shared_ptr<VMChatFileItemInfoList> imagesOf(const ui::TreeNode& group)
{
    auto row = group.childAt(0);
    return row ? row->representedAs<VMChatFileItemInfoList>() : nullptr;
}

ui::TreeNodeRef getFileNodeByWebID(const std::string& webID, const ui::TreeNodeRef& group)
{
    // An empty id is refused because it would match the first file that has no web id.
    if (!group || webID.empty())
        return nullptr;
    for (const auto& row : group->childNodes()) {
        auto info = row->representedAs<VMChatFileItemInfo>();
        if (info && webIDOf(*info) == webID)
            return row;
    }
    return nullptr;
}

} // namespace contents_tree
