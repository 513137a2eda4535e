/*
 * Limits the crosshair to colour picking and turns a mouse release over the view into a
 * size-independent point for the Settings controller.
 */
#include "settings/video/VPSettingVideoPreview.h"

#include "core/PTManagers.h"
#include "settings/VMSettingWindowController.h"
#include "ui/Cursor.h"
#include "ui/Event.h"

std::shared_ptr<VPSettingVideoPreview> VPSettingVideoPreview::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPSettingVideoPreview>(new VPSettingVideoPreview(frame));
}

void VPSettingVideoPreview::resetCursorRects()
{
    auto controller = ptmanagers::settingWindowController();
    if (controller && controller->isVideoVBPickColorButtonClicked() && controller->isVideoVBEnabled())
        addCursorRect(bounds(), ui::Cursor::crosshairCursor());
}

void VPSettingVideoPreview::mouseUp(const ui::Event& event)
{
    const ui::Point point = convertPointFromView(event.locationInWindow(), nullptr);
    const ui::Rect area = bounds();
    // The size check keeps the divisions below from dividing by zero; a drag that ends outside
    // picks nothing.
    if (area.size.width <= 0 || area.size.height <= 0 || !ui::rectContainsPoint(area, point))
        return;
    // In a 320 x 180 view, a release at (80, 135) becomes (0.25, 0.25).
    if (auto controller = ptmanagers::settingWindowController())
        controller->didClickVideoAtPoint(point.x / area.size.width, 1 - point.y / area.size.height);
}
