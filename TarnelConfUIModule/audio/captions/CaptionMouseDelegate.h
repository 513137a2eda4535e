#pragma once

namespace ui {
class View;
}

// Told when the mouse enters or leaves a caption window's tracking view.
class CaptionMouseDelegate {
public:
    virtual ~CaptionMouseDelegate() = default;
    virtual void mouseEnteredView(ui::View& view) = 0;
    virtual void mouseExitedView(ui::View& view) = 0;
};
