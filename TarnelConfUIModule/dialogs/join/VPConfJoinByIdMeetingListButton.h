#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"

// A button of the join window with a separator line along its left edge.
class VPConfJoinByIdMeetingListButton : public VMButton {
public:
    static std::shared_ptr<VPConfJoinByIdMeetingListButton> create(const ui::Rect& frame = {});

    void drawBackground() override;

protected:
    explicit VPConfJoinByIdMeetingListButton(const ui::Rect& frame);
};
