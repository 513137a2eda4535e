/*
 * Takes the pane apart in a fixed order, so that nothing can call back into it afterwards. cleanUp
 * first closes the windows tied to the session and cancels the pending request, delayed calls and
 * timers, while the session id is still known. It then has releaseSubviewControllers drop the
 * child controllers and that id, and detachControls cut the buttons and the member table loose.
 * Menus and cached message state go last.
 */
#include "chatview/VMChatViewController.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMIMImageButton.h"
#include "base/RunLoop.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMChatCheckDownAndUpScrollView.h"
#include "chatlists/VMChatGroupContentViewController.h"
#include "chatwindows/VMChatSearchResultViewCtrl.h"
#include "chatlists/VMChatTestScrollView.h"
#include "chatlists/VMChatTextScrollView.h"
#include "chatlists/VMChatLoadingInfoViewCtrl.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatwindows/VMChatHistoryBackgroundView.h"
#include "chatwindows/VMChatInputTextView.h"
#include "chatwindows/VMChatNotifyView.h"
#include "chatwindows/VMPTUserTableView.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPLoader.h"
#include "emoji/VMCodeEditMgr.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPWarningDlgController.h"
#include "ui/TableView.h"

namespace {

// Takes the pointer by reference, so the caller's member ends up empty. The isViewLoaded test
// keeps view() from being called on a controller that has no view yet.
template <class Controller>
void removeAndRelease(std::shared_ptr<Controller>& controller)
{
    if (controller && controller->isViewLoaded())
        controller->view()->removeFromSuperview();
    controller.reset();
}

void stopMenu(ui::MenuRef& menu)
{
    if (menu)
        menu->cancelTracking();
    menu.reset();
}

} // namespace

// Runs once, from the host or from the destructor; every step tolerates a
// pane whose views were never loaded.
void VMChatViewController::cleanUp()
{
    auto phone = ptmanagers::sipCallHelper();
    if (VMSIPWarningDlgController* warning = phone ? phone->sipWarningDlgMgr() : nullptr)
        warning->closeWhenDelegateRelease(this);
    // The two code window calls look their windows up by session id, so they have to come before
    // releaseSubviewControllers resets m_sessionId.
    if (VMCodeEditMgr* editor = VMCodeEditMgr::sharedInstance())
        editor->tryToCloseCodeWndWhenSessionClosed(sessionId());
    VMCodePreviewWnd::closeCodePreviewWithSessionID(sessionId());
    // Set before the remaining steps, so code reached from them already sees the pane as closing.
    m_cleanUp = true;
    if (m_mainSplitView)
        m_mainSplitView->setDelegate(nullptr);
    if (m_chatContentSplitView)
        m_chatContentSplitView->setDelegate(nullptr);
    if (m_sendFileNotifyView)
        m_sendFileNotifyView->setDelegate(nullptr);
    m_fatherWindow.reset();
    if (m_syncRequestID && !m_syncRequestID->empty())
        if (auto session = getChatSession())
            session->cancelMessagesRequest(*m_syncRequestID);
    base::RunLoop::main()->cancelPerforms(this);
    // The loop goes over pointers to the members, so reset empties the members themselves and not
    // copies.
    for (auto* timer : { &m_timer, &m_downloadImageAnimationTimer })
        if (*timer) {
            (*timer)->invalidate();
            timer->reset();
        }
    // The monitor is held as a callable: it is invoked once, then nulled so that it can't be
    // invoked again.
    if (m_mouseMoveEventMonitor) {
        m_mouseMoveEventMonitor();
        m_mouseMoveEventMonitor = nullptr;
    }
    cleanDataBeforeClose();
    releaseSubviewControllers();
    detachControls();
    m_atMeMessageID.reset();
    stopImageAnimation();
    m_animatedImageCells.clear();
    stopMenu(m_moreMenu);
    // The delegate goes before stopMenu cancels tracking, so the cancellation can't call back into
    // the pane.
    if (m_myMenu)
        m_myMenu->setDelegate(nullptr);
    stopMenu(m_myMenu);
    stopMenu(m_screenCatpureMenu);
    m_newAddedMarkUnreadMsgArray.clear();
    m_giphyGuid2ReqidDict = base::Dictionary();
    m_paraDictOfCreateChat = base::Dictionary();
    m_timedChatMsgID.reset();
    m_robotCmdDict.clear();
}

void VMChatViewController::releaseSubviewControllers()
{
    // Each list cleans up while its delegate is still set, and loses it only afterwards. The views
    // themselves stay in their members.
    for (const auto& list : { m_textView, m_historyTextView })
        if (list) {
            list->cleanUp();
            list->setListDelegate(nullptr);
        }
    if (m_inputTextView)
        m_inputTextView->setDelegate(nullptr);
    m_textAttribute = base::Dictionary();
    m_sessionId.reset();
    m_lastMessageSenderId.reset();
    if (m_historyContentView)
        m_historyContentView->setDelegate(nullptr);
    removeAndRelease(m_tokenSearchViewController);
    removeAndRelease(m_messageLoadingInfo);
    if (m_uploadFileButton)
        m_uploadFileButton->removeFromSuperview();
    m_uploadFileButton.reset();
    if (m_contentViewController)
        m_contentViewController->cleanUp();
    removeAndRelease(m_contentViewController);
    if (m_searchResultViewCtrl)
        m_searchResultViewCtrl->cleanUp();
    removeAndRelease(m_searchResultViewCtrl);
    // The scroll views are held by their base type. The cast gives null for an absent or plain
    // one, which is then skipped.
    if (auto members = std::dynamic_pointer_cast<VMChatTestScrollView>(m_memberScrollView)) {
        members->cleanUp();
        members->setDelegate(nullptr);
    }
    if (auto list = std::dynamic_pointer_cast<VMChatTextScrollView>(m_listScrollView))
        list->setMyController(nullptr);
    if (auto history = std::dynamic_pointer_cast<VMChatCheckDownAndUpScrollView>(m_historyScrollView))
        history->setMyController(nullptr);
}

void VMChatViewController::detachControls()
{
    // The alert is shared, so its delegate is cleared only if it is this pane; another pane's
    // alert is left alone.
    if (VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert())
        if (alert->delegate() == this)
            alert->setDelegate(nullptr);
    // The list names its element type because the buttons are of different classes and must
    // convert to their common base.
    for (const std::shared_ptr<ui::Button>& button : std::initializer_list<std::shared_ptr<ui::Button>> {
             m_returnToMeeting, m_moreButton, m_phoneCallButton, m_closeButton, m_cleanHistoryButton, m_topButton,
             m_previewButton, m_nextButton, m_endButton, m_emojiButton, m_sendPictureButton, m_sendFileButton,
             m_screenCaptureButton, m_screenCaptureBtnMenu })
        if (button)
            button->setTargetAction({});
    if (m_tableView) {
        m_tableView->setDelegate(nullptr);
        m_tableView->setDataSource(nullptr);
    }
}
