// The join-audio window's creation, set-up, tabs, tab titles, closing and
// teardown.
#include "audio/joinaudio/VMAudioInfoWindowController.h"

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/joinaudio/AudioWindowColors.h"
#include "audio/joinaudio/VMAudioCallInCountryButton.h"
#include "audio/joinaudio/VMAudioTabItem.h"
#include "audio/joinaudio/VMAudioTabView.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/AttributedString.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Cursor.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"
#include "ui/Window.h"
#include "video/VPConfImageHelper.h"

namespace {

// The title is a localization key and the other two are image names; addJoinAudioTab looks all
// three up.
struct JoinAudioTabImages {
    const char* title;
    const char* normal;
    const char* press;
};

void addJoinAudioTab(VMAudioTabView* strip, long tag, const JoinAudioTabImages& tab)
{
    if (strip)
        strip->addItemWithTitle(VPBundleHelper::localizedString(tab.title), tag,
                                VPConfImageHelper::getConfImage(tab.normal), VPConfImageHelper::getConfImage(tab.press));
}

// Takes the localization key, not text already localized; in English "Call Me" becomes "Call Me -
// Connected".
std::string connectedTitle(const std::string& name)
{
    return VPBundleHelper::localizedString(name) + " - " + VPBundleHelper::localizedString("Connected");
}

} // namespace

// The order matters: the manager is stored before any set-up runs, the window and its controls are
// built before windowDidLoad uses them, and the shared pointer exists before windowDidLoad hands
// out self as delegate and action target.
std::shared_ptr<VMAudioInfoWindowController> VMAudioInfoWindowController::initWithMgr(const std::shared_ptr<VMAudioMgr>& mgr)
{
    std::shared_ptr<VMAudioInfoWindowController> controller(new VMAudioInfoWindowController());
    controller->m_audioMgr = mgr;
    // The default is written just when no value is stored, so a choice the user made earlier
    // survives.
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && !helper->isSettingValueExistForKey(kRememberPhoneKey))
        helper->setSettingBoolValueForKey(kRememberPhoneKey, true);
    controller->buildWindow();
    controller->windowDidLoad();
    controller->initCountryInfo();
    controller->initTelBindView();
    // A new window closes without the question until something sets this flag.
    controller->m_shouldShowNoAudioWarning = false;
    return controller;
}

// Expects the controls to exist, as they are used without a test; initWithMgr calls it right after
// buildWindow.
void VMAudioInfoWindowController::windowDidLoad()
{
    auto shown = window();
    if (!shown)
        return;
    shown->setLevel(VMUtil::getFloatingWindowLevel());
    // Brings windowShouldClose and windowWillClose into play; cleanUp takes the delegate away
    // again.
    shown->setDelegate(std::static_pointer_cast<ui::WindowDelegate>(self<VMAudioInfoWindowController>()));
    setTitles();
    setWarningAttributes();
    m_3rdPartyTeleInfoView->setTextContainerInset(ui::Size(30, 0));
    m_tabView->setAudioWindowController(self<VMAudioInfoWindowController>());
    setColors();
    styleCallMeControls();
    bindActions();
    bindCallMeActions();
    bindCallInActions();
    // Comes last, when the titles that decide the sizes are in place.
    resetControlsSizeToFit();
}

// Uses the window without testing it, so it may run only after a check such as the one in
// windowDidLoad.
void VMAudioInfoWindowController::setTitles()
{
    const bool kwm = VMProductBuildMgr::isBuildForKWM();
    window()->setTitle(VPBundleHelper::localizedString(kwm ? "Audio Conference" : "Choose ONE of the audio conference options"));
    m_testComputerAudioButton->setTitle(VPBundleHelper::localizedString("LN_Tets_Speaker_And_Mic_38961"));
    m_autoJoinComputerAudioCheckBox->setTitle(VPBundleHelper::localizedString(
        kwm ? "Automatically join audio conference via Mic & Speaker when Joining a meeting"
            : "Automatically join audio by computer when joining a meeting"));
    // The two possible titles differ in length, so the box is sized after its title is set.
    m_autoJoinComputerAudioCheckBox->sizeToFit();
    m_callMeButton->setTitle(VPBundleHelper::localizedString("Call Me"));
    m_hangupButton->setTitle(VPBundleHelper::localizedString("Hang Up"));
    m_echoDetectTextField->setStringValue(
        VPBundleHelper::localizedString("Your computer audio is disconnected as we detected an echo."));
    m_3rdPartyTeleTitleTextField->setStringValue(
        VPBundleHelper::localizedString("Follow the instructions below to join audio conference."));
    m_alreadyJoinedByPhoneButton->setTitle(VPBundleHelper::localizedString("Already joined by phone"));
}

// The warning line: red for a missing device, orange for a changed one, its
// link to the device test drawn grey and underlined.
void VMAudioInfoWindowController::setWarningAttributes()
{
    // Both attribute sets are just prepared here and kept in members; no warning text is set yet.
    m_redWarningAttribute = stringAttributesWithColor(ui::Color::redColor(), ui::Font::systemFontOfSize(13), ui::TextAlignment::Center);
    m_orangeWarningAttribute = stringAttributesWithColor(ui::Color::orangeColor(), ui::Font::systemFontOfSize(13), ui::TextAlignment::Center);
    // Icon and text both start hidden, so a fresh window shows no warning.
    m_warningImageView->setHidden(true);
    ui::TextAttributes link;
    link.foregroundColor = audioWindowColor(147, 147, 169);
    link.cursor = ui::Cursor::pointingHandCursor();
    link.underlineStyle = ui::kUnderlineStyleSingle;
    m_warningTextField->setLinkAttributes(link);
    m_warningTextField->setUnderlineOnHover(false);
    m_warningTextField->setHidden(true);
}

void VMAudioInfoWindowController::setColors()
{
    m_autoJoinComputerAudioCheckBoxView->setBackgroundColor(audioWindowColor(245, 245, 245));
    // The colour is set only if the status view really is a VMBackgroundView; any other view keeps
    // its look.
    if (auto status = std::dynamic_pointer_cast<VMBackgroundView>(m_statusView))
        status->setBackgroundColor(audioWindowColor(254, 240, 150));
    m_echoDetectView->setBackgroundColor(audioWindowColor(255, 240, 150));
    m_3rdPartyTeleTitleView->setBackgroundColor(audioWindowColor(160, 225, 255));
    m_computerAudioButton->setNormalTitleColor(ui::Color::whiteColor());
    m_computerAudioButton->setBackgroundColor(audioWindowColor(26, 188, 56));
    m_computerAudioButton->setPressBackgoundColor(audioWindowColor(26, 100, 56));
    m_computerAudioButton->setDisableBackgroundColor(ui::Color::grayColor());
    m_computerAudioButton->setButtonStyle(2);
    m_testComputerAudioButton->setNormalTitleColor(ui::Color::colorWithCalibratedRed(0.28, 0.60, 1.0, 1));
    m_testComputerAudioButton->setPressTitleColor(ui::Color::colorWithCalibratedRed(0.28, 0.60, 0.737, 1));
    styleAlreadyJoinedByPhoneButton();
}

void VMAudioInfoWindowController::styleAlreadyJoinedByPhoneButton()
{
    m_alreadyJoinedByPhoneButton->setNormalTitleColor(audioWindowColor(55, 140, 0));
    m_alreadyJoinedByPhoneButton->setPressTitleColor(ui::Color::whiteColor());
    m_alreadyJoinedByPhoneButton->setBackgroundColor(audioWindowColor(219, 243, 212));
    m_alreadyJoinedByPhoneButton->setPressBackgoundColor(audioWindowColor(30, 130, 5));
    m_alreadyJoinedByPhoneButton->setBorderColor(audioWindowColor(25, 184, 38));
    m_alreadyJoinedByPhoneButton->setButtonStyle(2);
}

void VMAudioInfoWindowController::bindActions()
{
    // Whatever is bound here is unbound by the list in cleanUp, so a control added here belongs in
    // that list too.
    auto me = self<VMAudioInfoWindowController>();
    ui::bindAction(m_computerAudioButton, me, &VMAudioInfoWindowController::onVoip, "onVoip:");
    ui::bindAction(m_testComputerAudioButton, me, &VMAudioInfoWindowController::onTestVoip, "onTestVoip:");
    // The link in the warning text leads to the same handler as the test button.
    ui::bindAction(m_warningTextField, me, &VMAudioInfoWindowController::onTestVoip, "onTestVoip:");
    ui::bindAction(m_autoJoinComputerAudioCheckBox, me, &VMAudioInfoWindowController::onAutoJoinVoipButtonClicked,
                   "onAutoJoinVoipButtonClicked:");
    ui::bindAction(m_alreadyJoinedByPhoneButton, me, &VMAudioInfoWindowController::onAlreadyJoinedByPhoneButtonClicked,
                   "onAlreadyJoinedByPhoneButtonClicked:");
}

// The countries and the binding text are known once the meeting is ready;
// with exactly one way to join, the title says so.
void VMAudioInfoWindowController::onConfReady()
{
    // These four steps come before the test for manager and window, so they run even when one of
    // those is missing.
    initCountryButton();
    initCallOutCountryMenu();
    initCallInCountryMenu();
    updateTelBindView();
    auto mgr = audioMgr();
    auto shown = window();
    if (!mgr || !shown)
        return;
    // Each supported way counts 1: dial-in plus computer audio makes 2 and leaves the title alone,
    // computer audio by itself makes 1 and changes it. Nothing here changes the title back if a
    // way is added later.
    const int supported = int(mgr->isSupportDialIn()) + int(mgr->isSupportVoip()) + int(mgr->isSupportCallMe())
        + int(mgr->isSupport3rdParty());
    if (supported == 1)
        shown->setTitle(VPBundleHelper::localizedString("LN_Join_Audio_33542"));
}

void VMAudioInfoWindowController::update()
{
    updateVoip();
    updateTelephone();
    updateCallMe();
    updateTabButtons();
}

// ---- Tabs ----

void VMAudioInfoWindowController::selecteAudioTabWithTag(long tag)
{
    // The four content views share one container, so each case adds its own view and takes out the
    // other three. The tag for the strip is kept apart because the phone-binding view has no tab
    // of its own.
    long stripTag = tag;
    switch (tag) {
    case kTabDialIn:
        showCallInView();
        hideCallOutView();
        hideComputerAudioView();
        hideTelBindView();
        hideJoinIndicatorTip();
        break;
    case kTabComputerAudio:
        showComputerAudioView();
        hideCallInView();
        hideCallOutView();
        hideTelBindView();
        showJoinIndicatorTip();
        break;
    case kTabCallMe:
        showCallOutView();
        hideComputerAudioView();
        hideCallInView();
        hideTelBindView();
        // Choosing Call Me also drops the question that windowShouldClose would otherwise ask.
        m_shouldShowNoAudioWarning = false;
        hideJoinIndicatorTip();
        break;
    case kTabPhoneBinding:
        showTelBindView();
        hideCallInView();
        hideCallOutView();
        hideComputerAudioView();
        hideJoinIndicatorTip();
        // The binding view replaces the dial-in view under the same tab, so Dial In stays
        // highlighted.
        stripTag = kTabDialIn;
        break;
    // An unknown tag leaves the content as it is, but is still passed to the strip below.
    default:
        break;
    }
    m_tabView->selectTabItemWithTag(stripTag);
}

// Goes by the view now in the container, not by the strip. With none of the three there, as while
// the phone-binding view shows, the answer is kTabComputerAudio.
int32_t VMAudioInfoWindowController::getSelectedTab() const
{
    if (m_computerAudioView->superview() == m_viewContainer)
        return kTabComputerAudio;
    if (m_callInView->superview() == m_viewContainer)
        return kTabDialIn;
    if (m_callOutView->superview() == m_viewContainer)
        return kTabCallMe;
    return kTabComputerAudio;
}

// The strip also reports Dial In while the phone-binding view shows, so this call puts the dial-in
// view back in that case.
void VMAudioInfoWindowController::reSelecteAudioTabIfNeed()
{
    if (m_tabView->getSelectedTabTag() == kTabDialIn)
        selecteAudioTabWithTag(kTabDialIn);
}

// Asks the strip, unlike getSelectedTab, so the two can differ while the phone-binding view is up.
bool VMAudioInfoWindowController::isComputerTabSelect() const { return m_tabView->getSelectedTabTag() == kTabComputerAudio; }

void VMAudioInfoWindowController::addVoipTab()
{
    addJoinAudioTab(m_tabView.get(), kTabComputerAudio, { "Computer Audio", "audio_computer_normal", "audio_computer_press" });
}
void VMAudioInfoWindowController::removeVoipTab() { m_tabView->removeTabWithTag(kTabComputerAudio); }
void VMAudioInfoWindowController::addTelephonyTab()
{
    // This title lasts until updateTabButtons runs, which uses "Phone Call" instead unless the
    // build is for KWM.
    addJoinAudioTab(m_tabView.get(), kTabDialIn, { "Dial In", "audio_callin_normal", "audio_callin_press" });
}
void VMAudioInfoWindowController::removeTelephonyTab() { m_tabView->removeTabWithTag(kTabDialIn); }
void VMAudioInfoWindowController::addCallMeTab()
{
    addJoinAudioTab(m_tabView.get(), kTabCallMe, { "Call Me", "audio_callout_normal", "audio_callout_press" });
}
void VMAudioInfoWindowController::removeCallMeTab() { m_tabView->removeTabWithTag(kTabCallMe); }

void VMAudioInfoWindowController::showView(const ui::ViewRef& view)
{
    m_viewContainer->addSubview(view);
    // The container's bounds, not its frame, because a subview is placed in the container's own
    // coordinates.
    view->setFrame(m_viewContainer->bounds());
}

// The test lets selecteAudioTabWithTag hide all the other views without knowing which one was
// showing.
void VMAudioInfoWindowController::hideView(const ui::ViewRef& view)
{
    if (view->superview())
        view->removeFromSuperview();
}

void VMAudioInfoWindowController::showComputerAudioView() { showView(m_computerAudioView); }
void VMAudioInfoWindowController::hideComputerAudioView() { hideView(m_computerAudioView); }
void VMAudioInfoWindowController::showCallInView() { showView(m_callInView); }
void VMAudioInfoWindowController::hideCallInView() { hideView(m_callInView); }
void VMAudioInfoWindowController::showCallOutView() { showView(m_callOutView); }
void VMAudioInfoWindowController::hideCallOutView() { hideView(m_callOutView); }
void VMAudioInfoWindowController::showTelBindView() { showView(m_telBindView); }
void VMAudioInfoWindowController::hideTelBindView() { hideView(m_telBindView); }

// The tab the user is connected through says so; the connected form of the
// Dial In tab always reads "Dial In", also where its plain title is "Phone Call".
void VMAudioInfoWindowController::updateTabButtons()
{
    auto mgr = audioMgr();
    if (!mgr)
        return;
    const std::string dialIn = VPBundleHelper::localizedString(VMProductBuildMgr::isBuildForKWM() ? "Dial In" : "Phone Call");
    const std::string computer = VPBundleHelper::localizedString("Computer Audio");
    const std::string callMe = VPBundleHelper::localizedString("Call Me");
    // All three titles are written on each run, so a "Connected" left from an earlier way of
    // joining goes away when the user switches or leaves.
    std::string titles[3];
    if (!mgr->isJoinAudio())
        titles[0] = dialIn, titles[1] = computer, titles[2] = callMe;
    else if (mgr->isJoinAudioByVoip())
        titles[0] = dialIn, titles[1] = connectedTitle("Computer Audio"), titles[2] = callMe;
    else if (mgr->isJoinAudioByCallIn())
        titles[0] = connectedTitle("Dial In"), titles[1] = computer, titles[2] = callMe;
    else if (mgr->isJoinAudioByCallOut())
        titles[0] = dialIn, titles[1] = computer, titles[2] = connectedTitle("Call Me");
    m_tabView->setItemTitle(titles[0], kTabDialIn);
    m_tabView->setItemTitle(titles[1], kTabComputerAudio);
    m_tabView->setItemTitle(titles[2], kTabCallMe);
    // One layout after all three titles, since a title with "Connected" is longer than the plain
    // one.
    m_tabView->relayout();
}

// ---- Closing ----

// A participant the meeting offered audio to is asked once before leaving
// it unjoined; the host never is.
bool VMAudioInfoWindowController::windowShouldClose(ui::Window& closing)
{
    // Without a helper the user is treated as not being the host, and the flag alone decides.
    auto* helper = VPConfHelper::sharedConfHelper();
    if ((helper && helper->amIHost()) || !m_shouldShowNoAudioWarning)
        return true;
    // Cleared before the alert shows, so the next attempt to close goes through: the first returns
    // false and asks, the second returns true.
    m_shouldShowNoAudioWarning = false;
    if (auto alerts = managers::alertManager())
        alerts->showCLoseAudioWithoutJoinAlertWithParentWindow(closing.self<ui::Window>());
    return false;
}

void VMAudioInfoWindowController::windowWillClose(ui::Window&)
{
    // Runs when the window really closes, not when windowShouldClose refused.
    if (auto toolbar = managers::toolbarController())
        toolbar->showAudioTip(true);
    removeJoinIndicatorTip();
}

void VMAudioInfoWindowController::cleanUp()
{
    m_audioMgr.reset();
    // The explicit element type turns the various control pointers into their common base, so one
    // loop can unbind them all. It also covers controls that bindActions does not bind.
    for (const ui::ControlRef& control : std::initializer_list<ui::ControlRef> {
             m_computerAudioButton, m_testComputerAudioButton, m_autoJoinComputerAudioCheckBox, m_callMeButton,
             m_hangupButton, m_warningTextField, m_alreadyJoinedByPhoneButton, m_countryFlagButton,
             m_callMeHistoryCountryButton, m_rememberNumberCheckBox, m_callInCountryFlagButton, m_internationalNumberButton,
             m_closeCallInTabButton, m_showDialInNumberButton }) {
        control->setTarget(nullptr);
        control->setAction(nullptr);
    }
    m_phoneNumberTextField->setDelegate(nullptr);
    m_callOutMenu = nullptr;
    m_callMeHistoryMenu = nullptr;
    m_callInMenu = nullptr;
    m_selectCallInCountry = nullptr;
    m_isCallInCountryChanged = false;
    m_tabView->cleanUp();
    // Also fine when the view is not in the container, because hideView tests for a superview
    // first.
    hideView(m_telBindView);
    m_redWarningAttribute = {};
    m_orangeWarningAttribute = {};
    if (auto shown = window()) {
        // The delegate goes before the close, so closing from here does not come back to
        // windowWillClose and its toolbar tip.
        shown->setDelegate(nullptr);
        shown->close();
    }
}

// ---- The business layer ----

IQorConfMgrAPI* VMAudioInfoWindowController::getConfApi() { return VMConfHelper::getConfApi(); }
// Like its neighbours, fetched anew on each call and not kept here, so callers should test the
// result as getAudioType does.
IQorConfContext* VMAudioInfoWindowController::getConfContext() { return VMConfHelper::getConfContext(); }
IQorAudioAPI* VMAudioInfoWindowController::getAudioApi() { return VMConfHelper::getAudioApi(); }
IQorConfStatus* VMAudioInfoWindowController::getConfStatusObject() { return VMConfHelper::getConfStatusObject(); }

int32_t VMAudioInfoWindowController::getAudioType()
{
    IQorAudioAPI* audio = getAudioApi();
    // With no audio interface the type is reported as none, so callers need no null test of their
    // own.
    return audio ? audio->GetAudioType() : VMAudioMgr::kAudioTypeNone;
}
