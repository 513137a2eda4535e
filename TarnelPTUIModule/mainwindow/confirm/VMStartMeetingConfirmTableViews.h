#pragma once

#include <memory>

#include "mainwindow/confirm/VMStartMeetingConfirmButton.h"
#include "ui/TableCellView.h"
#include "ui/TableRowView.h"
#include "ui/TextField.h"
#include "ui/TrackingArea.h"

// A row of the start-meeting confirmation: the pointer over it selects it,
// and a selected row is filled light grey while its texts keep their colours.
// It keeps one tracking area over its visible part while it is in a window.
class VMStartMeetingConfirmTableRowView : public ui::TableRowView {
public:
    static std::shared_ptr<VMStartMeetingConfirmTableRowView> create(const ui::Rect& frame = {});
    ~VMStartMeetingConfirmTableRowView() override;

    const ui::TrackingAreaRef& trackingArea() const { return m_trackingArea; }

    ui::BackgroundStyle interiorBackgroundStyle() const override { return ui::BackgroundStyle::Normal; }
    void drawSelectionInRect(const ui::Rect& dirtyRect) override;
    void viewWillMoveToWindow(ui::Window* newWindow) override;
    void viewDidMoveToWindow() override;
    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;

protected:
    explicit VMStartMeetingConfirmTableRowView(const ui::Rect& frame)
        : ui::TableRowView(frame)
    {
    }

private:
    void createTrackingArea();
    void removeTrackingArea();
    void selectInTable(bool select);

    ui::TrackingAreaRef m_trackingArea;
};

// A meeting row of the start-meeting confirmation: its time range, its topic
// and a start button tagged with its meeting number, filled whenever its
// object value (a meeting item) is set.
class VMStartMeetingConfirmTableCellView : public ui::TableCellView {
public:
    static constexpr double kHeight = 52;

    static std::shared_ptr<VMStartMeetingConfirmTableCellView> create(const ui::Rect& frame);

    void setObjectValue(base::Value value) override;

    const ui::TextFieldRef& txtTitle() const { return m_txtTitle; }
    const ui::TextFieldRef& txtDetail() const { return m_txtDetail; }
    const std::shared_ptr<VMStartMeetingConfirmButton>& btnStart() const { return m_btnStart; }

protected:
    explicit VMStartMeetingConfirmTableCellView(const ui::Rect& frame)
        : ui::TableCellView(frame)
    {
    }

private:
    void awakeFromNib();

    ui::TextFieldRef m_txtTitle;
    ui::TextFieldRef m_txtDetail;
    std::shared_ptr<VMStartMeetingConfirmButton> m_btnStart;
};
