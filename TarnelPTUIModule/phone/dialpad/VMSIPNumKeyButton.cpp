/*
 * Draws a single key by hand and turns a held press into a callback. mouseDown arms a delayed
 * action, and setHighlighted and drawRect both give it the chance to cancel once the key is
 * released. Drawing goes from the hover or press background to the main character, whose rectangle
 * then positions the auxiliary text. A key without main text leaves its drawing to the base class.
 */
#include "phone/dialpad/VMSIPNumKeyButton.h"

#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VMSIPNumKeyButton> VMSIPNumKeyButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMSIPNumKeyButton>(new VMSIPNumKeyButton(frame));
}

VMSIPNumKeyButton::VMSIPNumKeyButton(const ui::Rect& frame)
    : VPTrackingButton(frame)
{
}

VMSIPNumKeyButton::~VMSIPNumKeyButton() { VMSIPNumKeyButton::cleanUp(); }

void VMSIPNumKeyButton::cleanUp()
{
    // Cancelled first, so a pending long press cannot fire on a key whose texts are already
    // cleared.
    m_longPress.cancel();
    m_keyTxt.clear();
    m_auxTxt.clear();
    VPTrackingButton::cleanUp();
}

void VMSIPNumKeyButton::mouseDown(const ui::Event& event)
{
    m_isHasPerformLongPressAction = false;
    if (m_isSupportLongPressClicked && target()) {
        // The weak pointer keeps a pending timer from extending the key's life. The target is read
        // when the delay ends, not when the press starts, and one that does not implement
        // VMSIPNumKeyLongPressTarget is ignored.
        std::weak_ptr<VMSIPNumKeyButton> weakKey = std::static_pointer_cast<VMSIPNumKeyButton>(shared_from_this());
        m_longPress.start(kLongPressDelay, [weakKey] {
            auto key = weakKey.lock();
            auto* receiver = key ? dynamic_cast<VMSIPNumKeyLongPressTarget*>(key->target().get()) : nullptr;
            if (receiver)
                receiver->onLongPressClicked(*key);
        });
    }
    VPTrackingButton::mouseDown(event);
}

// The release is seen when the key is drawn unhighlighted; the headless
// window system may draw later than the release, so the release itself
// cancels too.
void VMSIPNumKeyButton::setHighlighted(bool highlighted)
{
    VPTrackingButton::setHighlighted(highlighted);
    m_longPress.cancelIfReleased(*this);
}

void VMSIPNumKeyButton::drawRect(const ui::Rect& dirtyRect)
{
    // Placed ahead of the early returns so that every draw checks for a release, even for a key
    // without text.
    m_longPress.cancelIfReleased(*this);
    if (m_keyTxt.empty()) {
        VPTrackingButton::drawRect(dirtyRect);
        return;
    }
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // Hovering and pressing share one background, and a disabled key gets neither.
    if (isEnabled() && (hovered() || isHighlighted())) {
        context->setFillColor(ui::Color::colorWithDeviceRed(237 / 255.0, 237 / 255.0, 244 / 255.0, 1));
        context->fillPath(*ui::BezierPath::bezierPathWithOvalInRect(bounds()));
    }
    ui::Rect characterRect;
    // True means a sign image was drawn and characterRect was never filled in, so the auxiliary
    // text has no anchor and is skipped.
    if (drawKeyCharacter(characterRect))
        return;
    if (!m_auxTxt.empty())
        drawAuxText(characterRect);
}

// Returns true only when an image stands in for "*" or "#". Otherwise, including when that image
// is missing, it draws text, fills characterRect and returns false.
bool VMSIPNumKeyButton::drawKeyCharacter(ui::Rect& characterRect)
{
    const ui::Rect box = bounds();
    if (m_keyTxt == "*" || m_keyTxt == "#") {
        const char* signImage = m_keyTxt == "*" ? "start_sign" : "pound_sign";
        const ui::ImageRef sign = VPBundleHelper::getImageByName(signImage);
        if (sign) {
            const ui::Size size = sign->size();
            drawImage(sign, ui::Rect((box.size.width - size.width) / 2, (box.size.height - size.height) / 2, size.width, size.height));
            return true;
        }
    }
    const ui::TextAttributes title = getTitleAttribute();
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(m_keyTxt, title.font);
    // Centred horizontally by measured width: a 16-wide digit in a 60-wide key starts at 22. The
    // vertical offset is fixed at 8, or 18 for "*", whose glyph sits high in its line.
    characterRect = ui::Rect((box.size.width - size.width) / 2, m_keyTxt == "*" ? 18 : 8, size.width, size.height);
    drawStringInRect(m_keyTxt, characterRect, &title);
    return false;
}

void VMSIPNumKeyButton::drawAuxText(const ui::Rect& characterRect)
{
    const double width = bounds().size.width;
    if (m_auxTxt == "+") {
        if (const ui::ImageRef plus = VPBundleHelper::getImageByName("plus_sign")) {
            const ui::Size size = plus->size();
            // The image starts where the character's rectangle ends: with origin 8 and height 36,
            // at 44.
            drawImage(plus, ui::Rect((width - size.width) / 2, characterRect.origin.y + characterRect.size.height, size.width, size.height));
            return;
        }
    }
    const ui::TextAttributes subtitle = getSubtitleAttribute();
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(m_auxTxt, subtitle.font);
    // The text offset counts from the character's origin, not its far edge, so with origin 8 a "+"
    // lands at 33 and letters at 38, whatever the character's height.
    const double below = m_auxTxt == "+" ? 25 : 30;
    drawStringInRect(m_auxTxt, ui::Rect((width - size.width) / 2, characterRect.origin.y + below, size.width, size.height), &subtitle);
}

// The same attributes serve for measuring and drawing, which keeps the centring exact. The size
// depends on the key's current text.
ui::TextAttributes VMSIPNumKeyButton::getTitleAttribute() const
{
    return stringAttributesWithColor(keypadTextColor(), keypadTextFont(m_keyTxt == "*" ? 32 : 30), ui::TextAlignment::Center);
}

ui::TextAttributes VMSIPNumKeyButton::getSubtitleAttribute() const
{
    return stringAttributesWithColor(keypadTextColor(), keypadTextFont(m_auxTxt == "+" ? 14 : 8), ui::TextAlignment::Center);
}

// Tries each named font in turn, since a lookup gives null when the font is not installed, and
// ends with the system font.
ui::FontRef VMSIPNumKeyButton::keypadTextFont(double size)
{
    if (auto thin = ui::Font::fontWithName("HelveticaNeue-Thin", size))
        return thin;
    if (auto grande = ui::Font::fontWithName("Lucida Grande", size))
        return grande;
    return ui::Font::systemFontOfSize(size);
}

ui::ColorRef VMSIPNumKeyButton::keypadTextColor() { return ui::Color::colorWithSRGBRed(57 / 255.0, 57 / 255.0, 76 / 255.0, 1); }

// Returns false without drawing when the image or the current context is missing.
bool VMSIPNumKeyButton::drawImage(const ui::ImageRef& image, const ui::Rect& rect)
{
    auto* context = ui::GraphicsContext::current();
    if (!image || !context)
        return false;
    context->drawImage(image, rect, {}, 1, ui::CompositingOperation::SourceOver, true);
    return true;
}
