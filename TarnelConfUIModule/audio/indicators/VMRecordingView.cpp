/*
 * Shows the state of a recording as a strip of image, label, pause or resume button and stop
 * button, and passes clicks on to the record manager. The factory builds the subviews once, and
 * the rest of the code finds them again by tag. A refresh reads the manager, sets text and images,
 * decides which buttons show, and then lays out, so width and positions follow from what is
 * visible. Hovering repeats that refresh and then has the enclosing button container lay out
 * again. Drawing reads the same visibility to decide how far the paused colour reaches.
 */
#include "audio/VMRecordingView.h"

#include <algorithm>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMRecordMgr.h"
#include "core/MeetingManagers.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/TextField.h"
#include "video/VPConfImageHelper.h"

namespace {

// Serves twice: relayout starts placing at this x, and getNeededWidth starts from it when the
// image is hidden.
constexpr double kRecordingViewInset = 8;
constexpr double kRecordingViewImageGap = 4;
constexpr double kRecordingViewLabelGap = 8;
constexpr double kRecordingViewCorner = 4;
constexpr const char* kRecordingViewBackground = "39394D99";

ui::ColorRef recordingPausedOrange() { return ui::Color::colorWithDeviceRed(1.0, 0.5137, 0.0824, 1); }

// Without a record manager the answer is false, so drawRect paints nothing.
bool recordingViewOwnSideRecords()
{
    auto record = managers::recordMgr();
    return record && record->amIRecording();
}

// A missing toolbar counts as a visible one, so updateUI then shows the allowed buttons even
// without hovering.
bool recordingViewToolbarHidden()
{
    auto toolbar = managers::toolbarController();
    return toolbar && toolbar->isToolbarHidden();
}

} // namespace

std::shared_ptr<VMRecordingView> VMRecordingView::create(const ui::Rect& frame)
{
    // The shared pointer must own the view before initSubviews runs, because the button actions
    // are bound through self.
    std::shared_ptr<VMRecordingView> view(new VMRecordingView(frame));
    view->initSubviews();
    return view;
}

VMRecordingView::VMRecordingView(const ui::Rect& frame)
    : VPTrackingButton(frame)
{
}

void VMRecordingView::initSubviews()
{
    // These x and y values are starting places that relayout replaces; the sizes of the image and
    // the buttons are what it goes on using.
    auto image = VMImageView::create(ui::Rect(8, 0, 20, 20));
    image->setTag(kImageTag);
    image->setImage(VPConfImageHelper::getConfImage("topview_record_local1"));
    addSubview(image);

    auto label = ui::TextField::labelWithString("");
    label->setFrame(ui::Rect(32, 0, 80, 16));
    label->setTag(kLabelTag);
    label->setBordered(false);
    label->setEditable(false);
    label->setDrawsBackground(false);
    label->setTextColor(ui::Color::whiteColor());
    addSubview(label);

    // Both buttons are squares as high as the view. The first starts at 112, where the label ends
    // (32 + 80); at a height of 28 the second starts at 140.
    const double height = frame().size.height;
    makeActionButton(112, kPauseButtonTag, "topview_record_pause_normal");
    auto stop = makeActionButton(112 + height, kStopButtonTag, "topview_record_top_normal");
    stop->setButtonStyle(VMButton::kStyleRoundedRight);
    stop->setCornerRadius(kRecordingViewCorner);
    ui::bindAction(button(kPauseButtonTag), self<VMRecordingView>(), &VMRecordingView::onPauseResumeButtonClicked,
                   "onPauseResumeButtonClicked:");
    ui::bindAction(stop, self<VMRecordingView>(), &VMRecordingView::onStopButtonClicked, "onStopButtonClicked:");
}

// An image-only button on no background, grey while hovered or pressed.
std::shared_ptr<VMButton> VMRecordingView::makeActionButton(double x, long tag, const char* image)
{
    const double height = frame().size.height;
    auto made = VMButton::create(ui::Rect(x, 0, height, height));
    made->setTag(tag);
    made->setHoverBackgroundColor(ui::Color::colorWithDeviceWhite(0.4, 1));
    made->setPressBackgoundColor(ui::Color::colorWithDeviceWhite(0.2667, 1));
    made->setLeftMargin(7);
    made->setRightMargin(7);
    made->setTopMargin(7);
    made->setBottomMargin(7);
    made->setImagePosition(ui::ImagePosition::ImageOnly);
    made->setNormalImage(VPConfImageHelper::getConfImage(image));
    addSubview(made);
    return made;
}

// Gives null when no subview carries the tag, as after cleanUp, or when the one that does is no
// VMButton.
std::shared_ptr<VMButton> VMRecordingView::button(long tag)
{
    return std::dynamic_pointer_cast<VMButton>(viewWithTag(tag));
}

// A missing view counts as hidden, so after a true answer the callers use viewWithTag without
// testing it again.
bool VMRecordingView::isShown(long tag)
{
    ui::ViewRef view = viewWithTag(tag);
    return view && !view->isHidden();
}

// ---- State --------------------------------------------------------------------------------------------------------

void VMRecordingView::updateUI()
{
    auto record = managers::recordMgr();
    if (!record)
        return;
    auto label = std::dynamic_pointer_cast<ui::TextField>(viewWithTag(kLabelTag));
    // While the own side does not record, image and text stay as they were; the button visibility
    // and the layout below are still refreshed.
    if (record->amIRecording()) {
        const bool paused = record->isRecordingPaused();
        // While paused the image gives up its place, and relayout moves the label to the left
        // inset.
        if (ui::ViewRef image = viewWithTag(kImageTag))
            image->setHidden(paused);
        if (label)
            label->setStringValue(VPBundleHelper::localizedString(paused ? "LN_Recording_Paused_30742" : "Recording..."));
        if (auto pause = button(kPauseButtonTag))
            pause->setNormalImage(VPConfImageHelper::getConfImage(paused ? "topview_record_resume_normal" : "topview_record_pause_normal"));
    }
    // The buttons go away only when the pointer is elsewhere and the toolbar is hidden too; a
    // visible toolbar keeps them without hovering.
    if (!hovered() && recordingViewToolbarHidden())
        hideButtons();
    else
        showButtonsAsAllowed();
    // Must follow the new text and precede relayout, which takes the label's width from its frame.
    if (label)
        label->sizeToFit();
    setNeedsDisplay(true);
    relayout();
}

// Also hides: a button whose action the manager does not allow now disappears. Pause and resume
// share one button, so either permission keeps it.
void VMRecordingView::showButtonsAsAllowed()
{
    auto record = managers::recordMgr();
    if (!record)
        return;
    if (auto pause = button(kPauseButtonTag))
        pause->setHidden(!record->canResumeRecording() && !record->canPauseRecording());
    if (auto stop = button(kStopButtonTag))
        stop->setHidden(!record->canStopRecording());
}

void VMRecordingView::hideButtons()
{
    for (long tag : { kPauseButtonTag, kStopButtonTag })
        if (auto shown = button(tag))
            shown->setHidden(true);
}

// When the own side does not record, the buttons keep their present visibility and just the layout
// is redone.
void VMRecordingView::showActionBtn()
{
    if (recordingViewOwnSideRecords())
        showButtonsAsAllowed();
    relayout();
}

void VMRecordingView::hideActionBtn()
{
    // A hovered view keeps its buttons: they are refreshed if the own side records and left alone
    // if not. Without hovering they are hidden in both cases.
    if (recordingViewOwnSideRecords() && hovered())
        showButtonsAsAllowed();
    else if (!hovered())
        hideButtons();
    relayout();
}

void VMRecordingView::setRecordImage(const std::string& imageName)
{
    if (auto image = std::dynamic_pointer_cast<VMImageView>(viewWithTag(kImageTag)))
        image->setImage(VPConfImageHelper::getConfImage(imageName));
}

// ---- Geometry -----------------------------------------------------------------------------------------------------

double VMRecordingView::getNeededWidth()
{
    // Must add up to what relayout places. An image 20 wide gives 32, which replaces the 8 and
    // already holds inset and gap (8 + 20 + 4). A label of 80 brings it to 120 and two buttons of
    // 28 to 176. Without the image, the same label alone needs 8 + 80 + 8 = 96.
    double width = kRecordingViewInset;
    if (isShown(kImageTag))
        width = viewWithTag(kImageTag)->frame().size.width + 12;
    if (isShown(kLabelTag))
        width += viewWithTag(kLabelTag)->frame().size.width + kRecordingViewLabelGap;
    for (long tag : { kPauseButtonTag, kStopButtonTag })
        if (isShown(tag))
            width += viewWithTag(tag)->frame().size.width;
    return width;
}

// Left to right, each centred vertically: the image at 8, the label 4
// points after it, 8 points of space, then the two buttons edge to edge.
void VMRecordingView::relayout()
{
    // The origin and height are kept; just the width follows the visible subviews.
    ui::Rect bounds = frame();
    bounds.size.width = getNeededWidth();
    setFrame(bounds);
    const double height = bounds.size.height;
    double x = kRecordingViewInset;
    // A hidden subview takes neither width nor gap, so the next one closes up. In a view 28 high,
    // an image 20 high gets y = 4.
    const auto place = [&](long tag, double gapAfter) {
        if (!isShown(tag))
            return;
        ui::ViewRef view = viewWithTag(tag);
        const ui::Size size = view->frame().size;
        view->setFrame(ui::Rect(x, (height - size.height) / 2, size.width, size.height));
        x += size.width + gapAfter;
    };
    place(kImageTag, kRecordingViewImageGap);
    place(kLabelTag, kRecordingViewLabelGap);
    place(kPauseButtonTag, 0);
    place(kStopButtonTag, 0);
}

// ---- Actions ------------------------------------------------------------------------------------------------------

void VMRecordingView::onPauseResumeButtonClicked()
{
    // Nothing is redrawn here; the button's image changes when updateUI next finds the paused
    // state changed.
    if (auto record = managers::recordMgr())
        record->onPauseResumeRecord();
}

// A cloud recording asks first; a local one stops at once.
void VMRecordingView::onStopButtonClicked()
{
    auto record = managers::recordMgr();
    if (!record)
        return;
    // A cloud recording that is still connecting is asked about as well.
    if (record->isCMRInProgress() || record->isCMRConnecting())
        record->showStopRecordingAlert();
    else
        record->stopRecording(true);
}

void VMRecordingView::mouseEntered(const ui::Event& event)
{
    // The base class goes first because updateUI reads hovered().
    VPTrackingButton::mouseEntered(event);
    updateUI();
    // Comes after updateUI, which may have changed this view's width and so the room its
    // neighbours have. Under any other kind of superview nothing more happens.
    if (auto strip = std::dynamic_pointer_cast<VPConfButtonContainer>(superview()))
        strip->relayoutUI();
}

void VMRecordingView::mouseExited(const ui::Event& event)
{
    // Again the base class first, so that updateUI sees the pointer gone; the buttons then still
    // stay if the toolbar is visible.
    VPTrackingButton::mouseExited(event);
    updateUI();
    if (auto strip = std::dynamic_pointer_cast<VPConfButtonContainer>(superview()))
        strip->relayoutUI();
}

void VMRecordingView::cleanUp()
{
    for (long tag : { kPauseButtonTag, kStopButtonTag })
        if (auto made = button(tag)) {
            // Undoes the binding made in initSubviews before the button leaves the view.
            made->setTarget({});
            made->setAction({}, "");
            made->cleanUp();
            made->removeFromSuperview();
        }
    for (long tag : { kImageTag, kLabelTag })
        if (ui::ViewRef view = viewWithTag(tag))
            view->removeFromSuperview();
    VPTrackingButton::cleanUp();
}

// ---- Drawing ------------------------------------------------------------------------------------------------------

// Dark and rounded while the own side records; paused adds orange, over the
// whole view when no button shows, else up to the pause button (square on
// the right).
void VMRecordingView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !recordingViewOwnSideRecords())
        return;
    // Bounds, not frame: the path is drawn in the view's own coordinates, which are also those of
    // the button frame read below.
    const ui::Rect whole = bounds();
    context->setFillColor(VMColor::colorWithRGBString(kRecordingViewBackground));
    ui::BezierPath::bezierPathWithRoundedRect(whole, kRecordingViewCorner, kRecordingViewCorner)->fill();
    auto record = managers::recordMgr();
    if (!record || !record->isRecordingPaused())
        return;
    context->setFillColor(recordingPausedOrange());
    if (!isShown(kPauseButtonTag) && !isShown(kStopButtonTag)) {
        ui::BezierPath::bezierPathWithRoundedRect(whole, kRecordingViewCorner, kRecordingViewCorner)->fill();
        return;
    }
    // With the pause button hidden and stop visible, the orange runs across the full width, behind
    // the stop button too.
    const double right = isShown(kPauseButtonTag) ? viewWithTag(kPauseButtonTag)->frame().origin.x : whole.size.width;
    const ui::Rect left(whole.origin.x, whole.origin.y, right, whole.size.height);
    ui::BezierPath::bezierPathWithRoundedRect(left, kRecordingViewCorner, kRecordingViewCorner)->fill();
    // The rounded path also rounds its right corners, so a plain strip covers its last 4 points:
    // with the pause button at 96, from 92 to 96. The max keeps the strip from starting left of 0
    // when the orange is narrower than that.
    const double squareFrom = std::max(0.0, right - kRecordingViewCorner);
    ui::BezierPath::bezierPathWithRect(ui::Rect(squareFrom, whole.origin.y, right - squareFrom, whole.size.height))->fill();
}
