#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"

// The leave window's "Leave Meeting" button: its title with an image on its
// left (leave at once) or on its right (a menu opens).
class VMLeaveBOButton : public VMButton {
public:
    static std::shared_ptr<VMLeaveBOButton> create(const ui::Rect& frame = {});

    // The background as the base draws it; then by image position: image
    // only, title only and image above as the base, image left and right
    // drawn here, anything else nothing more.
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMLeaveBOButton(const ui::Rect& frame);
    void drawRectWithImageLeft() override;
    void drawRectWithImageRight() override;

private:
    // The title, centred and truncated in the middle, in a 17-point row.
    void drawTitleAt(double x, double y) const;
};

// The leave window's button bar: the window's background with a grey line
// across its top edge.
class VMLeaveBOWindowBottomView : public ui::View {
public:
    static std::shared_ptr<VMLeaveBOWindowBottomView> create(const ui::Rect& frame = {});

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMLeaveBOWindowBottomView(const ui::Rect& frame) : ui::View(frame) { }
};
