/*
 * Draws a title row of the chat search list that shows either its title or a centred spinner.
 * Whether it waits is worked out afresh from the title info each time, so updateUI and drawRect
 * follow the same test. updateUI has to run after the info changes, because it swaps label and
 * spinner and then asks for the redraw that changes the background.
 */
#include "chatlists/VMChatSearchTitleView.h"

#include <cmath>

#include "chatlists/rows/ChatListColors.h"
#include "messaging/VMChatSearchTitleInfo.h"
#include "ui/BezierPath.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"

std::shared_ptr<VMChatSearchTitleView> VMChatSearchTitleView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatSearchTitleView> row(new VMChatSearchTitleView(frame));
    auto title = ui::TextField::labelWithString("");
    // The label is 16 high and centred, with the offset rounded down to a whole number: a row 25
    // high gives 4.5, so the label sits at 4.
    title->setFrame(ui::Rect(12, std::floor((frame.size.height - 16) / 2), frame.size.width - 24, 16));
    title->setFont(ui::Font::systemFontOfSize(12));
    title->setTextColor(ui::Color::colorWithCalibratedWhite(0.5, 1));
    title->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    row->addSubview(title);
    row->setTextField(title);
    return row;
}

VMChatSearchTitleView::~VMChatSearchTitleView()
{
    // The spinner exists only once the row has waited, so it can still be null here.
    if (m_progress)
        m_progress->stopAnimation();
    m_titleInfo.reset();
}

bool VMChatSearchTitleView::isWaiting() const
{
    // A contacts title never waits, even when its info asks for animation.
    return m_titleInfo && m_titleInfo->hasAnimation() && !m_titleInfo->isContacts();
}

void VMChatSearchTitleView::updateUI()
{
    auto title = textField();
    if (isWaiting()) {
        addAnimation();
        m_progress->setHidden(false);
        m_progress->startAnimation();
        if (title)
            title->setStringValue("");
    } else {
        if (m_progress && !m_progress->isHidden()) {
            m_progress->stopAnimation();
            m_progress->setHidden(true);
        }
        if (title && m_titleInfo)
            title->setStringValue(m_titleInfo->title().value_or(""));
    }
    setNeedsDisplay(true);
}

void VMChatSearchTitleView::addAnimation()
{
    // One spinner is made on the first wait and then reused, so repeated updates don't stack
    // subviews.
    if (m_progress)
        return;
    m_progress = ui::ProgressIndicator::create(ui::Rect(0, 0, 24, 24));
    m_progress->setStyle(ui::ProgressIndicatorStyle::Spinning);
    m_progress->setControlSize(ui::ProgressIndicatorSize::Small);
    m_progress->sizeToFit();
    m_progress->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin
                                    | ui::Autoresizing::MinYMargin | ui::Autoresizing::MaxYMargin);
    addSubview(m_progress);
    // The size is read after sizeToFit, which may have changed the 24 by 24 it was created with;
    // centring on the old size could put it off the middle.
    const ui::Size size = m_progress->frame().size;
    m_progress->setFrameOrigin({ (frame().size.width - size.width) / 2, (frame().size.height - size.height) / 2 });
}

void VMChatSearchTitleView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    if (isWaiting()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(bounds());
        return;
    }
    // Outside a wait only a thin grey line along y = 0 is drawn, and the background is left alone.
    auto line = ui::BezierPath::bezierPath();
    line->moveToPoint({ 0, 0 });
    line->lineToPoint({ frame().size.width, 0 });
    context->setStrokeColor(chatlists::calibratedRGB(220, 220, 220));
    context->strokePath(*line);
}

void VMChatSearchTitleView::viewDidMoveToWindow()
{
    if (!window() && m_progress && !m_progress->isHidden())
        m_progress->stopAnimation();
}
