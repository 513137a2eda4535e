#pragma once

#include <memory>

#include "ui/TableView.h"

// The share drop-down's list: its selection follows the pointer (never onto
// row 0, the first header) and the selected row is filled with a flat light
// blue instead of the system highlight.
class VMHighligtTableView : public ui::TableView {
public:
    static std::shared_ptr<VMHighligtTableView> create(const ui::Rect& frame = {});

    void drawBackgroundInClipRect(const ui::Rect& clipRect) override;
    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    const std::shared_ptr<ui::TrackingArea>& trackingArea() const { return m_trackingArea; }

protected:
    explicit VMHighligtTableView(const ui::Rect& frame);

private:
    void selectRowUnderMouse(const ui::Event& event);

    std::shared_ptr<ui::TrackingArea> m_trackingArea;
};
