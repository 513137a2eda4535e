/*
 * Shows an image unscaled and returns null from hit testing, so the view is never the target of a
 * click.
 */
#include "VCommonUI/VMImageView.h"

VMImageViewRef VMImageView::create(const ui::Rect& frame)
{
    VMImageViewRef view(new VMImageView(frame));
    return view;
}

VMImageView::VMImageView(const ui::Rect& frame)
    : ui::ImageView(frame)
{
    setImageScaling(ui::ImageScaling::None);
}

ui::ViewRef VMImageView::hitTest(ui::Point) { return nullptr; }
