#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

class RemoteControlUserListForLion;
class VMBackgroundView;
class VMButton;

// The remote-support picker, titled "Select a participant": the
// participants whose clients can serve the request (desktop control,
// application control or a restart), a note when some are left out, and a
// confirm button named after the request that sends it to the selected
// participant through the remote-control manager. The manager makes it once
// and shows it for every request; joins and departures rebuild it 0.2 s
// later.
class VMRemoteControlUserListWindowController : public ui::WindowController,
                                                public ui::TableViewDataSource,
                                                public ui::TableViewDelegate {
public:
    static constexpr int kDesktopControl = 1;
    static constexpr int kApplicationControl = 2;
    static constexpr int kComputerRestart = 3;
    static constexpr double kRefreshDelay = 0.2;

    // Loads its window at once.
    static std::shared_ptr<VMRemoteControlUserListWindowController> create();

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    void updateUI();
    void deselectAll();
    void userJoinedById(uint32_t userId);
    void userLeftById(uint32_t userId);
    void cleanUp();

    void loadWindow() override;
    void windowDidLoad() override;
    void onControlButtonClicked();
    std::shared_ptr<ui::TableView> getDisplayTableView();
    void relayoutUI();
    int32_t getUserIdAtRow(int32_t row) const;

    long numberOfRowsInTableView(ui::TableView& table) override;
    ui::TableRowViewRef rowViewForRow(ui::TableView& table, long row) override;
    base::Value objectValueForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    bool shouldSelectRow(ui::TableView&, long) override { return true; }
    void selectionDidChange(ui::TableView& table) override;

    const std::shared_ptr<VMBackgroundView>& userListBgView() const { return m_userListBgView; }
    const std::shared_ptr<VMButton>& controlButton() const { return m_controlButton; }
    const ui::TextFieldRef& notAllUserListedTextField() const { return m_notAllUserListedTextField; }
    const std::vector<uint32_t>& usersIdArray() const { return m_usersIdArray; }

protected:
    VMRemoteControlUserListWindowController() = default;

private:
    void buildLayout();
    void updateTexts();
    void placeControlButton();
    void scheduleUpdateUI();
    void cancelScheduledUpdate();

    std::shared_ptr<VMBackgroundView> m_userListBgView;
    std::shared_ptr<ui::TableView> m_userListTableViewForLeopard;
    std::shared_ptr<VMButton> m_controlButton;
    ui::TextFieldRef m_notAllUserListedTextField;
    std::shared_ptr<RemoteControlUserListForLion> m_lionTableViewController;
    std::vector<uint32_t> m_usersIdArray;
    int m_type { 0 };
};
