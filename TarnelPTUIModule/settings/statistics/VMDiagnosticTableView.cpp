/*
 * Paints the striped background of a statistics table and the cell text above it. The table asks
 * its row source for the record behind a row to tell headings from data, while the cell only holds
 * an attributed text and draws it run by run. The row source is held weakly: once it is gone, just
 * the base class background is drawn.
 */
#include "settings/statistics/VMDiagnosticTableView.h"

#include "VCommonUI/VMStringAttributes.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VMDiagnosticTableView> VMDiagnosticTableView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMDiagnosticTableView>(new VMDiagnosticTableView(frame));
}

void VMDiagnosticTableView::drawBackgroundInClipRect(const ui::Rect& clipRect)
{
    ui::TableView::drawBackgroundInClipRect(clipRect);
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    auto source = m_rowSource.lock();
    if (!context || !source)
        return;
    const long rows = numberOfRows();
    for (long row = 0; row < rows; ++row) {
        const VMDiagnosticInfo* info = source->getInfoInTableView(*this, row);
        if (!info)
            continue;
        // Parity counts from the table's first row, headings included: with a heading in row 0,
        // row 1 is gray and row 2 white.
        const double white = info->isHeader ? 228.0 / 255 : (row % 2 ? 244.0 / 255 : 1.0);
        context->setFillColor(ui::Color::colorWithDeviceWhite(white, 1));
        context->fillRect(rectOfRow(row));
    }
}

std::shared_ptr<VMDiagnosticCell> VMDiagnosticCell::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMDiagnosticCell>(new VMDiagnosticCell(frame));
}

void VMDiagnosticCell::setAttributedValue(ui::AttributedString value)
{
    m_value = std::move(value);
    setNeedsDisplay(true);
}

// In a cell 32 high, a text 16 high starts at y 8.5. The width gives up the 20 points of the
// inset, so the right edge stays that of the bounds.
ui::Rect VMDiagnosticCell::titleRect() const
{
    const ui::Size text = ui::TextMeasurer::shared()->sizeOfString(m_value);
    const ui::Rect b = bounds();
    const double x = b.origin.x + 20;
    return ui::Rect(x, b.origin.y + (b.size.height - text.height) / 2 + 0.5, b.size.width - 20, text.height);
}

// Each run keeps its own colour: the runs are drawn one after the other.
void VMDiagnosticCell::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::Rect place = titleRect();
    for (const ui::AttributedString::Run& run : m_value.runs()) {
        const ui::AttributedString part = m_value.attributedSubstring(run.range);
        drawStringInRect(part.string(), place, &run.attributes);
        const double width = ui::TextMeasurer::shared()->sizeOfString(part).width;
        // A run 30 wide moves the next one 30 to the right and narrows it by 30, which keeps the
        // right edge in place.
        place.origin.x += width;
        place.size.width -= width;
    }
}
