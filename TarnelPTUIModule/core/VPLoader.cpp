/*
 * Builds the module's root and its members through a factory, runs an idle pump that gives the
 * business layer and the assistant link regular turns, and takes everything down in a set order.
 * initPTLoader makes the root once and keeps it in a shared slot, so a factory has to be set
 * before that to take part. initModule is a separate later step that deals with sign-in and starts
 * the pump. After cleanUp the members it released are null, and the meeting questions answer
 * false.
 */
#include "core/VPLoader.h"

#include "base/Dispatch.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "base/Timer.h"
#include "chatlists/VMIMMessageHelper.h"
#include "core/PTManagers.h"
#include "core/alerts/VMNormalInfoWindowController.h"
#include "core/VMPTNavigatorHelper.h"
#include "core/VMPTUIMgr.h"
#include "core/root/VPConfWindowFollower.h"
#include "core/VPConferenceStatusIndicator.h"
#include "core/VPJoinConfHelper.h"
#include "core/root/VPLoaderFactory.h"
#include "core/root/VPModuleInteractionPT.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/root/VPPTEventsHelper.h"
#include "core/VPPTMainMenuMgr.h"
#include "core/system/VPPTSystemHelper.h"
#include "core/VPPTUtilHelper.h"
#include "phone/VMCorvaneInteractionMgr.h"
#include "core/alerts/VPTNPTUIHelper.h"
#include "mainwindow/VMCalendarUtilHelper.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "messaging/VMChatMgr.h"
#include "phone/VMAssistantProcessHelper.h"
#include "phone/VMCallHistoryHelper.h"
#include "phone/VMSIPCallHelper.h"
#include "qorlib/Logging.h"
#include "signin/VPLoginWindowController.h"
#include "signin/VPNewVersionUpdateWindowController.h"

namespace {
// Where the root lives once initPTLoader has made it: it is never made on
// first use, so calls before initPTLoader reach nothing. A reset of the
// process state between tests empties it.
std::shared_ptr<VPLoader>& sharedLoader()
{
    static base::Singleton<std::shared_ptr<VPLoader>> slot([] { return std::make_shared<std::shared_ptr<VPLoader>>(); });
    return *slot.get();
}

// Holds the factory for the next initPTLoader; while it is null, create makes the standard one.
std::shared_ptr<VPLoaderFactory>& loaderCreationFactory()
{
    static base::Singleton<std::shared_ptr<VPLoaderFactory>> slot(
        [] { return std::make_shared<std::shared_ptr<VPLoaderFactory>>(); });
    return *slot.get();
}

// The chat manager of systems before 10.8 tells of messages itself; later
// systems have user notifications.
constexpr int kFirstUserNotificationSystem = 8;

// cleanUp / cleanup on a member that may be missing, then its release.
template <class T>
void cleanUpAndRelease(std::shared_ptr<T>& member)
{
    if (member)
        member->cleanUp();
    member.reset();
}
// The same steps for members that spell the method cleanup. Names are case sensitive, so each
// member needs the template that matches its type.
template <class T>
void cleanupAndRelease(std::shared_ptr<T>& member)
{
    if (member)
        member->cleanup();
    member.reset();
}
} // namespace

void VPLoader::initPTLoader()
{
    // An existing root is kept and a newly set factory ignored. The slot is filled only when
    // create returns, so sharedInstance still answers null while the members are being built.
    if (!sharedLoader())
        sharedLoader() = create(loaderCreationFactory());
}

VPLoader* VPLoader::sharedInstance() { return sharedLoader().get(); }

VMChatMgr* VPLoader::sharedChatMgr() { return ptmanagers::chatMgr().get(); }

VPMainWindowController* VPLoader::sharedMainWindowController() { return ptmanagers::mainWindowController().get(); }

void VPLoader::setSharedInstance(std::shared_ptr<VPLoader> loader) { sharedLoader() = std::move(loader); }

void VPLoader::setCreationFactory(std::shared_ptr<VPLoaderFactory> factory) { loaderCreationFactory() = std::move(factory); }

std::shared_ptr<VPLoader> VPLoader::create(std::shared_ptr<VPLoaderFactory> factory)
{
    std::shared_ptr<VPLoader> loader(new VPLoader());
    loader->init(factory ? std::move(factory) : VPLoaderFactory::create());
    return loader;
}

// The class is named because a destructor cannot reach an override in a derived class. After an
// explicit cleanUp this is the second run described there.
VPLoader::~VPLoader() { VPLoader::cleanUp(); }

void VPLoader::init(std::shared_ptr<VPLoaderFactory> factory)
{
    m_factory = std::move(factory);
    createInterplayAndHelpers();
    createWindowsAndHelpers();
    // The partner softphone's bridge hears the host's commands from the start.
    VMCorvaneInteractionMgr::sharedVMCorvaneMgr();
    // Set last, so the flag is true only once all members are built.
    m_live = true;
}

void VPLoader::createInterplayAndHelpers()
{
    m_loginController = m_factory->createLoginController();
    m_moduleInteraction = m_factory->createModuleInteraction();
    m_ptMainMenuMgr = m_factory->createMainMenuMgr();
    m_confStatus = m_factory->createConfStatus();
    m_systemHelper = m_factory->createSystemHelper();
    m_ptTNUIHelper = m_factory->createTNUIHelper();
    m_joinConfHelper = m_factory->createJoinConfHelper();
    m_confWindowFollower = m_factory->createConfWindowFollower();
}

void VPLoader::createWindowsAndHelpers()
{
    m_updateWindowController = m_factory->createUpdateWindowController();
    m_ptEventsHelper = m_factory->createEventsHelper();
    m_meetingListController = m_factory->createMeetingListHelper();
    m_imMessageHelper = m_factory->createIMMessageHelper();
    m_navigatorHelper = m_factory->createNavigatorHelper();
    m_normalInfoWindow = m_factory->createNormalInfoWindow();
    // A version value of 8 or more selects the user notification manager, 7 the older one. The
    // util helper must be available by the time the root is built.
    const bool userNotifications = VPPTUtilHelper::sharedHelper()->getSystemVersion() >= kFirstUserNotificationSystem;
    m_chatMgr = userNotifications ? m_factory->createUserNotificationChatMgr() : m_factory->createChatMgr();
    m_ptUIMgr = m_factory->createUIMgr();
    m_isPTStartQuiting = false;
    m_sipCallHelper = m_factory->createSIPCallHelper();
    m_callHistoryHelper = m_factory->createCallHistoryHelper();
    m_calendarUtilHelper = m_factory->createCalendarUtilHelper();
}

// Takes one of three ways: automatic login when the business layer asks for it, otherwise the
// login window, or no window at all when the start came from a web join. The pump and the language
// are set up in each case.
void VPLoader::initModule()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    if (app && app->needDoAutoLogin()) {
        if (m_loginController)
            m_loginController->performLoginAction();
    } else if (!VPPTUtilHelper::sharedHelper()->isPTJoinByWeb() && m_loginController) {
        m_loginController->showLoginOrAuthWindow();
    }
    startIdleMessageProcessing();
    updateSystemLanguage();
}

void VPLoader::showPTUI(uint32_t flag, int32_t type)
{
    logging::LogMessage(__FILE__, __LINE__, logging::LOG_INFO).stream() << "showPTUI flag " << flag << " type " << type;
}

// A second run finds the members gone and only stops the pump and tells the
// assistant link again.
void VPLoader::cleanUp()
{
    // The flag and the delayed work go first, so that nothing scheduled earlier starts while
    // members are being released.
    m_live = false;
    m_delayed.cancelAll();
    m_isPTStartQuiting = true;
    cleanUpWindowControllers();
    // Stopped before the helpers go, so no idle pass runs once they are released.
    stopIdleMessageProcessing();
    cleanUpHelpers();
    cleanUpOnDemandWindows();
    cleanUpAndRelease(m_ptUIMgr);
    cleanUpAndRelease(m_sipCallHelper);
    cleanUpAndRelease(m_callHistoryHelper);
    cleanupAndRelease(m_calendarUtilHelper);
    // The assistant link is not a member of the root, so there is no pointer to clear and it is
    // told on each run.
    if (VMAssistantProcessHelper* assistant = VMAssistantProcessHelper::sharedInstance())
        assistant->onAppWilTerm();
}

// The grouping differs from that of creation: the login controller and the module interaction are
// made in createInterplayAndHelpers but released here. A new member needs its release added to one
// of these steps.
void VPLoader::cleanUpWindowControllers()
{
    cleanUpAndRelease(m_updateWindowController);
    cleanupAndRelease(m_ptEventsHelper);
    cleanupAndRelease(m_meetingListController);
    cleanupAndRelease(m_imMessageHelper);
    cleanupAndRelease(m_navigatorHelper);
    cleanupAndRelease(m_normalInfoWindow);
    cleanUpAndRelease(m_loginController);
    m_moduleInteraction.reset();
}

void VPLoader::cleanUpHelpers()
{
    m_ptMainMenuMgr.reset();
    // Needs no cleanUp call, as the indicator's destructor makes it. From here on isInMeeting and
    // canJoinByIDNow both answer false.
    m_confStatus.reset();
    m_systemHelper.reset();
    m_ptTNUIHelper.reset();
    // A join still waiting for a meeting to leave is dropped here without being run.
    cleanupAndRelease(m_joinConfHelper);
    cleanupAndRelease(m_confWindowFollower);
    cleanUpAndRelease(m_chatMgr);
}

void VPLoader::startIdleMessageProcessing()
{
    // Stopping first makes a second call restart the pump instead of running two at once.
    stopIdleMessageProcessing();
    if (VPPTUtilHelper::sharedHelper()->isMacOSMavericksOrLater())
        startDispatchPump();
    else
        startTimerPump();
}

void VPLoader::startDispatchPump()
{
    // The loader owns the source, so a strong capture would form a cycle and keep both alive. With
    // the weak one, a tick that comes after the loader is gone does nothing.
    m_idleSource = base::dispatch::TimerSource::create([weak = weakSelf<VPLoader>()] {
        if (auto loader = weak.lock())
            loader->processIdleMessages();
    });
    m_idleSource->setTimer(kIdleInterval, kIdleInterval, kIdleLeeway);
    // The source does not tick until it is resumed.
    m_idleSource->resume();
}

// Before 10.9 a run-loop timer serves the pump, also while a modal panel or
// a drag runs the loop in its own mode.
void VPLoader::startTimerPump()
{
    m_idleTimer = base::Timer::create(kIdleInterval, true, [weak = weakSelf<VPLoader>()](base::Timer&) {
        if (auto loader = weak.lock())
            loader->processIdleMessages();
    });
    base::RunLoop::main()->addTimer(
        m_idleTimer, { base::kDefaultRunLoopMode, base::kModalPanelRunLoopMode, base::kEventTrackingRunLoopMode });
}

// Handles both kinds of pump, so callers need not know which one is running; with neither it does
// nothing.
void VPLoader::stopIdleMessageProcessing()
{
    if (m_idleSource)
        m_idleSource->cancel();
    m_idleSource.reset();
    // The run loop keeps its own reference to an added timer, so dropping this one would not stop
    // it; invalidating does.
    if (m_idleTimer)
        m_idleTimer->invalidate();
    m_idleTimer.reset();
}

bool VPLoader::isIdlePumpRunning() const { return m_idleSource || m_idleTimer; }

// One tick of the pump. Both receivers are looked up each time, so one that is missing now is
// skipped and picked up on a later tick.
void VPLoader::processIdleMessages()
{
    if (VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance())
        app->energizeIdleProcess();
    if (VMAssistantProcessHelper* assistant = VMAssistantProcessHelper::sharedInstance())
        assistant->energizeIdleProcess();
}

bool VPLoader::isInMeeting() { return m_confStatus && m_confStatus->isInMeeting(); }

// With an indicator this is the opposite of isInMeeting. Without one both answer false, so neither
// can be derived from the other.
bool VPLoader::canJoinByIDNow() { return m_confStatus && m_confStatus->canJoinByIDNow(); }

bool VPLoader::needsConfirmWhenClosingPT()
{
    // During a system shutdown no confirmation is asked for, even in a meeting, so the question
    // cannot hold the shutdown up.
    if (m_systemHelper && m_systemHelper->isSystemShuttingDown())
        return false;
    return isInMeeting();
}

void VPLoader::updateSystemLanguage()
{
    if (VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance())
        app->setLanguageID(VPPTUtilHelper::sharedHelper()->getCurrentLanguageCodeForWebService());
}

std::optional<std::string> VPLoader::getNewVersionDownloadUrl()
{
    const std::optional<std::string> domain = VPPTUtilHelper::sharedHelper()->getProductDomain();
    // Without a domain there is no address at all, instead of a bare path. The path is appended as
    // it stands, so the domain should not end in a slash.
    if (!domain)
        return std::nullopt;
    return *domain + "/support/down4j";
}
