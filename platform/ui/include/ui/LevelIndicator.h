#pragma once

#include <memory>

#include "ui/Color.h"
#include "ui/View.h"

namespace ui {

class LevelIndicator;
using LevelIndicatorRef = std::shared_ptr<LevelIndicator>;

// Shows a level (an input's loudness, a capacity) as a bar filled to its
// value between min and max: normal up to the warning value, in the warning
// colour from it, in the critical colour from the critical value on. A
// warning or critical value of 0 (the default) is not used. Subclasses draw
// their own look and keep the values.
class LevelIndicator : public View {
public:
    static LevelIndicatorRef create(const Rect& frame = {});

    double minValue() const { return m_minValue; }
    void setMinValue(double value);
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double value);
    // Held between min and max.
    double doubleValue() const { return m_value; }
    void setDoubleValue(double value);
    double warningValue() const { return m_warningValue; }
    void setWarningValue(double value);
    double criticalValue() const { return m_criticalValue; }
    void setCriticalValue(double value);
    // How much of the bar the value fills, 0 to 1.
    double fraction() const;

    void drawRect(const Rect& dirtyRect) override;

protected:
    explicit LevelIndicator(const Rect& frame);

private:
    ColorRef fillColor() const;

    double m_minValue { 0 };
    double m_maxValue { 1 };
    double m_value { 0 };
    double m_warningValue { 0 };
    double m_criticalValue { 0 };
};

} // namespace ui
