#pragma once

#include <memory>

#include "base/Subscriptions.h"
#include "ui/Window.h"

class VMFloatWindow;

// What the owner of a float window may answer.
class VMFloatWindowDelegate {
public:
    // NO keeps the window open on a click elsewhere.
    virtual bool floatWindowShouldAutoclose(VMFloatWindow& window) = 0;

protected:
    ~VMFloatWindowDelegate() = default;
};

// A borderless, shadowed child window that shows one view just below
// another view, and closes itself on a click elsewhere (unless its delegate
// refuses) or, whatever the delegate says, when its parent stops being key.
// It answers invisibleInSharing, so the meeting's remote control can switch
// its mouse handling.
class VMFloatWindow : public ui::Window {
public:
    static constexpr double kGapBelowAnchor = 5;

    // init: content (0, 0, 10, 10), borderless, clear, not opaque.
    static std::shared_ptr<VMFloatWindow> create();
    ~VMFloatWindow() override;

    // Not retained.
    void setFloatDelegate(VMFloatWindowDelegate* delegate) { m_floatDelegate = delegate; }

    // Shows `view` as its content just below the anchor; nothing without an anchor.
    void showView(const ui::ViewRef& view, const ui::ViewRef& relativeView);
    // Closes unless the delegate answers NO.
    void autoclose();
    void close() override;
    void invisibleInSharing() { }

protected:
    VMFloatWindow();

private:
    void startObservers(const ui::WindowRef& parent);

    VMFloatWindowDelegate* m_floatDelegate { nullptr };
    // The click monitor and the parent's resign-key observer while shown.
    base::Subscriptions m_observers;
};
