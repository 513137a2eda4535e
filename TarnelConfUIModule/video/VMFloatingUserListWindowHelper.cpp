/*
 * Ties a helper to the floating list window and answers questions about docking. The answers are
 * neutral: the docking type is none and frames come back unchanged, so a caller that applies such
 * a frame leaves the window where it was.
 */
#include "video/VMFloatingUserListWindowHelper.h"

#include "video/VPFloatVideoPListWindow.h"

std::shared_ptr<VMFloatingUserListWindowHelper> VMFloatingUserListWindowHelper::create(
    const std::shared_ptr<VPFloatVideoPListWindow>& window)
{
    std::shared_ptr<VMFloatingUserListWindowHelper> helper(new VMFloatingUserListWindowHelper());
    helper->m_myWindow = window;
    return helper;
}

// The geometry methods don't read the window, so they answer the same after this call.
void VMFloatingUserListWindowHelper::cleanup() { m_myWindow.reset(); }
int32_t VMFloatingUserListWindowHelper::getVideoUserListCustomizedType() const { return 0; }
void VMFloatingUserListWindowHelper::windowDidMove() { }
VMFloatingUserListWindowHelper::DockingType VMFloatingUserListWindowHelper::checkIfNeedDockingType() const
{
    return kVMDockingTypeNone;
}
void VMFloatingUserListWindowHelper::dockUserListWindow(DockingType) { }
ui::Rect VMFloatingUserListWindowHelper::calcDockingWindowFrame(const ui::Rect& frame, DockingType) const { return frame; }
ui::Rect VMFloatingUserListWindowHelper::constrainWindowInCurScreen(const ui::Rect& frame, DockingType) const
{
    return frame;
}
ui::Rect VMFloatingUserListWindowHelper::correctWindowFrame(const ui::Rect& frame, bool) const { return frame; }
// A default size whatever the docking type; unlike the frame methods, it reflects nothing passed
// in.
ui::Size VMFloatingUserListWindowHelper::getSize4Docking(DockingType) const { return {}; }
ui::Rect VMFloatingUserListWindowHelper::getDraggingScreenFrame() const { return {}; }
