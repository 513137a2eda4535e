/*
 * Passes the meeting style's events and questions on to the action the style helper holds at that
 * moment. The two templates carry the null checks, so each method gives just a lambda with the
 * call to make. The action is looked up anew on each call, so a change of style inside the helper
 * takes effect with the next call and needs no update here. Until createConfStyleHelper has run
 * there is no helper, and events are dropped without a trace.
 */
#include "core/VPConfUIMgr.h"
#include "core/uimgr/VPConfUIMgrFactory.h"
#include "meetingwindow/VMConfStyleActionProtocol.h"
#include "meetingwindow/VMConfStyleHelper.h"

// The meeting style's questions and events, each forwarded to the style
// helper's current action; without one the questions answer NO.
namespace {

template <class Call>
void forwardToStyle(const std::shared_ptr<VMConfStyleHelper>& helper, Call call)
{
    // One branch is nullptr, so the conditional yields a temporary; binding it to the const
    // reference keeps it alive until the call has returned.
    if (const auto& action = helper ? helper->styleAction() : nullptr)
        call(*action);
}

template <class Query>
bool askStyle(const std::shared_ptr<VMConfStyleHelper>& helper, Query query)
{
    const auto& action = helper ? helper->styleAction() : nullptr;
    // The null test must come first: it keeps the query from running on a missing action.
    return action && query(*action);
}

} // namespace

// Needs m_factory to be set already, as it is used unchecked. A second call replaces the manager
// held so far.
void VPConfUIMgr::createMeetingMenuMgr() { m_meetingMenuMgr = m_factory->createMeetingMenuMgr(); }

// Has the same need of m_factory. The forwards below have no effect before this has run.
void VPConfUIMgr::createConfStyleHelper() { m_confStyleHelper = m_factory->createConfStyleHelper(); }

void VPConfUIMgr::showUI(bool flag)
{
    forwardToStyle(m_confStyleHelper, [flag](VMConfStyleActionProtocol& a) { a.showUI(flag); });
}

void VPConfUIMgr::onStopSharing(bool leavingMeeting, bool leaveSharingOnly)
{
    forwardToStyle(m_confStyleHelper, [=](VMConfStyleActionProtocol& a) { a.onStopSharing(leavingMeeting, leaveSharingOnly); });
}

void VPConfUIMgr::onFailed2StartSharing()
{
    forwardToStyle(m_confStyleHelper, [](VMConfStyleActionProtocol& a) { a.onFailed2StartSharing(); });
}

void VPConfUIMgr::cancelSelectingSharing()
{
    forwardToStyle(m_confStyleHelper, [](VMConfStyleActionProtocol& a) { a.cancelSelectingSharing(); });
}

void VPConfUIMgr::cancelLeavingMeetinAction()
{
    forwardToStyle(m_confStyleHelper, [](VMConfStyleActionProtocol& a) { a.cancelLeavingMeetinAction(); });
}

void VPConfUIMgr::onSharingSendingStarted()
{
    forwardToStyle(m_confStyleHelper, [](VMConfStyleActionProtocol& a) { a.onSharingSendingStarted(); });
}

void VPConfUIMgr::onAnotherSharingActived()
{
    forwardToStyle(m_confStyleHelper, [](VMConfStyleActionProtocol& a) { a.onAnotherSharingActived(); });
}

void VPConfUIMgr::onInitialSharingStopped()
{
    forwardToStyle(m_confStyleHelper, [](VMConfStyleActionProtocol& a) { a.onInitialSharingStopped(); });
}

// False can mean that the style refuses or that there is no action yet; a caller can't tell the
// two apart. The same holds for the questions below.
bool VPConfUIMgr::isAble2ShowMeetingWindow() const
{
    return askStyle(m_confStyleHelper, [](const VMConfStyleActionProtocol& a) { return a.isAble2ShowMeetingWindow(); });
}

bool VPConfUIMgr::isAble2ShowVideosInMeeting() const
{
    return askStyle(m_confStyleHelper, [](const VMConfStyleActionProtocol& a) { return a.isAble2ShowVideosInMeeting(); });
}

bool VPConfUIMgr::respondsMeetingUIEvents() const
{
    return askStyle(m_confStyleHelper, [](const VMConfStyleActionProtocol& a) { return a.respondsMeetingUIEvents(); });
}

bool VPConfUIMgr::shouldStartShareDirectly() const
{
    return askStyle(m_confStyleHelper, [](const VMConfStyleActionProtocol& a) { return a.shouldStartShareDirectly(); });
}

bool VPConfUIMgr::shouldHideExitingBackgroundWindow() const
{
    return askStyle(m_confStyleHelper, [](const VMConfStyleActionProtocol& a) { return a.shouldHideExitingBackgroundWindow(); });
}
