#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Timer.h"

class VMChatTestScrollView;
class VMPTIMContentViewController;
class VPFriend;
namespace ui {
class TableView;
}

namespace imcontent {

// Presence and cards kept fresh only for the rows the user sees, large groups
// paged in as their last shown member scrolls into view, rows refreshed when
// a contact's record, presence or block state changes, and the row under the
// pointer following scrolling.
class IMVisibleRows {
public:
    using IDs = std::vector<std::string>;

    static constexpr double kPresenceDelay = 0.5;
    static constexpr double kScrollDelay = 0.1;
    static constexpr int32_t kPresenceSubscriptionType = 1;

    explicit IMVisibleRows(VMPTIMContentViewController& panel);

    void updateFriend(const std::shared_ptr<VPFriend>& info);
    void updateAllContactsPresence();
    void blockedUserUpdate(const IDs& jids);
    void tryToUpdateVisableBuddiesVCard();
    std::optional<IDs> getVisableUsersPresence();
    std::optional<IDs> visableUserJids();
    void boundsDidChange();
    void chatsBoundsDidChange();
    void searchBoundsDidChange();
    void updateSelectedView(VMChatTestScrollView& scrollView);
    void deselectedView(VMChatTestScrollView& scrollView);
    void selectionDidChange(ui::TableView& table);
    bool shouldSelectRow(ui::TableView& table, long row);

private:
    // The first row and count of the table's visible rows.
    static std::pair<long, long> visibleRows(ui::TableView& table);
    std::optional<IDs> contactRowsPresence(IDs& result);
    static ui::TableView* tableOf(VMChatTestScrollView& scrollView);

    VMPTIMContentViewController& m_panel;
    std::shared_ptr<base::Timer> m_presence;
    std::shared_ptr<base::Timer> m_outlineHover;
    std::shared_ptr<base::Timer> m_chatsHover;
    std::shared_ptr<base::Timer> m_searchHover;
    std::shared_ptr<base::Timer> m_lastMessage;
};

} // namespace imcontent
