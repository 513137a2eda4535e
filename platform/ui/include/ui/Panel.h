#pragma once

#include "ui/Window.h"

namespace ui {

// A window that serves another: it hides when the application deactivates,
// never becomes main, is kept when closed, and may float above normal windows
// or become key only when a view in it needs the keyboard.
class Panel : public Window {
public:
    static std::shared_ptr<Panel> create(const Rect& contentRect, uint32_t styleMask, bool defer = false);

    bool canBecomeMainWindow() const override { return false; }
    bool canBecomeKeyWindow() const override;

    bool isFloatingPanel() const { return level() == WindowLevel::Floating; }
    // Moves the panel to the floating level, or back to the normal one.
    void setFloatingPanel(bool flag) { setLevel(flag ? WindowLevel::Floating : WindowLevel::Normal); }
    bool becomesKeyOnlyIfNeeded() const { return m_becomesKeyOnlyIfNeeded; }
    void setBecomesKeyOnlyIfNeeded(bool flag) { m_becomesKeyOnlyIfNeeded = flag; }
    // Whether the panel takes events while another window runs modally.
    bool worksWhenModal() const { return m_worksWhenModal; }
    void setWorksWhenModal(bool flag) { m_worksWhenModal = flag; }

protected:
    Panel(const Rect& contentRect, uint32_t styleMask);

private:
    bool m_becomesKeyOnlyIfNeeded { false };
    bool m_worksWhenModal { false };
};

} // namespace ui
