#pragma once

#include <memory>
#include <optional>

#include "ui/Control.h"

namespace ui {

class Slider;
using SliderRef = std::shared_ptr<Slider>;

enum class TickMarkPosition { Below = 0, Above = 1 };

// A knob on a track choosing a number between min and max. The value is
// always held between them and, when only tick-mark values are allowed,
// moved to the nearest tick mark. Dragging the knob sets the value from the
// mouse's place on the track; a continuous slider sends its action while
// the knob moves, any slider when the mouse goes up.
class Slider : public Control {
public:
    static SliderRef create(const Rect& frame = {});
    static SliderRef sliderWithValue(double value, double minValue, double maxValue, Action::Handler action = nullptr,
                                     std::string selector = {});

    double minValue() const { return m_minValue; }
    void setMinValue(double value);
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double value);
    double altIncrementValue() const { return m_altIncrement; }
    void setAltIncrementValue(double value) { m_altIncrement = value; }

    long numberOfTickMarks() const { return m_tickMarks; }
    void setNumberOfTickMarks(long count);
    TickMarkPosition tickMarkPosition() const { return m_tickMarkPosition; }
    void setTickMarkPosition(TickMarkPosition position) { m_tickMarkPosition = position; }
    bool allowsTickMarkValuesOnly() const { return m_tickValuesOnly; }
    void setAllowsTickMarkValuesOnly(bool flag);
    // The value of tick mark `index` (counted from min); min for an index out of range.
    double tickMarkValueAtIndex(long index) const;
    // The tick mark value nearest to `value`; the value itself without tick marks.
    double closestTickMarkValueToValue(double value) const;

    // Vertical when set so, else when the frame is taller than wide.
    bool isVertical() const;
    void setVertical(bool vertical) { m_vertical = vertical; }
    double knobThickness() const { return kKnobThickness; }

    base::Value objectValue() const override { return base::Value(m_value); }
    void setObjectValue(base::Value value) override;
    // The value the slider would take for a point in its bounds.
    double valueForPoint(Point point) const;

    void mouseDown(const Event& event) override;
    void mouseDragged(const Event& event) override;
    void mouseUp(const Event& event) override;
    void drawRect(const Rect& dirtyRect) override;

private:
    static constexpr double kKnobThickness = 20;

    explicit Slider(const Rect& frame);
    double constrained(double value) const;
    void trackTo(const Event& event);

    double m_minValue { 0 };
    double m_maxValue { 1 };
    double m_value { 0 };
    double m_altIncrement { 0 };
    long m_tickMarks { 0 };
    TickMarkPosition m_tickMarkPosition { TickMarkPosition::Below };
    bool m_tickValuesOnly { false };
    std::optional<bool> m_vertical;
    bool m_dragging { false };
};

} // namespace ui
