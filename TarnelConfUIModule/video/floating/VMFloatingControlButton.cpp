/*
 * Sets up and paints a button whose background picture follows its mouse state. The create
 * function builds and configures it, and each draw picks the current picture and paints it beneath
 * whatever the base class draws.
 */
#include "video/floating/VMFloatingControlButton.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "video/VPConfImageHelper.h"

std::shared_ptr<VMFloatingControlButton> VMFloatingControlButton::create(const ui::Rect& frame)
{
    std::shared_ptr<VMFloatingControlButton> button(new VMFloatingControlButton(frame));
    // Called after construction because initControlButton is virtual: from the base constructor, a
    // subclass's override would not run.
    button->initControlButton();
    return button;
}

void VMFloatingControlButton::initControlButton()
{
    setNormalTitleColor(ui::Color::colorWithDeviceRed(182 / 255.0, 182 / 255.0, 182 / 255.0, 1.0));
    setPressTitleColor(ui::Color::whiteColor());
    m_normalBackgroundImage = VPConfImageHelper::getConfImage("Btn_BkOnFloatThumbnail_01");
    m_hoverBackgroundImage = VPConfImageHelper::getConfImage("Btn_BkOnFloatThumbnail_03");
    m_pressBackgroundImage = VPConfImageHelper::getConfImage("Btn_BkOnFloatThumbnail_02");
    setTopMargin(7);
    setBottomMargin(7);
    setLeftMargin(7);
    setRightMargin(7);
    setImagePosition(ui::ImagePosition::ImageOnly);
    setAutoresizingMask(ui::Autoresizing::MaxXMargin);
    setTitle("");
}

ui::ImageRef VMFloatingControlButton::getDisplayBackgroundImage() const
{
    // The last two states get no picture of their own and are passed as empty references.
    return displayValueForState(m_normalBackgroundImage, m_hoverBackgroundImage, m_pressBackgroundImage, ui::ImageRef(),
                                ui::ImageRef());
}

void VMFloatingControlButton::drawBackground()
{
    auto* context = ui::GraphicsContext::current();
    // Without a context or a picture this step is skipped, but the inherited background is still
    // drawn.
    if (auto image = getDisplayBackgroundImage(); context && image)
        context->drawImage(image, bounds(), {}, 1.0, ui::CompositingOperation::SourceOver, true);
    VMComImageButton::drawBackground();
}
