/*
 * Stores the body of a cell and fits the cell's height to the number of line breaks in it.
 */
#include "VCommonUI/VMPTAppIntegrationCell.h"

#include "ui/TextStorage.h"

namespace {
constexpr double kParagraphHeight = 22;
}

std::shared_ptr<VMPTAppIntegrationCell> VMPTAppIntegrationCell::create()
{
    return std::shared_ptr<VMPTAppIntegrationCell>(new VMPTAppIntegrationCell());
}

void VMPTAppIntegrationCell::setBody(ui::AttributedString body)
{
    m_body = std::move(body);
    double paragraphs = 0;
    for (char16_t unit : base::utf8ToUtf16(m_body.string()))
        paragraphs += ui::TextStorage::isLineBreak(unit) ? 1 : 0;
    setCellSize({ kWidth, kFrameHeight + kParagraphHeight * paragraphs });
}
