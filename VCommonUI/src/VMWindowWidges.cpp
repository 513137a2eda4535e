/*
 * A strip of close, miniaturize and zoom buttons that act on the window holding it. create builds
 * the object first and calls initButtons afterwards, because binding the actions needs a shared
 * pointer to the strip. The window is looked up at each click, so the strip can be made before it
 * is placed, and a click without a window does nothing.
 */
#include "VCommonUI/VMWindowWidges.h"

#include "VCommonUI/VPBundleHelper.h"
#include "ui/BindAction.h"
#include "ui/Window.h"
#include "ui/WindowDelegate.h"

std::shared_ptr<VMWindowWidges> VMWindowWidges::create(ui::Point origin)
{
    // Three buttons with a gap before, between and after them. If the size were 14 and the spacing
    // 6, the width would be 66, with buttons at x 6, 26 and 46 and the last gap from 60 to 66.
    const double width = 3 * kButtonSize + 4 * kButtonSpacing;
    std::shared_ptr<VMWindowWidges> widges(new VMWindowWidges(ui::Rect(origin.x, origin.y, width, kButtonSize + 2 * kButtonSpacing)));
    widges->initButtons();
    return widges;
}

void VMWindowWidges::initButtons()
{
    // One index picks the identifier, the image and the slot, so both arrays must keep the same
    // order.
    auto make = [this](int index) {
        static constexpr const char* kIdentifiers[] = { "close", "miniaturize", "zoom" };
        // Each button is its image alone, without a title.
        static constexpr const char* kImages[] = { "widges_close", "widges_miniaturize", "widges_zoom" };
        auto button = ui::Button::create(ui::Rect(kButtonSpacing + index * (kButtonSize + kButtonSpacing), kButtonSpacing,
                                                  kButtonSize, kButtonSize));
        button->setBordered(false);
        button->setIdentifier(kIdentifiers[index]);
        button->setImage(VPBundleHelper::getImageByName(kImages[index]));
        button->setImagePosition(ui::ImagePosition::ImageOnly);
        addSubview(button);
        return button;
    };
    m_closeButton = make(0);
    m_miniaturizeButton = make(1);
    m_zoomButton = make(2);
    auto me = self<VMWindowWidges>();
    ui::bindAction(m_closeButton, me, &VMWindowWidges::onClose, "onClose:");
    ui::bindAction(m_miniaturizeButton, me, &VMWindowWidges::onMiniaturize, "onMiniaturize:");
    ui::bindAction(m_zoomButton, me, &VMWindowWidges::onZoom, "onZoom:");
}

// The strip stands in for the title bar of a window that has none: it asks
// the delegate and closes, as a title bar's close button does.
void VMWindowWidges::onClose()
{
    auto owner = window();
    if (!owner)
        return;
    // A missing delegate counts as consent; only a refusal keeps the window open.
    if (auto delegate = owner->delegate(); delegate && !delegate->windowShouldClose(*owner))
        return;
    owner->close();
}

void VMWindowWidges::onMiniaturize()
{
    if (auto owner = window())
        owner->miniaturize();
}

void VMWindowWidges::onZoom()
{
    if (auto owner = window())
        owner->zoom();
}
