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

// Leaving keeps whatever cursor is set: the hand is not taken back.
void VPNSTextView::mouseExited(const ui::Event&) { }

// Moving keeps the hand: the text view's own handler would set the text
// cursor for the point under the mouse.
void VPNSTextView::mouseMoved(const ui::Event&) { }
