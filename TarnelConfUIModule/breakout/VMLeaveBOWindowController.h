#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"
#include "dialogs/VPConfirmWindowController.h"
#include "ui/Menu.h"

class VMLeaveBOWindowBottomView;

// Asks how to leave while inside a breakout room: "Return to Main Session"
// leaves the room only, "Cancel", and "Leave Meeting", which leaves the whole
// meeting for a participant and, for the breakout host, opens a menu to keep
// the meeting running for the others or end it for all. The alert manager
// shows it in place of the meeting's leave confirmation.
class VMLeaveBOWindowController : public VPConfirmWindowController {
public:
    // Menu tags.
    static constexpr long kKeepMeetingTag = 29;
    static constexpr long kEndMeetingTag = 34;

    static std::shared_ptr<VMLeaveBOWindowController> create();

    void windowDidLoad() override;
    // Prepares the window for the local user's role before each showing.
    virtual void updateUI();
    bool isLeaveMeetingShowing() const { return m_isLeaveMenuShowing; }

    void onOKButtonClicked(ui::Button& sender) override;
    void onLeaveMeetingButtonClicked(ui::Button& sender);
    void onMenuAction(ui::MenuItem& item);

    void resetContentSizeToFit() override;
    void resetButtonSizeToFit() override;
    // Clears the leave button's action, then the base clean-up.
    void cleanUp();
    ui::MenuRef getLeaveMenu();
    double getLeaveButtonWidth() const;

    const std::shared_ptr<VMButton>& leaveMeetingButton() const { return m_leaveMeetingButton; }
    const std::shared_ptr<VMLeaveBOWindowBottomView>& buttonContainer() const { return m_buttonContainer; }

protected:
    VMLeaveBOWindowController() = default;
    // The window with the leave button and the button bar added.
    void buildLeaveWindow();

private:
    std::shared_ptr<VMButton> m_leaveMeetingButton;
    bool m_isLeaveMenuShowing { false };
    std::shared_ptr<VMLeaveBOWindowBottomView> m_buttonContainer;
};
