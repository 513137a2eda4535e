#pragma once

#include <memory>

#include "ui/Control.h"

// The mark beside a participant who is not looking at the meeting while a
// share is shown: a small clock face.
class VMAttentionTrackIcon : public ui::Control {
public:
    static constexpr double kSize = 10;

    // A 10 x 10 mark.
    static std::shared_ptr<VMAttentionTrackIcon> create();

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    VMAttentionTrackIcon();
};
