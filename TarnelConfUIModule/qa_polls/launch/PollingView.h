#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "qa_polls/PollingData.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/View.h"

class VMTableControl;
namespace ui {
class ScrollView;
}

// The summary row of an ended poll: "Poll closed" on the left and how many
// voted on the right, on a light grey band.
class VoteStateView : public ui::View {
public:
    static constexpr double kHeight = 32;
    static std::shared_ptr<VoteStateView> create(const std::string& pollId, double width);

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;
    int32_t voteCount() const { return m_voteCount; }
    const ui::TextFieldRef& closedLabel() const { return m_closedLabel; }
    const ui::TextFieldRef& votedLabel() const { return m_votedLabel; }

protected:
    explicit VoteStateView(const ui::Rect& frame) : ui::View(frame) { }

private:
    int32_t m_voteCount { 0 };
    ui::TextFieldRef m_closedLabel;
    ui::TextFieldRef m_votedLabel;
};

// An empty closing row under a poll's preview.
class EditPollingView : public ui::View {
public:
    static constexpr double kHeight = 32;
    static std::shared_ptr<EditPollingView> create(double width);
    bool isFlipped() const override { return true; }

protected:
    using ui::View::View;
};

// The content of one poll's tab in the launch window: a preview of the
// poll's questions that cannot be answered, or for an ended poll the vote
// summary and the results. Rows are built in advance from a snapshot taken
// by id, and follow the view's width.
class PollingView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    static std::shared_ptr<PollingView> create(const std::string& pollId, const ui::Rect& frame = ui::Rect(0, 0, 480, 400));

    bool isFlipped() const override { return true; }
    // Takes a new snapshot of the same poll and rebuilds the rows.
    void update();
    // The snapshot's poll id, "" without one.
    std::string pollingID() const;
    const std::shared_ptr<VMTableControl>& table() const { return m_table; }
    double rowHeight(long row, double width) const;

    long numberOfRowsInTableView(ui::TableView& table) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    double heightOfRow(ui::TableView& table, long row) override;
    bool shouldSelectRow(ui::TableView&, long) override { return true; }
    void frameDidChange(const ui::Rect& oldFrame) override;

protected:
    PollingView(std::string pollId, const ui::Rect& frame);
    void init();

private:
    bool isEnded() const;
    // Rows of an ended poll: the summary first.
    long firstQuestionRow() const { return isEnded() ? 1 : 0; }
    bool hasClosingRow() const;
    ui::ViewRef makeRow(long row, double width);
    void rebuildRows();

    std::string m_pollId;
    PollingDataRef m_poll;
    std::shared_ptr<ui::ScrollView> m_scroll;
    std::shared_ptr<VMTableControl> m_table;
};
