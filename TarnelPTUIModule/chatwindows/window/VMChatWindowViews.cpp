// The chat window's own window and view classes.
#include "chatwindows/VMChatSplitView.h"
#include "chatwindows/VMChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/sessionlist/SessionListItems.h"
#include "chatwindows/VMChatWindowSessionListView.h"

#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

// One source for the colour of the list, its background and the split divider, so that they blend
// into one surface. Searching gives a neutral dark grey, otherwise a slightly blue one.
ui::ColorRef chatwindows::sessionListColour(bool searching)
{
    return searching ? ui::Color::colorWithCalibratedRed(43 / 255.0, 43 / 255.0, 43 / 255.0, 1)
                     : ui::Color::colorWithCalibratedRed(43 / 255.0, 42 / 255.0, 61 / 255.0, 1);
}

namespace {

// Codes 48, 49 and 123 to 126 stay with the window; anything else, such as 122 or 127, goes to the
// controller.
bool movesFocus(uint16_t keyCode) { return keyCode == 48 || keyCode == 49 || (keyCode >= 123 && keyCode <= 126); }

} // namespace

std::shared_ptr<VMChatWindow> VMChatWindow::create(const ui::Rect& contentRect, uint32_t styleMask)
{
    return std::shared_ptr<VMChatWindow>(new VMChatWindow(contentRect, styleMask));
}

// Keys that don't move the focus go to the controller, which can bring them to the pane. If the
// window's controller is of another class, the cast gives null and the key is dropped.
void VMChatWindow::keyDown(const ui::Event& event)
{
    if (movesFocus(event.keyCode())) {
        ui::Window::keyDown(event);
        return;
    }
    if (auto controller = std::dynamic_pointer_cast<VMChatWindowController>(windowController()))
        controller->retainFocuse(event);
}

std::shared_ptr<VMChatSplitView> VMChatSplitView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatSplitView>(new VMChatSplitView(frame));
}

// Paints the divider in the list's colour, following the search state, so no seam shows beside the
// list.
void VMChatSplitView::drawDividerInRect(const ui::Rect& rect)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(chatwindows::sessionListColour(m_isSearching));
        context->fillRect(rect);
    }
}

std::shared_ptr<VMChatWindowSessionListView> VMChatWindowSessionListView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatWindowSessionListView>(new VMChatWindowSessionListView(frame));
}

// Measured from the bottom left. In a view 250 wide and 600 high the field starts at x 8, y 528
// and is 235 wide, which leaves 7 on the right. Drawing uses this same rectangle for the field and
// its hint.
ui::Rect VMChatWindowSessionListView::searchFieldRect() const
{
    const ui::Rect box = bounds();
    return ui::Rect(8, box.size.height - 72, box.size.width - 15, kFieldHeight);
}

void VMChatWindowSessionListView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(chatwindows::sessionListColour(m_drawingType == 1));
    context->fillRect(dirtyRect);
    const ui::Rect field = searchFieldRect();
    context->setFillColor(ui::Color::whiteColor()->colorWithAlphaComponent(0.2));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(field, 3, 3));
    // The hint belongs to type 2 alone; other types end with the empty field.
    if (m_drawingType != 2)
        return;
    const std::string hint = VPBundleHelper::localizedString("Jump to chat...");
    const auto font = ui::Font::systemFontOfSize(13);
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(hint, font);
    const auto attributes
        = stringAttributesWithColor(ui::Color::whiteColor()->colorWithAlphaComponent(0.4), font, ui::TextAlignment::Natural);
    // Centred in the field: with a field 235 wide and a hint 95 wide, x is 8 + 70 = 78. The 8
    // repeats the field's left edge and must change along with it. Vertically the text sits one
    // point above the true middle.
    drawStringInRect(hint,
                     ui::Rect(8 + (field.size.width - size.width) / 2, field.origin.y + 1 + (kFieldHeight - size.height) / 2,
                              size.width, size.height),
                     &attributes);
}

// The base class takes the new frame first, so the delegate lays out its user info view against
// the current size. Before a delegate is set, nobody is told.
void VMChatWindowSessionListView::setFrame(const ui::Rect& frame)
{
    ui::View::setFrame(frame);
    if (auto listener = delegate())
        listener->adjustUserInfoView();
}
