/*
 * Provides the two kinds of row the panel's outline shows: a header that draws its own title, and
 * a row that wraps one emoji grid. The grid row creates its grid on the first updateUI and refills
 * it on later ones, turning each entry string into a value from which the grid makes a cell.
 */
#include "emoji/sysemoji/VMSysEmojiCellViews.h"

#include "emoji/sysemoji/VMSysEmojCollectionView.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VMSysEmojiHeaderCellView> VMSysEmojiHeaderCellView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMSysEmojiHeaderCellView>(new VMSysEmojiHeaderCellView(frame));
}

void VMSysEmojiHeaderCellView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(b);
    auto* measurer = ui::TextMeasurer::shared();
    // The white background is already painted here, so a header without a title is a blank white
    // row.
    if (!measurer || m_cellHeaderString.empty())
        return;
    ui::TextDrawingAttributes drawing;
    drawing.font = ui::Font::systemFontOfSize(12);
    drawing.wraps = false;
    const ui::Size text = measurer->sizeOfString(m_cellHeaderString, drawing.font);
    auto attributes = drawing.toDictionary();
    auto grey = ui::Color::colorWithCalibratedRed(165 / 255.0, 166 / 255.0, 169 / 255.0, 1);
    attributes.set("NSColor", base::Value(grey));
    context->setFillColor(grey);
    // Half of the spare height goes above the text: a 30-point row with 14-point text puts it at y
    // = 8. The rectangle has the text's own measured width, and wrapping is off.
    context->drawText(m_cellHeaderString, ui::Rect(0, (b.size.height - text.height) * 0.5, text.width, text.height), attributes);
}

std::shared_ptr<VMSysEmojiCellView> VMSysEmojiCellView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMSysEmojiCellView>(new VMSysEmojiCellView(frame));
}

VMSysEmojiCellView::~VMSysEmojiCellView()
{
    // The grid may outlive this row if someone else holds it, so its controller is cleared and it
    // is taken out of the row.
    if (m_cellView) {
        m_cellView->setMyController(nullptr);
        m_cellView->removeFromSuperview();
    }
}

void VMSysEmojiCellView::makeGrid()
{
    m_cellView = VMSysEmojCollectionView::create(ui::Rect(0, 0, 100, 100));
    addSubview(m_cellView);
    // The grid follows the row's size exactly, so that a row grown by a line
    // of cells hands the whole line to the grid.
    m_cellView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_cellView->setFrame(ui::Rect(0, 0, bounds().size.width - 1, bounds().size.height));
    // Equal minimum and maximum sizes fix the cells at 34 points whatever the grid's width; a full
    // line of eight takes 8 * 34 = 272 points.
    m_cellView->setMinItemSize(ui::Size(kCellSize, kCellSize));
    m_cellView->setMaxItemSize(ui::Size(kCellSize, kCellSize));
    m_cellView->setMaxNumberOfColumns(kColumns);
    m_cellView->setSelectable(true);
}

void VMSysEmojiCellView::updateUI(const VMEmojiUnicodeData::EntryArrayRef& entries)
{
    if (!m_cellView)
        makeGrid();
    // The entries are the same strings at every skin tone, so the grid is emptied first instead of
    // being handed a list equal to the one it has.
    m_cellView->setContent({});
    std::vector<base::Value> content;
    // With null entries the list stays empty and so does the grid.
    if (entries)
        for (const std::string& entry : entries->entries)
            content.emplace_back(entry);
    m_cellView->setContent(std::move(content));
}
