#pragma once

#include <memory>

#include "ui/View.h"

namespace ui {

class ProgressIndicator;
using ProgressIndicatorRef = std::shared_ptr<ProgressIndicator>;

enum class ProgressIndicatorStyle { Bar = 0, Spinning = 1 };
// The platform's indicator sizes.
enum class ProgressIndicatorSize { Regular = 0, Small = 1 };

// Shows progress: a determinate bar filled to its value between min and max,
// or an indeterminate bar or spinner that animates between start and stop.
// A stopped indicator that is not displayed when stopped draws nothing.
class ProgressIndicator : public View {
public:
    static ProgressIndicatorRef create(const Rect& frame = {});

    ProgressIndicatorStyle style() const { return m_style; }
    void setStyle(ProgressIndicatorStyle style);
    bool isIndeterminate() const { return m_indeterminate; }
    void setIndeterminate(bool indeterminate);

    double minValue() const { return m_minValue; }
    void setMinValue(double value);
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double value);
    // Held between min and max.
    double doubleValue() const { return m_value; }
    void setDoubleValue(double value);
    void incrementBy(double delta) { setDoubleValue(m_value + delta); }
    // How much of the bar is filled, 0 to 1 (0 while indeterminate).
    double fractionCompleted() const;

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return m_animating; }
    bool isDisplayedWhenStopped() const { return m_displayedWhenStopped; }
    void setDisplayedWhenStopped(bool flag);
    bool usesThreadedAnimation() const { return m_threadedAnimation; }
    void setUsesThreadedAnimation(bool flag) { m_threadedAnimation = flag; }

    ProgressIndicatorSize controlSize() const { return m_controlSize; }
    void setControlSize(ProgressIndicatorSize size) { m_controlSize = size; }
    // The platform's sizes: a bar 20 points high and a 32-point spinner in
    // the regular size, a bar 12 points high and a 16-point spinner in the small.
    void sizeToFit();
    void drawRect(const Rect& dirtyRect) override;

private:
    explicit ProgressIndicator(const Rect& frame);

    ProgressIndicatorStyle m_style { ProgressIndicatorStyle::Bar };
    ProgressIndicatorSize m_controlSize { ProgressIndicatorSize::Regular };
    bool m_indeterminate { true };
    double m_minValue { 0 };
    double m_maxValue { 100 };
    double m_value { 0 };
    bool m_animating { false };
    bool m_displayedWhenStopped { true };
    bool m_threadedAnimation { false };
};

} // namespace ui
