#pragma once

#include "VCommonUI/VMButton.h"

class VPTrackingButton;
using VPTrackingButtonRef = std::shared_ptr<VPTrackingButton>;

// A button that follows the pointer: `hovered` is true from the moment the
// pointer enters it until it leaves, and it redraws on each change so that
// subclasses draw a hover look.
class VPTrackingButton : public VMButton {
public:
    static VPTrackingButtonRef create(const ui::Rect& frame = {});

protected:
    explicit VPTrackingButton(const ui::Rect& frame);
};
