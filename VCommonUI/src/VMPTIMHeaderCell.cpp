/*
 * Builds the text of a header cell's tooltip, and lets a second cell leave its avatar out of the
 * mouse tracking it asks for.
 */
#include "VCommonUI/VMPTIMHeaderCell.h"

#include "VCommonUI/VMDateAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "ui/Event.h"
#include "ui/View.h"

std::shared_ptr<VMPTIMHeaderCell> VMPTIMHeaderCell::create()
{
    return std::shared_ptr<VMPTIMHeaderCell>(new VMPTIMHeaderCell());
}

std::string VMPTIMHeaderCell::tooltip() const
{
    // With no edit time the tooltip is empty, not the bare word.
    if (!m_editTime)
        return {};
    return VPBundleHelper::localizedString("Edited") + " " + VMDateAdditions::stringWithPattern(*m_editTime, "hh:mm a");
}

std::shared_ptr<VMPTNewIMHeaderCell> VMPTNewIMHeaderCell::create()
{
    return std::shared_ptr<VMPTNewIMHeaderCell>(new VMPTNewIMHeaderCell());
}

bool VMPTNewIMHeaderCell::wantsToTrackMouseForEvent(const ui::Event& event, const ui::Rect& cellFrame,
                                                    ui::View* controlView, uint64_t /*charIndex*/)
{
    if (!controlView)
        return true;
    const ui::Point point = controlView->convertPointFromView(event.locationInWindow(), nullptr);
    const ui::Rect avatar = getAvatarRect();
    // The avatar's rectangle is relative to the cell, so the cell's origin is added: a cell at
    // (10, 20) with its avatar at (4, 2) tests from (14, 22).
    const ui::Rect onView { cellFrame.origin.x + avatar.origin.x, cellFrame.origin.y + avatar.origin.y, avatar.size.width,
                            avatar.size.height };
    return !ui::rectContainsPoint(onView, point);
}
