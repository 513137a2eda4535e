/*
 * Paints three images as one horizontal strip: each setter swaps in its image and asks for a
 * redraw, and the next drawRect() reads all three.
 */
#include "mainwindow/controls/VPThreePartView.h"

#include "ui/GraphicsContext.h"
#include "ui/ThreePartImage.h"

std::shared_ptr<VPThreePartView> VPThreePartView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPThreePartView>(new VPThreePartView(frame));
}

void VPThreePartView::setLeftImage(ui::ImageRef image)
{
    m_leftImage = std::move(image);
    setNeedsDisplay(true);
}

void VPThreePartView::setMiddleImage(ui::ImageRef image)
{
    m_middleImage = std::move(image);
    setNeedsDisplay(true);
}

void VPThreePartView::setRightImage(ui::ImageRef image)
{
    m_rightImage = std::move(image);
    setNeedsDisplay(true);
}

void VPThreePartView::cleanUp()
{
    m_leftImage.reset();
    m_middleImage.reset();
    m_rightImage.reset();
}

void VPThreePartView::drawRect(const ui::Rect&)
{
    // Without a current context nothing is drawn. The full bounds are painted whatever rectangle
    // is dirty, because the right cap's place depends on the whole width.
    if (auto* context = ui::GraphicsContext::current())
        ui::drawThreePartImage(*context, bounds(), m_leftImage, m_middleImage, m_rightImage, false);
}
