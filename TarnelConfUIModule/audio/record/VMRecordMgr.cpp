/*
 * Sets up the recording manager and answers questions about local and cloud recording. The simple
 * queries ask the business layer anew at each call and keep no copy, so two calls in a row may
 * differ. The answers at the end combine them into whether recording is paused and whether it can
 * be started, stopped, paused or resumed. In both the local and the cloud status the code treats 1
 * as running and 2 as paused. An object has to come from create, since init makes the
 * subscriptions that drive the manager's event handling.
 */
#include "audio/VMRecordMgr.h"

#include <utility>

#include "audio/record/RecordNotifications.h"
#include "base/FileSystemSpace.h"
#include "base/RunLoop.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "business/IQorRecordAPI.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMMenu.h"

namespace {

constexpr int64_t kRecordBytesPerMegabyte = 1048576;

// Each recording query answers NO (or -1, all bits set, for a status) without
// the recording interface.
template <class F>
auto askRecordApiOr(F query, decltype(query(std::declval<IQorRecordAPI&>())) fallback)
{
    IQorRecordAPI* api = VMConfHelper::getRecordApi();
    // The fallback's type is taken from the query's result, so both branches have one type, and a
    // plain -1 or false at the call converts to it.
    return api ? query(*api) : fallback;
}

template <class F>
bool askRecordConfContext(F query)
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    return context && query(*context);
}

std::optional<std::string> recordNonEmptyText(const Qor::CStringT<char>& text)
{
    if (text.IsEmpty())
        return std::nullopt;
    return std::string(text.c_str());
}

} // namespace

std::shared_ptr<VMRecordMgr> VMRecordMgr::create()
{
    std::shared_ptr<VMRecordMgr> manager(new VMRecordMgr());
    // Runs after the shared pointer has taken ownership. An object made without this step would
    // hear no notifications.
    manager->init();
    return manager;
}

VMRecordMgr::~VMRecordMgr()
{
    // The delayed audio check captures a raw this, so pending calls are dropped before the object
    // goes.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
}

void VMRecordMgr::init()
{
    using namespace record_notifications;
    // The handlers capture a raw this as well, so the subscriptions must end no later than the
    // manager; cleanUp cancels them earlier.
    m_subscriptions.observe(kNotiRecordStatusChange, nullptr, [this](const base::Notification&) { recordStatusChangedNotification(); });
    m_subscriptions.observe(kNotiRecordAutoStart, nullptr, [this](const base::Notification&) { recordAutoStartNotification(); });
    m_subscriptions.observe(kNotiRecordCMRTimeout, nullptr, [this](const base::Notification&) { recordCMRTimeoutNotification(); });
}

void VMRecordMgr::cleanUp()
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    m_recordMenu.reset();
    // From here on a status change no longer reaches the manager, so it cannot start the delayed
    // audio check again after the cancel above.
    m_subscriptions.cancelAll();
}

void VMRecordMgr::writeMonitor(const std::string& content)
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->writeMonitorLog(kMonitorTag, content);
}

IQorRecordAPI* VMRecordMgr::recordApi() { return VMConfHelper::getRecordApi(); }

// ---- Queries ------------------------------------------------------------------------------------------------------

bool VMRecordMgr::amIRecording() const
{
    // Exactly 1 counts as recording. stopRecording tests the same status against 0 instead, so a
    // third value would be neither recording here nor refused there.
    return askRecordApiOr([](IQorRecordAPI& api) { return api.GetMyRecordingStatus() == 1; }, false);
}

bool VMRecordMgr::amILocalRecording() const
{
    return askRecordApiOr([](IQorRecordAPI& api) { return api.GetMyLocalRecordState() == 1; }, false);
}

int VMRecordMgr::getLocalRecordStatus() const
{
    // The fallback -1 equals neither 1 nor 2. The pause and resume methods rely on this: once they
    // have seen 1 or 2, the recording interface was there to answer.
    return askRecordApiOr([](IQorRecordAPI& api) { return static_cast<int>(api.GetLocalRecordStatus()); }, -1);
}

int32_t VMRecordMgr::getCMRStatus() const
{
    return askRecordApiOr([](IQorRecordAPI& api) { return api.GetCloudRecordStatus(); }, -1);
}

// False for a paused cloud recording, whose status is 2; isCMRInProgress is the separate question
// that isRecordingPaused combines with that status.
bool VMRecordMgr::isCMRStart() const { return getCMRStatus() == 1; }

bool VMRecordMgr::isLocalRecordPaused() const
{
    return askRecordApiOr([](IQorRecordAPI& api) { return api.IsLocalRecordPaused(); }, false);
}

bool VMRecordMgr::isCMRPaused() const
{
    return askRecordApiOr([](IQorRecordAPI& api) { return api.IsCloudRecordPaused(); }, false);
}

bool VMRecordMgr::isMeetingRecording() const
{
    return askRecordApiOr([](IQorRecordAPI& api) { return api.IsMeetingRecording(); }, false);
}

bool VMRecordMgr::isCMRInProgress() const
{
    return askRecordApiOr([](IQorRecordAPI& api) { return api.IsCloudRecordInProgress(); }, false);
}

bool VMRecordMgr::isMeetingCMRInProgress() const
{
    return askRecordApiOr([](IQorRecordAPI& api) { return api.IsMeetingCloudRecordInProgress(); }, false);
}

bool VMRecordMgr::isCMRConnecting() const
{
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    return status && status->IsCloudRecordConnecting();
}

bool VMRecordMgr::canStartLocalRecord() const
{
    return askRecordApiOr([](IQorRecordAPI& api) { return api.CanStartLocalRecord(); }, false);
}

bool VMRecordMgr::canStartCMR() const
{
    return askRecordApiOr([](IQorRecordAPI& api) { return api.CanStartCloudRecord(); }, false);
}

bool VMRecordMgr::isRecordDisabled() const
{
    return askRecordConfContext([](IQorConfContext& context) { return context.IsRecordDisabled(); });
}

bool VMRecordMgr::isLocalRecordDisabled() const
{
    return askRecordConfContext([](IQorConfContext& context) { return context.IsLocalRecordDisabled(); });
}

bool VMRecordMgr::canManualPauseOrStopCMR() const
{
    // The negation sits inside the query, so without a context the answer is false. Negating the
    // result outside would allow a manual pause or stop when there is no context at all.
    return askRecordConfContext([](IQorConfContext& context) { return !context.IsCloudRecordHandsOff(); });
}

std::optional<std::string> VMRecordMgr::getRecordPath() const
{
    IQorRecordAPI* api = recordApi();
    return api ? recordNonEmptyText(api->GetRecordPath()) : std::nullopt;
}

std::optional<std::string> VMRecordMgr::getRecordingManagementURL() const
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    return context ? recordNonEmptyText(context->GetRecordingManagementURL()) : std::nullopt;
}

// An unreadable volume answers -1 (unknown, the start goes on), never 0,
// which is a measured volume with under a megabyte left.
int64_t VMRecordMgr::getFreeDiskSize(const std::optional<std::string>& path) const
{
    if (!path || path->empty())
        return -1;
    const auto bytes = base::FileSystemSpace::availableBytes(*path);
    if (!bytes)
        return -1;
    // Whole megabytes, rounded down: 1073741823 bytes, one short of a gigabyte, give 1023, which
    // startLocalRecording takes as too little.
    return static_cast<int64_t>(*bytes / kRecordBytesPerMegabyte);
}

// ---- Derived answers ----------------------------------------------------------------------------------------------

bool VMRecordMgr::isRecordingPaused() const
{
    IQorRecordAPI* api = recordApi();
    if (!api || !amIRecording())
        return false;
    // The status alone is not enough; a 2 counts while the cloud recording is in progress.
    const bool cloudPaused = isCMRInProgress() && getCMRStatus() == 2;
    if (api->GetMyLocalRecordState() == 0)
        return cloudPaused;
    // One paused recording is enough when both kinds exist: local status 1 with a cloud recording
    // in progress at status 2 answers true. With no local recording the cloud alone decides, in
    // the branch above.
    return getLocalRecordStatus() == 2 || cloudPaused;
}

bool VMRecordMgr::canStartRecording() const
{
    if (amIRecording())
        return false;
    // Asks whether local recording is disabled, not whether this user holds the privilege. A user
    // without it can thus get true here, and onRecord then shows the alert for requesting it.
    return !isLocalRecordDisabled() || canStartCMR();
}

bool VMRecordMgr::canStopRecording() const
{
    // The cloud rule applies to a user who could start a cloud recording while one is in progress.
    // If it may not be stopped by hand, this user's own local recording still makes the answer
    // true; for others only the local recording counts.
    if (canStartCMR() && isCMRInProgress())
        return canManualPauseOrStopCMR() || amILocalRecording();
    return amILocalRecording();
}

bool VMRecordMgr::canPauseRecording() const
{
    // Looks for cloud status 1, not for a recording in progress, so an already paused cloud
    // recording does not make pausing available.
    if (canStartCMR() && isCMRStart())
        return canManualPauseOrStopCMR() || isLocalRecordStart();
    return isLocalRecordStart();
}

bool VMRecordMgr::canResumeRecording() const { return isRecordingPaused(); }
