#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/TreeNode.h"

class VMMessengerAdapter;
class VPFriend;

namespace chatwindows {

// The result rows of the chat window's session-list search, flat under a
// "Search" root: the contacts header, up to eight contact rows (all of them
// after "View More"), the row of a directory search in progress, "View
// More" at index 9, the groups header and group rows, or "No results". It
// keeps every contact found for the key (local ones first, then the
// directory's), builds and merges the rows, and finds the rows the keyboard
// moves to. Marker rows (headers, in progress, "View More", "No results")
// hold a VMChatTabSearchItemInfo, contact and group rows a VMChatTabItemInfo.
class SessionSearchTree {
public:
    using FriendRef = std::shared_ptr<VPFriend>;
    using FriendList = std::vector<FriendRef>;
    using NodeRef = ui::TreeNodeRef;

    // The row types of marker rows.
    enum MarkerType : uint64_t { kContactsHeader = 0, kGroupsHeader = 1, kInProgress = 2, kViewMore = 3, kNoResults = 4 };
    static constexpr size_t kContactRowsShown = 8;
    static constexpr long kViewMoreIndex = 9;
    // Keys of this many characters or more ask the directory too.
    static constexpr size_t kServerKeyLength = 3;
    static constexpr uint64_t kResultTabType = 7;

    SessionSearchTree();

    const NodeRef& searchNodes() const { return m_searchNodes; }
    const FriendList& allFoundFriends() const { return m_allFoundFriends; }
    void setIsFileTransferDisabled(bool disabled) { m_isFileTransferDisabled = disabled; }

    // A new "Search" root with nothing found.
    void reset();
    // The local matches for the key; the in-progress row when the field's
    // text (not the key) is long enough for a directory search. The first
    // contact or group row is selected.
    void calculate(const std::string& key, const std::string& fieldText, VMMessengerAdapter* messenger);
    // The directory's answer merged in: the in-progress row goes, new
    // contacts (not the user, not meeting rooms, not found already) are
    // sorted in, "View More" appears once more than eight are found.
    // NO when the rows are left as they were and need no reload.
    bool merge(const FriendList& results, const std::string& myJID, VMMessengerAdapter* messenger);
    // Every contact found gets its row in place of "View More"; NO when there is none to show.
    bool viewMore();
    // The contact rows read their contact again from the messenger.
    void refreshContacts(VMMessengerAdapter& messenger);

    // The first contact or group row marked selected; nil when none is.
    NodeRef selectedResult() const;
    // The contact or group row after (down) or before the selected one; nil
    // at either end. Up with nothing selected: the last row, when it is a result.
    NodeRef neighbourResult(bool down) const;
    static bool isResult(const NodeRef& node);
    // The marker type of a row, or -1 for a result row.
    static int64_t markerTypeOf(const NodeRef& node);

private:
    NodeRef contactRow(const FriendRef& contact) const;
    NodeRef groupRow(const FriendRef& group, VMMessengerAdapter& messenger) const;
    static NodeRef markerRow(uint64_t type);
    void insertAt(const NodeRef& node, size_t index);
    void removeFirstMarker(uint64_t type);
    // "View More" at index 9 when more than eight contacts and rows exist.
    void offerViewMore();
    bool mergeEmptyAnswer();
    bool appendNewContacts(const FriendList& results, const std::string& myJID, VMMessengerAdapter* messenger);
    void sortFoundFriends(VMMessengerAdapter* messenger);
    void placeFoundFriends(size_t oldCount);
    void selectFirstSearchUser();
    size_t rowCount() const { return m_searchNodes->count(); }

    NodeRef m_searchNodes;
    FriendList m_allFoundFriends;
    bool m_isFileTransferDisabled { false };
};

} // namespace chatwindows
