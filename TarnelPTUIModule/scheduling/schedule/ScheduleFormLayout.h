#pragma once

#include <string>

#include "ui/Geometry.h"
#include "ui/View.h"

class VPScheduleWindowController;
struct ScheduleWindowOutlets;

// The geometry of the schedule window: the meeting-options box stacked for
// the basic or the advanced-options mode and as high as what it shows, the
// boxes of the form kept one under the other, the form scrolling once it is
// taller than the screen allows, the window fitted to its selected tab, and
// the calendar choices spread over their row. Heights are in points, y up.
class ScheduleFormLayout {
public:
    static constexpr double kRowHeight = 24;
    static constexpr double kBaseHeight = 44;
    static constexpr double kDomainsFieldHeight = 30;
    static constexpr double kBottomMargin = 10;
    static constexpr double kHiddenY = -200;
    static constexpr double kMainBoxMargin = 55;
    static constexpr double kScreenMargin = 60;

    explicit ScheduleFormLayout(VPScheduleWindowController& window);

    // The fixed placements, fonts and colours, once the layout is loaded.
    void setUp();

    void clickAdvanceOptionsButton();
    double requiredMeetingBoxHeight();
    void rearrangeMeetingOptionsSubItems();
    void adjustMeetingOptionBoxForRearrangeSubItems();
    // Grows (or shrinks) the option box downwards; the calendar box follows.
    void adjustMeetingOptionsBox(bool increase, double amount);
    // Grows (or shrinks) the form below its top edge.
    void adjustParentBox(bool increase, double amount);
    void adjustMainBox();
    double allowedMaxMainBoxHeight() const;
    void updateScrollView();
    void scrollToBeginning();
    void scrollToMeetingOptions();
    void updateTabSize();
    void switchTabViewName(const std::string& identifier);
    void rearrangeMeetingCalendarSubItems();
    // The option box fitted and stacked, then the form and the window.
    void rearrangeForm();

private:
    const ScheduleWindowOutlets& outlets() const;
    double neededMainBoxHeight() const;
    double advancedHeight();
    void stackBasicItems();
    void stackAdvancedItems();
    // Answers the field's height.
    double placeAlternateHostField();
    void setUpColours();
    void setUpLinkButton(const ui::ViewRef& view);

    VPScheduleWindowController& m_window;
};
