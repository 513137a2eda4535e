#include "core/VMPTHelper.h"

#include "TNPTUI/CTNPTUI.h"
#include "business/IQorConfMgrAPI.h"

IQorVideoAPI* VMPTHelper::getVideoApi()
{
    auto* confApi = g_pPTUI ? g_pPTUI->GetConfMgrAPI() : nullptr;
    return confApi ? confApi->GetVideoObj() : nullptr;
}
