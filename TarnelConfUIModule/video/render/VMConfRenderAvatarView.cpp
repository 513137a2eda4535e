/*
 * Shows a participant's name centred in a tile with a dark border. The name is a text field
 * subview, found by its tag and not kept in a member. A new name or a new frame leads to
 * layoutNameLabel, which picks the font size from the width and centres the label. create builds
 * the label before it returns the view; once cleanUp has removed it, naming and layout do nothing.
 */
#include "video/render/VMConfRenderAvatarView.h"

#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"

namespace {

double nameFontSizeForWidth(double width)
{
    // The limits belong to the larger size: 299 gives 20, 300 gives 35 and 550 gives 70.
    if (width < 300)
        return 20;
    if (width < 550)
        return 35;
    return 70;
}

} // namespace

VMConfRenderAvatarViewRef VMConfRenderAvatarView::create(const ui::Rect& frame)
{
    auto view = VMConfRenderAvatarViewRef(new VMConfRenderAvatarView(frame));
    view->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    view->initSubviews();
    return view;
}

void VMConfRenderAvatarView::initSubviews()
{
    const float width = static_cast<float>(bounds().size.width);
    const float height = static_cast<float>(bounds().size.height);
    // A provisional place in the middle fifth of the height: in a view 100 high the label spans y
    // = 40 to 60.
    auto label = ui::TextField::create({ 5, 0.4f * height, width - 10, 0.2f * height });
    label->setTag(0);
    label->setTextColor(ui::Color::whiteColor());
    label->setBackgroundColor(ui::Color::clearColor());
    label->setDrawsBackground(false);
    label->setBordered(false);
    label->setBezeled(false);
    label->setEditable(false);
    label->setFont(ui::Font::systemFontOfSize(12));
    label->setAlignment(ui::TextAlignment::Center);
    label->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    addSubview(label);
}

ui::TextFieldRef VMConfRenderAvatarView::nameLabel() const
{
    // The first subview with tag 0 wins, so a later addition to this view needs another tag.
    for (const auto& subview : subviews()) {
        if (subview->tag() == 0)
            return std::dynamic_pointer_cast<ui::TextField>(subview);
    }
    return nullptr;
}

void VMConfRenderAvatarView::setFrame(const ui::Rect& frame)
{
    ui::View::setFrame(frame);
    layoutNameLabel();
}

void VMConfRenderAvatarView::layoutNameLabel()
{
    auto label = nameLabel();
    if (!label)
        return;
    const float width = static_cast<float>(bounds().size.width);
    const float height = static_cast<float>(bounds().size.height);
    // The font comes before sizeToFit, which measures with it. Only the measured height is kept: a
    // label 40 high in a view 200 high starts at y = 80, and its width is again the view's less
    // 10.
    label->setFont(ui::Font::systemFontOfSize(nameFontSizeForWidth(width)));
    label->sizeToFit();
    const float labelHeight = static_cast<float>(label->frame().size.height);
    label->setFrame({ 5, (height - labelHeight) * 0.5f, width - 10, labelHeight });
}

void VMConfRenderAvatarView::setUserName(const std::string& name)
{
    auto label = nameLabel();
    if (name.empty() || !label)
        return;
    label->setStringValue(name);
    // The label was fitted to the text it had (none, on a fresh or reused
    // tile, measures one line of the default font): fit it to the name.
    layoutNameLabel();
}

void VMConfRenderAvatarView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setStrokeColor(ui::Color::colorWithCalibratedRed(26 / 255.0, 26 / 255.0, 26 / 255.0, 1));
    context->strokeRect(bounds(), 2);
}

void VMConfRenderAvatarView::cleanUp()
{
    // A copy, since removing a subview changes the list.
    const auto children = subviews();
    for (const auto& subview : children)
        subview->removeFromSuperview();
}
