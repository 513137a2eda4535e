#pragma once

class VPScheduleWindowController;
struct ScheduleWindowOutlets;

// The schedule window's Schedule (or Save) button: whether the form allows
// pressing it, and where it stands. Made for one evaluation at a time.
class ScheduleButtonState {
public:
    static constexpr double kMinimumWidth = 80;
    static constexpr double kRightMargin = 25;
    static constexpr double kEditingY = -3;

    explicit ScheduleButtonState(VPScheduleWindowController& window);

    // Enabled when the topic is not blank and neither is a text the options
    // require; the layout's calendar and mail buttons follow.
    void updateButtonStatus();
    // Disabled while a rule of the options fails; the topic is not looked at.
    void checkScheduleButtonStatus();
    // Sized to fit, at least 80 wide, its right edge 25 points in from its
    // superview's, its y kept.
    void relayout();
    // A loaded meeting first puts the button at the window's bottom right.
    void placeForEditing();

private:
    bool requiredTextMissing() const;

    VPScheduleWindowController& m_window;
    const ScheduleWindowOutlets& m_o;
};
