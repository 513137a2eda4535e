/*
 * Builds, holds and tears down the managers behind a meeting's UI, and keeps the one shared
 * VPConfUIMgr. initUIMgr makes that object with whatever factory was set beforehand, and initUI
 * then fills its fields through the factory. initMainUI and initAuxUI each build one window at
 * most once, and attach an annotation manager and fit bars to it. cleanUp empties the fields again
 * in an order of its own, which is not the reverse of creation, and must run before the shared
 * reference is dropped, since dropping it does not call cleanUp.
 */
#include "core/VPConfUIMgr.h"

#include <utility>

#include "VCommonUI/VMTooltipMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "annotation/VMAnnotationMgr.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "base/Singleton.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/attention/VMAttentionTrackMgr.h"
#include "core/uimgr/VMMeetingDisplayStyleHelper.h"
#include "meetingwindow/VMConfStyleHelper.h"
#include "meetingwindow/VMMeetingMenuMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "core/VMNotificationCenter.h"
#include "core/VPConfHelper.h"
#include "core/uimgr/VPConfUIMgrFactory.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMEventMonitorMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMCastrelMgr.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VMStatusBarMenuMgr.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace {
// Where the UI manager lives once it is made: never made on first use, so
// calls before it exists reach nothing. A reset of the process state between
// tests empties it.
std::shared_ptr<VPConfUIMgr>& sharedManager()
{
    // The singleton holds a pointer to a pointer: the outer one is made on first use, while the
    // inner one stays null until initUIMgr or setSharedInstance assigns it through the returned
    // reference.
    static base::Singleton<std::shared_ptr<VPConfUIMgr>> slot(
        [] { return std::make_shared<std::shared_ptr<VPConfUIMgr>>(); });
    return *slot.get();
}

// May hold null, in which case the constructor falls back on the standard factory.
std::shared_ptr<VPConfUIMgrFactory>& creationFactory()
{
    static base::Singleton<std::shared_ptr<VPConfUIMgrFactory>> slot(
        [] { return std::make_shared<std::shared_ptr<VPConfUIMgrFactory>>(); });
    return *slot.get();
}

// The first minor version of the system that has the local event monitor.
constexpr int kFirstEventMonitorSystemVersion = 14;

// Calls `cleanUp` (or the class's own clean-up) on the manager in `field`
// when one is set, then empties the field.
template <typename T, typename CleanUp>
void releaseManager(std::shared_ptr<T>& field, CleanUp cleanUp)
{
    // The field is emptied before the clean-up runs, so code called back from it finds null
    // instead of a half-released manager, and a second cleanUp skips it. The local pointer keeps
    // the object alive until the call returns.
    if (auto manager = std::exchange(field, nullptr))
        ((*manager).*cleanUp)();
}
} // namespace

VPConfUIMgr::VPConfUIMgr(std::shared_ptr<VPConfUIMgrFactory> factory)
    : m_factory(factory ? std::move(factory) : VPConfUIMgrFactory::create())
{
    // Made here and not in initUI, so it is present whenever a window is built. cleanUp releases
    // it and initUI does not make it again.
    m_fitbarMgr = m_factory->createFitBarMgr();
}

VPConfUIMgr::~VPConfUIMgr() = default;

std::shared_ptr<VPConfUIMgr> VPConfUIMgr::create(std::shared_ptr<VPConfUIMgrFactory> factory)
{
    // The constructor is protected, so make_shared cannot reach it. Observing starts only once a
    // shared pointer owns the object.
    std::shared_ptr<VPConfUIMgr> manager(new VPConfUIMgr(std::move(factory)));
    manager->initNotification();
    return manager;
}

std::shared_ptr<VPConfUIMgr> VPConfUIMgr::sharedUIMgr() { return sharedManager(); }

// Replacing the manager only drops this reference; the old one gets no cleanUp call from here.
void VPConfUIMgr::setSharedInstance(std::shared_ptr<VPConfUIMgr> manager) { sharedManager() = std::move(manager); }

void VPConfUIMgr::setCreationFactory(std::shared_ptr<VPConfUIMgrFactory> factory)
{
    creationFactory() = std::move(factory);
}

void VPConfUIMgr::initUIMgr()
{
    // An existing manager is kept with the factory it has; a factory set later affects only the
    // next one made.
    if (!sharedManager())
        sharedManager() = create(creationFactory());
}

void VPConfUIMgr::createLayoutMgr() { m_layoutMgr = m_factory->createLayoutMgr(); }

void VPConfUIMgr::createDeclared(std::string_view manager)
{
    // A name is recorded only when the factory reports that it made the manager, and
    // cleanUpDeclared acts on recorded names alone.
    if (m_factory->makeDeclared(manager))
        m_declaredMade.emplace(manager);
}

void VPConfUIMgr::cleanUpDeclared(std::string_view manager)
{
    auto made = m_declaredMade.find(manager);
    if (made == m_declaredMade.end())
        return;
    // The name is forgotten before the factory is called, so a repeated request for the same
    // manager ends at the check above.
    m_declaredMade.erase(made);
    m_factory->cleanUpDeclared(manager);
}

void VPConfUIMgr::addAnnotationMgr(const ui::ViewRef& shareView)
{
    // A null result is not stored, so the array gains no empty entry here.
    if (auto annotation = m_factory->createAnnotationMgr(shareView))
        m_annotationMgrArray.push_back(std::move(annotation));
}

// The managers of the meeting's UI, in their fixed order; the display style
// builds the meeting window (and the second one with two monitors).
void VPConfUIMgr::initUI()
{
    m_userMeetingPreferences = m_factory->createUserMeetingPreferences();
    createLayoutMgr();
    m_sharingSendingController = m_factory->createSharingSendingController();
    m_displayStyleHelper = m_factory->createDisplayStyleHelper();
    m_silentModeHelper = m_factory->createSilentModeHelper();
    // Runs after the layout, sending and silent-mode managers are in their fields, so they can be
    // reached while the windows are being built. Most of the other managers are still null at this
    // point.
    if (auto style = displayStyle())
        style->initUI();
    createMeetingMenuMgr();
    m_thumbnailController = m_factory->createThumbnailVideos();
    relayoutUI();
    m_alertManager = m_factory->createAlertManager();
    createConfStyleHelper();
    m_audioMgr = m_factory->createAudioMgr();
    m_recordMgr = m_factory->createRecordMgr();
    m_qaMgr = m_factory->createQAMgr();
    m_castrelMgr = m_factory->createCastrelMgr();
    // Goes straight to the factory and leaves no record in m_declaredMade; cleanUpSharedManagers
    // cleans it up in the same direct way.
    m_factory->makeDeclared("PollingMgr");
    m_notificationCenter = m_factory->createNotificationCenter();
    m_chatMgr = m_factory->createChatMgr();
    m_shareMgr = m_factory->createShareMgr();
    m_BOMgr = m_factory->createBOMgr();
    m_closedCaptionMgr = m_factory->createClosedCaptionMgr();
    m_pinVideoMgr = m_factory->createPinVideoMgr();
    createShortcuts();
    // This annotation manager is made without a share view; those for the windows' views come from
    // initMainUI and initAuxUI.
    addAnnotationMgr(nullptr);
    m_liveStreamMgr = m_factory->createLiveStreamMgr();
    // Version 13 gets no event monitor and 14 does. Without the helper the version is unknown and
    // none is made.
    if (auto* helper = VPConfHelper::sharedConfHelper(); helper && helper->getSystemVersion() >= kFirstEventMonitorSystemVersion)
        m_eventMonitorMgr = m_factory->createEventMonitorMgr();
    updateMenuBar();
    // Must stay last: until here some of the fields above are still null as a matter of course.
    m_isLive = true;
}

void VPConfUIMgr::initMainUI()
{
    if (m_mainUIMgr)
        return;
    // The field is set before the window's own initUI runs, so code reached from there finds the
    // manager, and a nested call to initMainUI stops at the check above.
    m_mainUIMgr = m_factory->createMainUIMgr();
    if (!m_mainUIMgr)
        return;
    m_mainUIMgr->initUI();
    const auto& sharing = m_mainUIMgr->sharingViewController();
    // Without a sharing controller the annotation manager is still made, only with no view.
    addAnnotationMgr(sharing ? sharing->sharingVideo() : nullptr);
    if (m_fitbarMgr) {
        const auto window = m_mainUIMgr->confWindow();
        m_fitbarMgr->addViewingFitBar(window, 2);
        m_fitbarMgr->addViewingFitBar(window, 3);
        m_fitbarMgr->addSharingFitBar(window);
    }
}

void VPConfUIMgr::initAuxUI()
{
    if (m_auxUIMgr)
        return;
    // Follows initMainUI, but this window gets a single viewing bar and no sharing bar.
    m_auxUIMgr = m_factory->createAuxUIMgr();
    if (!m_auxUIMgr)
        return;
    m_auxUIMgr->initUI();
    addAnnotationMgr(m_auxUIMgr->viewingShareVideo());
    if (m_fitbarMgr)
        m_fitbarMgr->addViewingFitBar(m_auxUIMgr->auxWindow(), 2);
}

void VPConfUIMgr::relayoutUI()
{
    if (m_mainUIMgr)
        m_mainUIMgr->relayoutUI();
}

// Everything the UI manager made, released in its fixed order.
void VPConfUIMgr::cleanUp()
{
    m_isLive = false;
    // Subscriptions end before the first release, so no observed notification reaches a manager
    // that is partly taken apart.
    m_subscriptions.cancelAll();
    enableScreenSaver();
    releaseManager(m_eventMonitorMgr, &VMEventMonitorMgr::cleanUp);
    releaseManager(m_fitbarMgr, &VMFitBarMgr::cleanUp);
    releaseManager(m_chatMgr, &VPConfChatMgr::cleanup);
    releaseManager(m_layoutMgr, &VPConfLayoutMgr::cleanUp);
    releaseManager(m_confStyleHelper, &VMConfStyleHelper::cleanup);
    releaseManager(m_sharingSendingController, &VPConfSendingSharingController::cleanUp);
    releaseManager(m_thumbnailController, &VPConfVideoThumbnailViewBarController::cleanUp);
    cleanUpMainManagers();
    cleanUpSharedManagers();
    releaseManager(m_shareMgr, &VMShareMgr::cleanUp);
    releaseManager(m_BOMgr, &VMBreakoutSessionMgr::cleanUp);
    // The loop goes by index, reads the size on each pass and copies the pointer, so a clean-up
    // that changes the array neither breaks the loop nor frees the manager in mid-call. The array
    // is cleared only afterwards, so lookups made meanwhile still work.
    for (size_t index = 0; index < m_annotationMgrArray.size(); ++index)
        if (auto annotation = m_annotationMgrArray[index])
            annotation->cleanUp();
    m_annotationMgrArray.clear();
    m_hasAnnotationMgrArray = false;
    releaseManager(m_closedCaptionMgr, &VMClosedCaptionMgr::cleanUp);
    // Only the reference is dropped; unlike its neighbours, this manager gets no clean-up call.
    m_pinVideoMgr.reset();
    cleanUpShortcuts();
    // Null when the meeting never became ready, and then skipped.
    releaseManager(m_attentionTrackMgr, &VMAttentionTrackMgr::cleanUp);
    releaseManager(m_liveStreamMgr, &VMLiveStreamMgr::cleanUp);
}

// Teardown steps from the meeting window to the notification hub.
void VPConfUIMgr::cleanUpMainManagers()
{
    releaseManager(m_mainUIMgr, &VMMainUIMgr::cleanup);
    releaseManager(m_auxUIMgr, &VMAuxUIMgr::cleanup);
    releaseManager(m_userMeetingPreferences, &VMUserMeetingPreferences::cleanup);
    releaseManager(m_meetingMenuMgr, &VMMeetingMenuMgr::cleanup);
    releaseManager(m_displayStyleHelper, &VMMeetingDisplayStyleHelper::cleanup);
    releaseManager(m_alertManager, &VPAlertManager::cleanUp);
    releaseManager(m_audioMgr, &VMAudioMgr::cleanUp);
    releaseManager(m_recordMgr, &VMRecordMgr::cleanUp);
    releaseManager(m_silentModeHelper, &VMSilentModeHelper::cleanup);
    releaseManager(m_qaMgr, &VMQAUIMgr::cleanUp);
    releaseManager(m_castrelMgr, &VMCastrelMgr::cleanUp);
    releaseManager(m_notificationCenter, &VMNotificationCenter::cleanUp);
}

// The objects shared beyond one meeting: the polls, the bundle's caches,
// the tooltip and the image cache.
void VPConfUIMgr::cleanUpSharedManagers()
{
    // Neither factory call here consults m_declaredMade, so the factory receives both on every
    // cleanUp, whatever was made.
    m_factory->cleanUpDeclared("PollingMgr");
    VPBundleHelper::cleanUp();
    if (auto* tooltips = VMTooltipMgr::sharedMgr())
        tooltips->closeTooltip();
    m_factory->cleanUpDeclared("VPConfImageMgr");
}

std::shared_ptr<VMAnnotationMgr> VPConfUIMgr::getAnnotationMgrWithShareView(const ui::ViewRef& shareView) const
{
    // Searches in the order of creation. A null `shareView` is a valid key: it matches a manager
    // that has no view of its own.
    for (const auto& annotation : m_annotationMgrArray)
        if (annotation && annotation->shareView() == shareView)
            return annotation;
    return nullptr;
}
