/*
 * Builds the window of advanced sharing options and turns its three radio questions into one
 * setting type from 0 to 3. The hub holds that type: updateUI reads it and sets the buttons, while
 * a click works down through the questions until one answer settles a type, which goes back to the
 * hub. The hub may ask the user before it accepts, so the buttons can run ahead of the stored type
 * until the next updateUI. The content must be built before texts or states are set, which loading
 * the window takes care of.
 */
#include "sharing/VPShareSettingWndCtrl.h"

#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "sharing/VMShareMgr.h"
#include "ui/Color.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

// The share setting types.
constexpr int32_t kOptionOneHostGrab = 0;
// Settled by the second question alone, so the third is disabled under this type.
constexpr int32_t kOptionHostOnly = 1;
// Differs from type 0 only in the answer to the third question.
constexpr int32_t kOptionOneAnyoneGrab = 2;
constexpr int32_t kOptionMulti = 3;

// The two views fill this exactly: 200 points for the lower questions and 100 above them make 300.
const ui::Rect kOptionsContentRect(0, 0, 520, 300);
const ui::Rect kOptionsMultiViewFrame(0, 200, 520, 100);
const ui::Rect kOptionsSingleViewFrame(0, 0, 520, 200);

ui::TextFieldRef addQuestionLabel(const ui::ViewRef& parent, const ui::Rect& frame)
{
    auto label = ui::TextField::labelWithString("");
    label->setFrame(frame);
    parent->addSubview(label);
    return label;
}

ui::ViewRef addRadioGroup(const ui::ViewRef& parent, const ui::Rect& frame)
{
    auto group = ui::View::create(frame);
    parent->addSubview(group);
    return group;
}

// A button that was not built counts as off.
bool isRadioOn(const ui::ButtonRef& button) { return button && button->state() == ui::ControlState::On; }
ui::ControlState radioState(bool on) { return on ? ui::ControlState::On : ui::ControlState::Off; }

// A radio pair: when the sender is one of the two, the other takes the opposite state.
void makeExclusive(ui::Button* sender, const ui::ButtonRef& first, const ui::ButtonRef& second)
{
    // Null is a normal sender: the handlers pass it when one question hands over to the next, and
    // the pair then keeps its states.
    if (!sender || !first || !second)
        return;
    // The sender already has its new state by now. If the first button was just turned on, the
    // second is turned off, and the reverse.
    if (sender == first.get())
        second->setState(radioState(!isRadioOn(first)));
    else if (sender == second.get())
        first->setState(radioState(!isRadioOn(second)));
}

void setRadioText(const ui::ButtonRef& button, const char* title, const char* description)
{
    button->setTitle(VPBundleHelper::localizedString(title));
    // A null description leaves the button's accessibility description as it was.
    if (description)
        button->setAccessibilityDescription(VPBundleHelper::localizedString(description));
}

} // namespace

std::shared_ptr<VPShareSettingWndCtrl> VPShareSettingWndCtrl::create()
{
    std::shared_ptr<VPShareSettingWndCtrl> controller(new VPShareSettingWndCtrl());
    // The window is loaded only once a shared pointer owns the controller, because building the
    // radio buttons calls self() for the pointers they hold.
    controller->window();
    return controller;
}

void VPShareSettingWndCtrl::loadWindow()
{
    auto window = ui::Window::create(kOptionsContentRect, ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    // The controller keeps the window after it is closed, so closing must not release it;
    // showShareSettingWnd brings the same one back.
    window->setReleasedWhenClosed(false);
    buildContent(*window);
    setWindow(window);
}

ui::ButtonRef VPShareSettingWndCtrl::addRadio(const ui::ViewRef& parent, const ui::Rect& frame,
                                              void (VPShareSettingWndCtrl::*action)(ui::Button*))
{
    auto button = ui::Button::radioButtonWithTitle("");
    button->setFrame(frame);
    // The callback holds the controller weakly. A strong copy would let the button, which lives in
    // the controller's own window, keep the controller alive through the callback.
    std::weak_ptr<VPShareSettingWndCtrl> weak = self<VPShareSettingWndCtrl>();
    button->setAction([weak, action](ui::Control& sender) {
        // The cast yields null for a sender that isn't a button, which makeExclusive accepts as no
        // change.
        if (auto controller = weak.lock())
            ((*controller).*action)(dynamic_cast<ui::Button*>(&sender));
    });
    button->setTarget(self<VPShareSettingWndCtrl>());
    parent->addSubview(button);
    return button;
}

// The first question above the other two; each radio pair in a view of its
// own, as the window system groups the radio buttons of one view.
void VPShareSettingWndCtrl::buildContent(ui::Window& window)
{
    auto content = window.contentView();
    m_multiShareView = ui::View::create(kOptionsMultiViewFrame);
    m_singleShareView = ui::View::create(kOptionsSingleViewFrame);
    content->addSubview(m_multiShareView);
    content->addSubview(m_singleShareView);
    m_singleOrMultiShareGroupTxt = addQuestionLabel(m_multiShareView, ui::Rect(20, 70, 480, 20));
    // The group view keeps this pair apart from the others. Button frames are relative to it, so
    // the upper choice sits at 32 and the lower at 4.
    auto howMany = addRadioGroup(m_multiShareView, ui::Rect(30, 8, 470, 56));
    m_singleShareBtn = addRadio(howMany, ui::Rect(0, 32, 470, 20), &VPShareSettingWndCtrl::oneOrMultiShare);
    m_multiShareBtn = addRadio(howMany, ui::Rect(0, 4, 470, 20), &VPShareSettingWndCtrl::oneOrMultiShare);
    m_whoCanShareTxt = addQuestionLabel(m_singleShareView, ui::Rect(20, 170, 480, 20));
    auto who = addRadioGroup(m_singleShareView, ui::Rect(30, 108, 470, 56));
    m_onlyHostCanShareBtn = addRadio(who, ui::Rect(0, 32, 470, 20), &VPShareSettingWndCtrl::hostOrAttendeeCanStartShare);
    m_attendeeCanShareBtn = addRadio(who, ui::Rect(0, 4, 470, 20), &VPShareSettingWndCtrl::hostOrAttendeeCanStartShare);
    m_whoCanGrabShareTxt = addQuestionLabel(m_singleShareView, ui::Rect(20, 78, 480, 20));
    auto grab = addRadioGroup(m_singleShareView, ui::Rect(30, 16, 470, 56));
    m_onlyHostGrabShareBtn = addRadio(grab, ui::Rect(0, 32, 470, 20), &VPShareSettingWndCtrl::hostOrAttendeeCanAnotherShare);
    m_attendeeGrabShareBtn = addRadio(grab, ui::Rect(0, 4, 470, 20), &VPShareSettingWndCtrl::hostOrAttendeeCanAnotherShare);
}

void VPShareSettingWndCtrl::windowDidLoad()
{
    // Texts and the layout come first and updateUI follows, so the states are set on finished
    // content.
    if (auto window = this->window()) {
        window->setBackgroundColor(ui::Color::whiteColor());
        window->setTitle(VPBundleHelper::localizedString("Advanced Sharing Options"));
    }
    setUpTexts();
    auto hub = managers::shareMgr();
    // Decided while loading: if several sharers are disabled, the first question is taken out and
    // the window shortened. updateUI later tests the hub again but does not change the layout.
    if (hub && hub->isMultiShareDisabled())
        hideMultiShareQuestion();
    else {
        m_multiShareView->setHidden(false);
        m_singleShareView->setHidden(false);
    }
    updateUI();
    updatePSOUI();
}

// Webinars speak of panelists, other meetings of participants, and without a helper the
// participant wording is used. updateUI does not touch these texts, so they keep the wording
// chosen at load.
void VPShareSettingWndCtrl::setUpTexts()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool webinar = helper && helper->isWebinar();
    m_singleOrMultiShareGroupTxt->setStringValue(VPBundleHelper::localizedString(
        webinar ? "How many panelists can share at the same time?" : "How many participants can share at the same time?"));
    if (webinar) {
        setRadioText(m_singleShareBtn, "One panelist can share at a time", nullptr);
        setRadioText(m_multiShareBtn, "Multiple panelists can share simultaneously", nullptr);
        setRadioText(m_attendeeCanShareBtn, "All Panelists", "All panelists can share");
        setRadioText(m_attendeeGrabShareBtn, "All Panelists", "All panelists can start sharing when someone else is sharing");
    } else {
        setRadioText(m_singleShareBtn, "One participant can share at a time", nullptr);
        setRadioText(m_multiShareBtn, "Multiple participants can share simultaneously (dual monitors recommended)", nullptr);
        setRadioText(m_attendeeCanShareBtn, "All Participants", "All participants can share");
        setRadioText(m_attendeeGrabShareBtn, "All Participants", "All participants can start sharing when someone else is sharing");
    }
    m_whoCanShareTxt->setStringValue(VPBundleHelper::localizedString("Who can share?"));
    setRadioText(m_onlyHostCanShareBtn, "Only Host", "Only host can share");
    m_whoCanGrabShareTxt->setStringValue(VPBundleHelper::localizedString("Who can start sharing when someone else is sharing?"));
    setRadioText(m_onlyHostGrabShareBtn, "Only Host", "Only host can start sharing when someone else is sharing");
}

// Without several sharers the first question goes and the window is shorter by its height.
void VPShareSettingWndCtrl::hideMultiShareQuestion()
{
    m_multiShareView->setHidden(true);
    m_singleShareView->setHidden(false);
    auto window = this->window();
    if (!window)
        return;
    ui::Rect frame = window->frame();
    // The hidden view is 100 points high, so the content shrinks from 300 to 200. The lower
    // questions start at 0 and need no move.
    frame.size.height -= m_multiShareView->frame().size.height;
    window->setFrame(frame, true);
}

// Without a helper the window keeps its present frame; without a window the result is an empty
// rectangle.
ui::Rect VPShareSettingWndCtrl::calcuteShareOptionWndFrame()
{
    auto window = this->window();
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!window)
        return {};
    return helper ? helper->calcWindowInitialRect(window.get()) : window->frame();
}

void VPShareSettingWndCtrl::showShareSettingWnd()
{
    auto window = this->window();
    if (!window)
        return;
    // Level and frame are set while the window is still being prepared, before it is ordered
    // front, and are worked out again at each showing.
    window->setLevel(VMUtil::getFloatingWindowLevel());
    window->setFrame(calcuteShareOptionWndFrame(), true);
    window->makeKeyAndOrderFront();
    // Clears the first responder, so no radio button starts with the keyboard focus.
    window->makeFirstResponder(nullptr);
    // Reads the hub's type again, so a choice that was clicked earlier but never accepted is not
    // shown as the current one.
    updateUI();
}

void VPShareSettingWndCtrl::closeShareSettingWnd()
{
    // The test avoids loading a window merely to close it.
    if (isWindowLoaded())
        close();
}

void VPShareSettingWndCtrl::cleanUp() { closeShareSettingWnd(); }

bool VPShareSettingWndCtrl::isWindowVisible() const
{
    auto* me = const_cast<VPShareSettingWndCtrl*>(this);
    // isWindowLoaded is tested first because window() would load the window. The cast is there to
    // call window() from a const method.
    return isWindowLoaded() && me->window()->isVisible();
}

void VPShareSettingWndCtrl::updateUI()
{
    auto hub = managers::shareMgr();
    // buildContent makes all the buttons together, so one of them stands for the rest: if it is
    // null, the content is not built yet.
    if (!hub || !m_singleShareBtn)
        return;
    const int32_t type = hub->getShareSettingType();
    // With several sharers the lower two questions have no meaning and are disabled. Their states
    // are left as they were, and oneOrMultiShare reads them when the user goes back to a single
    // sharer.
    if (type == kOptionMulti && !hub->isMultiShareDisabled()) {
        m_singleShareBtn->setEnabled(true);
        m_multiShareBtn->setEnabled(true);
        m_multiShareBtn->setState(ui::ControlState::On);
        m_singleShareBtn->setState(ui::ControlState::Off);
        for (const auto& button : { m_onlyHostCanShareBtn, m_attendeeCanShareBtn, m_onlyHostGrabShareBtn, m_attendeeGrabShareBtn })
            button->setEnabled(false);
        return;
    }
    // Reached by every other type, and by type 3 when several sharers are disabled. In that last
    // case only this pair changes, as neither branch below matches.
    m_multiShareBtn->setState(ui::ControlState::Off);
    m_singleShareBtn->setState(ui::ControlState::On);
    if (type == kOptionHostOnly) {
        m_onlyHostCanShareBtn->setState(ui::ControlState::On);
        m_attendeeCanShareBtn->setState(ui::ControlState::Off);
        m_onlyHostCanShareBtn->setEnabled(true);
        m_attendeeCanShareBtn->setEnabled(true);
        // When only the host can share, nobody else can take over, so the third question is locked
        // with its states kept.
        m_onlyHostGrabShareBtn->setEnabled(false);
        m_attendeeGrabShareBtn->setEnabled(false);
    } else if (type == kOptionOneHostGrab || type == kOptionOneAnyoneGrab) {
        for (const auto& button : { m_onlyHostCanShareBtn, m_attendeeCanShareBtn, m_onlyHostGrabShareBtn, m_attendeeGrabShareBtn })
            button->setEnabled(true);
        m_onlyHostCanShareBtn->setState(ui::ControlState::Off);
        m_attendeeCanShareBtn->setState(ui::ControlState::On);
        // Both types let everyone share and differ only here: type 0 turns on the host button,
        // type 2 the attendee button.
        m_onlyHostGrabShareBtn->setState(radioState(type == kOptionOneHostGrab));
        m_attendeeGrabShareBtn->setState(radioState(type != kOptionOneHostGrab));
    }
}

// The three handlers form a chain. Several sharers settles type 3 at once; a single sharer passes
// on to the second question with a null sender, so its pair is read and not switched. With all
// participants allowed to share and only the host to take over, the chain ends in type 0.
void VPShareSettingWndCtrl::oneOrMultiShare(ui::Button* sender)
{
    makeExclusive(sender, m_singleShareBtn, m_multiShareBtn);
    if (isRadioOn(m_singleShareBtn))
        hostOrAttendeeCanStartShare(nullptr);
    else if (isRadioOn(m_multiShareBtn))
        try2SetShareType(kOptionMulti);
}

// Host-only ends the chain with type 1. Allowing attendees is not yet a type, because the third
// question still chooses between 0 and 2.
void VPShareSettingWndCtrl::hostOrAttendeeCanStartShare(ui::Button* sender)
{
    makeExclusive(sender, m_onlyHostCanShareBtn, m_attendeeCanShareBtn);
    if (isRadioOn(m_onlyHostCanShareBtn))
        try2SetShareType(kOptionHostOnly);
    else if (isRadioOn(m_attendeeCanShareBtn))
        hostOrAttendeeCanAnotherShare(nullptr);
}

// The last link of the chain: the host button gives type 0 and the attendee button type 2. If
// neither is on, nothing is sent.
void VPShareSettingWndCtrl::hostOrAttendeeCanAnotherShare(ui::Button* sender)
{
    makeExclusive(sender, m_onlyHostGrabShareBtn, m_attendeeGrabShareBtn);
    if (isRadioOn(m_onlyHostGrabShareBtn))
        try2SetShareType(kOptionOneHostGrab);
    else if (isRadioOn(m_attendeeGrabShareBtn))
        try2SetShareType(kOptionOneAnyoneGrab);
}

// The hub decides what becomes of the type. Going from 3 to a single sharer with two or more
// shares running brings up its alert, and the type is not set by this call.
void VPShareSettingWndCtrl::try2SetShareType(int32_t type)
{
    if (auto hub = managers::shareMgr())
        hub->checkAndSetShareSettingType(type);
}
