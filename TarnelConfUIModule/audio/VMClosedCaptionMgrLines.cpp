/*
 * Carries closed captions between the conference and the manager's two windows. Finished lines and
 * live text pass the same gate, acceptIncoming, which can make the host the typist on the way, and
 * then reach the viewer; finished lines also reach the typing window and are spoken while
 * VoiceOver is on. Outgoing text goes straight to the conference, and stored history is replayed
 * into both windows. The conference is looked up anew on each call, and without it nothing is
 * sent, counted or replayed.
 */
#include "VCommonUI/VMAXHelper.h"
#include "VCommonUI/VMSpeecher.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/captions/VMCCRecvWndCtrl.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"

namespace {

IQorUser* ccLinesMySelfUser()
{
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getMySelf() : nullptr;
}

bool ccLinesMeetingReady()
{
    auto ui = managers::uiMgr();
    return ui && ui->isConfReady();
}

} // namespace

int32_t VMClosedCaptionMgr::getMessageCount() const
{
    // Without the conference the count is 0, so the first-line tests on a count of 1 fail.
    auto* conference = VMConfHelper::getConfApi();
    return conference ? conference->GetCCHistoryCount() : 0;
}

std::optional<std::string> VMClosedCaptionMgr::getClosedCaptionGatewayURL() const
{
    auto* context = VMConfHelper::getConfContext();
    if (!context)
        return std::nullopt;
    // An empty address becomes null, because is3rdPartCCServerAvailable takes the mere presence of
    // a value as proof of a captioning service.
    std::string url = context->GetClosedCaptionGatewayURL().str();
    return url.empty() ? std::nullopt : std::optional<std::string>(std::move(url));
}

bool VMClosedCaptionMgr::is3rdPartCCServerAvailable() const
{
    return getClosedCaptionGatewayURL().has_value();
}

bool VMClosedCaptionMgr::onSendCCContent(const std::string& text)
{
    auto* conference = VMConfHelper::getConfApi();
    if (text.empty() || !conference)
        return false;
    return conference->SendCCMessage(IQorConfMgrAPI::QorString(text));
}

void VMClosedCaptionMgr::markCaptionButtonNeeded()
{
    // The flag stays set after the first accepted text, so a stream of live text does not refresh
    // the toolbar each time.
    if (m_needShowCCButton)
        return;
    m_needShowCCButton = true;
    if (auto toolbar = managers::toolbarController())
        toolbar->updateClosedCaptionButton(true);
}

// "Closed Caption is available": on the sharing toolbar while sending a share.
void VMClosedCaptionMgr::tellCaptionAvailable()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isSendingSharing()) {
        auto share = managers::shareMgr();
        if (auto fit = share ? share->getFitMgr() : nullptr)
            fit->onCCFirstMsgReceived();
        // While a share is being sent the meeting toolbar is left alone, even if there is no fit
        // manager to tell.
        return;
    }
    if (auto toolbar = managers::toolbarController())
        toolbar->onCCFirstMsgReceived();
}

// The readiness, service and typist rules of finished lines and live text.
// With a captioning service, the host takes the typist role at its first
// line (finished lines only when it is the first of the history).
bool VMClosedCaptionMgr::acceptIncoming(bool firstLine)
{
    auto* me = ccLinesMySelfUser();
    if (!ccLinesMeetingReady() || !me)
        return false;
    if (is3rdPartCCServerAvailable()) {
        if (!VMConfHelper::getConfApi())
            return false;
        // The role is taken only while nobody holds it, so a typist the host assigned earlier
        // keeps it when the service starts to deliver.
        if (!hasTypist() && me->IsHost() && firstLine) {
            closeCCOptionWindow();
            grabCCEditorRole();
            openCCWindow();
        }
    } else if (me->IsCCEditor()) {
        // The typing window shows the typist's own lines itself.
        return false;
    }
    markCaptionButtonNeeded();
    return true;
}

void VMClosedCaptionMgr::ccMessageReceivedWithString(const std::string& caption, const std::optional<std::string>& messageId)
{
    if (!ccLinesMeetingReady() || !ccLinesMySelfUser())
        return;
    // The history count decides what is a first line: at 1 the host may take the role and the
    // availability hint may show, at 2 or more neither happens.
    const int32_t count = getMessageCount();
    if (!acceptIncoming(count == 1))
        return;
    if (count == 1 && !isCCRecvTurnOn())
        tellCaptionAvailable();
    if (VMAXHelper::isVoiceOverOn())
        VMSpeecher::speakString(caption);
    if (m_closedCaptionWindowController)
        m_closedCaptionWindowController->onReceive(caption, messageId);
    if (m_ccRecvWndCtrl)
        m_ccRecvWndCtrl->onReceive(caption, messageId);
}

void VMClosedCaptionMgr::ccRealtimeMessageReceived(const std::string& caption)
{
    // Live text always counts as a first line, so the host can take a vacant typist role at any
    // live text, not just at the start of the history.
    if (!acceptIncoming(true))
        return;
    if (!isCCRecvTurnOn())
        tellCaptionAvailable();
    // Live text goes to the viewer alone and is not spoken; the typing window gets finished lines.
    if (m_ccRecvWndCtrl)
        m_ccRecvWndCtrl->onReceiveRealtimeContent(caption);
}

void VMClosedCaptionMgr::loadHistoryMsg()
{
    auto* conference = VMConfHelper::getConfApi();
    if (!conference)
        return;
    const int32_t count = conference->GetCCHistoryCount();
    if (count < 1)
        return;
    m_needShowCCButton = true;
    for (int32_t index = 0; index < count; ++index) {
        IQorConfMgrAPI::QorString text;
        IQorConfMgrAPI::QorString extra;
        // An unreadable or empty entry is skipped without ending the replay: of three entries with
        // the second one empty, both windows get the first and the third, in that order.
        if (!conference->GetCCHistoryItem(index, text, extra) || text.IsEmpty())
            continue;
        if (m_closedCaptionWindowController)
            m_closedCaptionWindowController->loadHistoryMsg(text.str());
        if (m_ccRecvWndCtrl)
            m_ccRecvWndCtrl->loadHistoryMsg(text.str());
    }
}
