#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "ui/Event.h"
#include "ui/Geometry.h"
#include "ui/Panel.h"

// The one floating tooltip of the process, used where the system's own tool
// tips cannot be (list rows, split buttons, text attachments). Showing a new
// text replaces the one shown.
class VMTooltipMgr : public base::Object {
public:
    static constexpr double kMaximumWidth = 300;
    static constexpr double kPadding = 4;

    static VMTooltipMgr* sharedMgr();
    ~VMTooltipMgr() override;

    bool isTooltipShowing() const;
    bool isTooltipShowingWith(std::string_view text) const;
    const std::string& tooltipString() const { return m_text; }

    // Shows the text with the tooltip's top-left corner at a screen point; it
    // stays until it is closed or replaced. An empty text closes the tooltip.
    void showTooltipWithString(std::string text, ui::Point location);
    // The same, and the tooltip closes by itself once the pointer leaves
    // `effectRect` (screen coordinates), a mouse button goes down, or `window`
    // is gone or no longer visible.
    void showTooltipWithString(std::string text, ui::Point location, ui::Rect effectRect, const ui::WindowRef& window);
    void closeTooltip();

    std::shared_ptr<ui::Panel> tooltipWindow() const { return m_panel; }

private:
    VMTooltipMgr() = default;
    void show(std::string text, ui::Point location);
    void watchPointer(ui::Rect effectRect, const ui::WindowRef& window);
    void stopWatching();
    bool shouldCloseFor(const ui::Event& event) const;

    std::shared_ptr<ui::Panel> m_panel;
    std::string m_text;
    std::optional<ui::Rect> m_effectRect;
    std::weak_ptr<ui::Window> m_window;
    uint64_t m_monitor { 0 };
};
