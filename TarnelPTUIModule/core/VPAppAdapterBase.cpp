/*
 * Fetches the interface through the module's sink on each call.
 */
#include "core/VPAppAdapterBase.h"

#include "TNPTUI/CTNPTUI.h"

ITNPTAppAPI* VPAppAdapterBase::getptAppAPI() const
{
    CTNPTUI* sink = get_ptui();
    return sink ? sink->GetPTAppAPI() : nullptr;
}
