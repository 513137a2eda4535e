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
    uint64_t lines = units.empty() ? 0 : 1;
    for (char16_t unit : units)
        lines += ui::TextStorage::isLineBreak(unit) ? 1 : 0;
    setCellSize({ kWidth, kFrameHeight + kLineHeight * double(std::min(lines, kShownLines)) });
}

std::shared_ptr<VMPTCodeSnippetPlaceholderCell> VMPTCodeSnippetPlaceholderCell::initImageCell(ui::ImageRef image)
{
    return std::shared_ptr<VMPTCodeSnippetPlaceholderCell>(new VMPTCodeSnippetPlaceholderCell(std::move(image)));
}
