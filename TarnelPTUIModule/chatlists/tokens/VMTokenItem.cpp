/*
 * Builds a token from an entry, sized to its title up to a given width, and keeps its look in step
 * with the keyboard focus. Gaining focus selects and highlights it, losing focus undoes both. The
 * remove mark and Backspace both end in performRemove(), which leaves the removal to the delegate.
 */
#include "chatlists/tokens/VMTokenItem.h"

#include <algorithm>

#include "VCommonUI/VMColor.h"
#include "core/VMBuddyAdapter.h"
#include "ui/BindAction.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/SvgImage.h"
#include "ui/Window.h"

namespace {

// The remove mark: a cross of two diagonal lines 2 points wide, 5 points in
// from the edges, drawn at whatever size in the tint given.
ui::ImageRef removeMark(double side, const ui::ColorRef& tint)
{
    // The cross is written as SVG text for the size asked. A side of 17 gives far = 12, so the
    // lines run from 5,5 to 12,12 and from 12,5 to 5,12. The literal 5 in the path has to match
    // kMargin.
    const std::string s = std::to_string(side);
    const std::string far = std::to_string(side - VMTokenItem::kMargin);
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\">"
        "<path d=\"M5 5 L" + far + " " + far + " M" + far + " 5 L5 " + far + "\" stroke=\"black\" stroke-width=\"2\"/></svg>";
    const base::Bytes bytes(svg.begin(), svg.end());
    return ui::Image::imageWithSvg(ui::SvgImage::imageWithData(bytes), ui::Size(side, side), tint);
}

} // namespace

std::shared_ptr<VMTokenItem> VMTokenItem::initWithRepresentedObject(const base::Value& object, double maxWidth)
{
    std::shared_ptr<VMTokenItem> item(new VMTokenItem(object));
    // Building waits until a shared pointer owns the token, because build() binds the mark's
    // action through self().
    item->build(maxWidth);
    item->update();
    return item;
}

VMTokenItem::VMTokenItem(const base::Value& object)
    : VMMouseDetectBox(ui::Rect())
    , m_representedObject(object)
{
}

std::string VMTokenItem::titleOf(const base::Value& object)
{
    // An entry that is neither a contact nor a string gets an empty title.
    if (auto buddy = object.objectAs<VMBuddyAdapter>())
        return buddy->title();
    return object.isString() ? object.stringValue() : std::string();
}

void VMTokenItem::build(double maxWidth)
{
    m_textField = ui::TextField::labelWithString(titleOf(m_representedObject));
    m_textField->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    m_textField->setTextColor(ui::Color::whiteColor());
    m_textField->setEditable(false);
    m_textField->setSelectable(false);
    m_textField->setBordered(false);
    m_textField->setDrawsBackground(false);
    m_textField->sizeToFit();
    const ui::Size label = m_textField->frame().size;
    const double h = label.height;

    // The button is a square as high as the label, so both line up in the row.
    m_imageButton = ui::Button::create(ui::Rect(kMargin, kTopInset, h, h));
    m_imageButton->setBordered(false);
    m_imageButton->setTitle(std::string());
    // The mark is drawn at the button's size, so it fills the button at any height.
    m_imageButton->setImagePosition(ui::ImagePosition::ImageOnly);
    ui::bindAction(m_imageButton, self<VMTokenItem>(), &VMTokenItem::performRemove, "performRemove:");

    double labelWidth = label.width;
    // Only the label gives way. With a label 200 wide and 17 high and a maxWidth of 150, 5 + 200 +
    // 17 + 5 = 227 is too wide, so the label gets 150 - 10 - 17 = 123. The lower bound of 0 covers
    // a field that has no width yet.
    if (kMargin + labelWidth + h + kMargin > maxWidth)
        labelWidth = std::max(0.0, maxWidth - 2 * kMargin - h);
    m_textField->setFrame(ui::Rect(kMargin + h, kTopInset, labelWidth, label.height));
    setFrameSize(ui::Size(kMargin + h + labelWidth + kMargin, kTopInset + label.height + kTopInset));
    addSubview(m_imageButton);
    addSubview(m_textField);
    // Comes last because it needs both the label and the button's final height. It also replaces
    // the white text colour set above.
    setHighlight(false);
}

void VMTokenItem::performRemove()
{
    // The owner is held weakly, so without one the call does nothing. VMTokenView takes the token
    // out of its layout during this call.
    if (auto owner = actionDelegate())
        owner->tokenItemPerformRemove(*this);
}

void VMTokenItem::setHighlight(bool highlight)
{
    m_highlighted = highlight;
    const ui::ColorRef label = highlight ? ui::Color::whiteColor() : NSColorRGB(68, 68, 68);
    m_textField->setTextColor(label);
    setFillColor(highlight ? NSColorRGBA(55, 135, 235, 0.8) : NSColorRGBA(204, 221, 255, 1));
    // The tint is part of the image, so a change of colour needs a new mark.
    m_imageButton->setImage(removeMark(m_imageButton->frame().height(), label));
}

bool VMTokenItem::becomeFirstResponder()
{
    setSelected(true);
    setHighlight(true);
    return true;
}

bool VMTokenItem::resignFirstResponder()
{
    setSelected(false);
    setHighlight(false);
    return true;
}

void VMTokenItem::mouseDown(const ui::Event& event)
{
    // The base class flips the selection first. For a token without the keyboard, the focus that
    // follows selects and highlights it.
    VMMouseDetectBox::mouseDown(event);
    if (auto host = window())
        host->makeFirstResponder(self<VMTokenItem>());
}

void VMTokenItem::keyDown(const ui::Event& event)
{
    if (event.keyCode() == kBackspaceKeyCode)
        return performRemove();
    VMMouseDetectBox::keyDown(event);
}
