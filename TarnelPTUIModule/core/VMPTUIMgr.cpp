/*
 * Builds the module's managers from a factory, keeps them until cleanUp and hands out plain
 * pointers to them. The objects are made before the other start-up steps because
 * checkRetinaResource needs the download manager and is skipped without one. The login and chat
 * accessors look their object up on each call, and the main and settings windows are reached
 * through the login controller, so they are null whenever it is.
 */
#include "core/VMPTUIMgr.h"

#include "VCommonUI/VMUtil.h"
#include "core/PTManagers.h"
#include "core/VMDirectShareMgr.h"
#include "core/VMPTAlertMgr.h"
#include "core/VMPTUIEventCenter.h"
#include "core/VMSecurityMgr.h"
#include "core/VPLoader.h"
#include "core/root/VPLoaderFactory.h"
#include "emoji/VMDownloadMgr.h"
#include "emoji/VMIMScreenShotMgr.h"
#include "settings/VMSettingWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Application.h"

namespace {
// Others may still share the object, so it is told to clean up before this reference is dropped.
// The member is null afterwards, which lets the destructor run cleanUp again after an explicit
// call.
template <class T>
void cleanUpMember(std::shared_ptr<T>& member)
{
    if (member)
        member->cleanUp();
    member.reset();
}
} // namespace

std::shared_ptr<VMPTUIMgr> VMPTUIMgr::create(std::shared_ptr<VPLoaderFactory> factory)
{
    std::shared_ptr<VMPTUIMgr> manager(new VMPTUIMgr());
    manager->init(factory ? std::move(factory) : VPLoaderFactory::create());
    return manager;
}

VMPTUIMgr::~VMPTUIMgr() { cleanUp(); }

void VMPTUIMgr::init(std::shared_ptr<VPLoaderFactory> factory)
{
    m_factory = std::move(factory);
    initObjects();
    enalbeCoreDumps();
    resetFileHandleCount();
    checkRetinaResource();
}

void VMPTUIMgr::initObjects()
{
    m_eventCenter = m_factory->createEventCenter();
    m_directShareMgr = m_factory->createDirectShareMgr();
    m_screenShotMgr = m_factory->createScreenShotMgr();
    m_downloadMgr = m_factory->createDownloadMgr();
    m_alertMgr = m_factory->createAlertMgr();
}

void VMPTUIMgr::cleanUp()
{
    cleanUpMember(m_eventCenter);
    cleanUpMember(m_directShareMgr);
    cleanUpMember(m_screenShotMgr);
    cleanUpMember(m_downloadMgr);
    cleanUpMember(m_alertMgr);
    m_securityMgr.reset();
}

void VMPTUIMgr::terminate()
{
    if (ui::Application* application = ui::Application::sharedApplication())
        application->terminate();
}

VPLoginWindowController* VMPTUIMgr::getLoginWindowController()
{
    // The caller gets no ownership: the pointer is good only while the controller is kept alive
    // elsewhere.
    return ptmanagers::loginController().get();
}

VPMainWindowController* VMPTUIMgr::getMainWindowController()
{
    VPLoginWindowController* login = getLoginWindowController();
    return login ? login->mainWindowController() : nullptr;
}

VMSettingWindowController* VMPTUIMgr::getSettingWindowController()
{
    VPLoginWindowController* login = getLoginWindowController();
    return login ? login->settingWindowController() : nullptr;
}

VMChatMgr* VMPTUIMgr::getChatMgr()
{
    return ptmanagers::chatMgr().get();
}

VMSecurityMgr* VMPTUIMgr::getSecurityMgr()
{
    // The factory is kept through cleanUp, so a request made after it builds a new security
    // manager.
    if (!m_securityMgr && m_factory)
        m_securityMgr = m_factory->createSecurityMgr();
    return m_securityMgr.get();
}

void VMPTUIMgr::meetingEnterFullscreen()
{
    if (VMSettingWindowController* settings = getSettingWindowController())
        settings->changeSettingsWindowLevel(VMUtil::getFloatingWindowLevel());
}

void VMPTUIMgr::meetingExitFullscreen()
{
    if (VMSettingWindowController* settings = getSettingWindowController())
        settings->changeSettingsWindowLevel(VMUtil::getNormalWindowLevel());
}

void VMPTUIMgr::checkRetinaResource()
{
    if (m_downloadMgr)
        m_downloadMgr->checkUpdateForType(kRetinaResourceType);
}
