#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace ui {

class SegmentedControl;
using SegmentedControlRef = std::shared_ptr<SegmentedControl>;

// What a click on a segment does, with the platform's values.
enum class SegmentSwitchTracking {
    SelectOne = 0,           // the clicked segment becomes the only selected one
    SelectAny = 1,           // the clicked segment toggles
    Momentary = 2,           // selected only while its action runs
    MomentaryAccelerator = 3,
};

// How the segments are drawn, with the platform's values.
enum class SegmentStyle {
    Automatic = 0,
    Rounded = 1,
    RoundRect = 3,
    TexturedSquare = 4,
    SmallSquare = 6,
    Separated = 8,
    TexturedRounded = 2,
    Capsule = 5,
};

// A row of segments, each with a label or image, a width (0: shares the
// room the fixed widths leave), an enabled flag, a tag and a menu. A click on
// an enabled segment selects it as the tracking mode says and sends the
// action; selectedSegment() then tells which one. Indexes out of range are
// refused with a log line (the platform would raise).
class SegmentedControl : public Control {
public:
    static SegmentedControlRef create(const Rect& frame = {});
    static SegmentedControlRef segmentedControlWithLabels(const std::vector<std::string>& labels,
                                                          SegmentSwitchTracking mode,
                                                          Action::Handler action = nullptr, std::string selector = {});

    long segmentCount() const { return static_cast<long>(m_segments.size()); }
    void setSegmentCount(long count);

    std::string labelForSegment(long segment) const;
    void setLabel(std::string label, long segment);
    std::shared_ptr<Image> imageForSegment(long segment) const;
    void setImage(std::shared_ptr<Image> image, long segment);
    double widthForSegment(long segment) const;
    // The width the segment's label and image need, whatever width is set.
    double naturalWidthForSegment(long segment) const;
    void setWidth(double width, long segment);
    bool isEnabledForSegment(long segment) const;
    void setEnabled(bool enabled, long segment);
    using Control::setEnabled;
    long tagForSegment(long segment) const;
    void setTag(long tag, long segment);
    using Control::setTag;
    std::string toolTipForSegment(long segment) const;
    void setToolTip(std::string toolTip, long segment);
    using View::setToolTip;
    // What assistive technology reads for the segment (empty: its label).
    std::string accessibilityLabelForSegment(long segment) const;
    void setAccessibilityLabel(std::string label, long segment);
    std::shared_ptr<Menu> menuForSegment(long segment) const;
    void setMenu(std::shared_ptr<Menu> menu, long segment);

    SegmentSwitchTracking trackingMode() const { return m_trackingMode; }
    void setTrackingMode(SegmentSwitchTracking mode) { m_trackingMode = mode; }
    SegmentStyle segmentStyle() const { return m_segmentStyle; }
    void setSegmentStyle(SegmentStyle style) { m_segmentStyle = style; }

    bool isSelectedForSegment(long segment) const;
    // In SelectOne and the momentary modes selecting one deselects the others.
    void setSelected(bool selected, long segment);
    // The last segment selected (by click or code), -1 when none is selected.
    long selectedSegment() const;
    void setSelectedSegment(long segment);
    bool selectSegmentWithTag(long tag);

    // The segment's rectangle in the bounds, and the segment under a point (-1).
    Rect rectForSegment(long segment) const;
    long segmentAtPoint(Point point) const;
    // Acts as a click on the segment: nothing for a disabled or unknown segment.
    void performClickOnSegment(long segment);

    base::Value objectValue() const override { return base::Value(static_cast<int64_t>(selectedSegment())); }
    void setObjectValue(base::Value value) override { setSelectedSegment(static_cast<long>(value.longLongValue())); }
    Size fittingSize() const override;

    void drawRect(const Rect& dirtyRect) override;

protected:
    explicit SegmentedControl(const Rect& frame);
    void mouseUpInside(Point point) override;

private:
    struct Segment {
        std::string label;
        std::shared_ptr<Image> image;
        double width { 0 };
        bool enabled { true };
        bool selected { false };
        long tag { 0 };
        std::string toolTip;
        std::string accessibilityLabel;
        std::shared_ptr<Menu> menu;
    };

    const Segment* segment(long index, const char* operation) const;
    Segment* segment(long index, const char* operation);
    double naturalWidth(const Segment& segment) const;
    bool selectsOnlyOne() const { return m_trackingMode != SegmentSwitchTracking::SelectAny; }

    std::vector<Segment> m_segments;
    SegmentSwitchTracking m_trackingMode { SegmentSwitchTracking::SelectOne };
    SegmentStyle m_segmentStyle { SegmentStyle::Automatic };
    long m_lastSelected { -1 };
};

} // namespace ui
