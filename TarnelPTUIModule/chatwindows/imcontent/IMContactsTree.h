#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Timer.h"
#include "ui/TreeNode.h"

class VMBuddyAdapter;
class VMChatTitleInfo;
class VMPTIMContentViewController;
class VPFriend;

namespace imcontent {

// The contacts tab's tree: under the root one node per group (a title info),
// under each group its members (contact items) sorted by name, or the
// Favorites tip. It keeps the outline in step with every change, pages large
// groups in and shows the group chats saved to the contacts list.
class IMContactsTree {
public:
    using FriendRef = std::shared_ptr<VPFriend>;
    using FriendList = std::vector<FriendRef>;
    using Node = ui::TreeNodeRef;

    // Group kinds.
    static constexpr uint64_t kContactGroup = 0;
    static constexpr uint64_t kLargeGroup = 1;
    static constexpr uint64_t kSessionGroup = 2;
    static constexpr int64_t kLargeGroupFirstRows = 200;
    static constexpr int64_t kLargeGroupMoreRows = 100;
    // A refresh with more contacts than this appends them all at once.
    static constexpr size_t kBulkRefreshThreshold = 20;
    static constexpr const char* kFavoritesID = "Favorites";
    static constexpr const char* kRoomsID = "Vela Rooms";

    explicit IMContactsTree(VMPTIMContentViewController& panel);

    const Node& root() const { return m_userNodes; }
    int64_t largeGroupShowingCount() const { return m_largeGroupShowingCount; }
    void setLargeGroupShowingCount(int64_t count) { m_largeGroupShowingCount = count; }
    bool hasLargeGroup() const { return m_hasLargeGroup; }
    void setHasLargeGroup(bool flag) { m_hasLargeGroup = flag; }

    // ---- Groups ----
    void addGroup(const std::optional<std::string>& groupID, const std::string& groupName, const FriendList& contacts,
                  bool isSession, bool isLargeGroup, int64_t index);
    void cleanUpAllUesrContacts();
    void fininshUpdateAllUserContacts();
    void updateBuddyGroupNameWith(const std::string& groupID, const std::string& newName);
    bool changeGroupNameWithSessionID(const std::string& sessionID, const std::string& newName);
    void removeBuddyGroups(const std::vector<std::string>& groupIDs);
    bool removeAllGroupUsers(const std::string& groupID);
    void removeuserFromBuddyGroup(const std::string& groupID, const std::vector<std::string>& jids);
    void addTipToGroup(const std::string& groupID);
    void removeTipToGroup(const std::string& groupID);
    // The first group whose ID is that ID; its position in *index when asked.
    Node getNodeByID(const std::string& groupID, int64_t* index = nullptr) const;
    int64_t getFavoriteGroupIndex() const;
    // How many members the outline shows for the group.
    long countOfChildren(const Node& group) const;
    void toggle(const Node& group);

    // ---- Members ----
    void addUserItem(const FriendRef& user, const Node& group);
    void updateFriend(const FriendRef& user, const Node& group, int64_t index);
    int64_t indexOfContact(const std::optional<std::string>& jid, const Node& group) const;
    int64_t getUserNewIndex(const FriendRef& user, const Node& group, bool isForInsertAction) const;
    static void sortTreeNodeArray(std::vector<Node>& members);
    bool sortChildNodeWithNode(const Node& group, bool isLargeGroup);
    // Every group holding the contact takes the new record.
    void updateFriendEverywhere(const FriendRef& user);
    void updateNodeView(const Node& node);

    // ---- Group chats saved to the contacts list ----
    int64_t getSessionInsertLocation(const std::string& sessionID) const;
    void insertSession(const std::string& sessionID, int64_t index, bool shouldExpand);
    void onChatSessionUpdatedWithSessionId(const std::string& sessionID);
    bool saveOrRemoveGroup(const std::string& sessionID, bool isSave);
    void addUsersWithBuddies(const std::vector<std::shared_ptr<VMBuddyAdapter>>& buddies, const std::string& sessionID);
    bool removeUserWithJID(const std::string& jid, const std::string& sessionID);
    Node addGroupChatWithFriendInfo(const FriendRef& info, int64_t index);

    // ---- Expansion ----
    void setExpanded(const Node& group, bool expanded);

    static std::shared_ptr<VMChatTitleInfo> titleOf(const Node& node);
    static FriendRef friendOf(const Node& node);
    static bool isTip(const Node& node);

private:
    void refreshGroup(const Node& group, uint64_t type, const FriendList& contacts, bool isLargeGroup);
    void insertGroup(const Node& group, int64_t index);
    void removeGroupNode(const Node& group);
    void reloadOutline();
    void reloadRow(const Node& node);
    bool isExpanded(const Node& group) const;
    long shownRows(const Node& group) const;
    void moveMember(const Node& group, const Node& member, int64_t from, int64_t to, long shown);
    std::vector<Node> sessionMembers(const std::string& sessionID);
    void fillSessionNode(const Node& group, const std::string& sessionID);
    static Node memberNode(const FriendRef& user);

    VMPTIMContentViewController& m_panel;
    Node m_userNodes;
    int64_t m_largeGroupShowingCount { kLargeGroupFirstRows };
    bool m_hasLargeGroup { false };
    // While a rebuild folds every group: the outline asks as for a user's
    // collapse, but the stored expansion must survive the rebuild.
    bool m_foldingForRebuild { false };
    std::shared_ptr<base::Timer> m_sessionListRequest;
};

} // namespace imcontent
