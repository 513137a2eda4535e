#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/SearchField.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

class VMBuddyAdapter;
class VMChatViewController;
class VMFileTransmissionStackView;
class VMHoverEditTextView;
class VMIMImageButton;
class VMMaxLengthTextField;
class VMSessionGroupAdapter;

// The settings page of one group chat, shown by its conversation view in
// place of the messages: renaming in place, showing the group on the
// contacts list, editing the members, the message history for newcomers,
// and leaving or deleting the group, with the choice of a new admin when an
// admin leaves. Which rows it offers follows the kind of group and whether
// the user is its admin (the type, 1 to 6).
class VMChatEditingViewController : public ui::ViewController,
                                    public ui::SearchFieldDelegate,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate {
public:
    using GroupRef = std::shared_ptr<VMSessionGroupAdapter>;
    using Buddies = std::vector<std::shared_ptr<VMBuddyAdapter>>;

    static constexpr double kRowWidth = 420;
    static constexpr double kRowHeight = 36;
    static constexpr double kMargin = 30;
    static constexpr const char* kAssignNewAdminKey = "LN_Assign_ANewAmdin_42604";

    // Loads the page for that group.
    static std::shared_ptr<VMChatEditingViewController> initWithGroupAdapter(const GroupRef& group);
    ~VMChatEditingViewController() override;

    void loadView() override;
    // A different group replaces the old one and the type is worked out again.
    void setGroupAdapter(const GroupRef& group);
    const GroupRef& groupAdapter() const { return m_groupAdapter; }
    // The conversation view holding the page; not retained.
    void setContainerViewController(const std::weak_ptr<VMChatViewController>& pane) { m_containerViewController = pane; }
    std::shared_ptr<VMChatViewController> containerViewController() const { return m_containerViewController.lock(); }
    uint64_t type() const { return m_type; }
    // Rebuilds the rows for the type.
    void updateUI();

    // ---- Actions ----
    void performClose();
    void performRename();
    void toggleShowGroupOnContactsList();
    void toggleAllowMemberOutsideJoin();
    void performEditMember();
    void toggleHistoryAvaliableToNewcome();
    void performLeaveGroup();
    void performConverToPrivate() { }
    void performDismissGroup() { }
    void showTransferAdminDlg();

    // ---- The new-admin sheet ----
    bool isTransferAdminDlgVisible() const { return m_tmpButton.lock() != nullptr; }
    void filterDispleyBuddiesWithString(const std::optional<std::string>& key);
    // Assign is enabled exactly while a member is selected.
    void updateAlertBtnStatus();

    // ---- Delegates ----
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;
    void controlTextDidChange(ui::TextField& field) override;
    long numberOfRowsInTableView(ui::TableView& table) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    void selectionDidChange(ui::TableView& table) override;

    // ---- Views ----
    // The rows the last updateUI placed, top first.
    const std::vector<ui::ViewRef>& views() const { return m_views; }
    const ui::ViewRef& viewGroupName() const { return m_viewGroupName; }
    const std::shared_ptr<VMHoverEditTextView>& viewGroupNameContainer() const { return m_viewGroupNameContainer; }
    const std::shared_ptr<VMMaxLengthTextField>& viewGroupNameField() const { return m_viewGroupNameField; }
    const std::shared_ptr<VMIMImageButton>& viewGroupNameButton() const { return m_viewGroupNameButton; }
    const ui::ViewRef& viewShowThis() const { return m_viewShowThis; }
    const ui::ButtonRef& viewShowThisButton() const { return m_viewShowThisButton; }
    const ui::ButtonRef& viewMemberOutsideButton() const { return m_viewMemberOutsideButton; }
    const ui::ViewRef& viewEditMember() const { return m_viewEditMember; }
    const ui::ButtonRef& viewEditMemberButton() const { return m_viewEditMemberButton; }
    const ui::ButtonRef& btnAvaliableToNewcome() const { return m_btnAvaliableToNewcome; }
    const ui::ViewRef& viewLeaveGroup() const { return m_viewLeaveGroup; }
    const ui::ButtonRef& btnLeaveGroup() const { return m_btnLeaveGroup; }
    const std::shared_ptr<VMIMImageButton>& btnClose() const { return m_btnClose; }
    const std::shared_ptr<VMFileTransmissionStackView>& contentView() const { return m_contentView; }
    const ui::SearchFieldRef& txtSearchField() const { return m_txtSearchField; }
    const ui::TableViewRef& tableAssignBuddies() const { return m_tableAssignBuddies; }
    const ui::ViewRef& viewAssignBuddies() const { return m_viewAssignBuddies; }
    const Buddies& arrDisplayBuddies() const { return m_arrDisplayBuddies; }

protected:
    VMChatEditingViewController() = default;

private:
    void makeRows();
    void makeAssignView();
    void awakeFromNib();
    void localize();
    void wireControls();
    void analyseType();
    bool amIAdmin() const;
    bool isAdminType() const { return m_type == 2 || m_type == 4 || m_type == 6; }
    bool validateShowThisButton() const;
    void addAvaliableToNewcomeBtn();
    void placeStack();
    std::string groupID() const;
    std::string groupName() const;
    ui::WindowRef sheetWindow() const;
    void confirmDisband();
    // The new-admin sheet; `assigned` runs with the chosen member's JID.
    void showAssignSheet(std::function<void(const std::string& jid)> assigned);
    std::optional<std::string> selectedNewAdmin() const;

    ui::ViewRef m_viewGroupName;
    std::shared_ptr<VMHoverEditTextView> m_viewGroupNameContainer;
    std::shared_ptr<VMMaxLengthTextField> m_viewGroupNameField;
    std::shared_ptr<VMIMImageButton> m_viewGroupNameButton;
    ui::ViewRef m_viewShowThis;
    ui::ButtonRef m_viewShowThisButton;
    ui::ViewRef m_viewMembersOutside;
    ui::ButtonRef m_viewMemberOutsideButton;
    ui::ViewRef m_viewEditMember;
    ui::ButtonRef m_viewEditMemberButton;
    ui::ButtonRef m_btnAvaliableToNewcome;
    ui::ViewRef m_viewLeaveGroup;
    ui::ButtonRef m_btnLeaveGroup;
    ui::ViewRef m_viewConvertTo;
    ui::ButtonRef m_viewConverToButton;
    ui::ViewRef m_viewDismissThis;
    ui::ButtonRef m_viewDismissThisButton;
    std::shared_ptr<VMFileTransmissionStackView> m_contentView;
    uint64_t m_type { 0 };
    std::vector<ui::ViewRef> m_views;
    std::weak_ptr<VMChatViewController> m_containerViewController;
    GroupRef m_groupAdapter;
    ui::SearchFieldRef m_txtSearchField;
    ui::TableViewRef m_tableAssignBuddies;
    ui::ViewRef m_viewAssignBuddies;
    std::shared_ptr<VMIMImageButton> m_btnClose;
    Buddies m_arrDisplayBuddies;
    std::weak_ptr<ui::Button> m_tmpButton;
    ui::TextFieldRef m_assignNewAdminTitle;
};
