/*
 * Handles a click on the caption item and on the two entries of its submenu. Whether the item
 * toggles the options window or the caption window depends on whether the host picks the typist. A
 * submenu entry first closes the options window, then opens the participant panel or takes the
 * editor role.
 */
#include "toolbar/VMStatusBarMenuMgr.h"

#include "audio/ClosedCaptionToggle.h"
#include "audio/VMClosedCaptionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/menus/StatusMenuState.h"
#include "ui/Geometry.h"

// The closed-caption item and its submenu.

namespace {

// Nobody types the captions and I am host: the item toggles the options window.
void toggleStatusMenuCaptionOptions(VMClosedCaptionMgr& captions)
{
    if (captions.getCCOptionWindowVisible())
        captions.closeCCOptionWindow();
    else
        captions.showCCOptionWindow(ui::Rect());
}

} // namespace

void VMStatusBarMenuMgr::onClosedCaption()
{
    makeVelaActive();
    auto captions = managers::closedCaptionMgr();
    if (!captions)
        return;
    if (status_menu::hostPicksCaptionTypist())
        toggleStatusMenuCaptionOptions(*captions);
    else
        toggleClosedCaptionWindow(*captions);
}

void VMStatusBarMenuMgr::onCaptionSubItem(Tag tag)
{
    auto captions = managers::closedCaptionMgr();
    if (captions)
        captions->closeCCOptionWindow();
    // Opening the panel needs no caption manager, so this branch stands ahead of the second null
    // check and returns before the editor role is taken.
    if (tag == kCaptionManageParticipants) {
        if (auto main = managers::mainUIMgr())
            main->openParticipantPanel();
        return;
    }
    if (captions) {
        captions->grabCCEditorRole();
        captions->openCCWindow();
    }
}
