/*
 * Looks up business interfaces from the global g_pPTUI, testing each link of the chain so that a
 * missing one gives null. Nothing is cached: each call asks again, so callers must test every
 * result and not assume that an earlier one still holds.
 */
#include "core/VMPTHelper.h"

#include "TNPTUI/CTNPTUI.h"
#include "business/IQorConfMgrAPI.h"
#include "business/ITNPTAppAPI.h"

ITNPTAppAPI* VMPTHelper::getPTAppApi() { return g_pPTUI ? g_pPTUI->GetPTAppAPI() : nullptr; }

IQorConfMgrAPI* VMPTHelper::getConfApi() { return g_pPTUI ? g_pPTUI->GetConfMgrAPI() : nullptr; }

IQorConfContext* VMPTHelper::getConfContext()
{
    IQorConfMgrAPI* confApi = getConfApi();
    return confApi ? confApi->GetConfContext() : nullptr;
}

IQorVideoAPI* VMPTHelper::getVideoApi()
{
    IQorConfMgrAPI* confApi = getConfApi();
    return confApi ? confApi->GetVideoObj() : nullptr;
}

IQorAudioAPI* VMPTHelper::getAudioApi()
{
    IQorConfMgrAPI* confApi = getConfApi();
    return confApi ? confApi->GetAudioObj() : nullptr;
}

IVelaWebService* VMPTHelper::getWebServiceApi()
{
    ITNPTAppAPI* app = getPTAppApi();
    return app ? app->GetWebService() : nullptr;
}
