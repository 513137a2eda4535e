#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/View.h"

// The content of both blocked-users sheets: a title, a line of instructions,
// the blocked users by name in a one-column table, and Unblock and Done.
// It holds the list as the messenger gives it ({"name", "jid"} per user) and
// unblocks the selected user; its owner wires Done and follows the
// messenger's block-list changes.
class BlockedUsersView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    using Entry = std::map<std::string, std::string>;
    static constexpr double kRowHeight = 22;
    static constexpr double kWidth = 380;
    static constexpr double kHeight = 300;
    static constexpr const char* kNameColumn = "name";

    static std::shared_ptr<BlockedUsersView> create(const ui::Rect& frame);

    // Reads the block list again and shows it; Unblock follows the selection.
    void reloadBlockedUsers();
    // Drops the list (a sheet that closes), with Unblock disabled.
    void clearBlockedUsers();
    // The selected user is asked to be unblocked; the row goes at once when
    // the messenger takes the request and stays when it refuses.
    void unblockSelected();
    const std::optional<std::vector<Entry>>& blockedUsers() const { return m_blockedUsers; }

    const ui::TableViewRef& tableView() const { return m_tableView; }
    const ui::TextFieldRef& titleField() const { return m_titleField; }
    const ui::TextFieldRef& contentsField() const { return m_contentsField; }
    const ui::ButtonRef& unblock() const { return m_unblock; }
    const ui::ButtonRef& done() const { return m_done; }
    void cleanUp();

    long numberOfRowsInTableView(ui::TableView&) override;
    base::Value objectValueForTableColumn(ui::TableView&, ui::TableColumn* column, long row) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    double heightOfRow(ui::TableView&, long) override { return kRowHeight; }
    void selectionDidChange(ui::TableView& table) override;

private:
    explicit BlockedUsersView(const ui::Rect& frame);
    void initSubviews();
    void reloadTable();

    ui::TextFieldRef m_titleField;
    ui::TextFieldRef m_contentsField;
    ui::TableViewRef m_tableView;
    ui::ButtonRef m_unblock;
    ui::ButtonRef m_done;
    std::optional<std::vector<Entry>> m_blockedUsers;
};
