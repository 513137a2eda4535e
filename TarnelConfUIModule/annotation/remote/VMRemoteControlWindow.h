#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"
#include "core/VMInvisibleInSharing.h"
#include "ui/Panel.h"
#include "ui/View.h"

// The remote-control window's panel: borderless, clear and shadowed, so that
// its rounded dark content view is the card the presenter sees. It takes
// the keyboard and the pointer's moves, drops right mouse-downs, and asks
// the remote-control manager to close it on Escape. While someone controls
// the screen, the manager lets the mouse through it (it carries the marker).
class VMRemoteControlWindow : public ui::Panel, public VMInvisibleInSharing {
public:
    static constexpr double kInitialWidth = 253;
    static constexpr double kInitialHeight = 283;

    static std::shared_ptr<VMRemoteControlWindow> create();

    bool acceptsMouseMovedEvents() const override { return true; }
    bool canBecomeKeyWindow() const override { return true; }
    void sendEvent(const ui::Event& event) override;
    void cancelOperation() override;

protected:
    VMRemoteControlWindow();
};

// The dark card with rounded corners; flipped, as are its two areas.
class VMContentView : public ui::View {
public:
    static std::shared_ptr<VMContentView> create(const ui::Rect& frame = {});

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMContentView(const ui::Rect& frame);
    void drawSeparatorAt(double y, const ui::Rect& dirtyRect) const;
};

// The head area (who controls, take back): a line along its last row.
class VMHeadView : public VMContentView {
public:
    static std::shared_ptr<VMHeadView> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using VMContentView::VMContentView;
};

// The list area: a line under the auto-accept button.
class VMBottomView : public VMContentView {
public:
    static constexpr double kSeparatorY = 30;

    static std::shared_ptr<VMBottomView> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using VMContentView::VMContentView;
};

// A button of the card (auto-accept, take back): it takes the keyboard while
// the system's option to move the focus to every control is on, so that the
// arrow keys and the list's Up from its first row can reach it.
class VMRemoteControlCardButton : public VMButton {
public:
    static std::shared_ptr<VMRemoteControlCardButton> create(const ui::Rect& frame = {});
    bool acceptsFirstResponder() override;

protected:
    using VMButton::VMButton;
};
