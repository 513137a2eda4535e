/*
 * Prepares the main window once its views exist, setting texts, images, colours, menu items and
 * button positions. intUIAfterWindowDidLoad drives the sequence: it styles the meeting buttons,
 * the header and the list selector, then calls initUI, which adapts the window to the conference
 * status, the kind of sign-in and the edition, and adds the phone tab. The methods share the
 * outlets and the chat and phone controllers, which are made on demand and kept. Order matters,
 * because later steps hide, move or measure views that earlier ones have set up.
 */
#include "core/PTManagers.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/main/MainWindowShared.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/UserDefaults.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/VMPTNavigatorHelper.h"
#include "core/VPAvatarLoader.h"
#include "core/VPConferenceStatusIndicator.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/main/MainWindowOutlets.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"

namespace {

ui::ImageRef mwImage(std::string_view name) { return VPBundleHelper::getImageByName(name); }

// One image serves all three states, so pressing or disabling the button does not change its
// picture.
void mwSetImages(VPPTImageButton& button, std::string_view name)
{
    const ui::ImageRef image = mwImage(name);
    button.setNormalImage(image);
    button.setHighlightImage(image);
    button.setDisabledImage(image);
}

// The button takes the title's width plus `padding`, keeping its right edge.
void mwWidthToTitle(VMColorfulTitleButton& button, const std::string& title, double padding)
{
    button.setTitle(title);
    // The title must be set before the width is read. With a frame at x 300 and width 100, a title
    // 45 wide and padding 35 give a width of 80 and x = 400 - 80 = 320, so the right edge stays at
    // 400.
    const ui::Rect old = button.frame();
    const double width = button.getTitleStringWidth() + padding;
    button.setFrame(ui::Rect(old.maxX() - width, old.origin.y, width, old.size.height));
}

// With no messenger the answer is false, so chat counts as enabled.
bool mwIMChatDisabled()
{
    auto messenger = ptmanagers::messengerAdapter();
    return messenger && messenger->isIMChatDisabled();
}

// Any one of the four sign-in kinds is enough; with no app helper the answer is false.
bool mwSignedInWithMessagingStyle()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    return app && (app->isLoginVelaus() || app->isLoginSSO() || app->isLoginGoogle() || app->isLoginFacebook());
}

// The pointer is borrowed from the managers' own holder and may be null, so callers test it before
// each use and do not store it.
VMPTNavigatorHelper* mwNavigator()
{
    return ptmanagers::navigatorHelper().get();
}

} // namespace

// The outlets must be connected before this runs: m_outlets is dereferenced here and in the style
// methods without a test.
void VPMainWindowController::intUIAfterWindowDidLoad()
{
    MainWindowOutlets& o = *m_outlets;
    o.openPTLogButton->setHidden(true);
    m_lastAttentionIdentifier = 0;
    m_shouldBounce = true;
    o.window->setBackgroundColor(ui::Color::colorWithDeviceWhite(249 / 255.0, 1));
    styleMeetingButtons();
    styleHeaderAndMenus();
    styleMeetingListHeader();
    o.meetingLoadErrorTextfield->setStringValue(
        mainwindow::localized("Please check your network connection. Then click Retry to re-connect."));
    o.newVersionField->setFont(ui::Font::systemFontOfSize(12));
    o.newVersionField->setStringValue(mainwindow::localized("A new version is available!"));
    // The fit depends on both the font and the text, so it has to follow the two calls above.
    o.newVersionField->sizeToFit();
    hyperLinkString4Button(o.openPTLogButton);
    // This comes after the style methods because it can hide the schedule button, move its
    // neighbours and hide menu items again.
    initUI();
    m_hasAvatar = false;
    // Set after initUI, so it replaces any title that updateWindowTitle gave the window there.
    o.window->setTitle(mainwindow::localized("Vela Cloud Meetings"));
    o.updateButton->setTitleColor(ui::Color::whiteColor());
    o.updateButton->setMouseTracking(true);
    o.updateButton->setBordered(false);
    o.updateButton->setHighlightBackgroundColor(ui::Color::colorWithDeviceRed(0.64, 0.23, 0.37, 1));
    m_bounceType = static_cast<int>(base::UserDefaults::standardUserDefaults()->integerForKey(kBounceSettingKey));
    placeFunctionsBox();
    recoverLocalShareProjectButtonStatus();
    if (VMUIInterfaceBridge* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->setVmPMainWindowController(self<VPMainWindowController>());
    // Runs after initUI so that the two start buttons end at their fixed size whatever the earlier
    // steps did to them.
    modifyButtonFramePSO();
    auto login = loginWindowController();
    // With no login controller the argument is false and the update view is asked to hide.
    setUpdateViewVisible(login && login->isNewVersionAvailable());
    bindControls();
}

void VPMainWindowController::styleMeetingButtons()
{
    MainWindowOutlets& o = *m_outlets;
    // All five meeting buttons share this one mask image.
    const ui::ImageRef mask = mwImage("btn_pt_mainwindow_mask_icon");
    o.presentShare2RoomButton->setMaskImage(mask);
    changePresentShareButtonToStart();
    o.hangoutButton->setMaskImage(mask);
    o.hangoutButton->setTitle(mainwindow::localized("Start with video"));
    setColor4VPPTImageButton(*o.hangoutButton, 0);
    changeHangoutButtonToStart();
    // A row refers to the real button instead of copying it, so the loop below changes the
    // window's own views. The title is a lookup key and is localized when it is applied.
    struct Row {
        VPPTImageButton& button;
        const char* image;
        const char* title;
        int colorType;
    };
    // Colour type 0 matches the "Start with video" button above; joining and scheduling take type
    // 1.
    for (const Row& row : { Row { *o.sharOnlyButton, "btn_startshare_normal", "Start without video", 0 },
                            Row { *o.joinMeetingButton, "btn_joinmeeting_normal", "Join", 1 },
                            Row { *o.scheduleMeetingButton, "btn_schedule_normal", "Schedule", 1 } }) {
        row.button.setMaskImage(mask);
        mwSetImages(row.button, row.image);
        row.button.setTitle(mainwindow::localized(row.title));
        setColor4VPPTImageButton(row.button, row.colorType);
    }
    o.buttonMeetingListRefresh->setImage(mwImage("icon_refresh_normal"));
    o.buttonMeetingListRefresh->setImagePosition(ui::ImagePosition::ImageOnly);
    // The button shows an image without a title, so this description is what tells a screen reader
    // user what it does.
    o.buttonMeetingListRefresh->setAccessibilityDescription(mainwindow::localized("Refresh Meeting List"));
}

void VPMainWindowController::styleHeaderAndMenus()
{
    MainWindowOutlets& o = *m_outlets;
    mwWidthToTitle(*o.settingButton, mainwindow::localized("Settings"), 35);
    mwWidthToTitle(*o.updateButton, mainwindow::localized("Update"), 20);
    // Joins two localized texts with a space, so the button is announced as "A new version is
    // available! Update" in English.
    o.updateButton->setAccessibilityDescription(mainwindow::localized("A new version is available!") + " " + mainwindow::localized("Update"));
    VMStatusMessageTextField& note = *o.statusInfo;
    note.setPlaceholderString(mainwindow::localized("What's going on today?"));
    note.setDelegate(self<VPMainWindowController>());
    note.setStatusDelegate(self<VPMainWindowController>());
    // The status note starts as plain text: it can be neither edited nor selected until other code
    // turns that on.
    note.setEditable(false);
    note.setSelectable(false);
    note.setBezeled(false);
    note.setNormalBackgroundColor(ui::Color::whiteColor());
    note.setMessageColor(ui::Color::colorWithDeviceRed(128 / 255.0, 130 / 255.0, 159 / 255.0, 1));
    note.setHoverBackgroundColor(ui::Color::colorWithSRGBRed(234 / 255.0, 234 / 255.0, 234 / 255.0, 1));
    if (auto cell = note.cell())
        cell->setXOrigin(2);
    o.switchAccount->setTitle(mainwindow::localized("Switch Account"));
    o.checkForUpdateMenuItem->setTitle(mainwindow::localized("Check for Updates..."));
    o.quitMenuItem->setTitle(mainwindow::localized("Exit"));
    o.logoutMenuItem->setTitle(mainwindow::localized("Log Out"));
    o.helpMenuItem->setTitle(mainwindow::localized("LN_Help_String_40539"));
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // Without the helper the busy image is set to null instead of the call being skipped.
    o.newStatusButton->setBusyImage(util ? util->resBundleImageForResource("busyMyPresence", "png") : nullptr);
}

// Segment 0 means "Recorded" in the KWM build and "Upcoming" in the others, so code that reads the
// selected index has to take the build into account.
void VPMainWindowController::styleMeetingListHeader()
{
    ui::SegmentedControl& control = *m_outlets->controlMeetingListType;
    // Without a superview the bounds are empty, and the centring below gives a negative x: a
    // control 120 wide would land at -60.
    const ui::Rect superBounds = control.superview() ? control.superview()->bounds() : ui::Rect();
    if (VMProductBuildMgr::isBuildForKWM()) {
        control.setSegmentCount(1);
        control.setLabel(mainwindow::localized("Recorded"), 0);
        control.setWidth(110, 0);
        control.setFrameSize(ui::Size(120, control.frame().size.height));
        control.setHidden(true);
    } else {
        control.setSegmentCount(2);
        control.setLabel(mainwindow::localized("Upcoming"), 0);
        control.setWidth(100, 0);
        control.setLabel(mainwindow::localized("Recorded"), 1);
        control.setWidth(110, 1);
        control.setAccessibilityLabel(mainwindow::localized("LN_Accessibility_Upcoming_meetings_7432"), 0);
        control.setAccessibilityLabel(mainwindow::localized("LN_Accessibility_Recorded_meetings_7432"), 1);
        // The width grows from its current value, so a second call would add another 50. The KWM
        // branch sets a fixed size and can be repeated.
        control.setFrameSize(ui::Size(control.frame().size.width + 50, control.frame().size.height));
    }
    // Centring uses the frame as just resized, so it must stay after both branches. In a superview
    // 500 wide, a control 250 wide gets x = (500 - 250) / 2 = 125; y is kept.
    control.setFrameOrigin(ui::Point((superBounds.size.width - control.frame().size.width) / 2, control.frame().origin.y));
}

// The link look is built from the button's current title, so the title must be set first; a later
// plain title would need this call again. The refit at the end changes the button's size, and a
// null button is ignored.
void VPMainWindowController::hyperLinkString4Button(const ui::ButtonRef& button)
{
    if (!button)
        return;
    ui::TextAttributes attributes;
    attributes.underlineStyle = 1;
    attributes.foregroundColor = ui::Color::colorWithDeviceRed(0.18, 0.55, 1, 1);
    button->setAttributedTitle(ui::AttributedString(button->title(), attributes));
    button->sizeToFit();
}

void VPMainWindowController::initUI()
{
    changeHangoutButtonToStart();
    auto root = ptmanagers::loader();
    // If the loader or its status indicator is missing, status 0 is used.
    updateHangoutButtonByStatus(root && root->confStatus() ? root->confStatus()->conferenceStatus() : 0);
    updateScheduleButton();
    // An existing user is kept. Otherwise a placeholder with empty ids and the default avatar
    // stands in, so later code finds a user object.
    if (!m_currentUser) {
        auto placeholder = VPFriend::init();
        placeholder->setJID("");
        placeholder->setFriendId("");
        placeholder->setFriendName("");
        placeholder->setPhotoUrl(VPAvatarLoader::defaultAvatarPath());
        // m_currentUser is still null during this call, because the placeholder is assigned on the
        // next line.
        updateWindowTitle();
        m_currentUser = placeholder;
    }
    if (m_outlets) {
        // Both items are shown first, and initUIPSO below may hide them again. Swapping the two
        // steps would undo its choice.
        m_outlets->myProfileMenuItem->setHidden(false);
        m_outlets->helpMenuItem->setHidden(false);
        m_outlets->settingButton->setImage(mwImage("setting_normal_IM"));
        m_outlets->settingButton->setMouseTracking(true);
    }
    initUIPSO();
    applyEditionStyles();
    if (m_outlets && !mainwindow::accountHasMessaging())
        m_outlets->newStatusButton->setDrawsPresenceDot(false);
    addPhoneTab();
}

// Makes the chat controller at most once. If there is no maker, or the maker returns null, the
// member stays null and the next call tries again.
void VPMainWindowController::makeIMContentIfNeeded()
{
    if (!m_IMContentViewController && m_makers.imContent)
        m_IMContentViewController = m_makers.imContent();
}

// Works in two parts: the chat layout for every edition, then the menu items and buttons that
// depend on what an on-premise installation supports.
void VPMainWindowController::initUIPSO()
{
    if (!m_outlets)
        return;
    MainWindowOutlets& o = *m_outlets;
    o.hostKeyMenuItem->setHidden(true);
    o.pmiMenuItem->setHidden(true);
    o.separatorUnderHostKey->setHidden(true);
    VMPTNavigatorHelper* navigator = mwNavigator();
    if (mwIMChatDisabled() || mwSignedInWithMessagingStyle()) {
        // Disabled chat wins over the sign-in kind, so a user signed in through SSO still gets the
        // contacts-only style when chat is off.
        if (navigator)
            mwIMChatDisabled() ? navigator->adjustToContactsOnlyStyle() : navigator->adjustToVelausStyle();
        // The content controller is requested before addChatView so that it can exist by the time
        // the chat view is added.
        makeIMContentIfNeeded();
        addChatView();
    }
    if (!mainwindow::accountHasMessaging())
        o.newStatusButton->setDrawsPresenceDot(false);
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // Outside on-premise installations the profile item that initUI has just shown is hidden, and
    // none of the support checks below apply.
    if (!util || !util->isOnPremVersion()) {
        o.myProfileMenuItem->setHidden(true);
        return;
    }
    // Hiding the schedule button leaves a gap. Either the join button is centred, or the share
    // button moves into the free place.
    if (!util->isSupportScheduleMeeting4OnPremort()) {
        o.scheduleMeetingButton->setHidden(true);
        if (o.presentShare2RoomButton->isHidden()) {
            const ui::Rect join = o.joinMeetingButton->frame();
            const double windowWidth = o.window->contentView()->bounds().size.width;
            // In a window 600 wide, a join button 100 wide gets x = (600 - 100) / 2 = 250 and
            // keeps its y.
            o.joinMeetingButton->setFrameOrigin(ui::Point((windowWidth - join.size.width) / 2, join.origin.y));
        } else {
            recoverLocalShareProjectButtonStatus();
            // A hidden button keeps its frame, so the schedule button's x still marks the free
            // place; y comes from the join button so the two line up.
            o.presentShare2RoomButton->setFrameOrigin(
                ui::Point(o.scheduleMeetingButton->frame().origin.x, o.joinMeetingButton->frame().origin.y));
        }
    }
    o.checkForUpdateMenuItem->setHidden(!util->isSupportAutoUpdateOnPremort());
    o.helpMenuItem->setHidden(!util->isSupportSupportURLOnPremort());
    o.myProfileMenuItem->setHidden(!util->isSupportMyProfileMenuItemOnPremort());
}

// The cases are tried in order and one at most applies: disabled chat first, then the KWM build,
// then the sign-in kind. The chat controller made here is the same one initUIPSO may already have
// made.
void VPMainWindowController::applyEditionStyles()
{
    VMPTNavigatorHelper* navigator = mwNavigator();
    if (mwIMChatDisabled()) {
        if (navigator)
            navigator->adjustToContactsOnlyStyle();
        makeIMContentIfNeeded();
    } else if (VMProductBuildMgr::isBuildForKWM()) {
        if (m_outlets) {
            MainWindowOutlets& o = *m_outlets;
            o.myPhoto->setIsRound(false);
            // The photo view stores the handler, and a strong pointer in it would keep the
            // controller alive for as long as the view holds it. With a weak one, a click after
            // the controller is gone does nothing.
            std::weak_ptr<VPMainWindowController> weak = weakSelf<VPMainWindowController>();
            o.myPhoto->setClickHandler([weak] {
                if (auto controller = weak.lock())
                    controller->openSettingsAccount();
            });
            o.myName->setActionDelegate(self<VPMainWindowController>());
            o.switchAccount->setHidden(true);
            o.newStatusButton->setDrawsPresenceDot(false);
            o.myProfileMenuItem->setHidden(true);
            o.separatorUnderProfile->setHidden(true);
        }
        if (navigator)
            navigator->adjustToKWMStyle();
    } else if (mwSignedInWithMessagingStyle()) {
        if (navigator)
            navigator->adjustToVelausStyle();
        makeIMContentIfNeeded();
    }
}

// Adds the phone page and its reminder strip once; a stored controller makes later calls return at
// once. That also holds when the controller came without a call view, in which case no tab is
// added and no retry follows.
void VPMainWindowController::addPhoneTab()
{
    if (m_sipCallsViewController || !m_outlets || !m_makers.sipCalls)
        return;
    m_sipCallsViewController = m_makers.sipCalls();
    const auto callView = m_sipCallsViewController ? m_sipCallsViewController->sipCallView() : nullptr;
    if (!callView)
        return;
    MainWindowOutlets& o = *m_outlets;
    // The header lies over the top of the tabs: the phone page ends below it.
    ui::Rect page = o.tabView->bounds();
    // If the tab view's top is at 500 and the header starts at 440, the page loses 60 points. A
    // header that starts above the tabs would give a negative overlap, which max turns into 0.
    if (o.headerView)
        page.size.height -= std::max(0.0, o.tabView->frame().maxY() - o.headerView->frame().origin.y);
    callView->setFrame(page);
    callView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_sipTabViewItem = ui::TabViewItem::create(base::Value(std::string(kTabSIP)));
    m_sipTabViewItem->setView(callView);
    o.tabView->addTabViewItem(m_sipTabViewItem);
    if (auto strip = m_sipCallsViewController->sipRemindView()) {
        const ui::Rect tab = o.tabView->frame();
        // The strip sits directly above the tab view and is as wide. Its flexible bottom margin
        // keeps it near the top when the window grows, and it starts hidden.
        strip->setFrame(ui::Rect(0, tab.maxY(), tab.size.width, strip->frame().size.height));
        strip->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
        o.window->contentView()->addSubview(strip);
        strip->setPrivateDelegate(self<VPMainWindowController>());
        strip->setHidden(true);
    }
}

void VPMainWindowController::modifyButtonFramePSO()
{
    for (const auto& button : { m_outlets->hangoutButton, m_outlets->sharOnlyButton })
        button->setFrameSize(ui::Size(135, 135));
}
