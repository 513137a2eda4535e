#pragma once

#include <memory>

#include "ui/TrackingArea.h"
#include "ui/View.h"

// A view with one always-active enter/exit tracking area over its visible
// part and a hovered flag: the area exists while the view is in a window,
// entering sets the flag, leaving or hiding the view clears it.
class MacThumbnailTrackingView : public ui::View {
public:
    static std::shared_ptr<MacThumbnailTrackingView> create(const ui::Rect& frame);

    bool hovered() const { return m_hovered; }
    void setHovered(bool hovered) { m_hovered = hovered; }
    const ui::TrackingAreaRef& trackingArea() const { return m_trackingArea; }

    // Adds the area over the bounds when there is none yet.
    void createTrackingArea();
    void destroyTrackingArea();

    void updateTrackingAreas() override;
    void viewWillMoveToWindow(ui::Window* newWindow) override;
    void viewDidMoveToWindow() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    virtual void cleanUp();

protected:
    explicit MacThumbnailTrackingView(const ui::Rect& frame);
    // Watches the view's hidden state so that hiding clears the hovered flag.
    void observeHiding();

private:
    ui::TrackingAreaRef m_trackingArea;
    bool m_hovered { false };
    std::shared_ptr<int> m_hidingToken { std::make_shared<int>(0) };
};
