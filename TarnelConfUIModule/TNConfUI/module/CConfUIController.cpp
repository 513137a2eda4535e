/*
 * Forwards the host's build request to the UI loader; without a loader nothing is built and the
 * answer is still 1.
 */
#include "TNConfUI/module/CConfUIController.h"

#include "core/VPConfUILoader.h"

int CConfUIController::createUI()
{
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->createUI();
    return 1;
}
