/*
 * Lays out emoji buttons in a grid and draws each one, with an optional count. reloadData() asks
 * the delegate for the cells, adds them as subviews and then sizes the grid; the width comes from
 * the column number and the height from the number of rows. Grid type, column number and delegate
 * should therefore be set before it is called. In the cells, hover is tied to the window's first
 * responder, so pointer and keyboard mark a cell in the same way.
 */
#include "participants/feedback/VMEmojiPickView.h"

#include <cmath>

#include "VCommonUI/VMStringAttributes.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"

std::shared_ptr<VMEmojiItemView> VMEmojiItemView::itemWithEmoji(const ui::ImageRef& image)
{
    std::shared_ptr<VMEmojiItemView> item(new VMEmojiItemView(ui::Rect()));
    item->setNormalImage(image);
    item->setImageDrawingPadding(3.0);
    return item;
}

void VMEmojiItemView::setDrawTitle(bool draw)
{
    m_drawTitle = draw;
    setNeedsDisplay(true);
}

// The square is built from the width alone, so a taller cell with a count does not stretch it. A
// cell 26 wide gives 24 by 24 at (1, 1).
ui::Rect VMEmojiItemView::borderFrame() const
{
    const double side = bounds().size.width - 2;
    return ui::Rect(1, 1, side, side);
}

// Square for the same reason as the border: with the padding of 3 set in itemWithEmoji(), a cell
// 26 wide draws its image 20 by 20 at (3, 3).
ui::Rect VMEmojiItemView::imageFrame() const
{
    const double padding = imageDrawingPadding();
    const double side = bounds().size.width - 2 * padding;
    return ui::Rect(padding, padding, side, side);
}

// Starts 3 points past the border square, so at y 28 for a cell 26 wide. The view is not flipped,
// which puts the count above the emoji.
ui::Rect VMEmojiItemView::titleFrame() const { return ui::Rect(1, borderFrame().maxY() + 3, bounds().size.width - 2, 13); }

void VMEmojiItemView::drawRect(const ui::Rect& dirtyRect)
{
    // The base draws border and image using the square frames overridden here; the count is added
    // afterwards in its own strip.
    VMFeedbackButton::drawRect(dirtyRect);
    if (!m_drawTitle || title().empty())
        return;
    const auto attributes = stringAttributesWithColor(ui::Color::colorWithCalibratedRed(147 / 255.0, 147 / 255.0, 167 / 255.0, 1.0),
                                                      ui::Font::systemFontOfSize(11), ui::TextAlignment::Center);
    drawStringInRect(title(), titleFrame(), &attributes);
}

// Hover follows the keyboard focus, and the pointer brings the focus.
bool VMEmojiItemView::becomeFirstResponder()
{
    setHovered(true);
    setNeedsDisplay(true);
    return true;
}

bool VMEmojiItemView::resignFirstResponder()
{
    setHovered(false);
    setNeedsDisplay(true);
    return true;
}

void VMEmojiItemView::mouseEntered(const ui::Event& event)
{
    VMFeedbackButton::mouseEntered(event);
    // Taking the focus makes the cell that had it resign, which clears that cell's hover, so the
    // highlight moves along instead of showing twice.
    if (auto host = window())
        host->makeFirstResponder(self<VMEmojiItemView>());
}

void VMEmojiItemView::mouseExited(const ui::Event& event)
{
    VMFeedbackButton::mouseExited(event);
    // Giving up the focus leads to resignFirstResponder(), which removes the highlight.
    if (auto host = window())
        host->makeFirstResponder(nullptr);
}

std::shared_ptr<VMEmojiPickView> VMEmojiPickView::pickViewWithType(unsigned type)
{
    std::shared_ptr<VMEmojiPickView> view(new VMEmojiPickView(ui::Rect()));
    view->m_type = type;
    return view;
}

// Zero is refused because the row and column arithmetic divides by this number. The cells do not
// move until the next layout call.
void VMEmojiPickView::setColumnNumber(unsigned columns)
{
    if (columns > 0)
        m_columnNumber = columns;
}

double VMEmojiPickView::effectiveEmojiHeight() const
{
    return m_type == kGridWithCounts ? VMEmojiItemView::standardHeightWithTitle : VMEmojiItemView::standardHeight;
}

void VMEmojiPickView::removeAllItems()
{
    for (const auto& item : m_emojiItems) {
        item->cleanUp();
        item->removeFromSuperview();
    }
    m_emojiItems.clear();
}

// Old cells are cleaned up and removed first, so a reload never adds to the previous grid. Without
// a delegate the grid ends up empty.
void VMEmojiPickView::reloadData()
{
    removeAllItems();
    auto owner = delegate();
    const size_t count = owner ? owner->numberOfEmojisInPickView(*this) : 0;
    for (size_t index = 0; index < count; ++index) {
        auto item = owner->pickView(*this, index);
        // A null cell leaves no gap: the next one takes its place, so positions in the grid can be
        // lower than the delegate's indexes.
        if (!item)
            continue;
        m_emojiItems.push_back(item);
        addSubview(item);
    }
    sizeToFit();
}

// The last column has no gap after it, hence the one subtracted: 5 columns give 5 * (26 + 6) - 6 +
// 2 * 10 = 174.
double VMEmojiPickView::perferredWidth() const
{
    return m_columnNumber * (effectiveEmojiWidth() + m_alignment) - m_alignment + 2 * m_paddingH;
}

void VMEmojiPickView::sizeToFit() { widthToFit(perferredWidth()); }

// Sets the width only; the column number stays, so a wider view does not get more cells per row.
// The height is worked out right after.
void VMEmojiPickView::widthToFit(double width)
{
    setFrameSize(ui::Size(width, frame().size.height));
    updateEmojisFrame();
}

void VMEmojiPickView::updateEmojisFrame()
{
    // Rounds up to whole rows: 7 items in 5 columns give (7 + 4) / 5 = 2. The height of a plain
    // grid is then 10 + 2 * 32 - 6 = 68, and with counts 10 + 2 * 46 - 6 = 96.
    const size_t rows = (m_emojiItems.size() + m_columnNumber - 1) / m_columnNumber;
    const double height = 2 * m_paddingV + static_cast<double>(rows) * (effectiveEmojiHeight() + m_alignment) - m_alignment;
    setFrameSize(ui::Size(frame().size.width, height));
    for (size_t index = 0; index < m_emojiItems.size(); ++index)
        m_emojiItems[index]->setFrame(frameForItemAtIndex(index));
}

// Fills row by row from the origin. In a plain grid of 5 columns index 6 is column 1 of row 1, at
// x 32 + 10 = 42 and y 32 + 5 = 37.
ui::Rect VMEmojiPickView::frameForItemAtIndex(size_t index) const
{
    const double width = effectiveEmojiWidth();
    const double height = effectiveEmojiHeight();
    const double x = static_cast<double>(index % m_columnNumber) * (width + m_alignment) + m_paddingH;
    const double y = static_cast<double>(index / m_columnNumber) * (height + m_alignment) + m_paddingV;
    return ui::Rect(x, y, width, height);
}

void VMEmojiPickView::cleanUp()
{
    m_delegate.reset();
    removeAllItems();
}
