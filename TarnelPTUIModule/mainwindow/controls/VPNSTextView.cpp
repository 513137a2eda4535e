#include "mainwindow/controls/VPNSTextView.h"

#include "ui/Cursor.h"

std::shared_ptr<VPNSTextView> VPNSTextView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPNSTextView>(new VPNSTextView(frame));
}

void VPNSTextView::mouseEntered(const ui::Event&)
{
    ui::Cursor::pointingHandCursor()->set();
}

void VPNSTextView::mouseExited(const ui::Event&) { }

void VPNSTextView::mouseMoved(const ui::Event&) { }
