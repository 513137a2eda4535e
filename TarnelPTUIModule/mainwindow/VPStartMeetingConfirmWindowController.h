#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/ScrollView.h"
#include "ui/TableRowView.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

class VMBackgroundView;
class VMButton;
class VMStartMeetingConfirmButton;
class VPMeetingItemAdapter;

// Asks, before a new meeting starts, whether one of the meetings about to
// begin is meant instead: at most two of them with a start button each, a
// "View More" row when there are more, and a button to start a new meeting
// anyway. The answer goes to the handler once, after the window has closed;
// Escape closes it without an answer.
class VPStartMeetingConfirmWindowController : public ui::WindowController,
                                              public ui::TableViewDataSource,
                                              public ui::TableViewDelegate {
public:
    // (start a new meeting, view more meetings, meeting number chosen or 0)
    using Handler = std::function<void(bool startNew, bool viewMore, int64_t meetingNumber)>;
    using Meetings = std::vector<std::shared_ptr<VPMeetingItemAdapter>>;

    static constexpr const char* kDetailIdentifier = "MeetingDetailView";
    static constexpr const char* kMoreIdentifier = "MeetingMoreView";
    static constexpr long kMaxRows = 3;
    static constexpr double kWidth = 360;

    static std::shared_ptr<VPStartMeetingConfirmWindowController> create();
    ~VPStartMeetingConfirmWindowController() override;

    void loadWindow() override;
    void windowDidLoad() override;

    const Meetings& closeUpcomingMeetings() const { return m_closeUpcomingMeetings; }
    virtual void setCloseUpcomingMeetings(const Meetings& meetings);
    virtual void popupWithHandler(Handler handler);
    // Works once: a controller whose window is loaded ignores it.
    void showWindow() override;
    // Leaves the parent window first, then closes.
    virtual void close();

    // Actions: each closes the window, then answers.
    void onStartNewMeeting();
    void onCloseWindow();
    void onViewMore();
    void onStartMeetingFromCellButton(ui::Control& sender);

    // The table's rows.
    long numberOfRowsInTableView(ui::TableView& table) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    ui::TableRowViewRef rowViewForRow(ui::TableView& table, long row) override;
    double heightOfRow(ui::TableView& table, long row) override;
    static std::string cellViewIdentiferForRow(long row);
    static void customViewMoreButton(VMButton& button);

    // Outlets.
    const ui::TableViewRef& tableViewMeetings() const { return m_tableViewMeetings; }
    const ui::TextFieldRef& labelMeetings() const { return m_labelMeetings; }
    const std::shared_ptr<VMStartMeetingConfirmButton>& btnStartNew() const { return m_btnStartNew; }
    const std::shared_ptr<VMBackgroundView>& windowBackgroundView() const { return m_windowBackgroundView; }
    const ui::ButtonRef& btnCloseWindow() const { return m_btnCloseWindow; }
    // The table's scroll view follows the table's height, and the window with it.
    double tableScrollViewHeight() const { return m_tableScrollViewHeight; }

protected:
    VPStartMeetingConfirmWindowController() = default;

private:
    void localizeUI();
    void customUI();
    void registerRowMakers();
    void reloadTable();
    void layOut(double tableHeight);
    ui::ViewRef makeRowView(ui::TableView& table, long row);
    void answer(bool startNew, bool viewMore, int64_t meetingNumber);

    Meetings m_closeUpcomingMeetings;
    Handler m_handler;
    ui::TableViewRef m_tableViewMeetings;
    ui::ScrollViewRef m_tableScrollView;
    ui::TextFieldRef m_labelMeetings;
    std::shared_ptr<VMStartMeetingConfirmButton> m_btnStartNew;
    std::shared_ptr<VMBackgroundView> m_windowBackgroundView;
    ui::ButtonRef m_btnCloseWindow;
    double m_tableScrollViewHeight { 0 };
};
