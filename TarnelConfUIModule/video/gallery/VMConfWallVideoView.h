#pragma once

#include <memory>

#include "ui/Image.h"
#include "video/render/VMConfBaseVideoView.h"

// The gallery's tile: 4 points larger than its grid cell on every side, so
// that the video inset by 4 fills the cell; the active speaker's tile draws
// the active border picture, any other tile is black.
class VMConfWallVideoView : public VMConfBaseVideoView {
public:
    static std::shared_ptr<VMConfWallVideoView> create(const ui::Rect& frame, uint32_t userId);

    // The cell grown by 4 on every side; a rectangle without width or height unchanged.
    static ui::Rect getWallViewFrameFromOriginal(const ui::Rect& frame);
    double getBaseViewFrameOffset() const override { return 4; }
    void setFrame(const ui::Rect& frame) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanup() override;
    const ui::ImageRef& activeBorderImage() const { return m_activeBorderImage; }

protected:
    VMConfWallVideoView(const ui::Rect& frame, uint32_t userId);

private:
    ui::ImageRef m_activeBorderImage;
};
