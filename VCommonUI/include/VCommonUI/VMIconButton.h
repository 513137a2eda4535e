#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"

class VMIconButton;
using VMIconButtonRef = std::shared_ptr<VMIconButton>;

// A button with a title and a small icon right of it (a "More" button with
// its arrow): the icon sits after the title, with its own room on the left,
// between the two and on the right, which its fitted width counts.
class VMIconButton : public VMButton {
public:
    static VMIconButtonRef create(const ui::Rect& frame = {});

    // The icon, shown right of the title.
    void setIcon(ui::ImageRef icon);
    ui::ImageRef icon() const { return normalImage(); }
    // Room left of the title, between the title and the icon, right of the icon.
    void setMarginsLeft(double left, double center, double right);
    double centerMargin() const { return m_centerMargin; }

protected:
    explicit VMIconButton(const ui::Rect& frame);
    double imageTitleGap() const override { return m_centerMargin; }

private:
    double m_centerMargin { kImageTitleGap };
};
