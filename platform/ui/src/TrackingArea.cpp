/*
 * Builds a tracking area from its rectangle, options, owner and user info; the AssumeInside option
 * decides whether it starts out with the mouse counted as inside.
 */
#include "ui/TrackingArea.h"

#include "ui/Responder.h"

namespace ui {

std::shared_ptr<TrackingArea> TrackingArea::create(const Rect& rect, uint32_t options,
                                                   const std::shared_ptr<Responder>& owner, base::Value userInfo)
{
    auto area = std::shared_ptr<TrackingArea>(new TrackingArea());
    area->m_rect = rect;
    area->m_options = options;
    area->m_owner = owner;
    area->m_userInfo = std::move(userInfo);
    area->m_inside = (options & TrackingOption::AssumeInside) != 0;
    return area;
}

} // namespace ui
