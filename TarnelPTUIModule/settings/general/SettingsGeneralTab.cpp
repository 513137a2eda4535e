/*
 * Shows a column of check boxes for meeting, sharing and chat options and keeps them in step with
 * the stored settings. create makes the fixed boxes, initGeneralTab translates them and adds the
 * ones made in code, and updateGeneralTab reloads the states and lays the rows out. A click
 * handler writes its setting and, where other parts need to know, sends a bridge event, a
 * notification or a call to the meeting interface. The chat boxes are handled by the window's
 * controller. cleanUp and releaseReminder take the boxes made in code away again, and the update
 * and layout steps skip those that are gone.
 */
#include "settings/general/SettingsGeneralTab.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "core/PTManagers.h"
#include "core/VMPTHelper.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPUserProfileAdapter.h"
#include "messaging/VPUserNotificationChatMgr.h"
#include "settings/SettingsNotifications.h"
#include "settings/VMSettingWindowController.h"
#include "ui/AttributedString.h"
#include "ui/BindAction.h"
#include "ui/Box.h"
#include "ui/Font.h"
#include "ui/MenuItem.h"
#include "ui/PopUpButton.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

// These names are the keys the choices are stored under. Changing one would make the pane lose
// sight of what users have already saved.
constexpr const char* kDualMonitorKey = "VelaDualMonitor";
constexpr const char* kFullscreenWhenDualMonitorSettedKey = "VelaEnterFullscreenWhenDualMonitorSetted";
constexpr const char* kFullscreenWhenStartMeetingKey = "VelaEnterFullscreenWhenStartMeeting";
constexpr const char* kFullscreenWhenViewShareKey = "VelaEnterFullscreenWhenViewShare";
constexpr const char* kMaxWndWhenViewShareKey = "VelaEnterMaxWndWhenViewShare";
constexpr const char* kFitToWindowViewShareKey = "VelaFitToWindowViewShare";
constexpr const char* kShareVelaWindowsKey = "VelaEnableShareVelaWindows";
constexpr const char* kAutoCopyInvitationURLKey = "VelaAutoCopyInvitationURL";
constexpr const char* kRemindWhenLeaveMeetingKey = "VelaRemindMeWhenLeaveMeeting";
constexpr const char* kShowIconInMenuBarKey = "VelaShowIconInMenuBar";
constexpr const char* kSplitViewSharingKey = "VelaShouldShowSharingWithSplitView";
// The translated title has to keep the %@ mark, because adjustTimeButtonLocation looks for it to
// place the minutes pop-up.
constexpr const char* kReminderTitleKey = "LN_Remind_%@_Minutes_Before_Upcoming_41652";
constexpr const char* kPerformanceTip = "This feature requires 2.0 GHz Dual-Core CPU or higher.";

// Bridge events of the meeting: type, subtype.
constexpr int kBridgeMeeting = 3;
constexpr int kBridgeShowConnectedTime = 15;
constexpr int kBridgeSideBySide = 17;
constexpr int kBridgeShareOwnWindows = 4;
constexpr int kBridgeMenuBar = 6;
constexpr int kBridgeMenuBarItem = 20;

// Used both to add up the height of the options box and to place the rows in it, so the two always
// agree.
constexpr double kRowGap = 10;
constexpr double kMinutesPopUpWidth = 53;
constexpr double kMinutesPopUpHeight = 24;
// The first macOS minor version with the upcoming-meeting reminder (10.9).
constexpr int kLastSystemWithoutReminder = 8;
// The gap left in the reminder's title where the minutes pop-up sits.
constexpr const char* kMinutesGap = "                ";

VPPTUtilHelper* util() { return VPPTUtilHelper::sharedHelper(); }

// Without a helper each setting reads as off.
bool storedBool(std::string_view key)
{
    VPPTUtilHelper* helper = util();
    return helper && helper->getSettingsItemValueForKey(key);
}

// Tells a setting that was saved as off from one that was never saved, which storedBool alone
// cannot do.
bool isStored(std::string_view key)
{
    VPPTUtilHelper* helper = util();
    return helper && helper->existsSettingsItemValueForKey(key);
}

void store(std::string_view key, bool value)
{
    if (VPPTUtilHelper* helper = util())
        helper->setSettingsItemBoolValueForKey(key, value);
}

bool boxIsOn(const ui::ButtonRef& box) { return box && box->state() == ui::ControlState::On; }

// Accepts a null box, so the update methods can run before the boxes made in code exist and after
// cleanUp has dropped them.
void setOn(const ui::ButtonRef& box, bool on)
{
    if (box)
        box->setState(on ? ui::ControlState::On : ui::ControlState::Off);
}

// A stored bool that counts as on while nothing is stored.
bool storedOrOn(std::string_view key) { return !isStored(key) || storedBool(key); }

// The event carries an empty value: it says which option changed, not what it changed to. The
// handlers here therefore save the new value before they send it.
void sendBridgeEvent(int type, int subType)
{
    VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(type, subType, base::Value());
}

std::string localized(std::string_view key) { return VPBundleHelper::localizedString(key); }

// Measures a text in the style of the box's own title, at the height of the box. An empty title
// has no first character to take attributes from, so default attributes are used then.
double textWidth(const std::string& text, const ui::Button& box)
{
    const ui::AttributedString title = box.attributedTitle();
    ui::TextAttributes attributes = title.string().empty() ? ui::TextAttributes {} : title.attributesAtIndex(0);
    return VMUtil::widthForHeight(box.frame().size.height, ui::AttributedString(text, attributes));
}

} // namespace

std::shared_ptr<SettingsGeneralTab> SettingsGeneralTab::create(const std::shared_ptr<VMSettingWindowController>& owner)
{
    std::shared_ptr<SettingsGeneralTab> tab(new SettingsGeneralTab(owner));
    // Runs after the constructor, when a shared pointer already holds the tab, because bindActions
    // calls self().
    tab->loadControls();
    return tab;
}

SettingsGeneralTab::SettingsGeneralTab(const std::shared_ptr<VMSettingWindowController>& owner)
    : m_owner(owner)
{
}

// The pane as the window's layout gives it: the options box with the boxes
// that are not made in code.
void SettingsGeneralTab::loadControls()
{
    // The sizes here are only a start: relayoutGeneralTab replaces the frames of the pane and the
    // options box with ones that fit the visible rows.
    m_generalView = ui::View::create(ui::Rect(0, 0, 670, 400));
    m_generalView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    m_generalContentBox = ui::Box::create(ui::Rect(8, 10, 654, 380));
    m_generalView->addSubview(m_generalContentBox);
    m_enableDualMonitorMode = addCheckBoxFromLayout("Use dual monitors");
    m_fullscreenWhenStartingVideo =
        addCheckBoxFromLayout("Enter full screen automatically when starting or joining a meeting");
    m_shareInFullscreenButton =
        addCheckBoxFromLayout("Enter full screen automatically when viewing screen shared by others");
    m_shareInMaxWindowButton =
        addCheckBoxFromLayout("Maximize Vela window automatically when viewing screen shared by others");
    m_fit2Window4ViewingSharing =
        addCheckBoxFromLayout("Scale to fit my Vela window when viewing screen shared by others");
    m_shareVelaWindowCheckBox = addCheckBoxFromLayout("Share Vela windows in desktop sharing");
    m_copyInviteURLButton =
        addCheckBoxFromLayout("Automatically copy Invitation URL to Clipboard after meeting starts");
    m_leaveMeetingConfirmButton = addCheckBoxFromLayout("Confirm with me when I leave a meeting");
    m_voicePromptButton = addCheckBoxFromLayout("Play sound when I receive a chat message");
    m_chatMessageReminderButton = addCheckBoxFromLayout("Show floating notification when I receive a chat message");
    bindActions();
}

ui::ButtonRef SettingsGeneralTab::addCheckBoxFromLayout(const char* title)
{
    ui::ButtonRef box = ui::Button::checkboxWithTitle(title);
    // The y of 0 is the same for every box and does not matter, since relayoutGeneralTab stacks
    // the rows. The height of 18 is kept and counts in the sum.
    box->setFrame(ui::Rect(16, 0, 622, 18));
    m_generalContentBox->contentView()->addSubview(box);
    return box;
}

void SettingsGeneralTab::bindActions()
{
    auto me = self<SettingsGeneralTab>();
    ui::bindAction(m_enableDualMonitorMode, me, &SettingsGeneralTab::enableDualMonitorMode, "enableDualMonitorMode:");
    ui::bindAction(m_fullscreenWhenStartingVideo, me, &SettingsGeneralTab::autoEnterFullscreenWhenStartingVideo,
                   "autoEnterFullscreenWhenStartingVideo:");
    ui::bindAction(m_shareInFullscreenButton, me, &SettingsGeneralTab::autoEnterFullscreenWhenViewingShare,
                   "autoEnterFullscreenWhenViewingShare:");
    ui::bindAction(m_shareInMaxWindowButton, me, &SettingsGeneralTab::autoEnterMaxWindowWhenViewingShare,
                   "autoEnterMaxWindowWhenViewingShare:");
    ui::bindAction(m_fit2Window4ViewingSharing, me, &SettingsGeneralTab::onFit2Window4ViewingSharing,
                   "onFit2Window4ViewingSharing:");
    ui::bindAction(m_shareVelaWindowCheckBox, me, &SettingsGeneralTab::onShareVelaWindowButtonClicked,
                   "onShareVelaWindowButtonClicked:");
    ui::bindAction(m_copyInviteURLButton, me, &SettingsGeneralTab::enableAutoCopyInvitateURL,
                   "enableAutoCopyInvitateURL:");
    ui::bindAction(m_leaveMeetingConfirmButton, me, &SettingsGeneralTab::onConfirmLeaveMeetingButtonClicked,
                   "onConfirmLeaveMeetingButtonClicked:");
    // The chat boxes' actions belong to the window's controller.
    const std::weak_ptr<VMSettingWindowController> owner = m_owner;
    // Wraps a controller method as a box action. The controller is held weakly, so the boxes do
    // not keep it alive, and a click after it is gone does nothing.
    const auto ownerAction = [owner](void (VMSettingWindowController::*action)(ui::Button&)) {
        return [owner, action](ui::Control& sender) {
            if (auto controller = owner.lock())
                ((*controller).*action)(static_cast<ui::Button&>(sender));
        };
    };
    m_voicePromptButton->setAction(ownerAction(&VMSettingWindowController::voicePromptWhenReceivedMessage),
                                   "voicePromptWhenReceivedMessage:");
    m_chatMessageReminderButton->setAction(ownerAction(&VMSettingWindowController::turnOnChatMessageReminder),
                                           "turnOnChatMessageReminder:");
}

void SettingsGeneralTab::initGeneralTab()
{
    // These two boxes get their state here and not in updateGeneralTab, so a later update does not
    // reread their settings.
    setOn(m_copyInviteURLButton, storedBool(kAutoCopyInvitationURLKey));
    setOn(m_leaveMeetingConfirmButton, storedBool(kRemindWhenLeaveMeetingKey));
    m_generalContentBox->setTitle(localized("Meeting Option"));
    for (const auto& box : { m_enableDualMonitorMode, m_fullscreenWhenStartingVideo, m_shareInFullscreenButton,
                             m_shareInMaxWindowButton, m_fit2Window4ViewingSharing, m_copyInviteURLButton,
                             m_leaveMeetingConfirmButton, m_shareVelaWindowCheckBox, m_voicePromptButton,
                             m_chatMessageReminderButton })
        box->setTitle(localized(box->title()));
    // The boxes made in code are translated in makeCodeCheckBox, so they are not part of the loop
    // above.
    addShowMeetingTimeCheckBox();
    addShowVelaIconInMenuBarCheckBox();
    addSideBySideModeCheckBox();
    addUpcomingMeetingCheckBox();
}

ui::ButtonRef SettingsGeneralTab::makeCodeCheckBox(const char* title)
{
    // 16 points are left free on each side, the same margins that relayoutGeneralTab uses.
    const double width = m_generalContentBox->contentView()->frame().size.width - 32;
    ui::ButtonRef box = ui::Button::create(ui::Rect(16, 167, width, 18));
    box->setButtonType(ui::ButtonType::Switch);
    box->setBordered(false);
    box->setState(ui::ControlState::Off);
    box->setFont(ui::Font::systemFontOfSize(13));
    box->setTitle(localized(title));
    m_generalContentBox->contentView()->addSubview(box);
    return box;
}

void SettingsGeneralTab::addShowMeetingTimeCheckBox()
{
    // The box is made once. A repeated call keeps it, and after cleanUp has cleared the member a
    // new one is made.
    if (m_showMeetingTimeCheckBox)
        return;
    m_showMeetingTimeCheckBox = makeCodeCheckBox("Show my connected time");
    ui::bindAction(m_showMeetingTimeCheckBox, self<SettingsGeneralTab>(),
                   &SettingsGeneralTab::onShowMeetingTimeButtonClicked, "onShowMeetingTimeButtonClicked:");
}

void SettingsGeneralTab::addShowVelaIconInMenuBarCheckBox()
{
    if (!m_showVelaIconInMenuBarCheckBox) {
        m_showVelaIconInMenuBarCheckBox = makeCodeCheckBox("Show Vela menu in menu bar");
        ui::bindAction(m_showVelaIconInMenuBarCheckBox, self<SettingsGeneralTab>(),
                       &SettingsGeneralTab::onShowVelaIconInMenuBarCheckBoxClicked,
                       "onShowVelaIconInMenuBarCheckBoxClicked:");
    }
    // Outside the creation block, so a box that exists but was hidden shows again.
    m_showVelaIconInMenuBarCheckBox->setHidden(false);
}

void SettingsGeneralTab::addSideBySideModeCheckBox()
{
    if (m_sideBySideModeCheckBox)
        return;
    m_sideBySideModeCheckBox = makeCodeCheckBox("LN_VELA-26329_Side-by-side Mode");
    m_sideBySideModeCheckBox->setFrame(ui::Rect(16, 0, 100, 18));
    // Fits the box to its translated title. The layout later stretches the width again but keeps
    // the height found here.
    m_sideBySideModeCheckBox->sizeToFit();
    ui::bindAction(m_sideBySideModeCheckBox, self<SettingsGeneralTab>(), &SettingsGeneralTab::onSideBySideModeCheckBoxClick,
                   "onSideBySideModeCheckBoxClick:");
}

void SettingsGeneralTab::addUpcomingMeetingCheckBox()
{
    if (!m_upcomingMeetingAlertCheckBox) {
        // The title still holds the %@ mark at this point; adjustTimeButtonLocation replaces it
        // during the layout.
        m_upcomingMeetingAlertCheckBox = makeCodeCheckBox(kReminderTitleKey);
        ui::bindAction(m_upcomingMeetingAlertCheckBox, self<SettingsGeneralTab>(),
                       &SettingsGeneralTab::onUpcomingMeetingCheckBoxClick, "onUpcomingMeetingCheckBoxClick:");
    }
    if (m_remindTimeButton)
        return;
    const double boxY = m_upcomingMeetingAlertCheckBox->frame().origin.y;
    // A first position near the left edge of the row, until adjustTimeButtonLocation moves the
    // pop-up into the gap in the title.
    m_remindTimeButton = ui::PopUpButton::create(ui::Rect(11, boxY - 1.5, kMinutesPopUpWidth, kMinutesPopUpHeight));
    m_remindTimeButton->setEnabled(true);
    // The titles are also the data: the handlers turn the chosen title back into a number of
    // minutes, so they have to stay plain numbers.
    for (const char* minutes : { "5", "10", "15" }) {
        m_remindTimeButton->addItemWithTitle(minutes);
        ui::bindAction(m_remindTimeButton->lastItem(), self<SettingsGeneralTab>(), &SettingsGeneralTab::upcomingTimeChange,
                       "upcomingTimeChange:");
    }
    m_generalContentBox->contentView()->addSubview(m_remindTimeButton);
    // A reminder time of -1 leaves the box off. Any value below 1 shows as 5 minutes: 0 gives a
    // checked box with "5", -1 an unchecked one with "5", and 15 a checked one with "15".
    // updateUpcomingMeetingCheckBox later sets both controls again.
    const long stored = util() ? util()->queryUpcomingMeetingReminderTime() : 0;
    setOn(m_upcomingMeetingAlertCheckBox, stored != -1);
    m_remindTimeButton->selectItemWithTitle(stored < 1 ? std::string("5") : std::to_string(stored));
}

void SettingsGeneralTab::updateGeneralTab()
{
    auto owner = m_owner.lock();
    // Comes first because the full screen update asks isDualMonitorEnabled, which reads the state
    // of this box.
    updateDualMonitorButton();
    updateAutoEnterFullscreenWhenStartVideoCheckBox();
    updateAutoEnterFullscreenWhenViewShareCheckBox();
    updateAutoEnterMaxWindowWhenViewShareCheckBox();
    // Runs after both boxes have been loaded from their settings, so that it can settle the case
    // where both are stored as on.
    updateAutoEnterFullOrMaxWndWhenViewShareCheckBoxStatus();
    updateFitToWindowViewShareCheckBox();
    if (owner)
        owner->updateAccessibilityButton();
    updateShareVelaWindowButton();
    // The chat boxes' refreshes belong to the instant-message options.
    if (owner) {
        owner->updateVoicePromptCheckBox();
        owner->updateChatReminderCheckBox();
    }
    updateShowMeetingTimeCheckBox();
    updateShowVelaIconInMenuBarCheckBox();
    updateSideBySideModeCheckBox();
    updateUpcomingMeetingCheckBox();
    // Comes last, because the updates above decide which boxes are hidden, and hidden boxes take
    // no row.
    relayoutGeneralTab();
}

bool SettingsGeneralTab::isDualMonitorEnabled()
{
    // A checked box is not enough: the box also has to be enabled and more than one screen
    // connected. With one screen the result is false even when the setting is on.
    return m_enableDualMonitorMode->isEnabled() && boxIsOn(m_enableDualMonitorMode) && ui::Screen::screens().size() > 1;
}

void SettingsGeneralTab::updateDualMonitorButton()
{
    const bool fast = util() && util()->hasEnoughPerformanceForDualMonitor();
    IQorConfMgrAPI* conf = VMPTHelper::getConfApi();
    const bool viewOnly = conf && conf->IsViewOnly();
    // The mode needs a fast enough machine and a meeting that is not view-only. Without a meeting
    // interface the user does not count as view-only.
    const bool allowed = fast && !viewOnly;
    m_enableDualMonitorMode->setEnabled(allowed);
    // Disabling the box alone would not end the mode, so the helper is told to turn it off as
    // well.
    if (!allowed && util())
        util()->setEnableDualMonitorMode(false);
    setOn(m_enableDualMonitorMode, storedBool(kDualMonitorKey));
    // The tip explains only the performance limit. A box disabled for a view-only meeting on a
    // fast machine has no tip.
    m_enableDualMonitorMode->setToolTip(fast ? std::string() : localized(kPerformanceTip));
}

void SettingsGeneralTab::enableDualMonitorMode(ui::Button& sender)
{
    const bool on = sender.state() == ui::ControlState::On;
    // Saved before the notification goes out, so an observer that reads the setting finds the new
    // value. The value is also sent along in the dictionary.
    store(kDualMonitorKey, on);
    base::Dictionary info;
    info.set(kNotiConfParam, base::Value(on));
    base::NotificationCenter::defaultCenter()->post(kNotiDualMonitor, base::Value(), info);
    // Turning dual monitors on can change the stored full screen options, so all boxes that depend
    // on them are loaded again.
    updateAutoEnterFullscreenWhenViewShareCheckBox();
    updateAutoEnterFullscreenWhenStartVideoCheckBox();
    updateAutoEnterMaxWindowWhenViewShareCheckBox();
    updateAutoEnterFullOrMaxWndWhenViewShareCheckBoxStatus();
}

// The first use of dual monitors turns full screen on, once.
void SettingsGeneralTab::updateAutoEnterFullscreenWhenStartVideoCheckBox()
{
    // The second key marks that the change has been made. It is set first and not cleared here, so
    // a user who later turns full screen off does not get it back by switching dual monitors off
    // and on.
    if (isDualMonitorEnabled() && !storedBool(kFullscreenWhenDualMonitorSettedKey)) {
        store(kFullscreenWhenDualMonitorSettedKey, true);
        setOn(m_fullscreenWhenStartingVideo, true);
        store(kFullscreenWhenStartMeetingKey, true);
        setOn(m_shareInFullscreenButton, true);
        store(kFullscreenWhenViewShareKey, true);
        // Full screen while viewing a share was just turned on, so a stored choice for the
        // maximised window has to go.
        updateAutoEnterFullOrMaxWndWhenViewShareCheckBoxStatus();
    }
    m_fullscreenWhenStartingVideo->setEnabled(true);
    // Reads the setting after the block above, so the box shows what that block may have stored.
    setOn(m_fullscreenWhenStartingVideo, storedBool(kFullscreenWhenStartMeetingKey));
}

void SettingsGeneralTab::autoEnterFullscreenWhenStartingVideo(ui::Button& sender)
{
    store(kFullscreenWhenStartMeetingKey, sender.state() == ui::ControlState::On);
}

void SettingsGeneralTab::updateAutoEnterFullscreenWhenViewShareCheckBox()
{
    m_shareInFullscreenButton->setEnabled(true);
    setOn(m_shareInFullscreenButton, storedBool(kFullscreenWhenViewShareKey));
}

void SettingsGeneralTab::updateAutoEnterMaxWindowWhenViewShareCheckBox()
{
    m_shareInMaxWindowButton->setEnabled(true);
    setOn(m_shareInMaxWindowButton, storedBool(kMaxWndWhenViewShareKey));
}

// Full screen and a maximised window exclude each other; full screen wins.
void SettingsGeneralTab::updateAutoEnterFullOrMaxWndWhenViewShareCheckBoxStatus()
{
    m_shareInFullscreenButton->setEnabled(true);
    m_shareInMaxWindowButton->setEnabled(true);
    // If both are stored as on, the first branch keeps full screen and clears the other. If only
    // the maximised window is on, the second branch clears full screen, and with both off nothing
    // changes.
    if (storedBool(kFullscreenWhenViewShareKey)) {
        setOn(m_shareInMaxWindowButton, false);
        store(kMaxWndWhenViewShareKey, false);
    } else if (storedBool(kMaxWndWhenViewShareKey)) {
        setOn(m_shareInFullscreenButton, false);
        store(kFullscreenWhenViewShareKey, false);
    }
}

void SettingsGeneralTab::autoEnterFullscreenWhenViewingShare(ui::Button& sender)
{
    const bool on = sender.state() == ui::ControlState::On;
    store(kFullscreenWhenViewShareKey, on);
    // Only turning this option on affects the other one. Turning it off leaves both off, which is
    // a valid choice.
    if (on && boxIsOn(m_shareInMaxWindowButton)) {
        setOn(m_shareInMaxWindowButton, false);
        store(kMaxWndWhenViewShareKey, false);
    }
}

void SettingsGeneralTab::autoEnterMaxWindowWhenViewingShare(ui::Button& sender)
{
    const bool on = sender.state() == ui::ControlState::On;
    store(kMaxWndWhenViewShareKey, on);
    // The mirror of autoEnterFullscreenWhenViewingShare: here the option clicked last wins, while
    // the update method prefers full screen.
    if (on && boxIsOn(m_shareInFullscreenButton)) {
        setOn(m_shareInFullscreenButton, false);
        store(kFullscreenWhenViewShareKey, false);
    }
}

void SettingsGeneralTab::updateFitToWindowViewShareCheckBox()
{
    setOn(m_fit2Window4ViewingSharing, storedBool(kFitToWindowViewShareKey));
}

void SettingsGeneralTab::onFit2Window4ViewingSharing(ui::Button& sender)
{
    store(kFitToWindowViewShareKey, sender.state() == ui::ControlState::On);
}

void SettingsGeneralTab::enableAutoCopyInvitateURL(ui::Button& sender)
{
    store(kAutoCopyInvitationURLKey, sender.state() == ui::ControlState::On);
}

void SettingsGeneralTab::onConfirmLeaveMeetingButtonClicked(ui::Button& sender)
{
    store(kRemindWhenLeaveMeetingKey, sender.state() == ui::ControlState::On);
}

void SettingsGeneralTab::updateShareVelaWindowButton()
{
    auto owner = m_owner.lock();
    IQorConfContext* context = owner ? owner->getConfContext() : nullptr;
    // Without a controller or a conference context it is not known whether the option is offered,
    // so the box keeps its state and visibility.
    if (!context)
        return;
    const bool offered = context->IsShareVelaWindowsAllowed();
    setOn(m_shareVelaWindowCheckBox, storedBool(kShareVelaWindowsKey));
    m_shareVelaWindowCheckBox->setHidden(!offered);
}

// The stored value flips whatever the box shows; nothing stored counts as off.
void SettingsGeneralTab::onShareVelaWindowButtonClicked(ui::Button& /*sender*/)
{
    store(kShareVelaWindowsKey, !storedBool(kShareVelaWindowsKey));
    // Loads the box from the setting again, so it shows the stored value and not the state the
    // click gave it.
    updateShareVelaWindowButton();
    sendBridgeEvent(kBridgeMeeting, kBridgeShareOwnWindows);
}

void SettingsGeneralTab::updateShowMeetingTimeCheckBox()
{
    // This option lives in the meeting interface and not in the stored settings. Without that
    // interface the box keeps its state.
    if (IQorConfMgrAPI* conf = VMPTHelper::getConfApi())
        setOn(m_showMeetingTimeCheckBox, conf->IsShowConnectedTime());
}

void SettingsGeneralTab::onShowMeetingTimeButtonClicked(ui::Button& sender)
{
    IQorConfMgrAPI* conf = VMPTHelper::getConfApi();
    if (!conf)
        return;
    // Set before the event is sent, so a listener that asks the meeting interface gets the new
    // value.
    conf->SetShowConnectedTime(sender.state() == ui::ControlState::On);
    sendBridgeEvent(kBridgeMeeting, kBridgeShowConnectedTime);
}

void SettingsGeneralTab::updateShowVelaIconInMenuBarCheckBox()
{
    // On by default: the box is unchecked only when off has been saved.
    setOn(m_showVelaIconInMenuBarCheckBox, storedOrOn(kShowIconInMenuBarKey));
}

void SettingsGeneralTab::onShowVelaIconInMenuBarCheckBoxClicked(ui::Button& sender)
{
    store(kShowIconInMenuBarKey, sender.state() == ui::ControlState::On);
    sendBridgeEvent(kBridgeMenuBar, kBridgeMenuBarItem);
}

void SettingsGeneralTab::updateSideBySideModeCheckBox()
{
    // On by default as well, like the menu bar option.
    setOn(m_sideBySideModeCheckBox, storedOrOn(kSplitViewSharingKey));
}

void SettingsGeneralTab::onSideBySideModeCheckBoxClick(ui::Button& sender)
{
    store(kSplitViewSharingKey, sender.state() == ui::ControlState::On);
    sendBridgeEvent(kBridgeMeeting, kBridgeSideBySide);
}

void SettingsGeneralTab::updateUpcomingMeetingCheckBox()
{
    // Both controls are needed below, and releaseReminder clears them together.
    if (!m_upcomingMeetingAlertCheckBox || !m_remindTimeButton)
        return;
    // A version number of 8 hides both controls and 9 shows them. When hidden, the method ends
    // here and saves nothing.
    const bool supported = VMUtil::getSystemVersion() > kLastSystemWithoutReminder;
    m_upcomingMeetingAlertCheckBox->setHidden(!supported);
    m_remindTimeButton->setHidden(!supported);
    if (!supported)
        return;
    VPPTUtilHelper* helper = util();
    const bool hasProperty = helper && helper->queryHasDefaultKeyValue();
    bool enabled = false;
    // A saved choice comes first, then the default from the user's profile. With neither, the
    // reminder is off.
    if (hasProperty) {
        enabled = helper->queryUpcomingMeetingAlertEnable();
    } else if (VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance()) {
        enabled = profile->getDefaultEnableClientMeetingReminder();
    }
    setOn(m_upcomingMeetingAlertCheckBox, enabled);
    m_remindTimeButton->setEnabled(enabled);
    // hasProperty is true only when the helper exists, so the pointer can be used here without
    // another check.
    const long minutes = hasProperty ? helper->queryUpcomingMeetingReminderTime() : 0;
    if (minutes > 0) {
        m_remindTimeButton->selectItemWithTitle(std::to_string(minutes));
        return;
    }
    // No usable time was found, so 5 minutes is shown and also saved together with the on or off
    // state worked out above. The meeting interface then hears of it as after a click. A saved 10
    // would have selected "10" and returned before this.
    m_remindTimeButton->selectItemWithTitle("5");
    if (helper)
        helper->saveReminderMeetingTime(5, enabled);
    onUpcomingMeetingReminderChanged();
}

void SettingsGeneralTab::onUpcomingMeetingCheckBoxClick(ui::Button& sender)
{
    if (!m_remindTimeButton)
        return;
    const bool on = sender.state() == ui::ControlState::On;
    m_remindTimeButton->setEnabled(on);
    if (VPPTUtilHelper* helper = util())
        helper->saveReminderMeetingTime(std::atoi(m_remindTimeButton->titleOfSelectedItem().c_str()), on);
    onUpcomingMeetingReminderChanged();
    if (on)
        return;
    // Reminders already shown go from the system's notification list.
    if (auto* chat = dynamic_cast<VPUserNotificationChatMgr*>(ptmanagers::chatMgr().get()))
        chat->deliverAllReminderNotification();
}

void SettingsGeneralTab::upcomingTimeChange(ui::MenuItem& sender)
{
    // A time picked while the reminder is off is ignored, which is why the save below can pass
    // true.
    if (sender.title().empty() || !boxIsOn(m_upcomingMeetingAlertCheckBox))
        return;
    if (VPPTUtilHelper* helper = util())
        helper->saveReminderMeetingTime(std::atoi(sender.title().c_str()), true);
    onUpcomingMeetingReminderChanged();
}

void SettingsGeneralTab::onUpcomingMeetingReminderChanged()
{
    // The minutes and the flag are not passed here, so callers save them through the helper before
    // they call this.
    if (IQorConfMgrAPI* conf = VMPTHelper::getConfApi())
        conf->UpdateMeetingReminder(0);
}

// Runs once: the first time the title still holds the placeholder, which
// becomes a gap the minutes pop-up sits in.
void SettingsGeneralTab::adjustTimeButtonLocation()
{
    const std::string title = m_upcomingMeetingAlertCheckBox->title();
    const size_t placeholder = title.find("%@");
    if (placeholder == std::string::npos)
        return;
    const std::string head = title.substr(0, placeholder);
    const std::string tail = title.substr(placeholder + 2);
    // head and tail are cut from the title before the mark is replaced, so they can be measured
    // without the gap.
    std::string gapped = title;
    gapped.replace(placeholder, 2, kMinutesGap);
    m_upcomingMeetingAlertCheckBox->setTitle(gapped);
    const ui::Button& box = *m_upcomingMeetingAlertCheckBox;
    const ui::Rect boxFrame = box.frame();
    const ui::Size popUpSize = m_remindTimeButton->frame().size;
    // Puts the pop-up after the text in front of the gap; the 24 points added come on top of that
    // text's measured width.
    double x = boxFrame.origin.x + textWidth(head, box) + 24;
    const bool titleTooWide = textWidth(gapped, box) > boxFrame.size.width;
    // A title wider than the box is placed from the right end instead, counting back over the tail
    // and the pop-up. For a box at 16 with a width of 622, a tail of 150 and a pop-up of 53, x is
    // 16 + 622 - 150 - 53 - 11 = 424. A tail of a single byte keeps the position counted from the
    // left.
    if (titleTooWide && tail.size() != 1)
        x = boxFrame.origin.x + boxFrame.size.width - textWidth(tail, box) - popUpSize.width - 11;
    m_remindTimeButton->setFrame(ui::Rect(x, boxFrame.origin.y - 3, popUpSize.width, popUpSize.height));
}

std::vector<ui::ButtonRef> SettingsGeneralTab::visibleRows() const
{
    std::vector<ui::ButtonRef> rows;
    // The order of this list is the order on screen, from top to bottom. A new box has to be added
    // here, or it gets neither a place nor a share of the height.
    for (const auto& box : { m_enableDualMonitorMode, m_fullscreenWhenStartingVideo, m_shareInFullscreenButton,
                             m_shareInMaxWindowButton, m_fit2Window4ViewingSharing, m_shareVelaWindowCheckBox,
                             m_copyInviteURLButton, m_leaveMeetingConfirmButton, m_showMeetingTimeCheckBox,
                             m_showVelaIconInMenuBarCheckBox, m_sideBySideModeCheckBox, m_voicePromptButton,
                             m_chatMessageReminderButton, m_upcomingMeetingAlertCheckBox })
        if (box && !box->isHidden() && box->superview())
            rows.push_back(box);
    return rows;
}

// The chat boxes count like every other row, so that all rows stay inside
// the options box.
double SettingsGeneralTab::getNeededGeneralTabHeight(double& meetingBoxHeight, double& imBoxHeight) const
{
    imBoxHeight = 0;
    meetingBoxHeight = 0;
    if (m_generalContentBox->isHidden())
        return 0;
    // Adds up the title and one gap, then each row with its own gap. With a title of 16 and 14
    // rows of 18, that is 26 + 14 * 28 = 418, which gives a box of 423 and a pane of 443.
    double needed = m_generalContentBox->titleRect().size.height + kRowGap;
    for (const auto& row : visibleRows())
        needed += row->frame().size.height + kRowGap;
    meetingBoxHeight = needed + 5;
    return needed + 5 + 10 + 10;
}

void SettingsGeneralTab::relayoutGeneralTab()
{
    if (!m_generalView)
        return;
    double boxHeight = 0;
    double imBoxHeight = 0;
    const double paneHeight = getNeededGeneralTabHeight(boxHeight, imBoxHeight);
    ui::Rect pane = m_generalView->frame();
    // The y axis runs upwards, so the top edge is the origin plus the height. It is kept while the
    // pane grows or shrinks at the bottom: from y 0 and height 400, a needed height of 443 moves
    // the origin to -43.
    const double top = pane.origin.y + pane.size.height;
    auto owner = m_owner.lock();
    // The window is asked for only once it is loaded. Until then the pane keeps its own width.
    ui::WindowRef window = owner && owner->isWindowLoaded() ? owner->window() : nullptr;
    const double width = window ? window->contentView()->frame().size.width : pane.size.width;
    m_generalView->setFrame(ui::Rect(pane.origin.x, top - paneHeight, width, paneHeight));
    // Leaves 10 points above the box and, with the extra height in the sum, 10 below: 443 - (423 +
    // 10) = 10.
    m_generalContentBox->setFrame(ui::Rect(8, paneHeight - (boxHeight + 10), width - 16, boxHeight));
    const ui::Rect content = m_generalContentBox->contentView()->frame();
    double cursor = content.size.height;
    for (const auto& row : visibleRows()) {
        const double height = row->frame().size.height;
        // Rows are placed from the top down. In a content height of 400 with rows of 18, the first
        // lands at 372 and the second at 344.
        cursor -= height + kRowGap;
        row->setFrame(ui::Rect(16, cursor, content.size.width - 32, height));
    }
    // Done after the rows have their frames, since the pop-up's place is worked out from the
    // reminder box's frame.
    if (m_remindTimeButton && !m_remindTimeButton->isHidden() && m_remindTimeButton->superview()
        && m_upcomingMeetingAlertCheckBox && !m_upcomingMeetingAlertCheckBox->isHidden())
        adjustTimeButtonLocation();
}

// Takes the member by reference, so setting it to null clears the tab's own pointer. The action
// and target go first, which leaves a box still held elsewhere with nothing to call.
void SettingsGeneralTab::releaseCodeCheckBox(ui::ButtonRef& box)
{
    if (!box)
        return;
    box->setAction(nullptr);
    box->setTarget(nullptr);
    box->removeFromSuperview();
    box = nullptr;
}

void SettingsGeneralTab::cleanUp()
{
    releaseCodeCheckBox(m_showMeetingTimeCheckBox);
    releaseCodeCheckBox(m_showVelaIconInMenuBarCheckBox);
    releaseCodeCheckBox(m_sideBySideModeCheckBox);
}

// The reminder box and its pop-up go last, after the rest of the window.
void SettingsGeneralTab::releaseReminder()
{
    releaseCodeCheckBox(m_upcomingMeetingAlertCheckBox);
    if (m_remindTimeButton)
        m_remindTimeButton->removeFromSuperview();
    // Cleared so that addUpcomingMeetingCheckBox makes a new pop-up if it is called again, and the
    // null checks in the handlers stop early until then.
    m_remindTimeButton = nullptr;
}
