/*
 * Sorts the keys that reach the typing window: two go to the base class, the rest to the window's
 * controller.
 */
#include "audio/captions/VPCloseCaptionWindow.h"

#include "audio/captions/VPCloseCaptionWindowController.h"
#include "ui/Event.h"

std::shared_ptr<VPCloseCaptionWindow> VPCloseCaptionWindow::create(const ui::Rect& contentRect, uint32_t styleMask)
{
    std::shared_ptr<VPCloseCaptionWindow> window(new VPCloseCaptionWindow(contentRect, styleMask));
    return window;
}

void VPCloseCaptionWindow::keyDown(const ui::Event& event)
{
    if (event.keyCode() == kSpaceKeyCode || event.keyCode() == kTabKeyCode) {
        VMInvisibleWindow::keyDown(event);
        return;
    }
    // Without a controller of this type the key is dropped.
    if (auto controller = std::dynamic_pointer_cast<VPCloseCaptionWindowController>(windowController()))
        controller->retainFocuse(event);
}
