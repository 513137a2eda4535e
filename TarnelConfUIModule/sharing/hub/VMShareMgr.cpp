// The sharing hub's life cycle and its answers about the share state.
#include "sharing/VMShareMgr.h"

#include "base/RunLoop.h"
#include "business/IQorConfContext.h"
#include "business/IQorShareAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareAudioMgr.h"
#include "sharing/VMShareCameraMgr.h"
#include "sharing/VMTrustComputerIndication.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sharing/VPShareSelectWindowController.h"
#include "sharing/VPShareSettingWndCtrl.h"
#include "sharing/hub/ShareHubQueries.h"
#include "sharing/hub/VMShareEventSink.h"

namespace {

// The sharing type for which isEnableShareVelaWindows can answer true.
constexpr int64_t kHubShareTypeScreen = 2;

// Without a meeting context every question gets false, whichever way it is worded:
// isScreenShareDisabled then says "not disabled" while canShareCamera says "cannot".
template <class Answer>
bool askContext(Answer answer)
{
    auto* context = VMConfHelper::getConfContext();
    return context && answer(*context);
}

// Calls the given clean-up method and then drops the hub's reference. The pointer is still set
// while the method runs, and a null one is skipped, so cleaning twice does no harm.
template <class T, class Clean>
void cleanUpHubPart(std::shared_ptr<T>& object, Clean clean)
{
    if (!object)
        return;
    ((*object).*clean)();
    object.reset();
}

} // namespace

std::shared_ptr<VMShareMgr> VMShareMgr::create()
{
    // The hub is owned by a shared pointer before initObjects creates its parts.
    std::shared_ptr<VMShareMgr> hub(new VMShareMgr());
    hub->initObjects();
    return hub;
}

VMShareMgr::~VMShareMgr()
{
    // cleanUp normally ran; a sink must never outlive its hub registered.
    if (m_shareEventSink) {
        // Reached when cleanUp did not run, since cleanUp leaves the sink pointer null.
        if (auto* share = sharehub::shareApi())
            share->SetEventSink(nullptr);
        delete m_shareEventSink;
    }
}

void VMShareMgr::initObjects()
{
    // On the way through create no makers have been set from outside yet; setMakers can replace
    // this fit manager afterwards.
    m_fitMgr = m_makers.fitMgr ? m_makers.fitMgr() : VMFitMgr::create();
    m_isManualExitFullscreen = false;
    m_isManualExitMaxWindow = false;
    m_shareAudioMgr = VMShareAudioMgr::create();
    // The hub owns this raw pointer. The share interface is merely lent it, so the hub must
    // unregister it before deleting it, in cleanUp or in the destructor.
    m_shareEventSink = new VMShareEventSink();
    if (auto* share = sharehub::shareApi())
        share->SetEventSink(m_shareEventSink);
}

void VMShareMgr::setMakers(Makers makers)
{
    m_makers = std::move(makers);
    // Makers without a fit manager maker leave the current fit manager in place. Otherwise the old
    // one is cleaned up before the new one is made, so the two are not at work together.
    if (!m_makers.fitMgr)
        return;
    if (m_fitMgr)
        m_fitMgr->cleanUp();
    m_fitMgr = m_makers.fitMgr();
}

// The sink is taken off the share interface before it is destroyed, so that
// no event reaches a deleted sink.
void VMShareMgr::cleanUp()
{
    // Delayed calls are cancelled first, so that none of them runs on a hub whose parts are
    // already gone.
    base::RunLoop::main()->cancelPerforms(this);
    // The camera share is stopped while its manager still exists; two lines further down that
    // manager is released.
    stopShareCamera();
    cleanUpHubPart(m_fitMgr, &VMFitMgr::cleanUp);
    cleanUpHubPart(m_shareCameraMgr, &VMShareCameraMgr::cleanUp);
    cleanUpHubPart(m_selectShareMgr, &VPShareSelectWindowController::cleanUp);
    cleanUpHubPart(m_shareSettingMgr, &VPShareSettingWndCtrl::cleanUp);
    if (auto* share = sharehub::shareApi())
        share->SetEventSink(nullptr);
    delete m_shareEventSink;
    // The null tells the destructor that the sink is already gone and prevents a second delete.
    m_shareEventSink = nullptr;
    // Released after the sink, so no share event can arrive through it while the audio manager is
    // being cleaned up.
    cleanUpHubPart(m_shareAudioMgr, &VMShareAudioMgr::cleanUp);
    if (m_cableShareTrustWindow) {
        m_cableShareTrustWindow->close();
        m_cableShareTrustWindow->cleanUp();
        m_cableShareTrustWindow.reset();
    }
    cleanUpStatusBarPSO();
}

int32_t VMShareMgr::getShareSettingType() const
{
    auto* share = sharehub::shareApi();
    return share ? share->GetShareSettingType() : 0;
}

void VMShareMgr::setShareSettingType(int32_t type)
{
    if (auto* share = sharehub::shareApi())
        share->SetShareSettingType(type);
}

uint32_t VMShareMgr::getActiveShareId() const
{
    auto* share = sharehub::shareApi();
    return share ? share->GetSharingUserId() : 0;
}

// IsReceivingShare yields a number here, not just yes or no: getAvaliableViewShareUserId uses it
// as the upper bound of its index loop.
int32_t VMShareMgr::getShareSourceCount() const
{
    auto* share = sharehub::shareApi();
    return share ? share->IsReceivingShare() : 0;
}

int32_t VMShareMgr::getMyShareType() const
{
    auto* share = sharehub::shareApi();
    // Looks up the user's own share source by id; 0 is the answer when there is no interface or no
    // such source.
    auto* source = share ? share->GetShareSourceByUserId(static_cast<int32_t>(sharehub::myUserId())) : nullptr;
    return source ? source->GetSharingType() : 0;
}

bool VMShareMgr::isSenderSupportAnnotation(uint32_t sourceId) const
{
    auto* share = sharehub::shareApi();
    return share && share->IsSenderSupportAnnotation(sourceId);
}

bool VMShareMgr::isScreenShareDisabled() const { return askContext([](IQorConfContext& c) { return c.IsScreenShareDisabled(); }); }
bool VMShareMgr::canShareCamera() const { return askContext([](IQorConfContext& c) { return c.CanShareCamera(); }); }
bool VMShareMgr::canShareComputerAudioOnly() const { return askContext([](IQorConfContext& c) { return c.CanShareComputerAudioOnly(); }); }
bool VMShareMgr::canShareFrame() const { return askContext([](IQorConfContext& c) { return c.CanShareFrame(); }); }
bool VMShareMgr::isMultiShareDisabled() const { return askContext([](IQorConfContext& c) { return c.IsMultiShareDisabled(); }); }

// The stored switch m_isEnableShareVelaWindows counts only during a screen share sent by this
// user, and not in a direct share client. In other states the answer is false, even if the switch
// is on.
bool VMShareMgr::isEnableShareVelaWindows() const
{
    auto* helper = sharehub::confHelper();
    if (!helper || helper->isDirectShareClient() || !helper->isSendingSharing())
        return false;
    auto sending = managers::sharingSendingController();
    return sending && sending->sharingType() == kHubShareTypeScreen && m_isEnableShareVelaWindows;
}

std::shared_ptr<ui::Screen> VMShareMgr::getSharedScreen() const
{
    auto sending = managers::sharingSendingController();
    return sending ? sending->getSharedScreen() : nullptr;
}

// When both windows show the user, the meeting window's controller wins, because it comes first in
// the array.
std::shared_ptr<VPConfSharingMainViewController> VMShareMgr::getReceivingShareMgrWithUserId(int32_t userId) const
{
    const auto found = getReceivingShareMgrArrayWithUserId(userId);
    return found.empty() ? nullptr : found.front();
}

std::vector<std::shared_ptr<VPConfSharingMainViewController>> VMShareMgr::getReceivingShareMgrArrayWithUserId(int32_t userId) const
{
    std::vector<std::shared_ptr<VPConfSharingMainViewController>> found;
    auto* helper = sharehub::confHelper();
    // Ids are signed here, so 0, negative values and unsigned ids above 2147483647 that were cast
    // on the way in find nothing.
    if (userId < 1 || !helper)
        return found;
    // The meeting window is tested before the second monitor, and getReceivingShareMgrWithUserId
    // relies on that order. The result holds at most two controllers, none of them null.
    for (const auto& controller : { sharehub::mainShareController(), sharehub::auxShareController() })
        if (controller && helper->isSameUser(controller->getShareViewUserId(), static_cast<uint32_t>(userId)))
            found.push_back(controller);
    return found;
}

int32_t VMShareMgr::getShareSourceIdWithShareView(const ui::ViewRef& view) const
{
    if (!sharehub::isSending() && !sharehub::isReceiving())
        return -1;
    // No view stands for the user's own share, so the own id is returned, provided that a share is
    // being sent or received at all. A view that neither window shows gives -1.
    if (!view)
        return static_cast<int32_t>(sharehub::myUserId());
    for (const auto& controller : { sharehub::mainShareController(), sharehub::auxShareController() })
        if (controller && controller->sharingVideo() == view)
            return static_cast<int32_t>(controller->getShareViewUserId());
    return -1;
}

// The active share when its content is ready (even when a window shows it
// already); else the first received share that no window shows.
uint32_t VMShareMgr::getAvaliableViewShareUserId() const
{
    auto* helper = sharehub::confHelper();
    auto* share = sharehub::shareApi();
    if (!share || (helper && helper->isDirectShareClient()))
        return 0;
    const uint32_t active = share->GetSharingUserId();
    if (active > 0) {
        int32_t value = 0;
        auto* source = share->GetShareSourceByUserId(static_cast<int32_t>(active));
        // The source counts as ready when the call returns 0, taken as success, and has also set
        // value to something other than 0. If either fails, the search below goes on.
        if (source && !source->IsReceivingFromSource(&value) && value != 0)
            return active;
    }
    const uint32_t main = sharehub::mainShownUser();
    const uint32_t aux = sharehub::auxShownUser();
    const uint32_t me = sharehub::myUserId();
    const int32_t count = share->IsReceivingShare();
    // Takes the first source in index order that is neither shown nor the user's own. With sources
    // 5, 7 and 9, own id 5, 7 in the meeting window and no second window, 5 and 7 are skipped and
    // 9 is returned. 0 means nothing is left to show.
    for (int32_t index = 0; index < count; ++index) {
        auto* source = share->GetShareSourceAt(index);
        const uint32_t user = source ? source->GetUserId() : 0;
        if (source && user != main && user != aux && user != me)
            return user;
    }
    return 0;
}

uint32_t VMShareMgr::getShareUserIdBeforeISend() const
{
    auto* share = sharehub::shareApi();
    // The remembered share is usable if it still has a source and the second monitor does not show
    // it already. If 12 was remembered and the second monitor shows 12, the choice falls to
    // getAvaliableViewShareUserId.
    const bool exists = share && m_shareIdBeforeISending > 0 && share->GetShareSourceByUserId(m_shareIdBeforeISending);
    if (exists && static_cast<uint32_t>(m_shareIdBeforeISending) != sharehub::auxShownUser())
        return static_cast<uint32_t>(m_shareIdBeforeISending);
    return getAvaliableViewShareUserId();
}
