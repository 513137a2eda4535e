#include "sharing/camera/VMShareCameraView.h"

#include "sharing/camera/VMShareCameraWindowController.h"
#include "ui/Window.h"

std::shared_ptr<VMShareCameraView> VMShareCameraView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMShareCameraView>(new VMShareCameraView(frame));
}

VMShareCameraView::VMShareCameraView(const ui::Rect& frame)
    : ui::View(frame)
{
}

// Once the view has its new frame, the camera window's controller renders
// at the new size.
void VMShareCameraView::setFrame(const ui::Rect& frame)
{
    ui::View::setFrame(frame);
    auto window = this->window();
    auto controller = window ? std::dynamic_pointer_cast<VMShareCameraWindowController>(window->windowController()) : nullptr;
    if (controller)
        controller->viewSizeChangedWithRect(ui::Rect(0, 0, frame.size.width, frame.size.height));
}
