// What the UI manager does for the meeting windows' sharing layouts.
#include "VCommonUI/VMTooltipMgr.h"
#include "core/VPConfUIMgr.h"
#include "core/uimgr/VPConfUIMgrFactory.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"

void VPConfUIMgr::onSendingSharingStopped()
{
    if (auto style = displayStyle())
        style->onSendingSharingStopped();
    if (auto* tooltips = VMTooltipMgr::sharedMgr())
        tooltips->closeTooltip();
}

std::shared_ptr<VMAuxUIMgr> VPConfUIMgrFactory::createAuxUIMgr() { return VMAuxUIMgr::create(); }
