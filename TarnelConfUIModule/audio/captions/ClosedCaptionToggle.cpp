/*
 * Switches caption viewing on or off and opens or closes the caption window, leaving the setting
 * alone for someone who can type.
 */
#include "audio/ClosedCaptionToggle.h"

#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMClosedCaptionWindowController.h"

void toggleClosedCaptionWindow(VMClosedCaptionMgr& captions)
{
    const bool wasOn = captions.isCCRecvTurnOn();
    auto typing = captions.closedCaptionWindowController();
    const bool canEdit = typing && typing->canEditCC();
    if (!canEdit)
        captions.setIsCCRecvTurnOn(!wasOn);
    // With the viewer on but already hidden, turning it off opens nothing.
    if (captions.getCCWindowVisible() || captions.isCCRecvWndVisible())
        captions.closeCCWindow();
    else if (!wasOn || canEdit)
        captions.openCCWindow();
}
