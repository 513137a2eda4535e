#pragma once

#include <memory>

#include "mainwindow/VPHoverRowCellView.h"
#include "ui/Popover.h"

class VMButton;
class VMImageBackgroundButton;

// The meeting list's row for connecting a calendar: a link that opens the
// account's calendar set-up page and then has the list re-read the calendar
// configuration ("Noti_Refresh_CalendarConfig", "refreshTimes" 10), and a "?"
// button that toggles a help popover. Both show only while the account has
// the service's own calendar integration.
class VPCalendarConfigItemView : public VPHoverRowCellView {
public:
    static constexpr double kWidth = 400;
    static constexpr double kHeight = 40;
    static constexpr double kLinkNibWidth = 150;
    static constexpr double kHelpGap = 4;

    static std::shared_ptr<VPCalendarConfigItemView> create();
    ~VPCalendarConfigItemView() override;

    void localizeButtons();
    void initOptions();
    void showCalendarConfigOptions(bool show);
    void onClickConnectCalendar();
    void showCalendarHelpPopover(ui::View& sender);
    // The meeting list's row of this item; kNotFound while the link is hidden.
    long indexInTableView() const override;
    void cleanup();

    const std::shared_ptr<VMButton>& connectCalendar() const { return m_connectCalendar; }
    const std::shared_ptr<VMImageBackgroundButton>& connectCalendarHelp() const { return m_connectCalendarHelp; }
    const ui::PopoverRef& calendarHelpPop() const { return m_calendarHelpPop; }

protected:
    VPCalendarConfigItemView();

private:
    void awakeFromNib();

    std::shared_ptr<VMButton> m_connectCalendar;
    std::shared_ptr<VMImageBackgroundButton> m_connectCalendarHelp;
    ui::PopoverRef m_calendarHelpPop;
};
