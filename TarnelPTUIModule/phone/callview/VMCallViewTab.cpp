// The call view as the main window's Phone tab: the keypad and history
// segments, the missed-call badges, focus on opening and the failure toast.
#include "phone/VMCallView.h"

#include "VCommonUI/VMGradientButton.h"
#include "base/Strings.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMPTNavigatorController.h"
#include "core/VMPTNavigatorHelper.h"
#include "mainwindow/VPMainWindowController.h"
#include "phone/VMCallHistoryHelper.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/dialpad/VMSIPDialView.h"
#include "phone/history/VMSIPCallHistoryView.h"
#include "phone/search/VMSIPUserSearchView.h"
#include "phone/widgets/VMSIPErrorView.h"
#include "phone/widgets/VMSIPInputField.h"
#include "phone/widgets/VMSIPUserInfoView.h"
#include "phone/widgets/VMSegmentedView.h"
#include "phone/widgets/VMToastView.h"
#include "signin/VPLoginWindowController.h"
#include "ui/SegmentedControl.h"
#include "ui/Window.h"

namespace {

VMPTNavigatorController* callViewNavigator()
{
    auto helper = ptmanagers::navigatorHelper();
    return helper ? helper->navigatorController() : nullptr;
}

int32_t callViewMissedCallCount()
{
    auto history = ptmanagers::callHistoryHelper();
    return history ? history->getMissedCallInCount() : 0;
}

} // namespace

bool VMCallView::isPhoneItemSelected() const
{
    VMPTNavigatorController* navigator = callViewNavigator();
    return navigator && navigator->isSIPCallsItemVisible();
}

// The history also hides a contact list left open, which would otherwise
// lie over its rows.
void VMCallView::onSegmentedControlClicked(ui::SegmentedControl& control)
{
    if (control.selectedSegment() == 1) {
        m_callHistoryView->updteUI();
        m_callHistoryView->setHidden(false);
        // Hides the parts of the call view one by one but leaves m_curViewType alone, so the
        // keypad segment can restore the same layout through updateUIByType.
        for (ui::View* view : { static_cast<ui::View*>(m_sipUrlTxtField.get()), static_cast<ui::View*>(m_dtmfTxtField.get()),
                                static_cast<ui::View*>(m_sipUserInfoView.get()), static_cast<ui::View*>(m_dialView.get()),
                                static_cast<ui::View*>(m_dialBtn.get()), static_cast<ui::View*>(m_txtLabel.get()),
                                static_cast<ui::View*>(m_errorPromptView.get()), static_cast<ui::View*>(m_searchingView.get()) })
            view->setHidden(true);
        // Must come after the history is shown, since updateMissCallCount clears the missed calls
        // only when it finds the history visible.
        updateMissCallCount();
        return;
    }
    m_callHistoryView->setHidden(true);
    updateUIByType(m_curViewType);
    // Follows the layout update because foucsToInputField does nothing while the field is hidden.
    foucsToInputField();
}

// A ringing call hides the switch behind its call screen; the keypad segment
// is chosen all the same, so that the dial pad, not the history, is in front
// once the call ends.
void VMCallView::navigate2DialPanel()
{
    if (m_segmentedView)
        m_segmentedView->navigate2SegmentedByIndex(0);
}

// Missed calls bring up the history; with none, the segment chosen last stays. The history then
// clears the missed calls, while the keypad takes the keyboard. When the switch is hidden the call
// button gets the focus and the badges stay as they are.
void VMCallView::selectKeypadOrHistoryByMissedCallNum()
{
    if (!m_segmentedView)
        return;
    if (m_segmentedView->isHidden()) {
        foucsToCallBtn();
        return;
    }
    if (callViewMissedCallCount() > 0)
        m_segmentedView->navigate2SegmentedByIndex(1);
    if (m_segmentedView->selectedSegmentIndex() != 0)
        clearMissedCall();
    else
        foucsToInputField();
    // Runs last so that the badges show the count left after clearing.
    updateMissCallCount();
}

void VMCallView::updateMissCallCount()
{
    auto helper = ptmanagers::sipCallHelper();
    // Without the SIP feature the badges are left untouched.
    if (!helper || !helper->isSIPFeatureEnabled())
        return;
    // Calls count as seen only with the Phone tab selected and the history visible. Clearing
    // precedes the count below, otherwise the badges would show calls just seen.
    if (isPhoneItemSelected() && m_callHistoryView && !m_callHistoryView->isHidden())
        clearMissedCall();
    const int32_t count = callViewMissedCallCount();
    if (VMPTNavigatorController* navigator = callViewNavigator())
        navigator->setSIPCallsViewMissedCall(count);
    if (m_segmentedView)
        m_segmentedView->setBadgeNum(count);
    auto login = ptmanagers::loginController();
    VPMainWindowController* main = login ? login->mainWindowController() : nullptr;
    if (VMPTIMContentViewController* contacts = main ? main->IMContentViewController() : nullptr)
        contacts->updateUnreadMessageUI();
}

void VMCallView::clearMissedCall()
{
    if (auto history = ptmanagers::callHistoryHelper())
        history->clearMissedCallIn();
}

void VMCallView::foucsToInputField()
{
    auto window = this->window();
    // Takes the keyboard only on the Phone tab with the field visible, so another tab keeps its
    // focus. A field already being edited is left alone, as setting the range below would move the
    // user's caret.
    if (!window || !isPhoneItemSelected() || !m_sipUrlTxtField || m_sipUrlTxtField->isHiddenOrHasHiddenAncestor()
        || m_sipUrlTxtField->isEditing())
        return;
    window->makeFirstResponder(m_sipUrlTxtField);
    // An empty range after the last character, in UTF-16 units: "é12" gives 3 although it has 4
    // bytes. The next key typed is appended.
    m_sipUrlTxtField->setSelectedRange(base::Range { base::utf16Length(m_sipUrlTxtField->stringValue()), 0 });
}

void VMCallView::foucsToCallBtn()
{
    auto window = this->window();
    if (!window || !isPhoneItemSelected() || !m_dialBtn || m_dialBtn->isHiddenOrHasHiddenAncestor()
        || window->firstResponder().get() == m_dialBtn.get())
        return;
    window->makeFirstResponder(m_dialBtn);
}

void VMCallView::showCallFailedToast()
{
    auto uiMgr = ptmanagers::loginController();
    VPMainWindowController* main = uiMgr ? uiMgr->mainWindowController() : nullptr;
    const ui::WindowRef window = main ? main->window() : nullptr;
    // A window here implies that uiMgr is set, since the window was reached through it.
    if (window && !window->isVisible())
        uiMgr->handleReopen(false);
    if (!isPhoneItemSelected())
        if (auto navigator = ptmanagers::navigatorHelper())
            navigator->navigateToSIPCallsView();
    if (!m_toastView)
        return;
    m_toastView->setHidden(false);
    // Drops the timer of an earlier toast; left running, it would hide this one before its
    // kToastDuration is over.
    m_toastDelay.cancelAll();
    m_toastDelay.afterDelay(kToastDuration, [this] { closeCallFailedToast(); });
}

// The toast's own hideSelfView asks this view, so the view hides it here.
void VMCallView::closeCallFailedToast()
{
    // When the toast is closed before its time is up, the pending timer must not stay and cut
    // short the next toast.
    m_toastDelay.cancelAll();
    if (m_toastView)
        m_toastView->setHidden(true);
}
