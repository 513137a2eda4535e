#include "settings/VMDiagnosticMgr.h"

#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "business/IQorVideoAPI.h"
#include "core/VMPTHelper.h"
#include "settings/VMSettingWindowController.h"
#include "settings/statistics/DiagnosticCellStyle.h"

namespace {

// The height of the statistics pane's page without rows.
constexpr double kEmptyPageHeight = 322;

} // namespace

std::shared_ptr<VMDiagnosticMgr> VMDiagnosticMgr::create()
{
    return std::shared_ptr<VMDiagnosticMgr>(new VMDiagnosticMgr());
}

VMDiagnosticMgr::VMDiagnosticMgr() : m_style(std::make_unique<DiagnosticCellStyle>()) { }

VMDiagnosticMgr::~VMDiagnosticMgr() = default;

double VMDiagnosticMgr::getNeededWindowHeight() { return kEmptyPageHeight; }

void VMDiagnosticMgr::updateWindowHeight()
{
    if (m_delegate)
        m_delegate->updateTabSize();
}

void VMDiagnosticMgr::cleanUp() { m_delegate = nullptr; }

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
