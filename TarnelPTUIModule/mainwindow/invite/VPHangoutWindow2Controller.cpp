/*
 * Runs the invite window from loading to clean-up: its tab strip, meeting details, copy actions
 * and bottom bar. Loading fills m_outlets, wires the actions and records all tab items; each show
 * then rebuilds the strip from the messenger's state and selects the first tab. A selection comes
 * back through the strip's delegate to tabDidSelect, which refreshes the call status lines and the
 * layout. Notifications reach the controller from init onwards, possibly before the window exists,
 * so many methods first test m_outlets. Closing keeps the window for the next show, while cleanUp
 * dismantles it.
 */
#include "mainwindow/VPHangoutWindow2Controller.h"

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMDropdownList.h"
#include "VCommonUI/VMPopupTipWindow.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/BackgroundQueue.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "core/PTManagers.h"
#include "core/VMBuddyGroupAdapter.h"
#include "core/VPLoader.h"
#include "core/VPLogUICommandAdapter.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VMRoomCalloutDevice.h"
#include "mainwindow/invite/HangoutServices.h"
#include "mainwindow/invite/HangoutWindowOutlets.h"
#include "mainwindow/invite/VPHangoutScriptObject.h"
#include "messaging/VMMessengerAdapter.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/Pasteboard.h"
#include "ui/Window.h"



namespace {

// The service's join host (nothing reads it back).
constexpr const char* kJoinHost = "https://vela.us/j/";
// The width is also used to centre the tip on the window, so the tip must really be created with
// this size.
constexpr double kCopyTipWidth = 500;
constexpr double kCopyTipHeight = 30;
constexpr double kCopyTipAboveBottom = 65;
constexpr int kUsageCopyURL = 9;

} // namespace

// ---- Construction and clean-up ----

VPHangoutWindow2Controller::VPHangoutWindow2Controller() = default;

std::shared_ptr<VPHangoutWindow2Controller> VPHangoutWindow2Controller::initWithLoginController(
    const std::shared_ptr<VPLoginWindowController>& loginController)
{
    std::shared_ptr<VPHangoutWindow2Controller> controller(new VPHangoutWindow2Controller());
    controller->init(loginController);
    return controller;
}

// An explicit cleanUp has already reset m_initialized, so the work is not done twice. The
// qualified call names this class's version, the one that can run while the object is being
// destroyed.
VPHangoutWindow2Controller::~VPHangoutWindow2Controller()
{
    if (m_initialized)
        VPHangoutWindow2Controller::cleanUp();
}

void VPHangoutWindow2Controller::init(const std::shared_ptr<VPLoginWindowController>& loginController)
{
    m_initialized = true;
    m_loginWindowController = loginController;
    m_meetingUrl = kJoinHost;
    m_scriptObject = VPHangoutScriptObject::create();
    registerNotifications();
}

// The handlers hold a plain `this` and do not keep the controller alive, so cleanUp has to cancel
// them before the object goes.
void VPHangoutWindow2Controller::registerNotifications()
{
    m_subscriptions.observe("Noti_CalloutStatusChanged", nullptr, [this](const base::Notification& notification) {
        const auto& info = notification.userInfo();
        const base::Value* param = info ? info->find("param") : nullptr;
        // A notification without user info, or without "param" in it, is handled as status 0.
        updateCalloutUIWithStatus(param ? param->intValue() : 0);
    });
    m_subscriptions.observe("Noti_H323CalloutStatusChanged", nullptr, [this](const base::Notification& notification) {
        updateH323CalloutStatus(VPPTSinkEventHandler::parseNotify(notification).intValue());
    });
    m_subscriptions.observe("Noti_PairCode_Status_changed", nullptr, [this](const base::Notification&) {
        // Connecting needs a meeting, so the button follows whether the meeting ID line has text.
        // The notification can arrive before the window is loaded, when there is no button yet.
        if (m_outlets)
            m_outlets->h323ConnectButton->setEnabled(!m_outlets->h323DialInMeetingID->stringValue().empty());
    });
    m_subscriptions.observe("THEMENUCLOSE", nullptr, [this](const base::Notification&) { closeMenu(); });
    m_subscriptions.observe(ui::kTableViewSelectionDidChangeNotification, nullptr,
                            [this](const base::Notification&) { changeRow(); });
    m_subscriptions.observe("kIM_UpdateInviteNotification", nullptr,
                            [this](const base::Notification& notification) { updateTheItem(notification); });
}

// In the order the sign-in controller's shutdown relies on.
void VPHangoutWindow2Controller::cleanUp()
{
    // Null when the destructor runs it.
    auto keepAlive = weak_from_this().lock();
    // A list still being gathered reads the messenger: it ends before the
    // services go (its hand-back finds no view and does nothing).
    base::dispatch::waitForBackgroundWork();
    // Delayed work is stopped before the views and handles it might use are taken apart below.
    m_contactsStateDelay.cancelAll();
    m_roomsStateDelay.cancelAll();
    m_webSearchDelay.cancelAll();
    // The member is emptied before the tip closes, so anything that runs during the close finds no
    // tip.
    if (auto tip = std::exchange(m_copyWindow, nullptr))
        tip->close();
    closeDropdowns();
    dropPendingWebSearch();
    releaseInviteViews();
    if (m_outlets) {
        const HangoutWindowOutlets& o = *m_outlets;
        // Targets and delegates are cut while the controller is still whole, so that closing the
        // window cannot call back into it through these controls.
        o.calloutButton->setTargetAction({});
        o.h323DialInMeetingID->setDelegate(nullptr);
        for (const auto& field : o.h323PairingCodeTextFields)
            field->setDelegate(nullptr);
        o.h323CalloutTextField->setDelegate(nullptr);
        o.h323ConnectButton->setTargetAction({});
        o.h323CalloutTypeMatrix->setTargetAction({});
    }
    m_subscriptions.cancelAll();
    m_retainedTabViewItems.clear();
    if (isWindowLoaded()) {
        // Without its delegate the window closes without calling windowWillClose, whose work has
        // been done above.
        window()->setDelegate(nullptr);
        window()->close();
    }
    m_meetingID.reset();
    m_meetingUrl.reset();
    m_initSelectedFriends.clear();
    if (auto script = std::exchange(m_scriptObject, nullptr))
        script->cleanUp();
    // The handles themselves stay allocated; only their links to this controller are cut.
    if (m_outlets) {
        m_outlets->startHangoutButton->setTargetAction({});
        m_outlets->copyURLButton->setTargetAction({});
        m_outlets->phoneNumberTextField->setDelegate(nullptr);
        m_outlets->inviteeTextField->setDelegate(nullptr);
    }
    m_h323CalloutDeviceArray.clear();
    // Tells the destructor that nothing is left to do.
    m_initialized = false;
}

// ---- Loading ----

void VPHangoutWindow2Controller::loadWindow()
{
    // The handles must exist before the window is built, because makeHangoutWindow fills them in;
    // wiring and first texts then rely on them.
    m_outlets = std::make_unique<HangoutWindowOutlets>();
    setWindow(makeHangoutWindow(*m_outlets));
    wireActions();
    awakeFromNib();
}

void VPHangoutWindow2Controller::awakeFromNib()
{
    initLocalStrings();
    // Taken while the strip still holds everything the layout put there, before
    // updateFriendsTabView removes items. didSelectTabViewItem looks selections up in this list,
    // so an item missing from it would be ignored when selected.
    m_retainedTabViewItems = m_outlets->vmTabView->tabViewItems();
    initPSOCountryFlagButton();
    for (const auto& line : { m_outlets->calloutStatusTextField, m_outlets->h323CalloutStatusTextField }) {
        line->setTextColor(NSColorRGB(152, 124, 49));
        line->setDrawsBackground(true);
        line->setBackgroundColor(NSColorRGB(252, 243, 219));
    }
    m_outlets->calloutStatusView->setHidden(true);
    VPMeetingHelperAdapter* meetings = hangout::meetingHelper();
    // A room device may already be being called when the window loads, so this line starts from
    // the actual state, while the phone line starts hidden.
    m_outlets->h323CalloutStatusView->setHidden(!(meetings && meetings->isCallingRoomDevice()));
}

void VPHangoutWindow2Controller::windowDidLoad()
{
    const ui::WindowRef w = window();
    w->setLevel(VMUtil::getFloatingWindowLevel());
    // The window stays visible when the user switches to another application.
    w->setHidesOnDeactivate(false);
    // Closing only hides the window: the next show uses it again.
    w->setReleasedWhenClosed(false);
    w->setAutorecalculatesKeyViewLoop(true);
    w->setBackgroundColor(ui::Color::whiteColor());
    w->setDelegate(self<VPHangoutWindow2Controller>());
    const auto& strip = m_outlets->vmTabView;
    strip->setOffStateBackgroundColor(NSColorRGB(248, 248, 248));
    strip->setOnStateBackgroundColor(NSColorRGB(45, 140, 255));
    strip->setBorderColor(NSColorRGBA(228, 232, 240, 0.85));
    strip->setTrianglePosition(2);
    // Set before updateFriendsTabView selects the first tab below, so that this first selection is
    // already reported here.
    strip->setDelegate(self<VPHangoutWindow2Controller>());
    initEmailTabLook();
    updateMeetingInfo();
    initPSOUI();
    onSelectH323Tab();
    initRoomSystemTexts();
    applyControlLooks();
    initPhonePaneKeyLoop();
    updateFriendsTabView();
    // Sizes come first, because relayoutControls places the bottom bar from the widths found here.
    // The password text was set by updateMeetingInfo before, so its field is fitted to real
    // content.
    resetControlsSizeToFit();
    relayoutControls();
}

// Two buttons get the title "Invite": startHangoutButton, which serves the contact and room tabs,
// and calloutButton of the phone tab. The item called meetingInfoTabViewItem is the one labelled
// "Phone".
void VPHangoutWindow2Controller::initLocalStrings()
{
    const HangoutWindowOutlets& o = *m_outlets;
    o.emailTabViewItem->setLabel(hangout::localized("Email"));
    o.friendsTabViewItem->setLabel(hangout::localized("Contacts"));
    o.roomTabViewItem->setLabel(hangout::localized("Vela Rooms"));
    o.h323TabViewItem->setLabel(hangout::localized("LN_Invite_Room_System_20093"));
    o.meetingInfoTabViewItem->setLabel(hangout::localized("Phone"));
    o.copyURLButton->setTitle(hangout::localized("Copy URL"));
    o.copyInvitationButton->setTitle(hangout::localized("Copy Invitation"));
    o.startHangoutButton->setTitle(hangout::localized("Invite"));
    o.inviteByPhoneInviteeName->setStringValue(hangout::localized("Invitee Name:"));
    o.inviteeTextField->setPlaceholderString(hangout::localized(" Name to be displayed in the meeting"));
    o.inviteByPhonePhoneNumber->setStringValue(hangout::localized("Phone Number:"));
    o.phoneNumberTextField->setPlaceholderString(hangout::localized(" Input the number you want to call"));
    o.calloutButton->setTitle(hangout::localized("Invite"));
    o.calloutStatusTextField->setStringValue(hangout::localized("Calling"));
}

// ---- Showing ----

void VPHangoutWindow2Controller::resetWindowLevel(const base::Value& level, const std::optional<std::string>& meetingID,
                                                  const base::Value&)
{
    // Only stores the ID and sets the level; the window is not shown, and the last argument is not
    // used.
    m_meetingID = meetingID;
    window()->setLevel(level.intValue());
}

// The tab set is rebuilt on every show, since the messenger may have connected or dropped since
// the last one. This ends with the first tab selected, so a caller who wants a certain tab has to
// call showTab afterwards.
void VPHangoutWindow2Controller::showHangoutWindow()
{
    const ui::WindowRef w = window();
    w->makeKeyAndOrderFront();
    adjustWindowPosition();
    updateFriendsTabView();
    updateInviteByEmailTabView();
}

void VPHangoutWindow2Controller::showTab(long tab)
{
    if (!m_outlets)
        return;
    const HangoutWindowOutlets& o = *m_outlets;
    // `tab` is used directly as the index, so the order here has to match the constants from
    // kTabEmail to kTabPhone. The room-system tab has no entry and cannot be chosen this way.
    const ui::TabViewItemRef items[] = { o.emailTabViewItem, o.friendsTabViewItem, o.roomTabViewItem,
                                         o.meetingInfoTabViewItem };
    if (tab < kTabEmail || tab > kTabPhone)
        return;
    o.vmTabView->selectTabViewItem(items[tab].get());
}

void VPHangoutWindow2Controller::adjustWindowPosition()
{
    auto root = ptmanagers::loader();
    if (!root || !isWindowLoaded())
        return;
    // Only the origin of the calculated rectangle is used; the window keeps its size.
    window()->setFrameOrigin(root->calcWindowInitialRect(window()).origin);
}

// ---- The tab set ----

bool VPHangoutWindow2Controller::hasTab(const ui::TabViewItemRef& item) const
{
    // An item taken out of the strip is still held by m_outlets, so a non-null handle says nothing
    // about being shown; only its index in the strip does.
    return m_outlets && item && m_outlets->vmTabView->indexOfTabViewItem(item.get()) >= 0;
}

bool VPHangoutWindow2Controller::isTabSelected(const ui::TabViewItemRef& item) const
{
    return m_outlets && item && m_outlets->vmTabView->selectedTabViewItem() == item;
}

void VPHangoutWindow2Controller::addNewTabViewItem(const ui::TabViewItemRef& item)
{
    // The hasTab test makes adding repeatable: an item already in the strip keeps its place and is
    // not added twice.
    if (item && m_outlets && !hasTab(item))
        m_outlets->vmTabView->addTabViewItem(item);
}

void VPHangoutWindow2Controller::insertNewTabViewItem(const ui::TabViewItemRef& item, long index)
{
    if (item && m_outlets && !hasTab(item))
        m_outlets->vmTabView->insertTabViewItem(item, index);
}

void VPHangoutWindow2Controller::removeNewTabViewItem(const ui::TabViewItemRef& item)
{
    // hasTab is false for a null item and before loading, so both need no test of their own here.
    if (hasTab(item))
        m_outlets->vmTabView->removeTabViewItem(item.get());
}

// Clears the strip of everything but the email item and builds it up again, which keeps the order
// the same whatever was shown before. Starting from Email alone, a good connection with rooms
// gives Contacts, Vela Rooms, Email; without a connection Email stays first.
void VPHangoutWindow2Controller::updateFriendsTabView()
{
    if (!m_outlets)
        return;
    const HangoutWindowOutlets& o = *m_outlets;
    for (const auto& item : { o.friendsTabViewItem, o.roomTabViewItem, o.meetingInfoTabViewItem, o.h323TabViewItem })
        removeNewTabViewItem(item);
    VMMessengerAdapter* messenger = hangout::messengerAdapter();
    if (messenger && messenger->isConnectionGood()) {
        // Contacts has to go in first: index 1 for the rooms means "right after Contacts".
        insertNewTabViewItem(o.friendsTabViewItem, 0);
        if (checkVelaRoomAvailable())
            insertNewTabViewItem(o.roomTabViewItem, 1);
    }
    updateUI();
}

void VPHangoutWindow2Controller::updateUI()
{
    if (!m_outlets)
        return;
    updateMeetingInfoTabView();
    updateH323InfoTabView();
    updateMeetingInfo();
    // Comes last, when the set of tabs is final, so the first tab is the right one to select.
    m_outlets->vmTabView->selectFirstTabViewItem();
}

// Groups without members do not count: the rooms tab appears only when at least one group has
// somebody to invite. No messenger or no group list means no rooms.
bool VPHangoutWindow2Controller::checkVelaRoomAvailable()
{
    VMMessengerAdapter* messenger = hangout::messengerAdapter();
    const auto groups = messenger ? messenger->getRoomsGroups() : std::nullopt;
    if (!groups)
        return false;
    for (const auto& group : *groups)
        if (group && group->getBuddyCount() > 0)
            return true;
    return false;
}

void VPHangoutWindow2Controller::hideFriendsTabView()
{
    // With a single tab left nothing is removed, so that the strip does not lose its last item.
    if (!m_outlets || m_outlets->vmTabView->numberOfTabViewItems() < 2)
        return;
    const HangoutWindowOutlets& o = *m_outlets;
    // The selection moves away before the items go, to the room-system tab if it is in the strip
    // and otherwise to Email.
    if (isTabSelected(o.friendsTabViewItem) || isTabSelected(o.roomTabViewItem))
        o.vmTabView->selectTabViewItem(hasTab(o.h323TabViewItem) ? o.h323TabViewItem.get() : o.emailTabViewItem.get());
    // The search and the invite views belong to the two tabs, so they are dropped along with them.
    dropPendingWebSearch();
    releaseInviteViews();
    removeNewTabViewItem(o.friendsTabViewItem);
    removeNewTabViewItem(o.roomTabViewItem);
}

void VPHangoutWindow2Controller::onTabChanged(const ui::TabViewItemRef& item)
{
    if (m_outlets && item)
        m_outlets->vmTabView->selectTabViewItem(item.get());
}

void VPHangoutWindow2Controller::didSelectTabViewItem(ui::TabView& tabView, ui::TabViewItem* item)
{
    // The window has an inner tab view as well, for the room-system panes; comparing addresses
    // makes sure that only the strip is handled here.
    if (!m_outlets || &tabView != m_outlets->vmTabView.get() || !item)
        return;
    // The delegate gets a plain pointer, while tabDidSelect compares shared handles; the retained
    // list translates one into the other.
    for (const auto& held : m_retainedTabViewItems)
        if (held.get() == item)
            return tabDidSelect(held);
}

void VPHangoutWindow2Controller::tabDidSelect(const ui::TabViewItemRef& item)
{
    const HangoutWindowOutlets& o = *m_outlets;
    // Contacts and rooms share one preparation, told apart by the flag. The other tabs have their
    // own buttons and hide the common Invite button.
    if (item == o.friendsTabViewItem || item == o.roomTabViewItem)
        prepareInviteView(item == o.friendsTabViewItem);
    else
        o.startHangoutButton->setHidden(true);
    if (m_copyWindow)
        m_copyWindow->orderOut();
    VPPTAppHelperAdapter* app = hangout::ptAppHelper();
    // Stays 0 when there is no application helper, which hides the phone status line.
    int callOutFlag = 0;
    if (app)
        app->isCallOutInProgress(&callOutFlag);
    o.calloutStatusView->setHidden(callOutFlag == 0);
    VPMeetingHelperAdapter* meetings = hangout::meetingHelper();
    o.h323CalloutStatusView->setHidden(!(meetings && meetings->isCallingRoomDevice()));
    // The Invite button may just have appeared or gone, which changes the room left for the
    // password.
    relayoutControls();
}

// ---- Meeting information ----

void VPHangoutWindow2Controller::updateMeetingInfo()
{
    if (!m_outlets)
        return;
    VPMeetingHelperAdapter* meetings = hangout::meetingHelper();
    const auto password = meetings ? meetings->getMeetingPassword() : std::nullopt;
    const auto& field = m_outlets->meetingPasswordField;
    if (password && !password->empty()) {
        const auto font = ui::Font::systemFontOfSize(14);
        // The space is added outside the lookup, so translations need not end in one. A password
        // "abc123" reads "Meeting Password: abc123", with the label in a lighter grey than the
        // value.
        ui::AttributedString line(hangout::localized("Meeting Password:") + " ",
                                  stringAttributesWithColor(NSColorRGB(128, 128, 128), font, ui::TextAlignment::Right));
        line.append(*password, stringAttributesWithColor(NSColorRGB(58, 60, 62), font, ui::TextAlignment::Right));
        field->setAttributedStringValue(line);
        field->setAlignment(ui::TextAlignment::Right);
        field->setHidden(false);
    } else {
        // The field is hidden when there is no password, and an empty one counts as none; a later
        // call shows it again.
        field->setHidden(true);
    }
    window()->setTitle(base::stringWithFormat(
        "%@ %@", { hangout::localized("Invite people to join meeting"), std::to_string(hangout::activeMeetingNumber()) }));
}

// ---- Copy actions ----

void VPHangoutWindow2Controller::copyMeetingNumber()
{
    // The click is logged first, whether or not a URL turns up.
    hangout::logUsage(kUsageCopyURL, 0, 0);
    VPMeetingHelperAdapter* meetings = hangout::meetingHelper();
    const auto url = meetings ? meetings->getJoinURLByMeetingID(hangout::currentMeetingID()) : std::nullopt;
    if (m_scriptObject)
        m_scriptObject->copyMeetingNumber(hangout::activeMeetingNumber(), url);
    // Mended: the tip confirms a copy only when something was copied.
    if (url && !url->empty())
        showCopyURLTipWithString(hangout::localized("The invitation URL has been copied to Clipboard."));
}

// Gives up silently without a meeting ID or a body. Both tests come before clearContents, so a
// failed attempt leaves the user's pasteboard alone and shows no tip.
void VPHangoutWindow2Controller::clickCopyInvitationButton()
{
    const auto meetingID = hangout::currentMeetingID();
    if (!meetingID || meetingID->empty())
        return;
    VPMeetingHelperAdapter* meetings = hangout::meetingHelper();
    const auto body = meetings ? meetings->getEmailInvitationBodyByMeetingID(meetingID) : std::nullopt;
    if (!body || body->empty())
        return;
    ui::Pasteboard* pasteboard = ui::Pasteboard::generalPasteboard();
    pasteboard->clearContents();
    pasteboard->setString(*body);
    showCopyURLTipWithString(hangout::localized("The invitation Email has been copied to Clipboard."));
}

void VPHangoutWindow2Controller::showCopyURLTipWithString(const std::string& text)
{
    if (text.empty() || !isWindowLoaded())
        return;
    VMSpeecher::speakString(text);
    // Made on first use and then reused with a new text.
    if (!m_copyWindow)
        m_copyWindow = VMPopupTipWindow::create(ui::Rect(0, 0, kCopyTipWidth, kCopyTipHeight));
    m_copyWindow->setText(text);
    const ui::Rect frame = window()->frame();
    // Worked out anew each time, because the window may have moved. For a window at (100, 50) and
    // 700 wide, the middle is 450, so the tip goes to (200, 115).
    m_copyWindow->setFrameOrigin(ui::Point(frame.midX() - kCopyTipWidth / 2, frame.origin.y + kCopyTipAboveBottom));
    // A tip still on screen is already attached and only changes its text and place.
    if (!m_copyWindow->isVisible())
        window()->addChildWindow(m_copyWindow, ui::WindowOrderingMode::Above);
}

void VPHangoutWindow2Controller::clickCancel()
{
    // Goes the same way as the window's close button, so windowWillClose still does its work.
    if (isWindowLoaded())
        window()->performClose();
}

// ---- Closing ----

void VPHangoutWindow2Controller::windowWillClose(ui::Window&)
{
    // The window will be shown again, so the invite views are emptied but kept, unlike in cleanUp,
    // where they are released.
    closeDropdowns();
    dropPendingWebSearch();
    for (const auto& view : { m_inviteContactView, m_inviteVelaRoomView })
        if (view)
            view->setContent(std::nullopt);
}

// With the handler gone, a late answer has nobody to deliver to. The key goes with it, so none
// stays on record for an abandoned search.
void VPHangoutWindow2Controller::dropPendingWebSearch()
{
    m_executeWebSearchDoneHandler = nullptr;
    m_lastWebSearchKey.reset();
}

void VPHangoutWindow2Controller::releaseInviteViews()
{
    // Walks over the addresses of the members, since a list of the shared pointers themselves
    // would hold copies and leave the members set.
    for (auto* held : { &m_inviteContactView, &m_inviteVelaRoomView })
        if (auto view = std::exchange(*held, nullptr)) {
            // The delegate is cut before the view leaves its parent, so the removal cannot report
            // back here.
            view->setDelegate(nullptr);
            view->removeFromSuperview();
        }
}

// ---- Control sizes and the bottom bar ----

void VPHangoutWindow2Controller::resetControlsSizeToFit()
{
    if (!m_outlets)
        return;
    const HangoutWindowOutlets& o = *m_outlets;
    // Fits a button to its title but not below a minimum. With a minimum of 90 by 32, a fitted 64
    // by 24 becomes 90 by 32, and 120 by 24 becomes 120 by 32, so long translations still fit. A
    // minimum of 0 keeps the fitted height.
    const auto atLeast = [](const std::shared_ptr<VMButton>& button, double width, double height) {
        button->sizeToFit();
        const ui::Size size = button->frame().size;
        button->setFrameSize(ui::Size(std::max(size.width, width), std::max(size.height, height)));
    };
    atLeast(o.copyURLButton, 80, 0);
    atLeast(o.copyInvitationButton, 80, 0);
    atLeast(o.startHangoutButton, 90, 32);
    for (const auto& button : { o.calloutButton, o.h323CalloutButton, o.h323ConnectButton })
        atLeast(button, 100, 32);
    o.meetingPasswordField->sizeToFit();
}

// Lays the bottom bar out from both ends and gives the password what remains. With content 700
// wide, a URL button ending at 100, a second copy button 110 wide and an Invite button 90 wide,
// the second button starts at 120 and ends at 230, Invite starts at 600, and the password gets x =
// 232 and width 600 - 8 - 232 = 360.
void VPHangoutWindow2Controller::relayoutControls()
{
    if (!m_outlets)
        return;
    const HangoutWindowOutlets& o = *m_outlets;
    ui::Rect lastCopy = o.copyURLButton->frame();
    if (!o.copyInvitationButton->isHidden()) {
        ui::Rect frame = o.copyInvitationButton->frame();
        frame.origin.x = lastCopy.maxX() + 20;
        o.copyInvitationButton->setFrame(frame);
        lastCopy = frame;
    }
    const double contentWidth = window()->contentView()->bounds().size.width;
    // Holds when the Invite button is hidden: the password then runs on towards the right margin,
    // in the example above to a width of 450.
    double rightEnd = contentWidth - 10;
    if (!o.startHangoutButton->isHidden()) {
        ui::Rect frame = o.startHangoutButton->frame();
        frame.origin.x = contentWidth - 10 - frame.size.width;
        o.startHangoutButton->setFrame(frame);
        rightEnd = frame.origin.x;
    }
    ui::Rect password = o.meetingPasswordField->frame();
    password.origin.x = lastCopy.maxX() + 2;
    // In a narrow window the difference can fall below zero; the width then becomes 0 instead of
    // negative.
    password.size.width = std::max(0.0, rightEnd - 8 - password.origin.x);
    o.meetingPasswordField->setFrame(password);
}
