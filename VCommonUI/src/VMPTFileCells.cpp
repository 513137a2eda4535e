/*
 * Creates the file cells and places two square action areas side by side at the right of a sending
 * cell. The second area is derived from the first, so moving the first moves both.
 */
#include "VCommonUI/VMPTFileCells.h"

std::shared_ptr<VMPTSendedFileCell> VMPTSendedFileCell::create()
{
    return std::shared_ptr<VMPTSendedFileCell>(new VMPTSendedFileCell());
}

std::shared_ptr<VMPTSendFileCell> VMPTSendFileCell::create()
{
    return std::shared_ptr<VMPTSendFileCell>(new VMPTSendFileCell());
}

namespace {

constexpr double kFileCellActionSide = 24;
constexpr double kFileCellActionGap = 8;

} // namespace

ui::Rect VMPTSendFileCell::firstActionRect() const
{
    const ui::Size size = cellSize();
    // Centred vertically and set in from the right edge: a cell of 300 by 60 puts it at x 268, y
    // 18.
    return { size.width - kFileCellActionGap - kFileCellActionSide, (size.height - kFileCellActionSide) / 2, kFileCellActionSide, kFileCellActionSide };
}

ui::Rect VMPTSendFileCell::nextActionRect() const
{
    const ui::Rect first = firstActionRect();
    // One gap and one side further left: from x 268 it lands at 236.
    return { first.origin.x - kFileCellActionGap - kFileCellActionSide, first.origin.y, kFileCellActionSide, kFileCellActionSide };
}
