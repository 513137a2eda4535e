/*
 * Runs the bar that saves the caption history and then confirms it. The bar is always in one of
 * two modes: save mode shows the save button, and saved mode shows the note and "Show in Finder"
 * on a green ground. A successful save calls update2IsSaveMode(false), which swaps the subviews,
 * arms a timer and tells the delegate; the timer leads back through restore2SaveMode. The subviews
 * are not held in fields but looked up by tag, so each lookup gives null once cleanUp has removed
 * them.
 */
#include "audio/captions/VMCCSaveToolBar.h"

#include <cmath>
#include <filesystem>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "core/VMConfHelper.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextField.h"
#include "ui/Workspace.h"

namespace {

constexpr const char* kSaveBarSaveTitle = "Save closed caption history";
// Names the pending return to save mode, so schedule2SaveMode can cancel exactly that call before
// arming a new one.
constexpr const char* kSaveBarRestoreKey = "restore2SaveMode";

ui::ColorRef saveBarHexColor(const char* rgb) { return VMColor::colorWithRGBString(rgb); }

} // namespace

// The subviews are made in a second step because their actions are bound through self, which needs
// a shared_ptr that already owns the bar; a constructor could not supply it.
std::shared_ptr<VMCCSaveToolBar> VMCCSaveToolBar::create(const ui::Rect& frame)
{
    std::shared_ptr<VMCCSaveToolBar> bar(new VMCCSaveToolBar(frame));
    bar->initSubViews();
    return bar;
}

// The order matters: the note's width depends on the finder button's, and update2IsSaveMode does
// nothing unless all three subviews are in place.
void VMCCSaveToolBar::initSubViews()
{
    m_bottomCornerRadius = 5;
    m_saveBtnType = 1;
    makeSaveButton();
    makeShowInFinderButton();
    const double width = frame().size.width;
    auto note = ui::TextField::labelWithString(VPBundleHelper::localizedString("Closed Caption history saved"));
    note->setTag(kNoteTag);
    note->setEditable(false);
    note->setBordered(false);
    note->setDrawsBackground(false);
    note->setAlignment(ui::TextAlignment::Left);
    note->setFrame(ui::Rect(10, 8, width - showInFinderButton()->frame().size.width - 10, 20));
    if (!VMProductBuildMgr::isBuildForVelaUs()) {
        note->setFont(ui::Font::systemFontOfSize(13));
        note->setTextColor(saveBarHexColor("242424"));
        showInFinderButton()->setFont(ui::Font::systemFontOfSize(13));
    }
    addSubview(note);
    // Hides the note and the finder button. No delegate can be set yet, so this first switch is
    // reported to nobody.
    update2IsSaveMode(true);
}

void VMCCSaveToolBar::makeSaveButton()
{
    auto button = VMButton::create();
    button->setTag(kSaveButtonTag);
    button->setTitle(VPBundleHelper::localizedString(kSaveBarSaveTitle));
    button->setButtonStyle(VMButton::kStyleRounded);
    button->setCornerRadius(3);
    button->setFont(ui::Font::systemFontOfSize(13));
    button->setAlignment(ui::TextAlignment::Center);
    button->setNormalBackgroundColor(saveBarHexColor("2d8cff"));
    button->setPressBackgoundColor(saveBarHexColor("2d8cff"));
    button->setNormalTitleColor(ui::Color::whiteColor());
    // Measured after title and font are set, since both decide the width. A title 181 wide on a
    // 480 wide bar gives a button 201 wide, and x of 139.5 is rounded up to 140.
    const double width = button->getTitleStringWidth() + 20;
    button->setFrame(ui::Rect(std::ceil((frame().size.width - width) / 2), 5, width, 26));
    ui::bindAction(button, self<VMCCSaveToolBar>(), &VMCCSaveToolBar::saveBtnClicked, "saveBtnClicked:");
    addSubview(button);
}

void VMCCSaveToolBar::makeShowInFinderButton()
{
    auto button = VMButton::create();
    button->setTag(kShowInFinderTag);
    button->setTitle(VPBundleHelper::localizedString("Show in Finder"));
    button->setNormalTitleColor(ui::Color::systemBlueColor());
    button->setAlignment(ui::TextAlignment::Right);
    const double width = button->getTitleStringWidth() + 35;
    // Starts flush with the right edge; the first setFrame moves it 10 points in through updateUI.
    button->setFrame(ui::Rect(frame().size.width - width, 10, width, 20));
    ui::bindAction(button, self<VMCCSaveToolBar>(), &VMCCSaveToolBar::showInFinderBtnClicked, "showInFinderBtnClicked:");
    addSubview(button);
}

// Null when no subview has the tag or when it is of another type, so callers have to test the
// result after cleanUp. The two lookups below work the same way.
std::shared_ptr<VMButton> VMCCSaveToolBar::saveButton()
{
    return std::dynamic_pointer_cast<VMButton>(viewWithTag(kSaveButtonTag));
}

std::shared_ptr<VMButton> VMCCSaveToolBar::showInFinderButton()
{
    return std::dynamic_pointer_cast<VMButton>(viewWithTag(kShowInFinderTag));
}

ui::TextFieldRef VMCCSaveToolBar::noteField()
{
    return std::dynamic_pointer_cast<ui::TextField>(viewWithTag(kNoteTag));
}

// The type is remembered even when the button is gone. A value other than 0 or 1 changes no
// colours, but the title and the place are still renewed.
void VMCCSaveToolBar::setSaveBtnType(unsigned type)
{
    m_saveBtnType = type;
    auto button = saveButton();
    if (!button)
        return;
    if (type == 0) {
        button->setNormalBackgroundColor(nullptr);
        button->setNormalTitleColor(saveBarHexColor("528cdc"));
        button->setHoverBackgroundColor(saveBarHexColor("EFEFEF"));
        button->setPressBackgoundColor(saveBarHexColor("D5D5D5"));
    } else if (type == 1) {
        button->setNormalBackgroundColor(saveBarHexColor("2d8cff"));
        button->setPressBackgoundColor(saveBarHexColor("2d8cff"));
        button->setNormalTitleColor(ui::Color::whiteColor());
    }
    button->setTitle(VPBundleHelper::localizedString(kSaveBarSaveTitle));
    if (!VMProductBuildMgr::isBuildForVelaUs())
        button->setFont(ui::Font::systemFontOfSize(13));
    // Comes after the title and the font, because the width is taken from the title as it will be
    // drawn.
    placeSaveButton(20, true);
    setNeedsDisplay(true);
}

// Centred on the bar, 8 points up, its height kept.
void VMCCSaveToolBar::placeSaveButton(double extraWidth, bool roundUp)
{
    auto button = saveButton();
    if (!button)
        return;
    ui::Rect place = button->frame();
    place.size.width = button->getTitleStringWidth() + extraWidth;
    const double x = (frame().size.width - place.size.width) / 2;
    place.origin = { roundUp ? std::ceil(x) : x, 8 };
    button->setFrame(place);
}

// Switches all or nothing: if one subview is missing, the mode stays as it was, no timer starts
// and the delegate hears nothing. Otherwise the delegate is told on every call, even when the mode
// is the same as before.
void VMCCSaveToolBar::update2IsSaveMode(bool save)
{
    auto note = noteField();
    auto save_ = saveButton();
    auto finder = showInFinderButton();
    if (!note || !save_ || !finder)
        return;
    m_isSaveMode = save;
    note->setHidden(save);
    finder->setHidden(save);
    save_->setHidden(!save);
    // drawRect paints the green ground only in saved mode, so each switch needs a redraw.
    setNeedsDisplay(true);
    if (!save)
        schedule2SaveMode();
    // Told last, so the delegate sees the new mode and the subviews already switched.
    if (auto delegate = m_delegate.lock())
        delegate->ccSaveToolbarModeChanged(*this);
}

// A repeated call starts the 10 seconds again: calls at 0 and 6 seconds bring save mode back at
// 16. The timer holds only a weak pointer and so does not keep the bar alive.
void VMCCSaveToolBar::schedule2SaveMode()
{
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    const void* target = static_cast<const base::Object*>(this);
    loop->cancelPerforms(target, kSaveBarRestoreKey, base::Value());
    auto weak = weakSelf<VMCCSaveToolBar>();
    loop->performAfterDelay(std::weak_ptr<const void>(shared_from_this()), kSaveBarRestoreKey, base::Value(), kSavedModeSeconds,
                            [weak] {
                                if (auto bar = weak.lock())
                                    bar->restore2SaveMode();
                            });
}

void VMCCSaveToolBar::setFrame(const ui::Rect& frame)
{
    // The base class must take the new frame first, because updateUI reads the width back from
    // frame().
    ui::View::setFrame(frame);
    updateUI();
}

// The save button centred; "Show in Finder" fitted, at most a third of the
// bar, at the right; the note fills the rest.
void VMCCSaveToolBar::updateUI()
{
    const double width = frame().size.width;
    placeSaveButton(10, false);
    auto finder = showInFinderButton();
    if (!finder)
        return;
    ui::Rect place = finder->frame();
    // On a 300 wide bar, a button that would like 120 gets 100 and starts at x 190, which leaves
    // 10 points at the right.
    place.size.width = std::min(finder->fittingSize().width, width / 3);
    place.origin.x = width - place.size.width - 10;
    finder->setFrame(place);
    if (auto note = noteField())
        note->setFrame(ui::Rect(10, 8, width - place.size.width - 10, 20));
}

// Only a result of 1 counts as saved. After any other result, or with no conference interface, the
// bar stays in save mode and the button can be pressed again.
void VMCCSaveToolBar::saveBtnClicked()
{
    auto* conference = VMConfHelper::getConfApi();
    if (conference && conference->SaveCCHistory() == 1)
        update2IsSaveMode(false);
}

void VMCCSaveToolBar::showInFinderBtnClicked()
{
    auto* record = VMConfHelper::getRecordApi();
    if (!record)
        return;
    std::string path = record->GetRecordPath().str();
    // Must come before the look at the last character, since back() on an empty string is
    // undefined.
    if (path.empty())
        return;
    // The closing slash marks the path as a folder: "/a/rec" becomes "/a/rec/".
    if (path.back() != '/')
        path += '/';
    if (auto* workspace = ui::Workspace::sharedWorkspace())
        workspace->selectFile(std::filesystem::path(path));
}

// Save mode: transparent. Saved mode: green, the two lower corners rounded.
void VMCCSaveToolBar::drawRect(const ui::Rect&)
{
    if (m_isSaveMode)
        return;
    const ui::Rect b = bounds();
    const double r = m_bottomCornerRadius;
    const double minX = b.origin.x, minY = b.origin.y;
    const double maxX = minX + b.size.width, maxY = minY + b.size.height;
    auto path = ui::BezierPath::bezierPath();
    path->moveToPoint({ minX, maxY });
    path->lineToPoint({ maxX, maxY });
    // The side stops one radius above the lower edge and the curve ends one radius in from the
    // corner. With a radius of 5 on a 480 wide bar at origin 0, it runs from (480, 5) to (475, 0).
    path->lineToPoint({ maxX, minY + r });
    // Both control points lie on the corner itself, which pulls the curve closer to it than a
    // quarter circle would run.
    path->curveToPoint({ maxX - r, minY }, { maxX, minY }, { maxX, minY });
    path->lineToPoint({ minX + r, minY });
    path->curveToPoint({ minX, minY + r }, { minX, minY }, { minX, minY });
    path->closePath();
    if (auto* context = ui::GraphicsContext::current())
        context->setFillColor(ui::Color::colorWithDeviceRed(185 / 255.0, 235 / 255.0, 135 / 255.0, 1));
    path->fill();
}

// Cancels every pending call for this bar, whatever its key, so no return to save mode comes
// later. Removing the subviews also turns later calls of update2IsSaveMode into no-ops.
void VMCCSaveToolBar::cleanUp()
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(static_cast<const base::Object*>(this));
    m_delegate.reset();
    if (auto note = noteField())
        note->removeFromSuperview();
    // The list holds shared pointers, so each button stays alive through its own removal.
    for (auto button : { saveButton(), showInFinderButton() }) {
        if (!button)
            continue;
        button->setTargetAction(ui::Control::Action());
        button->cleanUp();
        button->removeFromSuperview();
    }
}
