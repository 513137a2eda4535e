/*
 * Builds and paints a plain text row: a wrapping label on a light blue ground with a grey line
 * along y = 0. create() constructs the row and runs awakeFromNib() by hand, which adds the label
 * and registers it through setTextField(). The label starts empty, so its text has to be set
 * afterwards.
 */
#include "chatlists/VMChatContactsTipView.h"

#include <cmath>

#include "chatlists/rows/ChatListColors.h"
#include "ui/BezierPath.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextField.h"

std::shared_ptr<VMChatContactsTipView> VMChatContactsTipView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatContactsTipView> row(new VMChatContactsTipView(frame));
    row->awakeFromNib();
    return row;
}

void VMChatContactsTipView::awakeFromNib()
{
    auto tip = ui::TextField::wrappingLabelWithString("");
    // The margins are 12 points at each side and 6 above and below: a 290 by 40 row gives a 266 by
    // 28 label.
    tip->setFrame(ui::Rect(12, 6, frame().size.width - 24, frame().size.height - 12));
    tip->setFont(ui::Font::systemFontOfSize(12));
    tip->setTextColor(ui::Color::colorWithCalibratedWhite(0.33, 1));
    tip->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    addSubview(tip);
    setTextField(tip);
}

// The tip never becomes the entered row: the pointer on it only ends the
// hover of the row that had it.
void VMChatContactsTipView::enteredView()
{
    if (VMChatGroupListBaseView* last = lastEnteredView())
        last->existedView();
}

void VMChatContactsTipView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(chatlists::calibratedRGB(160, 225, 255));
    // The fill comes before the line, otherwise it would paint over it.
    context->fillRect(dirtyRect);
    auto line = ui::BezierPath::bezierPath();
    line->moveToPoint({ 0, 0 });
    line->lineToPoint({ frame().size.width, 0 });
    context->setStrokeColor(ui::Color::colorWithCalibratedWhite(220.0 / 255, 1));
    context->strokePath(*line);
}
