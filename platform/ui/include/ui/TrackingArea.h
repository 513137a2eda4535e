#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/Value.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {

// Tracking-area options with the platform's bit values.
namespace TrackingOption {
constexpr uint32_t MouseEnteredAndExited = 0x01;
constexpr uint32_t MouseMoved = 0x02;
constexpr uint32_t CursorUpdate = 0x04;
constexpr uint32_t ActiveWhenFirstResponder = 0x10;
constexpr uint32_t ActiveInKeyWindow = 0x20;
constexpr uint32_t ActiveInActiveApp = 0x40;
constexpr uint32_t ActiveAlways = 0x80;
constexpr uint32_t AssumeInside = 0x100;
constexpr uint32_t InVisibleRect = 0x200;
constexpr uint32_t EnabledDuringMouseDrag = 0x400;
} // namespace TrackingOption

// A region of a view whose owner is told when the mouse enters it, leaves
// it, or moves inside it. The owner is not retained: once it has gone, no
// event of the area is delivered and the window drops the area from its view.
class TrackingArea final : public base::Object {
public:
    static std::shared_ptr<TrackingArea> create(const Rect& rect, uint32_t options,
                                                const std::shared_ptr<Responder>& owner, base::Value userInfo = {});

    const Rect& rect() const { return m_rect; }
    uint32_t options() const { return m_options; }
    std::shared_ptr<Responder> owner() const { return m_owner.lock(); }
    const base::Value& userInfo() const { return m_userInfo; }

    // Window-system state: whether the mouse was inside at the last check.
    bool mouseInside() const { return m_inside; }
    void setMouseInside(bool inside) { m_inside = inside; }

private:
    TrackingArea() = default;

    Rect m_rect;
    uint32_t m_options { 0 };
    std::weak_ptr<Responder> m_owner;
    base::Value m_userInfo;
    bool m_inside { false };
};

using TrackingAreaRef = std::shared_ptr<TrackingArea>;

} // namespace ui
