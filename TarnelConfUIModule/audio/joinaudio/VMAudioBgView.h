#pragma once

#include <memory>

#include "ui/View.h"

// A plain white background with a grey line along its lower edge.
class VMAudioBgView : public ui::View {
public:
    static std::shared_ptr<VMAudioBgView> create(const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMAudioBgView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};
