#pragma once

#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Forward.h"
#include "ui/Popover.h"

class VMPopover;

// What a popover tells its owner: it is about to show, and it has gone.
class VMPopoverDelegate {
public:
    virtual ~VMPopoverDelegate() = default;
    virtual void popoverWillShow(VMPopover&) { }
    virtual void popoverDidDisappeared(VMPopover&) { }
};

// A popover of content shown above a host view. It can be asked to go after
// a delay (a new show or a new request cancels the pending one); with
// hold-on-hover it stays while the pointer is over it and goes once the
// pointer has left, at the next end of that delay.
class VMPopover : public base::Object {
public:
    static std::shared_ptr<VMPopover> popover();
    ~VMPopover() override;

    ui::ViewRef contentView() const { return m_popover->contentView(); }
    void setContentView(ui::ViewRef view);
    bool holdWhenMouseHover() const { return m_holdWhenMouseHover; }
    void setHoldWhenMouseHover(bool hold) { m_holdWhenMouseHover = hold; }
    std::shared_ptr<VMPopoverDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained.
    void setDelegate(const std::shared_ptr<VMPopoverDelegate>& delegate) { m_delegate = delegate; }

    // Shows the content against the host view's upper edge; nothing for a
    // host view in no window. `makeKey` makes its window the key window.
    void showAtHostView(const ui::ViewRef& hostView, bool makeKey);
    void disappearWithDaley(double seconds);
    // Goes at once (the delegate hears of it when it was shown).
    void disappear();
    bool isShown() const { return m_popover->isShown(); }
    // Whether a delayed disappearance is pending.
    bool isDisappearing() const { return m_isDisappearing; }
    ui::WindowRef popoverWindow() const { return m_popover->popoverWindow(); }
    bool isMouseOnPopover() const;

    void cleanUp();

private:
    VMPopover() = default;
    void onDisappearTimer(double seconds);

    ui::PopoverRef m_popover;
    std::weak_ptr<VMPopoverDelegate> m_delegate;
    bool m_holdWhenMouseHover { false };
    bool m_isDisappearing { false };
    base::Subscriptions m_disappearance;
};
