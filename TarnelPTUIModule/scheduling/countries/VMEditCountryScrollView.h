#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/ScrollView.h"
#include "ui/TrackingArea.h"

// The scroll view around the dial-in countries list: while it has a delegate
// (its sheet) and a window it tracks the mouse over its visible rectangle,
// and the mouse leaving it makes the highlighted row leave. Its scrollers
// always overlay the list, whatever is asked.
class VMEditCountryScrollView : public ui::ScrollView {
public:
    static constexpr uint32_t kTrackingOptions = ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::MouseMoved
        | ui::TrackingOption::ActiveAlways | ui::TrackingOption::InVisibleRect;

    static std::shared_ptr<VMEditCountryScrollView> create(const ui::Rect& frame = {});

    const std::weak_ptr<base::Object>& delegate() const { return m_delegate; }
    void setDelegate(const std::shared_ptr<base::Object>& delegate);
    const ui::TrackingAreaRef& trackingArea() const { return m_area; }
    void cleanUp();

    ui::ScrollerStyle scrollerStyle() const override { return ui::ScrollerStyle::Overlay; }
    void setScrollerStyle(ui::ScrollerStyle style) override;
    void viewDidMoveToWindow() override;
    void updateTrackingAreas() override;
    void mouseExited(const ui::Event& event) override;

protected:
    using ui::ScrollView::ScrollView;

private:
    void updateArea();
    void removeArea();

    ui::TrackingAreaRef m_area;
    std::weak_ptr<base::Object> m_delegate;
};
