// The gallery's page buttons: side arrows with the "%d/%d" counter in the
// normal gallery, top and bottom arrows while it runs beside a share.
#include <cmath>
#include <string>

#include "VCommonUI/VMBOLeftIconButton.h"
#include "VCommonUI/VMImageCategory.h"
#include "audio/VMRecordMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/BindAction.h"
#include "video/gallery/VMConfWallView.h"
#include "video/VMConfWallViewController.h"

namespace {

// Creation and updatePageButtonImage share these sizes: the latter puts the next button at the
// view's width minus this width, so a side button made in another size would no longer end at the
// right edge.
constexpr double kSideButtonWidth = 60;
constexpr double kSideButtonHeight = 90;
constexpr double kEdgeButtonGap = 10;

ui::ColorRef deviceColor(double r, double g, double b, double a) { return ui::Color::colorWithDeviceRed(r, g, b, a); }
ui::ColorRef galleryGrey(double level) { return ui::Color::colorWithSRGBRed(level / 255, level / 255, level / 255, 1); }

// Gives both side arrows one look for the normal, hover, pressed and disabled states; the normal
// border's alpha is the one value the caller picks.
void styleSideButton(VMBOLeftIconButton& button, double borderAlpha)
{
    button.setIconColor(deviceColor(0.18, 0.73, 1.0, 1.0));
    button.setHoverIconColor(ui::Color::whiteColor());
    button.setPressIconColor(ui::Color::whiteColor());
    button.setDisableIconColor(deviceColor(0.5, 0.5, 0.5, 1.0));
    button.setBackgroundColor(deviceColor(0, 0, 0, 0.8));
    button.setHoverBackgroundColor(deviceColor(0.18, 0.72, 1.0, 1.0));
    button.setPressBackgoundColor(deviceColor(0.17, 0.55, 1.0, 1.0));
    button.setDisableBackgroundColor(deviceColor(0, 0, 0, 0.9));
    button.setBorderColor(deviceColor(0, 0, 0, borderAlpha));
    button.setHoverBorderColor(deviceColor(0.18, 0.43, 0.74, 1.0));
    button.setPressBorderColor(deviceColor(0.17, 0.42, 0.73, 1.0));
    button.setDisableBorderColor(deviceColor(0, 0, 0, 0.9));
    button.setImagePosition(ui::ImagePosition::ImageAbove);
    // The counter is filled in by updatePageButtonTitle, which updatePageButton reaches when there
    // is more than one page.
    button.setTitle("");
    button.setNormalTitleColor(ui::Color::whiteColor());
    button.setRightMargin(10);
}

std::shared_ptr<VMBOLeftIconButton> makeSideButton(double x, double y, VMBOIconType icon, int style, uint32_t mask,
                                                   double borderAlpha)
{
    auto button = VMBOLeftIconButton::create(ui::Rect(x, y, kSideButtonWidth, kSideButtonHeight), icon);
    button->setButtonStyle(style);
    button->setAutoresizingMask(mask);
    styleSideButton(*button, borderAlpha);
    return button;
}

std::shared_ptr<VMButton> makeEdgeButton(int direction)
{
    // The origin is provisional. updatePageButtonImage places the button, and reads its size from
    // the frame because sizeToFit below may change it.
    auto button = VMButton::create(ui::Rect(0, 0, 74, 52));
    button->setButtonStyle(VMButton::kStyleRounded);
    button->setCornerRadius(4);
    button->setBackgroundColor(ui::Color::clearColor());
    button->setHoverBackgroundColor(galleryGrey(43));
    button->setPressBackgoundColor(galleryGrey(36));
    button->setImagePosition(ui::ImagePosition::ImageOnly);
    button->setNormalImage(VMImageCategory::triangleImage(ui::Size(30, 10), direction, galleryGrey(197)));
    button->setDisableImage(VMImageCategory::triangleImage(ui::Size(30, 10), direction, galleryGrey(86)));
    button->setLeftMargin(20);
    button->setRightMargin(20);
    button->setTopMargin(10);
    button->setBottomMargin(10);
    button->sizeToFit();
    return button;
}

// The recorded layout follows the page shown.
void resetGalleryRecordingLayout()
{
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
}

} // namespace

// Makes both pairs of buttons at once, whichever pair is shown later. The other methods keep no
// pointers to them and find them by tag among the subviews, so the tags must be set here.
void VMConfWallView::addPageButtons()
{
    using namespace ui::Autoresizing;
    const ui::Rect b = bounds();
    // Centres the side buttons vertically: a view 690 high gives (690 - 90) / 2 = 300.
    const double y = static_cast<float>((b.height() - kSideButtonHeight) / 2);
    // The flexible margins hold the previous button to the left edge and the next button to the
    // right edge, both at mid-height, when the view is resized.
    auto previous = makeSideButton(0, y, VMBOIconType::ArrowLeft, VMButton::kStyleRoundedRight,
                                   MaxXMargin | MinYMargin | MaxYMargin, 0.8);
    auto next = makeSideButton(b.width() - kSideButtonWidth, y, VMBOIconType::ArrowRight, VMButton::kStyleRoundedLeft,
                               MinXMargin | MinYMargin | MaxYMargin, 0.85);
    auto top = makeEdgeButton(VMImageCategory::kTriangleUp);
    auto bottom = makeEdgeButton(VMImageCategory::kTriangleDown);
    previous->setTag(kPreviousSideTag);
    next->setTag(kNextSideTag);
    top->setTag(kPreviousTopTag);
    bottom->setTag(kNextBottomTag);
    auto self = this->self<VMConfWallView>();
    // A braced list in a range-for needs a single element type, hence the casts to the common
    // button class.
    for (const auto& button : { std::static_pointer_cast<VMButton>(previous), std::static_pointer_cast<VMButton>(top) })
        ui::bindAction(button, self, &VMConfWallView::onPreviousButtonClicked, "onPreviousButtonClicked:");
    for (const auto& button : { std::static_pointer_cast<VMButton>(next), std::static_pointer_cast<VMButton>(bottom) })
        ui::bindAction(button, self, &VMConfWallView::onNextButtonClicked, "onNextButtonClicked:");
    // Hidden until an update finds more than one page, so that a view-only
    // attendee, for whom showing is refused, never sees them.
    for (const ui::ViewRef& button : { ui::ViewRef(previous), ui::ViewRef(next), ui::ViewRef(top), ui::ViewRef(bottom) }) {
        button->setHidden(true);
        addSubview(button);
    }
}

// Answers the first direct subview with the tag, or null, which callers must check. No other
// direct subview may carry one of the four page tags, or it could be hidden, moved or disabled in
// the button's place.
ui::ViewRef VMConfWallView::pageButton(long tag) const
{
    for (const auto& view : subviews())
        if (view->tag() == tag)
            return view;
    return nullptr;
}

// The entry point after a change of page, page count or size. With one page or no controller it
// hides the buttons and leaves their title and position as they were; otherwise it picks the
// visible pair first, then refreshes state, position and counter.
void VMConfWallView::updatePageButton()
{
    auto controller = wallViewController();
    if (!controller || controller->getTotalPageCount() <= 1) {
        hidePageButton();
        return;
    }
    showPageButton();
    updatePageButtonImage();
    updatePageButtonTitle();
    for (long tag : { kPreviousSideTag, kNextSideTag })
        if (auto button = pageButton(tag))
            button->setNeedsDisplay(true);
}

// Repeats the page count check because it can be called on its own. When it refuses, the buttons
// keep their present visibility; hiding them is left to hidePageButton.
void VMConfWallView::showPageButton()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto controller = wallViewController();
    if ((helper && helper->isViewOnly()) || !controller || controller->getTotalPageCount() < 2)
        return;
    auto mainUIMgr = managers::mainUIMgr();
    // Exactly one pair shows: top and bottom beside a share, the sides otherwise. Without a main
    // window manager the side pair is used.
    const bool besideShare = mainUIMgr && mainUIMgr->isShowSharingWithSplitView();
    for (long tag : { kPreviousTopTag, kNextBottomTag })
        if (auto button = pageButton(tag))
            button->setHidden(!besideShare);
    for (long tag : { kPreviousSideTag, kNextSideTag })
        if (auto button = pageButton(tag))
            button->setHidden(besideShare);
}

void VMConfWallView::hidePageButton()
{
    for (long tag : { kPreviousSideTag, kNextSideTag, kPreviousTopTag, kNextBottomTag })
        if (auto button = pageButton(tag))
            button->setHidden(true);
}

// Sets no image itself: it enables or disables the arrows at the ends of the page range, which
// brings in the disabled look given at creation, and then moves all four to fit the present
// bounds.
void VMConfWallView::updatePageButtonImage()
{
    auto controller = wallViewController();
    if (!controller)
        return;
    auto enable = [this](long tag, bool enabled) {
        if (auto button = std::dynamic_pointer_cast<ui::Control>(pageButton(tag)))
            button->setEnabled(enabled);
    };
    enable(kPreviousSideTag, !controller->isFirstPage());
    enable(kPreviousTopTag, !controller->isFirstPage());
    enable(kNextSideTag, !controller->isLastPage());
    enable(kNextBottomTag, !controller->isLastPage());

    // The top and bottom buttons get no autoresizing mask when they are made, so they follow a
    // resize only when this runs again.
    const ui::Rect b = bounds();
    const double sideY = (b.height() - kSideButtonHeight) / 2;
    if (auto previous = pageButton(kPreviousSideTag))
        previous->setFrameOrigin({ previous->frame().origin.x, sideY });
    if (auto next = pageButton(kNextSideTag))
        next->setFrameOrigin({ b.width() - kSideButtonWidth, sideY });
    // Rounds up to a whole point: a button 74 wide in a view 801 wide starts at 364, not 363.5.
    auto centredX = [&](const ui::View& button) { return std::ceil(static_cast<float>((b.width() - button.frame().width()) / 2)); };
    if (auto top = pageButton(kPreviousTopTag))
        top->setFrameOrigin({ centredX(*top), b.origin.y + kEdgeButtonGap });
    // The view is flipped, so the bottom edge has the largest y. With a height of 600 and a button
    // 30 high, y is 570 - 10 = 560, which leaves the gap of 10 below the button.
    if (auto bottom = pageButton(kNextBottomTag))
        bottom->setFrameOrigin({ centredX(*bottom),
                                 std::floor(static_cast<float>(b.origin.y + b.height() - bottom->frame().height())) - kEdgeButtonGap });
}

void VMConfWallView::updatePageButtonTitle()
{
    auto controller = wallViewController();
    if (!controller)
        return;
    // The page index counts from 0, so index 0 of 3 pages reads "1/3".
    const std::string title = std::to_string(controller->getCurrentPageIndex() + 1) + "/"
        + std::to_string(controller->getTotalPageCount());
    // The top and bottom buttons show an image only, so the counter goes to the side pair.
    for (long tag : { kPreviousSideTag, kNextSideTag })
        if (auto button = std::dynamic_pointer_cast<ui::Button>(pageButton(tag)))
            button->setTitle(title);
}

// Checks no page limit itself; the disabled state set by updatePageButtonImage is what holds the
// arrow back on the first page. The recording layout is reset after the page change, and also when
// the controller is gone.
void VMConfWallView::onPreviousButtonClicked()
{
    if (auto controller = wallViewController())
        controller->previousPage();
    resetGalleryRecordingLayout();
}

void VMConfWallView::onNextButtonClicked()
{
    if (auto controller = wallViewController())
        controller->nextPage();
    resetGalleryRecordingLayout();
}
