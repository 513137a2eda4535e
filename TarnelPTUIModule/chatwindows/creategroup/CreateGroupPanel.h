#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"
#include "chatwindows/creategroup/JoinResultList.h"
#include "ui/Button.h"
#include "ui/Matrix.h"
#include "ui/ScrollView.h"
#include "ui/SegmentedControl.h"
#include "ui/TabView.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TextViewDelegate.h"

class VMChatInviteTextView;
class VMChatWindowController;
class VMMaxLengthTextField;
class VMPublicRoomInfo;
class VMPublicRoomView;

namespace chatwindows {

// The chat window's "##add_group##" page: a segmented control over two
// pages, one to create a group (name, invitee tokens, private or public,
// organisation only) and one to find public groups, tick several, join
// them and read which joins failed. The chat window owns it and passes it
// the panel's operations; it reaches the window back for the session list
// and the contact search popup.
class CreateGroupPanel : public base::Object,
                         public ui::TableViewDataSource,
                         public ui::TableViewDelegate,
                         public ui::TextFieldDelegate,
                         public ui::TextViewDelegate {
public:
    using Rooms = std::vector<std::shared_ptr<VMPublicRoomInfo>>;

    static constexpr const char* kCreatePage = "create";
    static constexpr const char* kJoinPage = "join";
    static constexpr const char* kNormalRooms = "normal";
    static constexpr const char* kNoRoom = "noroom";
    static constexpr const char* kJoinResults = "join";
    // Group types of the create request.
    static constexpr int32_t kPrivateGroup = 8;
    static constexpr int32_t kOrganisationGroup = 12;
    static constexpr int32_t kPublicGroup = 14;
    static constexpr uint64_t kGroupNameLength = 256;
    static constexpr double kPanelWidth = 460;
    static constexpr double kPanelHeight = 360;
    static constexpr double kRoomRowHeight = 30;

    static std::shared_ptr<CreateGroupPanel> create(const std::shared_ptr<VMChatWindowController>& owner);

    // The page shown in the chats tab, and its controls.
    const std::shared_ptr<ui::View>& view() const { return m_view; }
    const std::shared_ptr<ui::SegmentedControl>& tabButton() const { return m_tabButton; }
    const std::shared_ptr<ui::TabView>& createGroupTab() const { return m_createGroupTab; }
    const std::shared_ptr<VMMaxLengthTextField>& groupName() const { return m_groupName; }
    const std::shared_ptr<VMChatInviteTextView>& invitedContacts() const { return m_invitedContacts; }
    const std::shared_ptr<ui::ScrollView>& inviteScrollView() const { return m_inviteScrollView; }
    const std::shared_ptr<ui::Matrix>& groupTypeMatrix() const { return m_groupTypeMatrix; }
    const std::shared_ptr<ui::Button>& memberInOrg() const { return m_memberInOrg; }
    const std::shared_ptr<ui::Button>& createButotn() const { return m_createButotn; }
    const std::shared_ptr<ui::Button>& closeCreateButton() const { return m_closeCreateButton; }
    const std::shared_ptr<ui::Button>& joinButton() const { return m_joinButton; }
    const std::shared_ptr<ui::TabView>& publicTab() const { return m_publicTab; }
    const std::shared_ptr<ui::TableView>& publicRooms() const { return m_publicRooms; }
    const std::shared_ptr<ui::TextField>& publicRoomFilter() const { return m_publicRoomFilter; }
    const std::shared_ptr<ui::TextField>& groupJoinLabel() const { return m_groupJoinLabel; }
    JoinResultList& joinResults() { return *m_joinResults; }
    const Rooms& publicRoomsData() const { return m_publicRoomsData; }
    const std::vector<std::string>& publicRoomJids() const { return m_publicRoomJids; }

    // ---- Actions ----
    void onSwitchTab();
    void onMatrixChange();
    void onCreate();
    void onCloseCreate();
    void onJoin();
    void updateCreateButtonStatus();
    // Centres the panel, with its segmented control 5 points above, in a pane of that size.
    void relayoutCreateGroupView(ui::Size pane);
    // Empty name and invitees, the create page and its segment.
    void resetCreateGroupPanel();
    bool isRoomSelected(const std::string& jid) const;
    bool isPublic() const;
    bool isMemberInOrgOnly() const;
    bool isCreatePageShown() const;
    // ---- Public groups ----
    void onPublicRoomSearchBackWithCount(uint32_t count, uint32_t fromIndex);
    void onJoinRoomBack(const base::Dictionary& info);
    // A click in a row ticks or unticks its room.
    void toggleRoomAtRow(long row);

    // The JIDs of the invitee tokens with a name and a JID, each once, in order.
    static std::vector<std::string> getInvitedUserInfoFromView(const ui::TextView& textView);
    // The scroll view's height for the text's line count (38, 61, 84).
    static double inviteHeightForLines(size_t lines);

    // Tables, fields and the invitee text view.
    long numberOfRowsInTableView(ui::TableView&) override;
    base::Value objectValueForTableColumn(ui::TableView&, ui::TableColumn* column, long row) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    double heightOfRow(ui::TableView&, long) override { return kRoomRowHeight; }
    void controlTextDidChange(ui::TextField& field) override;
    void textDidChange(ui::TextView& textView) override;
    void textViewDidChangeSelection(ui::TextView& textView, base::Range oldSelection) override;
    bool doCommandBySelector(ui::TextView& textView, std::string_view selector) override;
    void cleanUp();

protected:
    CreateGroupPanel() = default;

private:
    void build();
    void buildCreatePage(const ui::ViewRef& page);
    void buildJoinPage(const ui::ViewRef& page);
    void wire();
    void setMatrixTitles();
    void sortRooms();
    void resizeInviteField();
    void styleInviteText();
    std::shared_ptr<VMChatWindowController> owner() const { return m_owner.lock(); }
    std::string filterText() const;

    std::weak_ptr<VMChatWindowController> m_owner;
    std::shared_ptr<ui::View> m_view;
    std::shared_ptr<ui::SegmentedControl> m_tabButton;
    std::shared_ptr<ui::TabView> m_createGroupTab;
    std::shared_ptr<VMMaxLengthTextField> m_groupName;
    std::shared_ptr<VMChatInviteTextView> m_invitedContacts;
    std::shared_ptr<ui::ScrollView> m_inviteScrollView;
    std::shared_ptr<ui::Matrix> m_groupTypeMatrix;
    std::shared_ptr<ui::Button> m_memberInOrg;
    std::shared_ptr<ui::Button> m_createButotn;
    std::shared_ptr<ui::Button> m_closeCreateButton;
    std::shared_ptr<ui::Button> m_joinButton;
    std::shared_ptr<ui::TabView> m_publicTab;
    std::shared_ptr<ui::TableView> m_publicRooms;
    std::shared_ptr<ui::TextField> m_publicRoomFilter;
    std::shared_ptr<ui::TextField> m_groupJoinLabel;
    std::unique_ptr<JoinResultList> m_joinResults;
    Rooms m_publicRoomsData;
    std::vector<std::string> m_publicRoomJids;
};

} // namespace chatwindows
