/*
 * Sizes a code snippet cell from its content and tells which part of it a point falls on. The
 * areas are measured from the cell's current size, with y growing downwards: the title at the top,
 * the bars for viewing more and downloading at the bottom. Content should therefore be set before
 * points are tested.
 */
#include "VCommonUI/VMPTCodeSnippetCells.h"

#include <algorithm>

#include "ui/TextStorage.h"

VMPTCodeSnippetCell::VMPTCodeSnippetCell() : VMPTBaseTextAttachmentCell({ kWidth, kFrameHeight }) { }

std::shared_ptr<VMPTCodeSnippetCell> VMPTCodeSnippetCell::create()
{
    return std::shared_ptr<VMPTCodeSnippetCell>(new VMPTCodeSnippetCell());
}

void VMPTCodeSnippetCell::initContent(const ui::AttributedString& content)
{
    m_content = content;
    const std::u16string units = base::utf8ToUtf16(content.string());
    // Lines are one more than the breaks between them: three breaks give 4 lines, while empty
    // content gives 0.
    uint64_t lines = units.empty() ? 0 : 1;
    for (char16_t unit : units)
        lines += ui::TextStorage::isLineBreak(unit) ? 1 : 0;
    // Height stops growing at kShownLines, so a long snippet does not stretch the cell.
    setCellSize({ kWidth, kFrameHeight + kLineHeight * double(std::min(lines, kShownLines)) });
}

namespace {
bool isInsideSnippetCell(ui::Point point, ui::Size size)
{
    return point.x >= 0 && point.x < size.width && point.y >= 0 && point.y < size.height;
}
} // namespace

bool VMPTCodeSnippetCell::isPointOnTitle(ui::Point point) const
{
    return isInsideSnippetCell(point, cellSize()) && point.y < kTitleHeight;
}

bool VMPTCodeSnippetCell::isPointOnViewMore(ui::Point point) const
{
    // m_linesNumber decides whether this bar exists, not the line count found in initContent.
    return m_linesNumber > 0 && isInsideSnippetCell(point, cellSize()) && point.y >= cellSize().height - kBarHeight;
}

bool VMPTCodeSnippetCell::isPointOnDownload(ui::Point point) const
{
    if (!m_needShowDownloadUI || !isInsideSnippetCell(point, cellSize()))
        return false;
    // The download bar sits above the view-more bar when that one exists, and otherwise takes its
    // place. Were a bar 30 high in a cell of 200, it would span 140 to 170 or 170 to 200. The
    // half-open test keeps the two bars from sharing a point.
    const double bottom = cellSize().height - (m_linesNumber > 0 ? kBarHeight : 0);
    return point.y >= bottom - kBarHeight && point.y < bottom;
}

std::shared_ptr<VMPTCodeSnippetPlaceholderCell> VMPTCodeSnippetPlaceholderCell::initImageCell(ui::ImageRef image)
{
    return std::shared_ptr<VMPTCodeSnippetPlaceholderCell>(new VMPTCodeSnippetPlaceholderCell(std::move(image)));
}
