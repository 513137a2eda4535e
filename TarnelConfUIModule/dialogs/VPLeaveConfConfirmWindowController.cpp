/*
 * Asks the user to confirm leaving a meeting, or ending it for everyone as host, and then carries
 * the choice out. One shared controller keeps a single window from meeting to meeting, and
 * showLeaveConfirm fits its texts, buttons and check boxes to the present role and audio before
 * showing it. The Leave and End buttons record the choice in m_shouldEndMeeting and go through
 * onYES to the UI loader; leaveConfAction reads that flag, stops sharing and issues the command.
 * Showing, leaving and ending do nothing until onMeetingUICreated sets m_existsMeetingObject, and
 * cleanUp clears it again.
 */
#include "dialogs/VPLeaveConfConfirmWindowController.h"

#include <algorithm>

#include "TNConfUI/CTNConfUI.h"
#include "VCommonUI/VMTouchBar.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMRecordMgr.h"
#include "base/NotificationCenter.h"
#include "base/Singleton.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "core/LeaveConference.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/windows/DialogsConstants.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/Window.h"

namespace {

// The window as built, feedback box shown; awakeFromNib shrinks it by the box.
// From the top: heading and icon, message, the two check boxes, then (when
// open) the feedback box, and the button row at the bottom; each stands
// clear of the next at either height.
constexpr double kLeaveWindowWidth = 440;
constexpr double kLeaveFeedbackBoxHeight = 90;
// With the feedback box open the height is 280: the lower check box starts at 280 - 128 = 152,
// above the box's top edge at 54 + 90 = 144. With it closed the height is 190 and the check box
// starts at 62, still above the button row's top at 44.
constexpr double kLeaveWindowHeight = 190 + kLeaveFeedbackBoxHeight;
// The feedback box's bottom edge, clear above the button row (y 12, 32 high).
constexpr double kLeaveFeedbackBoxY = 54;
// Controls keep their distance to the top as the window grows and shrinks at
// the bottom; the button row and the feedback box keep theirs to the bottom.
constexpr uint32_t kLeaveStickToTop = ui::Autoresizing::MinYMargin;
constexpr uint32_t kLeaveStickToBottom = ui::Autoresizing::MaxYMargin;
constexpr const char* kLeaveReturnKey = "\r";

std::string leaveText(std::string_view key) { return VPBundleHelper::localizedString(key); }

// Both labels start empty because applyRole writes their text, and writes it anew whenever the
// role is looked at.
ui::TextFieldRef leaveLabel(const ui::Rect& frame)
{
    auto label = ui::TextField::wrappingLabelWithString({});
    label->setFrame(frame);
    label->setAutoresizingMask(kLeaveStickToTop);
    return label;
}

// No frame is given here: resetControlSizeToFit sets the size and relayoutButtons the position,
// once the titles are known.
ui::ButtonRef leaveRowButton()
{
    auto button = ui::Button::buttonWithTitle({});
    button->setAutoresizingMask(kLeaveStickToBottom);
    return button;
}

ui::ButtonRef leaveCheckBox(const ui::Rect& frame)
{
    auto box = ui::Button::checkboxWithTitle({});
    box->setFrame(frame);
    box->setAutoresizingMask(kLeaveStickToTop);
    return box;
}

// A null button counts as not showing, so the layout loops need no check of their own.
bool isShowing(const ui::ButtonRef& button) { return button && !button->isHidden(); }

} // namespace

// ---- Making and lifecycle ----

VPLeaveConfConfirmWindowController* VPLeaveConfConfirmWindowController::sharedLeaveWindow()
{
    // The controller and its window are made on the first call and then kept, so state such as
    // typed feedback can outlast one showing.
    static base::Singleton<VPLeaveConfConfirmWindowController> shared([] { return create(); });
    return shared.get();
}

std::shared_ptr<VPLeaveConfConfirmWindowController> VPLeaveConfConfirmWindowController::create()
{
    auto controller = std::shared_ptr<VPLeaveConfConfirmWindowController>(new VPLeaveConfConfirmWindowController());
    // Loading has to wait until the shared_ptr owns the controller, because loadWindow asks for
    // self() to bind the buttons.
    controller->window(); // the window is loaded at once
    return controller;
}

void VPLeaveConfConfirmWindowController::onMeetingUICreated()
{
    // The reset also clears m_existsMeetingObject, so the flag can only be set after it; the other
    // way round every action would stay blocked.
    resetWindowInfo();
    m_existsMeetingObject = true;
}

void VPLeaveConfConfirmWindowController::onMeetingUIDestroyed()
{
    m_existsMeetingObject = false;
    cleanUp();
}

void VPLeaveConfConfirmWindowController::resetWindowInfo()
{
    m_canLeaveConferenceNow = false;
    m_shouldEndMeeting = false;
    m_existsMeetingObject = false;
}

// Once the flags are down, a click that still arrives finds no meeting and returns early. Typed
// feedback is not touched here.
void VPLeaveConfConfirmWindowController::cleanUp()
{
    resetWindowInfo();
    close();
}

void VPLeaveConfConfirmWindowController::preLeavingMeeting()
{
    // isWindowLoaded is asked first so that hiding does not itself load a window.
    if (m_existsMeetingObject && isWindowLoaded())
        window()->orderOut();
}

// ---- The window ----

void VPLeaveConfConfirmWindowController::loadWindow()
{
    auto w = ui::Window::create(ui::Rect(0, 0, kLeaveWindowWidth, kLeaveWindowHeight), ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    w->setReleasedWhenClosed(false); // shown again at every leave
    const double top = kLeaveWindowHeight;
    // Y grows upwards, so positions are counted down from the top at 280: the icon spans 212 to
    // 260, the heading 240 to 260, the message 196 to 236, and the check boxes start at 174 and
    // 152.
    m_imageView = ui::ImageView::create(ui::Rect(20, top - 68, 48, 48));
    m_imageView->setAutoresizingMask(kLeaveStickToTop);
    m_titleTextField = leaveLabel(ui::Rect(84, top - 40, 336, 20));
    m_contentTextField = leaveLabel(ui::Rect(84, top - 84, 336, 40));
    m_keepTeleRunningCheckBox = leaveCheckBox(ui::Rect(84, top - 106, 336, 18));
    m_sendFeedback = leaveCheckBox(ui::Rect(84, top - 128, 336, 18));
    m_feedbackBox = ui::Box::create(ui::Rect(20, kLeaveFeedbackBoxY, 400, kLeaveFeedbackBoxHeight));
    m_feedbackBox->setAutoresizingMask(kLeaveStickToBottom);
    m_enterFeedbackTitleField = ui::TextField::labelWithString({});
    // Frames inside the feedback box count from the box's own corner: the label spans y 58 to 76
    // and the text view 6 to 54, and both move and hide with the box.
    m_enterFeedbackTitleField->setFrame(ui::Rect(8, 58, 380, 18));
    m_feedbackField = ui::TextView::create(ui::Rect(8, 6, 380, 48));
    m_feedbackBox->addSubview(m_enterFeedbackTitleField);
    m_feedbackBox->addSubview(m_feedbackField);
    m_cancelButton = leaveRowButton();
    // The identifiers tie each button to its touch-bar item; makeItemForIdentifier finds the
    // button by comparing them.
    m_cancelButton->setIdentifier(kCancelItem);
    m_leaveButton = leaveRowButton();
    m_leaveButton->setIdentifier(kLeaveItem);
    m_endButton = leaveRowButton();
    m_endButton->setIdentifier(kEndItem);
    for (const ui::ViewRef& view : std::vector<ui::ViewRef> { m_imageView, m_titleTextField, m_contentTextField, m_keepTeleRunningCheckBox,
                                                              m_sendFeedback, m_feedbackBox, m_cancelButton, m_leaveButton, m_endButton })
        w->contentView()->addSubview(view);
    auto me = self<VPLeaveConfConfirmWindowController>();
    ui::bindAction(m_cancelButton, me, &VPLeaveConfConfirmWindowController::onNO, "onNO:");
    ui::bindAction(m_leaveButton, me, &VPLeaveConfConfirmWindowController::onLeave, "onLeave:");
    ui::bindAction(m_endButton, me, &VPLeaveConfConfirmWindowController::onEnd, "onEnd:");
    ui::bindAction(m_sendFeedback, me, &VPLeaveConfConfirmWindowController::clickFeedbackCheckbox, "clickFeedbackCheckbox:");
    ui::bindAction(m_keepTeleRunningCheckBox, me, &VPLeaveConfConfirmWindowController::onKeepTeleRunningCheckBoxClicked,
                   "onKeepTeleRunningCheckBoxClicked:");
    // The window must be set before awakeFromNib, which resizes and centres what window() returns.
    setWindow(w);
    awakeFromNib();
}

void VPLeaveConfConfirmWindowController::awakeFromNib()
{
    resetWindowInfo();
    m_sendFeedback->setState(ui::ControlState::Off);
    m_feedbackField->setString("");
    m_feedbackBox->setHidden(true);
    // The window is built at its open height, so it shrinks once here to match the hidden box.
    // From then on each resize goes with a change of the box. Centring comes after, as it depends
    // on the final size.
    updateWindowSize(false);
    window()->center();
    m_imageView->setImage(VPBundleHelper::resBundleImageForResource("warningIcon", "png"));
    if (auto* app = ui::Application::sharedApplication())
        app->activateIgnoringOtherApps(true);
}

void VPLeaveConfConfirmWindowController::windowDidLoad()
{
    m_sendFeedback->setTitle(leaveText("I'd like to give feedback to Vela"));
    m_feedbackBox->setTitle(leaveText("Please enter your feedback here"));
    m_enterFeedbackTitleField->setStringValue(leaveText("Please enter your feedback here") + ":");
    auto* users = VMUserHelper::sharedHelper();
    // Only the plain host role is looked at while loading; showLeaveConfirm applies the role again
    // and then counts a breakout host too.
    applyRole(users && users->amIHost());
    m_cancelButton->setTitle(leaveText("Cancel"));
    m_leaveButton->setTitle(leaveText("Leave Meeting"));
    m_endButton->setTitle(leaveText("End Meeting for All"));
    m_keepTeleRunningCheckBox->setTitle(leaveText("Keep telephone connected"));
    // Sizes come from the titles and from which buttons show, so this follows the title and role
    // calls; relayoutButtons in turn needs the finished widths.
    resetControlSizeToFit();
    relayoutButtons();
}

// Heading, window title and message of the role; End is shown to a host only.
void VPLeaveConfConfirmWindowController::applyRole(bool host)
{
    const std::string heading = leaveText(host ? "End Meeting" : "Leave Meeting");
    m_titleTextField->setStringValue(heading);
    window()->setTitle(heading);
    m_contentTextField->setStringValue(leaveText(host ? "If you want to keep this meeting open, please assign another Host before you click Leave Meeting."
                                                      : "Do you want to leave this meeting?"));
    // The hidden state is set before the touch bar is synced, since the sync copies it. Callers
    // lay the buttons out again afterwards, because showing or hiding End changes the row.
    m_endButton->setHidden(!host);
    syncEndTouchBarItem();
    setReturnKey(host ? m_endButton : m_leaveButton);
}

void VPLeaveConfConfirmWindowController::setReturnKey(const ui::ButtonRef& button)
{
    // The equivalent is cleared on the other button in the same call, so Return never triggers
    // both Leave and End.
    m_leaveButton->setKeyEquivalent(button == m_leaveButton ? kLeaveReturnKey : "");
    m_endButton->setKeyEquivalent(button == m_endButton ? kLeaveReturnKey : "");
}

// The host, or the breakout host inside a breakout session. The Return-key
// rule asks the meeting query helper, the other places the user helper.
bool VPLeaveConfConfirmWindowController::isHostOrBreakoutHost(bool askConfHelper) const
{
    bool host = false;
    if (askConfHelper) {
        auto* helper = VPConfHelper::sharedConfHelper();
        host = helper && helper->amIHost();
    } else {
        auto* users = VMUserHelper::sharedHelper();
        host = users && users->amIHost();
    }
    // Being breakout host counts only while a breakout session is running. A missing helper or
    // manager counts as not being host.
    auto breakout = managers::BOMgr();
    return host || (breakout && breakout->isBOHost() && breakout->isBOSession());
}

bool VPLeaveConfConfirmWindowController::isFeedbackOff() const
{
    // Either source is enough to switch feedback off; if both are missing, feedback stays
    // available.
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isFeedbackOff())
        return true;
    auto* context = VMConfHelper::getConfContext();
    return context && context->IsFeedbackOff();
}

void VPLeaveConfConfirmWindowController::showLeaveConfirm()
{
    if (!m_existsMeetingObject)
        return;
    // The role can change between two showings, so heading, message, End and the Return key are
    // set afresh each time.
    applyRole(isHostOrBreakoutHost(false));
    m_sendFeedback->setHidden(isFeedbackOff());
    auto audio = managers::audioMgr();
    auto breakout = managers::BOMgr();
    const bool inBreakout = breakout && breakout->isBOSession();
    // The choice is offered only to someone who joined the audio by telephone and is not in a
    // breakout session. Without an audio manager it is hidden.
    m_keepTeleRunningCheckBox->setHidden(inBreakout || !(audio && audio->isJoinAudioByTelephone()));
    // A tick from an earlier showing must not carry over; Off also agrees with the Return key
    // applyRole has just set.
    m_keepTeleRunningCheckBox->setState(ui::ControlState::Off);
    adjustWindowPosition();
    // This runs after applyRole, as a hidden End must neither count towards the total width nor
    // take a place in the row.
    resetControlSizeToFit();
    relayoutButtons();
    showWindow();
}

void VPLeaveConfConfirmWindowController::showWindow()
{
    if (NSTouchBarAvaliable())
        m_touchBar.reset(); // built afresh for what the window shows now
    ui::WindowController::showWindow();
}

// ---- Touch bar ----

std::shared_ptr<ui::TouchBar> VPLeaveConfConfirmWindowController::touchBar()
{
    // The bar is built on demand and kept until showWindow drops it.
    if (!m_touchBar)
        m_touchBar = makeTouchBar();
    return m_touchBar;
}

std::shared_ptr<ui::TouchBar> VPLeaveConfConfirmWindowController::makeTouchBar()
{
    auto bar = ui::TouchBar::create();
    bar->setDelegate(self<VPLeaveConfConfirmWindowController>());
    bar->setCustomizationIdentifier("VPLeaveConfConfirmWindowController");
    bar->setDefaultItemIdentifiers({ ui::TouchBarItemIdentifier::FlexibleSpace, kCancelItem, ui::TouchBarItemIdentifier::FixedSpaceSmall,
                                     kLeaveItem, kEndItem, kOtherItemsProxy });
    return bar;
}

std::shared_ptr<ui::TouchBarItem> VPLeaveConfConfirmWindowController::makeItemForIdentifier(ui::TouchBar&, const std::string& identifier)
{
    // The identifier is matched against the three buttons; one that belongs to none of them gets
    // no item.
    for (const auto& button : { m_cancelButton, m_leaveButton, m_endButton }) {
        if (button->identifier() != identifier)
            continue;
        auto item = VMTouchBar::buttonItemWithAssociatedButton(button);
        // A new item takes over End's present hidden state, which covers the case where applyRole
        // ran before any bar existed.
        if (button == m_endButton && item && item->view())
            item->view()->setHidden(m_endButton->isHidden());
        return item;
    }
    return nullptr;
}

// End's touch-bar button follows End's hidden state.
void VPLeaveConfConfirmWindowController::syncEndTouchBarItem()
{
    // With no bar there is nothing to update: makeItemForIdentifier reads the hidden state when
    // the item is made.
    if (!m_touchBar)
        return;
    auto item = m_touchBar->itemForIdentifier(kEndItem);
    if (auto view = item ? item->view() : nullptr)
        view->setHidden(m_endButton->isHidden());
}

void VPLeaveConfConfirmWindowController::adjustWindowPosition()
{
    auto w = window();
    auto* helper = VPConfHelper::sharedConfHelper();
    // Without the helper the window goes to a default point rather than staying where it was.
    w->setFrameOrigin(helper ? helper->calcWindowInitialRect(w.get()).origin : ui::Point());
    // While the user is sharing, the window stands one level above the usual pop-up level.
    const bool sending = helper && helper->isSendingSharing();
    w->setLevel(VMUtil::getPopUpWindowLevel() + (sending ? 1 : 0));
}

// ---- Layout ----

void VPLeaveConfConfirmWindowController::resetControlSizeToFit()
{
    const double width = window()->contentView()->frame().size.width;
    auto fitted = [](const ui::ButtonRef& button) { return button->fittingSize().width; };
    auto size = [](const ui::ButtonRef& button, double w) {
        button->setFrameSize(ui::Size(w, button->fittingSize().height));
    };
    // Cancel and Leave take their fitting width, held between kMinButtonWidth and the content
    // width. The minimum is applied last, so it wins over the limit.
    size(m_cancelButton, std::max(kMinButtonWidth, std::min(width, fitted(m_cancelButton))));
    size(m_leaveButton, std::max(kMinButtonWidth, std::min(width, fitted(m_leaveButton))));
    // Only showing buttons count, by their fitting widths. With 100, 150 and 250 in a content
    // width of 440 the total is 500, so End is limited to 440 / 3, about 147, and its full title
    // moves into a tool tip. Cancel and Leave are not narrowed.
    double total = 0;
    for (const auto& button : { m_cancelButton, m_leaveButton, m_endButton })
        total += isShowing(button) ? fitted(button) : 0;
    double endLimit = width;
    if (total > width) {
        endLimit = width / 3;
        m_endButton->setToolTip(m_endButton->title());
    }
    size(m_endButton, std::max(kMinButtonWidth, std::min(endLimit, fitted(m_endButton))));
}

void VPLeaveConfConfirmWindowController::relayoutButtons()
{
    // The row is filled from the right: End, Leave, Cancel. A hidden button takes no room, so
    // without End the Leave button moves to the right margin.
    double right = window()->frame().size.width - kButtonRowRightMargin;
    for (const auto& button : { m_endButton, m_leaveButton, m_cancelButton }) {
        if (!isShowing(button))
            continue;
        // The left edge of one button becomes the right edge of the next, with no gap added
        // between their frames.
        right -= button->frame().size.width;
        button->setFrameOrigin(ui::Point(right, kButtonRowY));
    }
}

void VPLeaveConfConfirmWindowController::updateWindowSize(bool grow)
{
    auto w = window();
    ui::Rect frame = w->frame();
    // The origin is the bottom left corner, so it moves against the height. Growing by 90 turns y
    // 300, height 200 into y 210, height 290, and the top stays at 500.
    const double change = grow ? kLeaveFeedbackBoxHeight : -kLeaveFeedbackBoxHeight;
    frame.origin.y -= change; // the top edge stays
    frame.size.height += change;
    w->setFrame(frame, true);
}

uint32_t VPLeaveConfConfirmWindowController::getShowingButtonsCount() const
{
    uint32_t count = 0;
    for (const auto& button : { m_cancelButton, m_leaveButton, m_endButton })
        count += isShowing(button) ? 1 : 0;
    return count;
}

// ---- Actions ----

void VPLeaveConfConfirmWindowController::onLeave()
{
    if (!m_existsMeetingObject)
        return;
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->writeMonitorLog("MacClient", "leave meeting through dialog");
    // The flag is set on both paths before onYES, which takes no argument; a value left by an
    // earlier End would otherwise still stand.
    m_shouldEndMeeting = false;
    onYES();
}

void VPLeaveConfConfirmWindowController::onEnd()
{
    if (!m_existsMeetingObject)
        return;
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->writeMonitorLog("MacClient", "end meeting through dialog");
    m_shouldEndMeeting = true;
    onYES();
}

void VPLeaveConfConfirmWindowController::onNO()
{
    // This call comes before the meeting check, so it also runs when no meeting exists.
    initNotificationPSO();
    if (!m_existsMeetingObject)
        return;
    // Cancelling takes back the mark of a manual leave, the counterpart of the true that onYES
    // sets.
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->setLeaveManuallyFlag(false);
    close();
}

void VPLeaveConfConfirmWindowController::onYES()
{
    // The loader is told to leave first and the manual mark is set after that call; without a
    // loader both are skipped, but the window still closes.
    if (auto* loader = VPConfUILoader::sharedInstance()) {
        loader->leaveConfWithoutConfirm();
        loader->setLeaveManuallyFlag(true);
    }
    close();
    const std::string feedback = m_feedbackField->string();
    // Feedback goes out only when the box is ticked and the text is not empty. It travels as a
    // notification with the text in its user info, and the fields are cleared only after that, so
    // unsent text stays in the window.
    if (m_sendFeedback->state() == ui::ControlState::On && !feedback.empty()) {
        base::Dictionary userInfo;
        userInfo.set(kParamConfNotifyPTSendFeedback, base::Value(feedback));
        if (auto* center = base::NotificationCenter::defaultCenter())
            center->post(kNotiConfNotifyPTSendFeedback, base::Value(), userInfo);
        clearFeedback();
    }
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->sendRodeFeedback();
}

void VPLeaveConfConfirmWindowController::clearFeedback()
{
    m_sendFeedback->setState(ui::ControlState::Off);
    m_feedbackField->setString("");
    // The window shrinks only if the box was open; otherwise it would lose 90 points it had never
    // gained.
    if (!m_feedbackBox->isHidden()) {
        m_feedbackBox->setHidden(true);
        updateWindowSize(false);
    }
}

void VPLeaveConfConfirmWindowController::clickFeedbackCheckbox()
{
    if (!m_existsMeetingObject)
        return;
    const bool on = m_sendFeedback->state() == ui::ControlState::On;
    // Only a change of the box resizes the window, so that it never grows twice.
    if (m_feedbackBox->isHidden() != on)
        return;
    // Reaching this point means box and tick disagreed: hidden with On opens the box and grows the
    // window, shown with Off closes it and shrinks the window.
    m_feedbackBox->setHidden(!on);
    updateWindowSize(on);
}

void VPLeaveConfConfirmWindowController::onKeepTeleRunningCheckBoxClicked()
{
    // Without the right to end the meeting, Return stays with Leave whatever the check box says,
    // because End is not on offer.
    if (!isHostOrBreakoutHost(true)) {
        setReturnKey(m_leaveButton);
        return;
    }
    // For a host, a tick moves Return from End to Leave, and removing it gives Return back to End.
    const bool keep = m_keepTeleRunningCheckBox->state() == ui::ControlState::On;
    setReturnKey(keep ? m_leaveButton : m_endButton);
}

bool VPLeaveConfConfirmWindowController::shouldKeepTeleRunningWhenLeaveMeeting() const
{
    // A hidden check box means the choice was not offered, so its state is not consulted.
    if (m_keepTeleRunningCheckBox->isHidden())
        return false;
    // The audio is asked again here, since the user may have left the telephone after ticking the
    // box.
    auto audio = managers::audioMgr();
    return audio && audio->isJoinAudioByTelephone() && m_keepTeleRunningCheckBox->state() == ui::ControlState::On;
}

// ---- Carrying the leave out ----

void VPLeaveConfConfirmWindowController::leaveConfWithoutConfirm() { leaveConfAction(); }

void VPLeaveConfConfirmWindowController::endConfWithoutConfirm()
{
    if (!m_existsMeetingObject)
        return;
    // Someone who is not host gets false here and so simply leaves, although ending was asked for.
    m_shouldEndMeeting = isHostOrBreakoutHost(false);
    leaveConfWithoutConfirm();
}

void VPLeaveConfConfirmWindowController::leaveConfAction()
{
    if (!m_existsMeetingObject)
        return;
    // This is set before the command goes out and stays true until resetWindowInfo.
    m_canLeaveConferenceNow = true;
    window()->orderOut();
    auto* helper = VPConfHelper::sharedConfHelper();
    auto manager = managers::uiMgr();
    // Sharing is stopped before the leave or end command, while the conference is still there.
    if (helper && helper->isSendingSharing() && manager)
        manager->onStopSharing(true, false);
    auto* sink = get_conf_ui_sink();
    IQorConfMgrAPI* api = sink ? sink->GetConfMgrAPI() : nullptr;
    // Without the interface neither the command nor the stop of the recording below takes place.
    if (!api)
        return;
    if (m_shouldEndMeeting)
        api->HandleConfCmd(kConfCmdEndForAll);
    else
        leave_conference_by_api(api);
    // The recording is stopped after the command and is told whether the meeting ends for all or
    // only this user leaves.
    if (auto record = managers::recordMgr())
        record->stopRecording(m_shouldEndMeeting);
}
