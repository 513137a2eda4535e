/*
 * Supplies the window, background and row label of the host list. The window itself is transparent
 * and the content view paints the visible white shape, so the rounded corners show what lies
 * behind. Each class is built through its create function, which sets the properties the list
 * relies on.
 */
#include "scheduling/alternatehost/VMAlternateHostSearchListViews.h"

#include "ui/BezierPath.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/WindowConstants.h"

std::shared_ptr<VMAlternateHostSearchListWindow> VMAlternateHostSearchListWindow::create(const ui::Rect& contentRect)
{
    std::shared_ptr<VMAlternateHostSearchListWindow> window(new VMAlternateHostSearchListWindow(contentRect));
    window->setOpaque(false);
    window->setBackgroundColor(ui::Color::clearColor());
    window->setLevel(ui::WindowLevel::Normal + 1);
    // The controller closes this window and later shows the same one again, so closing must not
    // release it.
    window->setReleasedWhenClosed(false);
    return window;
}

VMAlternateHostSearchListWindow::VMAlternateHostSearchListWindow(const ui::Rect& contentRect)
    : ui::Window(contentRect, ui::WindowStyle::Borderless)
{
}

std::shared_ptr<VMAlternateHostSearchListWindowContentView>
VMAlternateHostSearchListWindowContentView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMAlternateHostSearchListWindowContentView>(new VMAlternateHostSearchListWindowContentView(frame));
}

void VMAlternateHostSearchListWindowContentView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::clearColor());
    context->fillRect(bounds());
    context->setFillColor(ui::Color::whiteColor());
    // The whole bounds are painted whatever part was asked for, which keeps the corners in shape
    // after a resize.
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), kCornerRadius, kCornerRadius));
}

std::shared_ptr<VMAlternateHostSearchNameCell> VMAlternateHostSearchNameCell::create(const ui::Rect& frame)
{
    // A text field is an editable box by default; these settings turn it into a plain label that
    // lets the row colour show through.
    std::shared_ptr<VMAlternateHostSearchNameCell> cell(new VMAlternateHostSearchNameCell(frame));
    cell->setEditable(false);
    cell->setBordered(false);
    cell->setDrawsBackground(false);
    cell->setTextColor(ui::Color::colorWithDeviceRed(102 / 255.0, 102 / 255.0, 102 / 255.0, 1));
    cell->setFont(ui::Font::systemFontOfSize(13));
    return cell;
}

ui::Rect VMAlternateHostSearchNameCell::textRect() const
{
    const ui::Rect b = bounds();
    // In a row 30 points high the text starts 5 points down, since (30 - 20) / 2 is 5.
    return { b.origin.x + 5, b.origin.y + (b.size.height - 20) / 2, b.size.width - 2, 20 };
}

ui::Rect VMAlternateHostSearchNameCell::expansionFrameWithFrame(const ui::Rect& standard) const
{
    ui::Rect frame = standard;
    // A zero width is passed on unchanged, so a frame that asks for no expansion stays that way. A
    // text 180 wide otherwise gets a frame of 190.
    if (frame.size.width > 0)
        frame.size.width = ui::TextMeasurer::shared()->sizeOfString(stringValue(), font()).width + 10;
    return frame;
}
