/*
 * Draws a button through a separate cell object that can be swapped. CellButton::drawRect passes
 * its bounds and itself to the cell, whose drawWithFrame paints bezel, image and title in that
 * order, so later parts lie over earlier ones. Title, image and enabled state are read from the
 * control on each drawing, while the image position is the cell's own. CellButton replaces a null
 * cell with a default one both in its constructor and in setCell, which is why drawRect calls
 * m_cell without checking it.
 */
#include "ui/ButtonCell.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"

namespace ui {

namespace {

constexpr double kButtonCellBezelRadius = 5;
constexpr double kImageGap = 4; // between an image beside the title and the title

} // namespace

ButtonCellRef ButtonCell::create()
{
    return ButtonCellRef(new ButtonCell());
}

void ButtonCell::drawWithFrame(const Rect& frame, const Button& control)
{
    drawBezelWithFrame(frame, control);
    Rect titleFrame = frame;
    if (auto image = control.displayedImage(); image && m_imagePosition != ImagePosition::NoImage) {
        Size size = image->size();
        // Left and leading are treated alike: the image sits at the frame's left edge and the
        // title gives up room for it. Other positions centre the image and leave the title frame
        // whole.
        bool beside = m_imagePosition == ImagePosition::ImageLeft || m_imagePosition == ImagePosition::ImageLeading;
        double x = beside ? frame.minX() : frame.midX() - size.width / 2;
        drawImage(image, Rect(x, frame.midY() - size.height / 2, size.width, size.height), control);
        if (beside) {
            titleFrame.origin.x += size.width + kImageGap;
            // In a frame 100 wide at x 0, an image 16 wide puts the title at x 20 with width 80.
            // The clamp keeps an image wider than the frame from giving a negative width.
            titleFrame.size.width = std::max(0.0, titleFrame.size.width - size.width - kImageGap);
        }
    }
    if (m_imagePosition != ImagePosition::ImageOnly && !control.displayedTitle().empty())
        drawTitle(control.displayedTitle(), titleFrame, control);
}

void ButtonCell::drawBezelWithFrame(const Rect& frame, const Button& control)
{
    auto* context = GraphicsContext::current();
    if (!context || !control.isBordered())
        return;
    auto path = BezierPath::bezierPathWithRoundedRect(frame, kButtonCellBezelRadius, kButtonCellBezelRadius);
    context->setFillColor(control.isHighlighted() ? Color::lightGrayColor() : Color::whiteColor());
    context->fillPath(*path);
    context->setStrokeColor(Color::grayColor());
    context->strokePath(*path);
}

void ButtonCell::drawImage(const ImageRef& image, const Rect& frame, const Button&)
{
    if (auto* context = GraphicsContext::current(); context && image)
        context->drawImage(image, frame);
}

// Returns the frame it was given, unchanged, whether or not there was a context to draw in.
Rect ButtonCell::drawTitle(const std::string& title, const Rect& frame, const Button& control)
{
    auto* context = GraphicsContext::current();
    if (!context)
        return frame;
    TextDrawingAttributes text { .font = control.font(), .alignment = TextAlignment::Center, .centredVertically = true, .wraps = false };
    context->setFillColor(control.isEnabled() ? Color::controlTextColor() : Color::secondaryLabelColor());
    context->drawText(title, frame, text.toDictionary());
    return frame;
}

std::shared_ptr<CellButton> CellButton::create(const Rect& frame, ButtonCellRef cell)
{
    return std::shared_ptr<CellButton>(new CellButton(frame, std::move(cell)));
}

CellButton::CellButton(const Rect& frame, ButtonCellRef cell)
    : Button(frame)
    , m_cell(cell ? std::move(cell) : ButtonCell::create())
{
}

void CellButton::setCell(ButtonCellRef cell)
{
    m_cell = cell ? std::move(cell) : ButtonCell::create();
    setNeedsDisplay(true);
}

// The rectangle asked for is ignored; the cell repaints the whole bounds.
void CellButton::drawRect(const Rect&)
{
    if (GraphicsContext::current() && !isTransparent())
        m_cell->drawWithFrame(bounds(), *this);
}

} // namespace ui
