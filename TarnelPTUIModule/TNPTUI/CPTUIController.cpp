#include "TNPTUI/CPTUIController.h"

#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTAppSinkWrapper.h"

bool CPTUIController::CleanUp()
{
    if (get_pt_app_sink_wrapper())
        if (auto loader = ptmanagers::loader())
            loader->cleanUp();
    return true;
}

bool CPTUIController::ShowUI(uint32_t showFlag, int32_t uiType)
{
    if (uiType != kPTUIType)
        return false;
    auto* wrapper = get_pt_app_sink_wrapper();
    if (wrapper && wrapper->appEventWrapper())
        if (auto loader = ptmanagers::loader())
            loader->showPTUI(showFlag, kPTUIType);
    return true;
}
