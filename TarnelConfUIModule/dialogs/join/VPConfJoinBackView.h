#pragma once

#include <memory>

#include "ui/View.h"

// The plain white background of the join window.
class VPConfJoinBackView : public ui::View {
public:
    static std::shared_ptr<VPConfJoinBackView> create(const ui::Rect& frame = {});

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VPConfJoinBackView(const ui::Rect& frame);
};
