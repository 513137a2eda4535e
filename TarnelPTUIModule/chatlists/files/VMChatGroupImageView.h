#pragma once

#include <memory>

#include "ui/View.h"

class VMChatGroupImageViewController;

// The image tile's view: the 135-point thumbnail cut from the image's middle,
// and over it, while a download runs or after it failed, a veil with the
// progress bar and "Cancel" or the error picture.
class VMChatGroupImageView : public ui::View {
public:
    static std::shared_ptr<VMChatGroupImageView> create(const ui::Rect& frame);

    // Not retained.
    std::shared_ptr<VMChatGroupImageViewController> controller() const { return m_controller.lock(); }
    void setController(const std::shared_ptr<VMChatGroupImageViewController>& controller) { m_controller = controller; }

    // The tile's square in the view.
    ui::Rect tileRect() const;
    // Which part of an image of that size is drawn, and where in the tile.
    static void imageRects(ui::Size image, const ui::Rect& tile, ui::Rect& source, ui::Rect& destination);

    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseUp(const ui::Event& event) override;
    void resetCursorRects() override;

protected:
    explicit VMChatGroupImageView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void drawDownloadState(VMChatGroupImageViewController& controller);

    std::weak_ptr<VMChatGroupImageViewController> m_controller;
};

// The tile's hover strip of Share and More: clicks on it go no further.
class VMChatImageActionView : public ui::View {
public:
    static std::shared_ptr<VMChatImageActionView> create(const ui::Rect& frame);
    void mouseUp(const ui::Event& event) override;

protected:
    explicit VMChatImageActionView(const ui::Rect& frame) : ui::View(frame) { }
};
