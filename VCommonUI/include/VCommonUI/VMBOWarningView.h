#pragma once

#include <memory>

#include "VCommonUI/VMTitleOffsetView.h"

class VMBOWarningView;
using VMBOWarningViewRef = std::shared_ptr<VMBOWarningView>;

// A warning text that wraps within the room between its offsets; sized to
// fit, it keeps its width and takes the height the wrapped text needs.
class VMBOWarningView : public VMTitleOffsetView {
public:
    static VMBOWarningViewRef create(const ui::Rect& frame = {});

    // Keeps the origin and the width.
    void sizeToFit();

protected:
    explicit VMBOWarningView(const ui::Rect& frame);
};
