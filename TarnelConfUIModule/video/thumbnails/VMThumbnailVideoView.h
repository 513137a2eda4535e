#pragma once

#include <cstdint>
#include <memory>

#include "ui/Image.h"
#include "video/render/VMConfBaseVideoView.h"

class VMThumbnailVideoView;
using VMThumbnailVideoViewRef = std::shared_ptr<VMThumbnailVideoView>;

// The participant tile of the thumbnail strip and the floating video panel:
// a white ring around black, or a border picture for the active speaker.
// Idle tiles wait in one process-wide pool, shared by every strip, and are
// reused rather than made anew.
class VMThumbnailVideoView : public VMConfBaseVideoView {
public:
    static VMThumbnailVideoViewRef create(const ui::Rect& frame, uint32_t userId);

    // The pool; touched on the main thread only. Off the main thread
    // getNewVideoView answers null, the other two run on the main thread
    // while the caller waits.
    static VMThumbnailVideoViewRef getNewVideoView();
    static void recyclingVideoView(const VMThumbnailVideoViewRef& view);
    static void cleanUpVideoViewPool();
    static size_t videoViewPoolCount();

    const ui::ImageRef& activeBkImage() const { return m_activeBkImage; }
    void setActiveBkImage(ui::ImageRef image) { m_activeBkImage = std::move(image); }

    void cleanup() override;
    bool isFloatingVideoMode() const;
    double getBaseViewFrameOffset() const override { return isFloatingVideoMode() ? 2 : 4; }

    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    bool acceptsFirstMouse(const ui::Event* /*event*/) override { return true; }
    bool mouseDownCanMoveWindow() const override { return false; }

protected:
    VMThumbnailVideoView(const ui::Rect& frame, uint32_t userId);

private:
    ui::ImageRef m_activeBkImage;
};
