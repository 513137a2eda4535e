#include "core/VMConfHelper.h"

#include "TNConfUI/CTNConfUI.h"
#include "business/IQorConfMgrAPI.h"

IQorConfMgrAPI* VMConfHelper::getConfApi()
{
    // The sink may be gone (before InitModule, after TermModule): no assertion
    // line for a question that is asked on every click.
    return g_pConfUI ? g_pConfUI->GetConfMgrAPI() : nullptr;
}

IQorConfContext* VMConfHelper::getConfContext()
{
    auto* api = getConfApi();
    return api ? api->GetConfContext() : nullptr;
}

IQorVideoAPI* VMConfHelper::getVideoApi()
{
    auto* api = getConfApi();
    return api ? api->GetVideoObj() : nullptr;
}
