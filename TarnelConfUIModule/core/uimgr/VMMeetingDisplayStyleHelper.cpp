/*
 * Builds both layout objects up front and then switches between them by an integer mask alone, so
 * a change of style creates and destroys nothing. On creation, initHelper fills both pointers
 * before checkDisplayStyle picks the mask, and currentDisplayStyle later maps that mask to a
 * pointer. After uninitHelper both pointers stay null until the init methods run again.
 */
#include "core/uimgr/VMMeetingDisplayStyleHelper.h"

#include "core/VPConfHelper.h"
#include "meetingwindow/VMMeetingDisplayDualStyle.h"
#include "meetingwindow/VMMeetingDisplaySingleStyle.h"
#include "ui/Screen.h"

std::shared_ptr<VMMeetingDisplayStyleHelper> VMMeetingDisplayStyleHelper::create()
{
    // The constructor is protected, which rules out std::make_shared here.
    std::shared_ptr<VMMeetingDisplayStyleHelper> helper(new VMMeetingDisplayStyleHelper());
    helper->initHelper();
    return helper;
}

void VMMeetingDisplayStyleHelper::initHelper()
{
    initSingleStyle();
    initDualStyle();
    checkDisplayStyle();
}

void VMMeetingDisplayStyleHelper::uninitHelper()
{
    m_singleStyle = nullptr;
    m_dualStyle = nullptr;
    m_styleMask = kSingleStyle;
}

std::shared_ptr<VMMeetingDisplayStyle> VMMeetingDisplayStyleHelper::makeSingleStyle() { return VMMeetingDisplaySingleStyle::create(); }

std::shared_ptr<VMMeetingDisplayStyle> VMMeetingDisplayStyleHelper::makeDualStyle() { return VMMeetingDisplayDualStyle::create(); }

void VMMeetingDisplayStyleHelper::initSingleStyle() { m_singleStyle = makeSingleStyle(); }

void VMMeetingDisplayStyleHelper::initDualStyle() { m_dualStyle = makeDualStyle(); }

void VMMeetingDisplayStyleHelper::checkDisplayStyle()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // The null test precedes the calls on helper, so a null helper means single style. Two screens
    // with dual-monitor mode enabled still give mask 0 for a view-only user.
    const bool dual = ui::Screen::screens().size() >= 2 && helper && helper->isEnabledDualMonitorMode() && !helper->isViewOnly();
    setStyleMask(dual ? kDualStyle : kSingleStyle);
}

void VMMeetingDisplayStyleHelper::setStyleMask(int32_t mask)
{
    m_styleMask = mask;
    resetDisplayStyle();
}

std::shared_ptr<VMMeetingDisplayStyle> VMMeetingDisplayStyleHelper::currentDisplayStyle() const
{
    if (m_styleMask == kDualStyle)
        return m_dualStyle;
    if (m_styleMask == kSingleStyle)
        return m_singleStyle;
    return nullptr;
}
