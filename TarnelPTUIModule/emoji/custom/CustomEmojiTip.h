#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Geometry.h"
#include "ui/Window.h"

// The short notice the custom emoji show beside a chat's emoji button
// ("Added", "This emoji already exists."), in the shared chat tooltip
// window. It closes two seconds later or at the next click in the
// application, whichever comes first.
class CustomEmojiTip : public base::Object {
public:
    static constexpr double kCloseDelay = 2.0;
    // Left and right mouse down and right mouse up.
    static constexpr uint64_t kCloseEventMask = 27;

    static std::shared_ptr<CustomEmojiTip> create();
    ~CustomEmojiTip() override;

    // Shows the text pointing at the middle of the rectangle's top edge
    // (screen coordinates), as a child window above the window.
    void showTip(const std::string& text, const ui::Rect& rect, const ui::WindowRef& parentWnd);
    void schedule2CloseTipWindow();
    void closeTipWindow();
    // Removes the event monitor and the delayed close.
    void cleanUp();
    bool hasEventMonitor() const { return m_mouseMoveEventMonitor != 0; }

protected:
    CustomEmojiTip() = default;

private:
    void removeEventMonitor();

    uint64_t m_mouseMoveEventMonitor { 0 };
};
