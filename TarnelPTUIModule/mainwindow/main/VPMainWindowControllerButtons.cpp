/*
 * Switches the main window's action buttons between their idle, starting and in-meeting states,
 * and runs the button that shares a screen to a room. A call status enters through
 * updateHangoutButtonByStatus, which sets titles, enabled states and positions. A share status
 * enters through presentToRoomStatusUpdate, which drives the key window, the control panel and the
 * same share button. Both paths write m_presentToRoomButtonStatus, 0 while the button offers to
 * start and 1 while it offers to stop, and drectShareAction reads it to decide what a click does.
 * The helpers that position and resize buttons expect m_outlets to be set already.
 */
#include "core/PTManagers.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/main/MainWindowShared.h"

#include <cmath>

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VMDirectShareMgr.h"
#include "core/VMPTUIMgr.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPDirectShareControlPanel.h"
#include "mainwindow/VPDirectShareLoginWindow.h"
#include "mainwindow/main/MainWindowOutlets.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPWarningDlgController.h"

namespace {

// Lower limit used by resizeShareButtonToTitle, so that a short translated title cannot shrink the
// button below it.
constexpr double kShareButtonMinWidth = 130;
constexpr int kStatusIdle = 0;
constexpr int kStatusStarting = 1;
// Bridge events to the in-meeting module about a direct share.
constexpr int kBridgeDirectShare = 4;
// This value and the two below travel as the sub-type of a kBridgeDirectShare event; they are not
// event types of their own.
constexpr int kBridgeInstallAudioDevice = 11;
constexpr int kBridgeKeepScreenAwake = 12;
constexpr int kBridgeAllowScreenSaver = 13;

// Each pair holds the start colour at index 0 and the end colour at index 1 of one button state,
// as RGB hex text.
struct ButtonColours {
    const char* normal[2];
    const char* hover[2];
    const char* pressed[2];
    const char* disabled[2];
};

// Orange (start), blue (join, schedule, share), red (stop share).
constexpr ButtonColours kButtonColours[] = {
    { { "FCA83E", "FF8F00" }, { "FCA83E", "FCA83E" }, { "F38A03", "F38A03" }, { "E3E3ED", "E3E3ED" } },
    { { "2DB9FF", "2DA5FF" }, { "2DB9FF", "2DB9FF" }, { "26A0ED", "26A0ED" }, { "E3E3ED", "D9D9E3" } },
    { { "EB5A5A", "F56464" }, { "F56464", "F56464" }, { "EB5A5A", "EB5A5A" }, { "E3E3ED", "D9D9E3" } },
};

ui::ColorRef mwHex(const char* text) { return VMColor::colorWithRGBString(text); }

// Without a loader the answer is false, so the buttons that depend on it stay disabled.
bool mwCanJoinByIDNow()
{
    auto root = ptmanagers::loader();
    return root && root->canJoinByIDNow();
}

bool mwInPresentSharing()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    return util && util->isInPresentSharing();
}

// The returned pointer does not own the manager and may be null, so callers test it before use.
VMDirectShareMgr* mwDirectShare()
{
    return ptmanagers::directShareMgr().get();
}

void mwTellMeeting(int subType)
{
    if (VMUIInterfaceBridge* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->vmpMTData().eventChangedWithType(kBridgeDirectShare, subType);
}

} // namespace

// colorType is an index into kButtonColours: the share button passes 1 (blue) to start and 2 (red)
// to stop. An index outside the table leaves the button's colours as they were.
void VPMainWindowController::setColor4VPPTImageButton(VPPTImageButton& button, int colorType)
{
    if (colorType < 0 || colorType >= static_cast<int>(std::size(kButtonColours)))
        return;
    const ButtonColours& colours = kButtonColours[colorType];
    button.setAngle(0);
    button.setNormalStartColor(mwHex(colours.normal[0]));
    button.setNormalEndColor(mwHex(colours.normal[1]));
    button.setHoverStartColor(mwHex(colours.hover[0]));
    button.setHoverEndColor(mwHex(colours.hover[1]));
    button.setPressedStartColor(mwHex(colours.pressed[0]));
    button.setPressedEndColor(mwHex(colours.pressed[1]));
    button.setDisabledStartColor(mwHex(colours.disabled[0]));
    button.setDisabledEndColor(mwHex(colours.disabled[1]));
    button.setNeedsDisplay(true);
}

// Either condition is enough: a prescheduled meeting enables the button even without web service
// access. With no app helper the result is false.
bool VPMainWindowController::getHangoutButtonEnabledStatusWhenIdle()
{
    VPPTAppHelperAdapter* app = mainwindow::ptAppHelper();
    return app && (app->hasPrescheduleMeeting() || app->canAccessVelaWebservice());
}

// Puts the buttons back in their no-meeting layout. The share button is hidden when the feature is
// off, and the other four move down to close up the space.
void VPMainWindowController::recoverLocalShareProjectButtonStatus()
{
    if (!m_outlets)
        return;
    MainWindowOutlets& o = *m_outlets;
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    const bool offered = util && util->isDirectShare2MREnabled();
    o.presentShare2RoomButton->setHidden(!offered);
    // Each row has one y for both of its buttons: 315 and 158 when the share button is shown, 244
    // and 55 when it is hidden. The x of each button is kept.
    const double startRow = offered ? 315 : 244;
    const double joinRow = offered ? 158 : 55;
    for (const auto& button : { o.hangoutButton, o.sharOnlyButton })
        button->setFrameOrigin(ui::Point(button->frame().origin.x, startRow));
    for (const auto& button : { o.joinMeetingButton, o.scheduleMeetingButton })
        button->setFrameOrigin(ui::Point(button->frame().origin.x, joinRow));
    o.presentShare2RoomButton->setEnabled(true);
    // Also enables the button and sets m_presentToRoomButtonStatus to 0, so a caller that wants it
    // disabled must do that afterwards.
    changePresentShareButtonToStart();
}

// Applies one call status to all the buttons. A status with no branch here keeps the titles and
// images, but still goes through the positioning and join checks at the end.
void VPMainWindowController::updateHangoutButtonByStatus(int status)
{
    if (!m_outlets)
        return;
    MainWindowOutlets& o = *m_outlets;
    if (status == kStatusIdle) {
        o.hangoutButton->setTitle(VPBundleHelper::localizedString("Start with video"));
        const bool enabled = getHangoutButtonEnabledStatusWhenIdle();
        o.hangoutButton->setEnabled(enabled);
        o.sharOnlyButton->setEnabled(enabled);
        // Has to run before the positioning call below, which reads the y that this gives
        // sharOnlyButton.
        recoverLocalShareProjectButtonStatus();
        updateScheduleButton();
        changeHangoutButtonToStart();
    } else if (status == kStatusStarting) {
        // Only a button that offers to start is disabled. If it reads "Stop share" it stays
        // usable, so a running share can still be ended while the meeting starts.
        if (m_presentToRoomButtonStatus == 0)
            o.presentShare2RoomButton->setEnabled(false);
        o.hangoutButton->setEnabled(false);
    } else if (status == mainwindow::kCallStatusInMeeting) {
        o.hangoutButton->setTitle(VPBundleHelper::localizedString("Back to Meeting"));
        o.hangoutButton->setEnabled(true);
        const bool sharing = mwInPresentSharing();
        // During a meeting the share button is useful only for stopping a share, so it is enabled
        // only while one is running.
        o.presentShare2RoomButton->setEnabled(sharing);
        if (sharing)
            changePresentShareButtonToStop();
        changeHangoutButtonToReturn();
    }
    updateHangoutButtonPositionByStatus(status);
    // Read once and applied after the branches, so for these two buttons this value is the final
    // one whatever the status.
    const bool canJoin = mwCanJoinByIDNow();
    o.joinMeetingButton->setEnabled(canJoin);
    o.sharOnlyButton->setEnabled(canJoin);
    refreshTouchBar();
}

// In a meeting the hangout button stands alone in the centre and sharOnlyButton is hidden;
// otherwise the two share a row again.
void VPMainWindowController::updateHangoutButtonPositionByStatus(int status)
{
    MainWindowOutlets& o = *m_outlets;
    const auto container = o.hangoutButton->superview();
    if (!container)
        return;
    if (status == mainwindow::kCallStatusInMeeting) {
        const ui::Rect box = container->frame();
        // Half of the free width, rounded up to a whole number. With a container 400 wide at x 0
        // and a button 101 wide, 149.5 becomes 150.
        const double x = std::ceil((box.size.width - o.hangoutButton->frame().size.width) / 2 + box.origin.x);
        o.hangoutButton->setFrameOrigin(ui::Point(x, o.hangoutButton->frame().origin.y));
        o.sharOnlyButton->setHidden(true);
        return;
    }
    // The place is borrowed from its neighbours: x from the join button below, y from
    // sharOnlyButton beside it. Moving either of those therefore moves this button too.
    o.hangoutButton->setFrameOrigin(ui::Point(o.joinMeetingButton->frame().origin.x, o.sharOnlyButton->frame().origin.y));
    o.sharOnlyButton->setHidden(false);
}

void VPMainWindowController::updateScheduleButton()
{
    if (!m_outlets)
        return;
    VPPTAppHelperAdapter* app = mainwindow::ptAppHelper();
    m_outlets->scheduleMeetingButton->setEnabled(app && app->canAccessVelaWebservice());
    refreshTouchBar();
}

// Fits the button to its title while keeping its centre in place, so it must be called after
// setTitle.
void VPMainWindowController::resizeShareButtonToTitle()
{
    VPPTImageButton& button = *m_outlets->presentShare2RoomButton;
    const ui::Rect old = button.frame();
    const double width = std::max<double>(button.getTitleWidth(), kShareButtonMinWidth);
    // Half of the width change is added to x. A button at x 100 and 200 wide that shrinks to 130
    // moves to x 135; when it grows, the difference is negative and it moves left.
    button.setFrame(ui::Rect(old.origin.x + std::ceil((old.size.width - width) / 2), old.origin.y, width, old.size.height));
    refreshTouchBar();
}

// Image, title, colours and m_presentToRoomButtonStatus change together here and in
// changePresentShareButtonToStop. Changing one alone would make the label disagree with what a
// click does.
void VPMainWindowController::changePresentShareButtonToStart()
{
    if (!m_outlets)
        return;
    VPPTImageButton& button = *m_outlets->presentShare2RoomButton;
    const ui::ImageRef image = VPBundleHelper::getImageByName("btn_presentshare_normal");
    button.setNormalImage(image);
    button.setHighlightImage(image);
    button.setDisabledImage(image);
    button.setTitle(VPBundleHelper::localizedString("Share screen"));
    setColor4VPPTImageButton(button, 1);
    button.setEnabled(true);
    m_presentToRoomButtonStatus = 0;
    resizeShareButtonToTitle();
}

void VPMainWindowController::changePresentShareButtonToStop()
{
    if (!m_outlets)
        return;
    VPPTImageButton& button = *m_outlets->presentShare2RoomButton;
    const ui::ImageRef image = VPBundleHelper::getImageByName("btn_unpresentshare_normal");
    button.setNormalImage(image);
    button.setHighlightImage(image);
    button.setDisabledImage(VPBundleHelper::getImageByName("btn_unpresentshare_disable"));
    button.setTitle(VPBundleHelper::localizedString("Stop share"));
    setColor4VPPTImageButton(button, 2);
    button.setEnabled(true);
    // From here on drectShareAction treats a click as a request to stop, even before the helper
    // reports a running share.
    m_presentToRoomButtonStatus = 1;
    resizeShareButtonToTitle();
}

void VPMainWindowController::changeHangoutButtonToStart()
{
    if (!m_outlets)
        return;
    const ui::ImageRef image = VPBundleHelper::getImageByName("btn_startvideo_normal");
    m_outlets->hangoutButton->setNormalImage(image);
    m_outlets->hangoutButton->setHighlightImage(image);
    m_outlets->hangoutButton->setDisabledImage(image);
}

// Leaves the disabled image alone, since updateHangoutButtonByStatus enables the button whenever
// it shows this state.
void VPMainWindowController::changeHangoutButtonToReturn()
{
    if (!m_outlets)
        return;
    const ui::ImageRef image = VPBundleHelper::getImageByName("btn_returntomeeting_normal");
    m_outlets->hangoutButton->setNormalImage(image);
    m_outlets->hangoutButton->setHighlightImage(image);
}

// ---- Share to a meeting room ----

void VPMainWindowController::presentShare() { onDirectShare(); }

// Gives the phone warning dialog a chance to come first. If the dialog takes over, this method
// returns and the share goes on from the callback; otherwise it starts at once.
void VPMainWindowController::onDirectShare()
{
    auto sip = ptmanagers::sipCallHelper();
    if (VMSIPWarningDlgController* warning = sip ? sip->sipWarningDlgMgr() : nullptr) {
        // The callback holds a weak pointer, so a dialog that outlives the controller neither
        // keeps it alive nor calls into it.
        std::weak_ptr<VPMainWindowController> weak = weakSelf<VPMainWindowController>();
        if (warning->try2ShowDlgBeforeEnterMeeting(this, [weak] {
                if (auto controller = weak.lock())
                    controller->drectShareAction();
            }, true))
            return;
    }
    drectShareAction();
}

// Works as a toggle: it ends a share that is running or being set up, and otherwise starts a new
// one.
void VPMainWindowController::drectShareAction()
{
    window();
    if (!m_outlets)
        return;
    m_outlets->window->makeFirstResponder(m_outlets->presentShare2RoomButton);
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // The second test covers the time when the button already reads "Stop share" but the helper
    // does not yet report a share.
    if (mwInPresentSharing() || m_presentToRoomButtonStatus == 1) {
        if (!util)
            return;
        // A share that has reached a conference is ended by leaving that conference; one still
        // being set up is cancelled.
        if (util->isInPresentSharing_connectedToConf())
            util->forceLeavingCurrentConference();
        else
            util->cancelDirectShare();
        return;
    }
    if (VMUIInterfaceBridge* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->vmpMTData().eventChangedWithType(kBridgeDirectShare, kBridgeInstallAudioDevice, base::Value());
    VMDirectShareMgr* share = mwDirectShare();
    VPDirectShareLoginWindow* keyWindow = share ? share->getShareLoginWindow() : nullptr;
    // Clears the number from an earlier attempt before the window is shown again.
    if (keyWindow)
        keyWindow->clearMeetingNumber();
    // With ultrasound detection disabled the room cannot be found by sound, so the user gets the
    // key entry window instead of the connecting one.
    const bool keyEntry = util && util->IsUltraSonicDisabled();
    if (util)
        util->tryDirectShareWithUltraSoundDetect(keyEntry);
    if (!keyWindow)
        return;
    if (keyEntry)
        keyWindow->showWindowLogin(true);
    else
        keyWindow->showWindowConnecting(true);
}

// Maps a share status to windows, the share button and the bridge. A status without a case changes
// nothing except for the touch bar refresh.
void VPMainWindowController::presentToRoomStatusUpdate(int status)
{
    window();
    if (!m_outlets)
        return;
    VMDirectShareMgr* share = mwDirectShare();
    VPDirectShareLoginWindow* keyWindow = share ? share->getShareLoginWindow() : nullptr;
    VPDirectShareControlPanel* panel = share ? share->getShareControlPanel() : nullptr;
    // The login view is brought up first, so the error text appears in the view where the user can
    // type the key again.
    auto showKeyError = [keyWindow](const char* text) {
        if (!keyWindow)
            return;
        keyWindow->showWindowLogin(true);
        keyWindow->showErrorInfo(VPBundleHelper::localizedString(text));
    };
    switch (status) {
    case 0:
    case 50:
    // These three statuses share one clean-up: both windows are put away, the buttons are reset
    // and the screen saver request from status 16 is reversed.
    case 10000: {
        if (panel)
            panel->orderOut();
        if (keyWindow)
            keyWindow->showWindowConnecting(false);
        const bool canJoin = mwCanJoinByIDNow();
        // When joining is not possible the layout is left as it is, and the three buttons below
        // are disabled instead.
        if (canJoin)
            recoverLocalShareProjectButtonStatus();
        for (const auto& button : { m_outlets->hangoutButton, m_outlets->joinMeetingButton, m_outlets->sharOnlyButton })
            button->setEnabled(canJoin);
        mwTellMeeting(kBridgeAllowScreenSaver);
        break;
    }
    case 1:
    case 15:
        if (keyWindow)
            keyWindow->showWindowConnecting(true);
        break;
    case 2:
        if (keyWindow)
            keyWindow->showWindowLogin(true);
        break;
    // The share is up: the control panel replaces the connecting window, and the screen is kept
    // awake until one of the statuses 0, 50 or 10000 arrives.
    case 16:
        if (panel)
            panel->showWindow(true);
        if (keyWindow)
            keyWindow->showWindowConnecting(false);
        changePresentShareButtonToStop();
        mwTellMeeting(kBridgeKeepScreenAwake);
        break;
    case 20:
        if (keyWindow)
            keyWindow->showWindowLogin(false);
        break;
    case 21:
        changePresentShareButtonToStop();
        break;
    case 23:
    case 24:
        showKeyError("Network error, please try later.");
        break;
    case 25:
    case 26:
        showKeyError("Please enter a valid sharing key or meeting ID.");
        break;
    case 27:
        showKeyError("Cannot connect to Vela Rooms. Please enter the meeting ID or select Presentation on iPad controller.");
        break;
    default:
        break;
    }
    refreshTouchBar();
}

// A login must not hide a running share, so that is checked first and keeps the "Stop share" look.
void VPMainWindowController::onUserLogin()
{
    if (mwInPresentSharing()) {
        changePresentShareButtonToStop();
        return;
    }
    // Outside a share the idle layout returns only with call status 0 or no app helper, so a login
    // during a call does not disturb the in-meeting buttons.
    VPPTAppHelperAdapter* app = mainwindow::ptAppHelper();
    if (!app || app->getCallStatus() == 0)
        recoverLocalShareProjectButtonStatus();
}
