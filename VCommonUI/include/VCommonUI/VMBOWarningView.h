#pragma once

#include <memory>

#include "VCommonUI/VMTitleOffsetView.h"

class VMBOWarningView;
using VMBOWarningViewRef = std::shared_ptr<VMBOWarningView>;

// A warning text that wraps within the room between its offsets; sized to
// fit, it keeps its width and takes the height the wrapped text needs. It may
// fill its bounds with a background colour and draw a 1-point underline
// along its lower edge (the upper one in upside-down mode).
class VMBOWarningView : public VMTitleOffsetView {
public:
    static VMBOWarningViewRef create(const ui::Rect& frame = {});

    // Keeps the origin and the width.
    void sizeToFit();

    ui::ColorRef backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(ui::ColorRef color);
    ui::ColorRef underLineColor() const { return m_underLineColor; }
    void setUnderLineColor(ui::ColorRef color);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMBOWarningView(const ui::Rect& frame);

private:
    ui::ColorRef m_backgroundColor;
    ui::ColorRef m_underLineColor;
};
