#pragma once

#include <memory>
#include <string>

#include "ui/TouchBarItem.h"

namespace ui {

class TouchBar;

// A touch-bar item that shows a collapsed view (a button, usually) and, when
// its popover is shown, lets a bar of its own take the whole touch bar until
// it is dismissed. The press-and-hold bar is the one shown while the user
// holds the collapsed view down.
class PopoverTouchBarItem : public TouchBarItem {
public:
    static std::shared_ptr<PopoverTouchBarItem> create(std::string identifier);

    ViewRef view() const override { return m_collapsedRepresentation; }
    ViewRef collapsedRepresentation() const { return m_collapsedRepresentation; }
    void setCollapsedRepresentation(ViewRef view) { m_collapsedRepresentation = std::move(view); }
    std::shared_ptr<TouchBar> popoverTouchBar() const { return m_popoverTouchBar; }
    void setPopoverTouchBar(std::shared_ptr<TouchBar> bar) { m_popoverTouchBar = std::move(bar); }
    std::shared_ptr<TouchBar> pressAndHoldTouchBar() const { return m_pressAndHoldTouchBar; }
    void setPressAndHoldTouchBar(std::shared_ptr<TouchBar> bar) { m_pressAndHoldTouchBar = std::move(bar); }
    bool showsCloseButton() const { return m_showsCloseButton; }
    void setShowsCloseButton(bool shows) { m_showsCloseButton = shows; }

    // Shows the popover bar over the touch bar; nothing without a popover bar.
    void showPopover(const ViewRef& sender);
    void dismissPopover(const ViewRef& sender);
    bool isPopoverShown() const { return m_popoverShown; }
    // The view the popover was last shown from (null when shown without one).
    ViewRef popoverSender() const { return m_popoverSender.lock(); }

protected:
    explicit PopoverTouchBarItem(std::string identifier);

private:
    ViewRef m_collapsedRepresentation;
    std::shared_ptr<TouchBar> m_popoverTouchBar;
    std::shared_ptr<TouchBar> m_pressAndHoldTouchBar;
    std::weak_ptr<View> m_popoverSender;
    bool m_showsCloseButton { true };
    bool m_popoverShown { false };
};

} // namespace ui
