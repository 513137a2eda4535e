#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "scheduling/VMAlternateHostListHost.h"
#include "ui/TableView.h"
#include "ui/WindowController.h"

class VMChatTableView;

// The drop-down list under the alternative-hosts field: its entries, the
// highlighted row, the addresses already chosen, and its height (26-point
// rows, at most 6 shown, the rest scrolled).
class VMAlternateHostSearchListWindowController : public ui::WindowController,
                                                  public ui::TableViewDataSource,
                                                  public ui::TableViewDelegate {
public:
    static constexpr double kRowHeight = 26;
    static constexpr size_t kMostRowsShown = 6;
    static constexpr double kWidth = 343;
    static constexpr const char* kNameColumn = "name";

    // The host window controller is not retained.
    static std::shared_ptr<VMAlternateHostSearchListWindowController>
    initWithScheduleWindowController(const std::shared_ptr<ui::WindowController>& host);
    ~VMAlternateHostSearchListWindowController() override;

    void loadWindow() override;
    void windowDidLoad() override;

    void setData(std::vector<base::Dictionary> entries);
    // Appends the entries whose "jid" is set and not yet listed.
    void addDataWithArray(const std::vector<base::Dictionary>& entries);
    const std::vector<base::Dictionary>& data() const { return m_dataArray; }
    void selectNextUser();
    void selectPreviousUser();
    std::optional<base::Dictionary> getSelectedUserInfo() const;
    std::optional<std::string> getSelectedUseName() const;
    int selectedIndex() const { return m_selectedIndex; }
    const std::vector<std::string>& existedUsers() const { return m_existedUsers; }
    void setExistedUsers(std::vector<std::string> emails) { m_existedUsers = std::move(emails); }
    // A non-empty address among the chosen ones, case ignored.
    bool isUserExisted(const std::string& email) const;
    void cellClicked(long row);
    const std::shared_ptr<VMChatTableView>& tableView() const { return m_tableView; }
    void cleanUp();

    long numberOfRowsInTableView(ui::TableView&) override;
    base::Value objectValueForTableColumn(ui::TableView&, ui::TableColumn* column, long row) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;

protected:
    VMAlternateHostSearchListWindowController() = default;

private:
    void adjustWindow();
    void highlight(int row);

    std::weak_ptr<ui::WindowController> m_scheduleWindowController;
    std::vector<base::Dictionary> m_dataArray;
    std::vector<std::string> m_existedUsers;
    int m_selectedIndex { -1 };
    std::shared_ptr<VMChatTableView> m_tableView;
};
