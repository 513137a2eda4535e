#include "toolbar/topbar/VMSegmentItem.h"

#include "toolbar/topbar/VMSegmentView.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

namespace {

// A quarter circle as one cubic curve: the control points sit this fraction
// of the radius from the corner's ends.
constexpr double kArcControl = 0.5522847498;

// A rounded corner from the current point (at `radius` from `corner` along
// one edge) to `end` (at `radius` along the other edge), tangent to both.
void cornerArc(ui::BezierPath& path, ui::Point from, ui::Point corner, ui::Point end)
{
    auto towardCorner = [](ui::Point p, ui::Point c) {
        return ui::Point(p.x + (c.x - p.x) * kArcControl, p.y + (c.y - p.y) * kArcControl);
    };
    path.curveToPoint(end, towardCorner(from, corner), towardCorner(end, corner));
}

// The first item: closed, rounded on the left.
ui::BezierPathRef firstItemPath(double w, double h, double r)
{
    auto path = ui::BezierPath::bezierPath();
    path->moveToPoint(ui::Point(w, 0));
    path->lineToPoint(ui::Point(r, 0));
    cornerArc(*path, ui::Point(r, 0), ui::Point(0, 0), ui::Point(0, r));
    path->lineToPoint(ui::Point(0, h - r));
    cornerArc(*path, ui::Point(0, h - r), ui::Point(0, h), ui::Point(r, h));
    path->lineToPoint(ui::Point(w, h));
    path->closePath();
    return path;
}

// The last item: rounded on the right, open on the left, where the item
// before it has drawn the shared border.
ui::BezierPathRef lastItemPath(double w, double h, double r)
{
    auto path = ui::BezierPath::bezierPath();
    path->moveToPoint(ui::Point(0, 0));
    path->lineToPoint(ui::Point(w - r, 0));
    cornerArc(*path, ui::Point(w - r, 0), ui::Point(w, 0), ui::Point(w, r));
    path->lineToPoint(ui::Point(w, h - r));
    cornerArc(*path, ui::Point(w, h - r), ui::Point(w, h), ui::Point(w - r, h));
    path->lineToPoint(ui::Point(0, h));
    return path;
}

// A middle item: square, open on the left.
ui::BezierPathRef middleItemPath(double w, double h)
{
    auto path = ui::BezierPath::bezierPath();
    path->moveToPoint(ui::Point(0, 0));
    path->lineToPoint(ui::Point(w, 0));
    path->lineToPoint(ui::Point(w, h));
    path->lineToPoint(ui::Point(0, h));
    return path;
}

} // namespace

std::shared_ptr<VMSegmentItem> VMSegmentItem::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMSegmentItem>(new VMSegmentItem(frame));
}

ui::ColorRef VMSegmentItem::getDisplayBgColor() const
{
    ui::ColorRef chosen;
    if (!isEnabled())
        chosen = disableBackgroundColor();
    else if (isPressed())
        chosen = pressBackgoundColor();
    else if (hovered())
        chosen = hoverBackgroundColor();
    else if (isSelected())
        chosen = selectBackgroundColor();
    else
        chosen = normalBackgroundColor();
    return chosen ? chosen : backgroundColor();
}

void VMSegmentItem::drawRect(const ui::Rect&)
{
    drawBackground();
    switch (imagePosition()) {
    case ui::ImagePosition::NoImage:
        VMButton::drawRectWithTitleOnly();
        break;
    case ui::ImagePosition::ImageOnly:
        VMButton::drawRectWithImageOnly();
        break;
    case ui::ImagePosition::ImageRight:
        drawRectWithImageRight();
        break;
    default:
        break;
    }
}

void VMSegmentItem::drawBackground()
{
    auto segmentView = std::dynamic_pointer_cast<VMSegmentView>(superview());
    auto* context = ui::GraphicsContext::current();
    if (!segmentView || !context)
        return;
    const int count = segmentView->getSegmentCount();
    const int index = segmentView->indexForItem(this);
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    ui::BezierPathRef path;
    if (count == 1) {
        path = ui::BezierPath::bezierPathWithRoundedRect(bounds(), kCornerRadius, kCornerRadius);
        path->setLineWidth(1);
    } else if (index == 0) {
        path = firstItemPath(w, h, kCornerRadius);
    } else if (index == count - 1) {
        path = lastItemPath(w, h, kCornerRadius);
    } else {
        path = middleItemPath(w, h);
    }
    context->setFillColor(getDisplayBgColor());
    context->fillPath(*path);
    context->setStrokeColor(borderColor());
    context->strokePath(*path);
}

void VMSegmentItem::drawRectWithImageRight()
{
    const double h = bounds().size.height;
    double imageX = kContentLeft;
    if (hasTitle()) {
        const double titleWidth = measuredTitleWidth();
        drawTitleInRect(ui::Rect(kContentLeft, (h - kTitleHeight) * 0.5, titleWidth, kTitleHeight));
        imageX = kContentLeft + titleWidth + kTitleImageGap;
    }
    if (auto image = getDisplayImage())
        drawImageAt(image, ui::Point(imageX, (h - image->size().height) * 0.5));
}
