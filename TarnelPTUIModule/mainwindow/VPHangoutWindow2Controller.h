#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Notification.h"
#include "base/Subscriptions.h"
#include "base/Value.h"
#include "messaging/VMInviteView.h"
#include "ui/TabView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class VMAudioCountryInfo;
class VMBuddyAdapter;
class VMDropdownList;
class VMMessengerAdapter;
class VMPopupTipWindow;
class VMRoomCalloutDevice;
class VPHangoutScriptObject;
class VPLoginWindowController;
struct HangoutWindowOutlets;
namespace ui {
class Menu;
class MenuItem;
} // namespace ui

// The invite window: brings people into the running meeting by e-mail
// (default mail application, Gmail, Yahoo Mail), by inviting messenger
// contacts or meeting rooms, by dialling a telephone, or by calling out to
// or pairing with an H.323/SIP room system; its bottom bar copies the join
// URL or the whole invitation. The tabs follow the account each time the
// window shows. Every piece of meeting data is asked of the pre-meeting
// services when it is needed; the window keeps no copy beyond its controls.
//
// The sign-in window's controller makes one with itself and drives it.
class VPHangoutWindow2Controller : public ui::WindowController,
                                  public VMInviteViewDelegate,
                                  public ui::TabViewDelegate,
                                  public ui::TextFieldDelegate,
                                  public ui::WindowDelegate {
public:
    using BuddyList = std::vector<std::shared_ptr<VMBuddyAdapter>>;
    using DeviceList = std::vector<std::shared_ptr<VMRoomCalloutDevice>>;

    // Tab numbers of showTab.
    static constexpr long kTabEmail = 0;
    static constexpr long kTabContacts = 1;
    static constexpr long kTabRooms = 2;
    static constexpr long kTabPhone = 3;
    // Invite-view types.
    static constexpr uint32_t kInviteViewRooms = 0;
    static constexpr uint32_t kInviteViewContacts = 1;
    // Room-system call-out types in the matrix.
    static constexpr long kTagH323 = 12;
    static constexpr long kTagSIP = 13;
    static constexpr double kWebSearchDelay = 0.5;
    static constexpr double kPresenceUpdateDelay = 1.0;

    static std::shared_ptr<VPHangoutWindow2Controller> initWithLoginController(
        const std::shared_ptr<VPLoginWindowController>& loginController);
    ~VPHangoutWindow2Controller() override;

    // ---- Driven by the sign-in window's controller ----
    virtual void resetWindowLevel(const base::Value& level, const std::optional<std::string>& meetingID,
                                  const base::Value& meetingNumber);
    void setInitSelectedFriends(std::vector<base::Value> friends) { m_initSelectedFriends = std::move(friends); }
    virtual void showHangoutWindow();
    // 0 Email, 1 Contacts, 2 Vela Rooms, 3 Phone; other numbers do nothing.
    void showTab(long tab);
    virtual void updateFriendsTabView();
    virtual void hideFriendsTabView();
    void updateUI();
    void updateMeetingInfo();
    virtual void resetInviteByCalloutStatus();
    virtual void resetH323CalloutStatus();
    virtual void cleanUp();
    // When the key is the one the window searched for last, hands the
    // messenger's directory results to the pending search's handler.
    virtual void onWebSearchDoneWithKey(const std::string& key);

    // ---- Bottom bar and window ----
    void copyMeetingNumber();
    void clickCopyInvitationButton();
    void clickCancel();
    void onTabChanged(const ui::TabViewItemRef& item);
    void showCopyURLTipWithString(const std::string& text);
    void adjustWindowPosition();
    void resetControlsSizeToFit();
    void relayoutControls();
    void addNewTabViewItem(const ui::TabViewItemRef& item);
    void insertNewTabViewItem(const ui::TabViewItemRef& item, long index);
    void removeNewTabViewItem(const ui::TabViewItemRef& item);
    bool checkVelaRoomAvailable();

    // ---- Email tab ----
    void clickDefaultMailButton();
    void clickGmailButton();
    void clickYahooMailButton();
    void sendEmail();
    void updateInviteByEmailTabView();
    void relayoutInviteByEmailTabView();
    bool setIsInviteUserByEmailOnlyPSO();

    // ---- Contacts and rooms tabs ----
    void startHangout();
    void updateFriendsInfo();
    void updateRoomsInfo();
    // Gathers the rooms (YES) or the contacts (NO) of the messenger, sorted
    // by screen name ignoring case; contacts leave out pending ones, robots,
    // rooms, the user's own entry and repeated JIDs. Runs on the background queue.
    static BuddyList availableBuddies(VMMessengerAdapter* messenger, bool rooms);
    void startWebSeachWithKey(const std::string& key);
    void updateTheItem(const base::Notification& notification);

    // ---- Phone tab ----
    void updateMeetingInfoTabView();
    void initPSOCountryFlagButton();
    void onCountryFlagButtonClicked();
    void initCountryMenu();
    void onMenuAction(ui::MenuItem& item);
    void onCalloutButtonClicked();
    void updateCalloutUIWithStatus(int status);
    void updateCallButton();
    // The country's menu title; `shouldShowTooltip` is set when the name was cut.
    static std::string getMenuTitleWithCountryName(const std::string& name, long code, bool* shouldShowTooltip,
                                                   std::string* shownName = nullptr);

    // ---- Room-system tab ----
    void updateH323InfoTabView();
    void initPSOUI();
    void onSelectH323Tab();
    void updateH323DialInTabPSO() { } // this edition has nothing to add
    void cleanInputPairCodeFieldPSO() { } // this edition keeps the typed code
    void onH323DialInMoreButtonClicked();
    void showMoreMenu();
    void onMoreButtonItemClicked(long row);
    void onH323CalloutSelectButtonClick();
    void showH323CalloutMenu();
    void onH323CalloutItemClicked(long row);
    void onH323CalloutTypeMatrixClicked();
    void onH323CalloutButtonClicked();
    void onH323ConnectButtonClicked();
    void updateH323CalloutStatus(int status);
    void closeMenu();
    void changeRow();
    std::string getPairingCode() const;
    std::shared_ptr<VMRoomCalloutDevice> getRoomCallDeviceByString(const std::optional<std::string>& text) const;
    base::Dictionary getFormateH323DiallinStringsWithInfo(const std::optional<std::string>& gateways);
    static std::string formateMeeingNumberWithOriginNumber(uint64_t number);
    static bool isNumberForString(const std::string& text);
    static bool isE164ForString(const std::string& text);
    static bool isIPForString(const std::string& text);
    static std::optional<std::string> parsePhoneNumberWithOriginalNumber(const std::optional<std::string>& text);
    static std::optional<std::string> getSpaceStringWithTitle(const std::optional<std::string>& title);

    // ---- Delegates ----
    void iniviteViewSelectionDidChanged(VMInviteView& view) override;
    bool inviteViewShouldAdvanceFilterWithKey(VMInviteView& view, const std::string& key) override;
    std::optional<Entries> inviteViewFilteredResultWithKey(VMInviteView& view, const std::string& key) override;
    void inviteViewAdvanceFilterWithKey(VMInviteView& view, const std::string& key, CompleteHandler handler) override;
    void inviteViewCanclePreviousAdvanceFiltering(VMInviteView& view) override;
    void didSelectTabViewItem(ui::TabView& tabView, ui::TabViewItem* item) override;
    void controlTextDidChange(ui::TextField& field) override;
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;
    void windowWillClose(ui::Window& window) override;

    // ---- State, for the sign-in controller and tests ----
    const std::optional<std::string>& meetingID() const { return m_meetingID; }
    const std::optional<std::string>& meetingUrl() const { return m_meetingUrl; }
    const std::vector<base::Value>& initSelectedFriends() const { return m_initSelectedFriends; }
    const std::shared_ptr<VPHangoutScriptObject>& scriptObject() const { return m_scriptObject; }
    // Null until the window has loaded.
    const HangoutWindowOutlets* outlets() const { return m_outlets.get(); }
    const std::vector<ui::TabViewItemRef>& retainedTabViewItems() const { return m_retainedTabViewItems; }
    const DeviceList& h323CalloutDeviceArray() const { return m_h323CalloutDeviceArray; }
    const std::optional<std::string>& lastWebSearchKey() const { return m_lastWebSearchKey; }
    const std::shared_ptr<VMPopupTipWindow>& copyWindow() const { return m_copyWindow; }
    const std::shared_ptr<ui::Menu>& countryMenu() const { return m_countryMenu; }
    const std::shared_ptr<VMDropdownList>& h323MoreMenu() const { return m_h323MoreMenu; }
    const std::shared_ptr<VMDropdownList>& h323CalloutMenu() const { return m_h323CalloutMenu; }
    const std::shared_ptr<VMInviteView>& inviteContactView() const { return m_inviteContactView; }
    const std::shared_ptr<VMInviteView>& inviteVelaRoomView() const { return m_inviteVelaRoomView; }

protected:
    // A controller that never ran its construction (a test's recording one).
    VPHangoutWindow2Controller();
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void init(const std::shared_ptr<VPLoginWindowController>& loginController);
    void registerNotifications();
    void awakeFromNib();
    void wireActions();
    void initLocalStrings();
    void initEmailTabLook();
    void applyControlLooks();
    void initPhonePaneKeyLoop();
    void initRoomSystemTexts();
    bool isTabSelected(const ui::TabViewItemRef& item) const;
    bool hasTab(const ui::TabViewItemRef& item) const;
    void dropPendingWebSearch();
    void releaseInviteViews();
    void closeDropdowns();
    void closeDropdown(std::shared_ptr<VMDropdownList>& list, ui::Button* button);
    void tabDidSelect(const ui::TabViewItemRef& item);
    void prepareInviteView(bool contacts);
    void scheduleStateUpdate(const std::shared_ptr<VMInviteView>& view, base::Subscriptions& delay);
    void gatherList(bool rooms);
    std::shared_ptr<VMInviteView> selectedInviteView() const;
    void sendDefaultMail(const std::optional<std::string>& meetingID);
    void phoneFieldDidChange(ui::TextField& field);
    void filterPhoneNumber(ui::TextField& field);
    void pairingFieldDidChange(ui::TextField& field);
    void calloutAddressDidChange(ui::TextField& field);
    void selectCalloutType(const std::shared_ptr<VMRoomCalloutDevice>& device);
    void setCalloutPlaceholderForTag(long tag);
    void setPhoneFieldsEnabled(bool enabled);
    void setH323CalloutControlsEnabled(bool enabled);
    void showCalloutStatus(const std::string& text, bool shown);
    void addMenuItemWithCountryInfo(const std::shared_ptr<VMAudioCountryInfo>& country);
    void placeDialInValues(const base::Dictionary& strings, bool hasGateway, bool hasPassword);
    void placeGatewayAddress(const std::string& address);
    void setH323CalloutStatusShown(const std::string& text);

    std::weak_ptr<VPLoginWindowController> m_loginWindowController;
    std::optional<std::string> m_meetingID;
    std::optional<std::string> m_meetingUrl;
    std::vector<base::Value> m_initSelectedFriends;
    std::shared_ptr<VPHangoutScriptObject> m_scriptObject;
    std::unique_ptr<HangoutWindowOutlets> m_outlets;
    std::vector<ui::TabViewItemRef> m_retainedTabViewItems;
    DeviceList m_h323CalloutDeviceArray;
    std::optional<std::string> m_lastWebSearchKey;
    CompleteHandler m_executeWebSearchDoneHandler;
    std::shared_ptr<VMPopupTipWindow> m_copyWindow;
    std::shared_ptr<ui::Menu> m_countryMenu;
    std::shared_ptr<VMDropdownList> m_h323MoreMenu;
    std::shared_ptr<VMDropdownList> m_h323CalloutMenu;
    std::shared_ptr<VMInviteView> m_inviteContactView;
    std::shared_ptr<VMInviteView> m_inviteVelaRoomView;
    // The gateway list of the last tab refresh.
    std::vector<std::string> m_ipAddressArray;
    bool m_initialized { false };
    base::Subscriptions m_subscriptions;
    // Delayed performs, each cancelled on its own.
    base::Subscriptions m_webSearchDelay;
    base::Subscriptions m_contactsStateDelay;
    base::Subscriptions m_roomsStateDelay;
};
