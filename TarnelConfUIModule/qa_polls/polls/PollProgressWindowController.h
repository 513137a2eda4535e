#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "base/Subscriptions.h"
#include "qa_polls/PollingData.h"
#include "qa_polls/polls/QuestionView.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

class VMGradientButton;
class VMTableControl;
namespace base {
class Notification;
}
namespace ui {
class ScrollView;
}

// The one window that follows a launched poll, in one of four types (see
// PollsWindowMgr::ResultType): the host's running poll with elapsed time,
// vote line, live results and End Poll; the host's shared results with Stop
// Sharing; everybody else's shared results with Close; everybody else's
// questions to answer with Submit. The poll windows manager makes it once
// and reloads it with other polls and types.
class PollProgressWindowController : public ui::WindowController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate,
                                     public QuestionViewDelegate {
public:
    // initWithPollingID:type:
    static std::shared_ptr<PollProgressWindowController> create(const std::string& pollId, uint64_t type);
    ~PollProgressWindowController() override;

    void reloadPollingByID(const std::string& pollId, uint64_t type);
    void updateTimeLabel();
    // Seconds as "hh:mm:ss".
    void setTimeText(int64_t seconds);
    // The action button: End Poll, Stop Sharing, Close or Submit by type.
    void endPoll();
    void onPollResultUpdate(const base::Notification& notification);
    void voteUserCountChanged();
    void onHostCoHostChanged();
    void updatePollResult(const std::string& pollId);
    void onAnswered(bool answered, const std::string& questionId) override;
    ui::ViewRef getContentView(long row);
    double calculateRowHeight(long row, double width) const;
    void tableViewResized();
    // Closes the window; the poll id goes, the snapshot and rows stay.
    void close();

    long numberOfRowsInTableView(ui::TableView& table) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    double heightOfRow(ui::TableView& table, long row) override;
    bool shouldSelectRow(ui::TableView&, long) override { return false; }

    const std::string& pollingID() const { return m_pollingID; }
    const PollingDataRef& pollingData() const { return m_pollingData; }
    uint64_t resultType() const { return m_resultType; }
    const std::set<std::string>& answeredQuestions() const { return m_answerCheckedSet; }

    // Outlets.
    const ui::TextFieldRef& progressLabel() const { return m_progressLabel; }
    const ui::TextFieldRef& sharingLabel() const { return m_sharingLabel; }
    const ui::TextFieldRef& timeLabel() const { return m_timeLabel; }
    const ui::TextFieldRef& alertBar() const { return m_alertBar; }
    const ui::TextFieldRef& alertLabel() const { return m_alertLabel; }
    const ui::TextFieldRef& sharingAlertLabel() const { return m_sharingAlertLabel; }
    const ui::TextFieldRef& voteLabel() const { return m_voteLabel; }
    const ui::TextFieldRef& voteAlertLabel() const { return m_voteAlertLabel; }
    const std::shared_ptr<VMGradientButton>& endPollButton() const { return m_endPollButton; }
    const std::shared_ptr<ui::ScrollView>& tableContainer() const { return m_tableContainer; }
    const std::shared_ptr<VMTableControl>& tableView() const { return m_tableView; }
    const ui::ViewRef& scrollViewContainer() const { return m_scrollViewContainer; }

protected:
    PollProgressWindowController(std::string pollId, uint64_t type);
    void init();

private:
    // The layout "PollProgressWindow" (PollProgressWindowLayout.cpp).
    void buildWindow();
    void setUpWindow();
    void styleButton();
    // Types 0 and 1 show the alert bar.
    bool showsAlertBar() const;
    void rebuildRows();
    void showLinesForType();
    void updateVoteLine();
    void placeButton();
    bool followsLiveUpdates();

    std::string m_pollingID;
    PollingDataRef m_pollingData;
    uint64_t m_resultType { 0 };
    int32_t m_alertBarHeight { 0 };
    std::set<std::string> m_answerCheckedSet;
    base::Subscriptions m_subscriptions;

    ui::TextFieldRef m_progressLabel;
    ui::TextFieldRef m_sharingLabel;
    ui::TextFieldRef m_timeLabel;
    ui::TextFieldRef m_alertBar;
    ui::TextFieldRef m_alertLabel;
    ui::TextFieldRef m_sharingAlertLabel;
    ui::TextFieldRef m_voteLabel;
    ui::TextFieldRef m_voteAlertLabel;
    std::shared_ptr<VMGradientButton> m_endPollButton;
    std::shared_ptr<ui::ScrollView> m_tableContainer;
    std::shared_ptr<VMTableControl> m_tableView;
    ui::ViewRef m_scrollViewContainer;
};
