// The side panel's part of the local share starting and stopping.
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"

void VMMainUIMgr::sidePanelSendingShareDidStarted()
{
    if (auto panel = sidePanelMgr())
        panel->sendingShareDidStarted();
}

void VMMainUIMgr::sidePanelSendingShareDidStopped()
{
    if (auto panel = sidePanelMgr())
        panel->sendingShareDidStopped();
}
