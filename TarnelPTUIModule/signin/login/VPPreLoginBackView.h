#pragma once

#include <memory>

#include "ui/View.h"

// The pre-login page's background: light grey (237/255) over the bounds.
class VPPreLoginBackView : public ui::View {
public:
    static std::shared_ptr<VPPreLoginBackView> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VPPreLoginBackView(const ui::Rect& frame);
};
