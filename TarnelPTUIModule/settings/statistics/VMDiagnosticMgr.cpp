/*
 * Owns the statistics pane's view controller and stands between it and a delegate: requests for
 * the view, the height and a refresh go down to the controller, and a tab change comes back up as
 * a call for a new tab size. The business-layer getters walk from the conference interface to the
 * object they need and give null as soon as a link is absent. After cleanUp the controller is
 * gone, so the view is null, the height 0 and a refresh does nothing.
 */
#include "settings/VMDiagnosticMgr.h"

#include <utility>

#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "business/IQorVideoAPI.h"
#include "core/VMPTHelper.h"
#include "settings/VMDiagnosticViewController.h"
#include "settings/VMSettingWindowController.h"
#include "settings/statistics/DiagnosticCellStyle.h"

std::shared_ptr<VMDiagnosticMgr> VMDiagnosticMgr::create()
{
    std::shared_ptr<VMDiagnosticMgr> manager(new VMDiagnosticMgr());
    manager->init();
    return manager;
}

VMDiagnosticMgr::VMDiagnosticMgr() : m_style(std::make_unique<DiagnosticCellStyle>()) { }

// Defined here, where the header of DiagnosticCellStyle is included: unique_ptr needs the complete
// type to delete it.
VMDiagnosticMgr::~VMDiagnosticMgr() = default;

void VMDiagnosticMgr::init()
{
    m_diagnosticViewController = VMDiagnosticViewController::create();
    // The controller's create() has already loaded the view and run one update before this
    // hand-over, so that first pass could not read from this manager.
    m_diagnosticViewController->setDiagnosticMgr(this);
}

ui::ViewRef VMDiagnosticMgr::getDiagnosticView()
{
    return m_diagnosticViewController ? m_diagnosticViewController->view() : nullptr;
}

double VMDiagnosticMgr::getNeededWindowHeight()
{
    return m_diagnosticViewController ? m_diagnosticViewController->getNeededWindowHeight() : 0;
}

void VMDiagnosticMgr::updateDiagnosticInfo()
{
    if (m_diagnosticViewController)
        m_diagnosticViewController->updateInfoArray();
}

void VMDiagnosticMgr::updateWindowHeight()
{
    if (m_delegate)
        m_delegate->updateTabSize();
}

void VMDiagnosticMgr::cleanUp()
{
    // The member is emptied before the controller's own cleanUp runs, so a call coming back here
    // meanwhile finds no controller.
    if (auto controller = std::exchange(m_diagnosticViewController, nullptr))
        controller->cleanUp();
    m_delegate = nullptr;
}

IQorConfMgrAPI* VMDiagnosticMgr::getConfApi() { return VMPTHelper::getConfApi(); }

IQorAudioAPI* VMDiagnosticMgr::getAudioApi()
{
    IQorConfMgrAPI* conf = getConfApi();
    return conf ? conf->GetAudioObj() : nullptr;
}

IQorVideoAPI* VMDiagnosticMgr::getVideoApi()
{
    IQorConfMgrAPI* conf = getConfApi();
    return conf ? conf->GetVideoObj() : nullptr;
}

IQorShareAPI* VMDiagnosticMgr::getShareApi()
{
    IQorConfMgrAPI* conf = getConfApi();
    return conf ? conf->GetShareObj() : nullptr;
}

IQorConfStatus* VMDiagnosticMgr::getConfStatus()
{
    IQorConfMgrAPI* conf = getConfApi();
    return conf ? conf->GetConfStatusObj() : nullptr;
}

IQorUser* VMDiagnosticMgr::getMySelf()
{
    IQorConfMgrAPI* conf = getConfApi();
    IQorUserList* users = conf ? conf->GetUserList() : nullptr;
    return users ? users->GetMySelf() : nullptr;
}

std::string VMDiagnosticMgr::getNetWorkStringByType(int32_t type)
{
    switch (type) {
    case 0: return "Wired";
    case 1: return "WiFi";
    case 2: return "PPP";
    case 3: return "3G";
    default: return "Other";
    }
}
