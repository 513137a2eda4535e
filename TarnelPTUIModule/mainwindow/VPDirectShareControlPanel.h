#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMBOLeftIconButton.h"
#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMMovingWindowInfoView.h"
#include "ui/Window.h"

// The floating strip shown while the screen is shared to a room system: what
// is shared (to which room) on a green background, and "Stop Share". It sits
// centred at the top of its screen, right below the menu bar, on every space,
// and the user can drag it away.
class VPDirectShareControlPanel : public ui::Window {
public:
    static constexpr double kHeight = 28;
    static constexpr double kMinInfoWidth = 210;
    static constexpr double kMaxInfoWidth = 600;

    static std::shared_ptr<VPDirectShareControlPanel> create();

    // NO orders the strip out; YES titles it with the room being shared to,
    // sizes and places it, then makes it key and front.
    virtual void showWindow(bool show);
    // Cancels the share and orders the strip out.
    void onStopButtonClicked();
    // Nothing: the strip stays visible to the user while sharing.
    void invisibleInSharing() { }

    bool canBecomeKeyWindow() const override { return true; }
    bool acceptsFirstResponder() override { return true; }

    const VMBackgroundViewRef& backView() const { return m_backView; }
    const VMMovingWindowInfoViewRef& infoView() const { return m_infoView; }
    const VMBOLeftIconButtonRef& stopButton() const { return m_stopButton; }

protected:
    // The ordered-out strip without its views; create() builds them.
    VPDirectShareControlPanel();
    void build();

private:
    void buildBackView();
    void buildStopButton();
    // The info area's width for its title, and the views laid out to it.
    void layoutForInfoWidth(double width);
    static std::string sharingTitle();

    VMBackgroundViewRef m_backView;
    VMMovingWindowInfoViewRef m_infoView;
    VMBOLeftIconButtonRef m_stopButton;
};
