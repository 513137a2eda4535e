// The annotation tool window: its making, which buttons show, how the
// current tool is marked, and the row's layout.
#include "annotation/VMAnnoToolWindow.h"

#include <algorithm>
#include <array>

#include "annotation/VMAnnotationMgr.h"
#include "annotation/panels/VMAnnoShapePanel.h"
#include "annotation/panels/VMAnnoSpotlightPanel.h"
#include "annotation/toolwindow/VMAnnoToolButton.h"
#include "annotation/toolwindow/VMAnnoToolWindowContentView.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/SystemInfo.h"
#include "video/VPConfImageHelper.h"
#include "VCommonUI/VPBundleHelper.h"

namespace {

// One button of the row: its tag, title key (none for the close button),
// width, images and action.
struct ToolWindowButtonEntry {
    // The key for every later lookup: buttonWithTag returns the first button carrying a tag, so
    // each entry needs its own, and a tag must also stand in kToolWindowLayoutOrder for its button
    // to be placed.
    long tag;
    const char* titleKey;
    // The starting width. For the Select and Save buttons initSubviews replaces it with the
    // measured width of the localized title.
    double width;
    const char* image;
    const char* hoverImage;
    const char* pressImage;
    // The member function the button runs and, next to it, the selector string; bindAction
    // receives both, so a new entry has to fill in both.
    void (VMAnnoToolWindow::*action)();
    const char* selector;
};


// The floor for the two measured buttons: a title 38 points wide still gives a 50-point button, a
// title 72 points wide gives 72.
constexpr double kToolWindowButtonMinWidth = 50;
constexpr double kToolWindowCloseSide = 14;
constexpr double kToolWindowMargin = 5;
constexpr double kToolWindowGap = 2;
// Lets the palette show on every space and beside a full-screen window, so it can stay with the
// content being annotated.
constexpr uint32_t kToolWindowCollection = ui::WindowCollectionBehavior::CanJoinAllSpaces | ui::WindowCollectionBehavior::FullScreenAuxiliary;
// The lowest getCompserVersion() that shows the Text button: 410 passes, 409 hides it.
constexpr int64_t kTextToolVersion = 410;

// In creation order; the Format button's image is the manager's colour.
constexpr std::array<ToolWindowButtonEntry, 12> kToolWindowButtons { {
    { VMAnnoToolWindow::kCloseTag, nullptr, kToolWindowCloseSide, "annotation_close_normal", "annotation_close_hover", "annotation_close_press",
      &VMAnnoToolWindow::onCloseButtonClicked, "onCloseButtonClicked:" },
    { VMAnnoToolWindow::kMouseTag, "Mouse", 50, "annotation_pointer_normal", "annotation_pointer_hover", "annotation_pointer_hover", &VMAnnoToolWindow::onMouseToolClicked,
      "onMouseToolClicked:" },
    { VMAnnoToolWindow::kSelectTag, "LN_Select_37969", 50, "annotation_select_normal", "annotation_select_hover", "annotation_select_hover",
      &VMAnnoToolWindow::onPickerToolClicked, "onPickerToolClicked:" },
    { VMAnnoToolWindow::kTextTag, "Text", 50, "annotation_text_normal", "annotation_text_press", "annotation_text_press", &VMAnnoToolWindow::onTextToolClicked,
      "onTextToolClicked:" },
    { VMAnnoToolWindow::kDrawTag, "Draw", 50, "annotation_thin_curve_normal", "annotation_thin_curve_press", "annotation_thin_curve_press",
      &VMAnnoToolWindow::onShapeButtonClicked, "onShapeButtonClicked:" },
    { VMAnnoToolWindow::kSpotlightTag, "Spotlight", 70, "annotation_spotlight_normal", "annotation_spotlight_hover", "annotation_spotlight_hover",
      &VMAnnoToolWindow::onSpotlighterToolClicked, "onSpotlighterToolClicked:" },
    { VMAnnoToolWindow::kEraserTag, "Eraser", 50, "annotation_eraser_normal", "annotation_eraser_hover", "annotation_eraser_hover", &VMAnnoToolWindow::onEraserToolClicked,
      "onEraserToolClicked:" },
    { VMAnnoToolWindow::kFormatTag, "Format", 50, nullptr, nullptr, nullptr, &VMAnnoToolWindow::onColorToolClicked, "onColorToolClicked:" },
    { VMAnnoToolWindow::kUndoTag, "Undo", 50, "annotation_undo_normal", "annotation_undo_press", "annotation_undo_press", &VMAnnoToolWindow::onUndoButtonClicked,
      "onUndoButtonClicked:" },
    { VMAnnoToolWindow::kRedoTag, "Redo", 50, "annotation_redo_normal", "annotation_redo_press", "annotation_redo_press", &VMAnnoToolWindow::onRedoButtonClicked,
      "onRedoButtonClicked:" },
    { VMAnnoToolWindow::kClearTag, "Clear", 50, "annotation_clear_normal", "annotation_clear_press", "annotation_clear_press", &VMAnnoToolWindow::onClearButtonClicked,
      "onClearButtonClicked:" },
    { VMAnnoToolWindow::kSaveTag, "Save", 50, "annotation_save_normal", "annotation_save_press", "annotation_save_press", &VMAnnoToolWindow::onSaveButtonClicked,
      "onSaveButtonClicked:" },
} };

// The order of the row.
constexpr std::array<long, 12> kToolWindowLayoutOrder { VMAnnoToolWindow::kCloseTag, VMAnnoToolWindow::kMouseTag, VMAnnoToolWindow::kSelectTag, VMAnnoToolWindow::kTextTag, VMAnnoToolWindow::kDrawTag,
                                                        VMAnnoToolWindow::kSpotlightTag, VMAnnoToolWindow::kEraserTag, VMAnnoToolWindow::kFormatTag, VMAnnoToolWindow::kUndoTag, VMAnnoToolWindow::kRedoTag,
                                                        VMAnnoToolWindow::kClearTag, VMAnnoToolWindow::kSaveTag };

// The Draw button's image, hover and pressed image for a tool type; null for
// a type it does not show.
const char* toolWindowDrawImage(int32_t toolType)
{
    // Types 1 and 16 share one image, as do 2 and 22. A null result sends markTool on to its
    // checks for the other buttons, so a type added here is marked on Draw and never reaches those
    // checks.
    switch (toolType) {
    case 1:
    case 16: return "annotation_thin_curve_press";
    case 2:
    case 22: return "annotation_wide_curve_press";
    case 11: return "annotation_straightline_press";
    case 12: return "annotation_arrowline_press";
    case 14: return "annotation_strokerect_press";
    case 15: return "annotation_rect_semi_fill_normal";
    case 18: return "annotation_strokeoval_press";
    case 19: return "annotation_oval_semi_fill_press";
    case 20: return "annotation_double_arrow_press";
    case 21: return "annotation_fillrect_press";
    case 23: return "annotation_filloval_press";
    case 24: return "annotation_diamond_stroke_press";
    case 25: return "annotation_stamp_arrow_press";
    case 26: return "annotation_stamp_check_press";
    case 27: return "annotation_stamp_x_press";
    default: return nullptr;
    }
}

// A null name gives a null image without a lookup. The Format entry relies on this, since it has
// no image names of its own.
ui::ImageRef toolWindowImage(const char* name) { return name ? VPConfImageHelper::getConfImage(name) : nullptr; }

// Hover and pressed state share one image. For the current tool markTool passes the same name
// twice, so the button looks the same in all three states.
void setToolWindowImages(VMImageBackgroundButton& button, const char* image, const char* hoverAndPress)
{
    button.setNormalImage(toolWindowImage(image));
    button.setHoverImage(toolWindowImage(hoverAndPress));
    button.setPressImage(toolWindowImage(hoverAndPress));
}

// Builds one button from its table entry, binds its action and adds it to the content view. The
// button starts at 0,0; relayoutSubviews gives it its place later.
void addToolWindowButton(VMAnnoToolWindow& window, const ToolWindowButtonEntry& entry)
{
    const bool isClose = entry.tag == VMAnnoToolWindow::kCloseTag;
    // The close button is a 14 by 14 square; the others take the content view's full height, so
    // the content view has to be in place before this runs.
    const double height = isClose ? kToolWindowCloseSide : window.contentView()->frame().size.height;
    auto button = VMAnnoToolButton::create(ui::Rect(0, 0, entry.width, height));
    button->setTag(entry.tag);
    button->setNormalImage(toolWindowImage(entry.image));
    button->setHoverImage(toolWindowImage(entry.hoverImage));
    button->setPressImage(toolWindowImage(entry.pressImage));
    if (isClose) {
        // The close button shows no text, so its purpose is given to assistive tools through the
        // accessibility description instead.
        button->setTitle("");
        button->setAccessibilityDescription(VPBundleHelper::localizedString("Close"));
        button->setImagePosition(ui::ImagePosition::ImageOnly);
    } else {
        button->setTitle(VPBundleHelper::localizedString(entry.titleKey));
        button->setFont(ui::Font::systemFontOfSize(ui::Font::kSmallSystemFontSize));
        button->setNormalTitleColor(ui::Color::colorWithDeviceRed(182.0 / 255, 182.0 / 255, 182.0 / 255, 1));
        button->setPressTitleColor(ui::Color::whiteColor());
        button->setHoverBackgroundImage(toolWindowImage("bg_switch_normal"));
        button->setPressBackgroundImage(toolWindowImage("bg_switch_hilighted"));
        button->setImagePosition(ui::ImagePosition::ImageAbove);
    }
    // The action is bound to the window's own shared handle, which is why buttons are added from
    // initSubviews and not from the constructor.
    ui::bindAction(button, window.self<VMAnnoToolWindow>(), entry.action, entry.selector);
    window.contentView()->addSubview(button);
}

} // namespace

// Sets up the bare panel only. The nonactivating style lets a click on the palette work without
// bringing the application to the front.
VMAnnoToolWindow::VMAnnoToolWindow()
    : ui::Panel(ui::Rect(0, 0, kWidth, kHeight), ui::WindowStyle::NonactivatingPanel)
{
    setCollectionBehavior(kToolWindowCollection);
    // Closing must not release the window: its lifetime belongs to the shared_ptr that create()
    // hands out.
    setReleasedWhenClosed(false);
    setHidesOnDeactivate(false);
    // A clear, non-opaque window lets whatever lies behind show through outside the rounded
    // corners that the content view draws.
    setBackgroundColor(ui::Color::clearColor());
    setOpaque(false);
    setTitle(VPBundleHelper::localizedString("LN_Annotate_AnnotatePanel_21222"));
}

// Two steps, because the buttons made by initSubviews need the window to be owned by a shared_ptr
// already.
std::shared_ptr<VMAnnoToolWindow> VMAnnoToolWindow::create()
{
    std::shared_ptr<VMAnnoToolWindow> window(new VMAnnoToolWindow());
    window->initSubviews();
    return window;
}

void VMAnnoToolWindow::initSubviews()
{
    // This comes first: addToolWindowButton reads the content view's height and adds each button
    // to it.
    setContentView(VMAnnoToolWindowContentView::create(ui::Rect(0, 0, kWidth, kHeight)));
    for (const ToolWindowButtonEntry& entry : kToolWindowButtons)
        addToolWindowButton(*this, entry);
    // Only these two buttons are fitted to their titles, and only once, here; the others keep the
    // table's width in every language. Height is left as it was.
    for (long tag : { kSelectTag, kSaveTag }) {
        auto button = buttonWithTag(tag);
        ui::Size size = button->frame().size;
        size.width = std::max(static_cast<double>(button->getTitleStringWidth()), kToolWindowButtonMinWidth);
        button->setFrameSize(size);
    }
}

// Searches the content view's subviews in order and returns the first tool button with the tag,
// hidden or not. The result is null without a content view or a match; the update methods use most
// results unchecked, so they count on initSubviews having made every button.
std::shared_ptr<VMImageBackgroundButton> VMAnnoToolWindow::buttonWithTag(long tag) const
{
    auto content = contentView();
    if (!content)
        return nullptr;
    for (const auto& view : content->subviews())
        if (auto button = std::dynamic_pointer_cast<VMAnnoToolButton>(view); button && button->tag() == tag)
            return button;
    return nullptr;
}

// Without the conference helper the user counts as not sending, which gives the viewer's set of
// buttons.
bool VMAnnoToolWindow::isUserSending()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSendingSharing();
}

bool VMAnnoToolWindow::isMacOSLionOrLater()
{
    auto* system = ui::SystemInfo::shared();
    return system && system->productVersion() && system->isOperatingSystemAtLeastVersion({ 10, 7, 0 });
}

// Brings the whole row in line with the manager's state. The order matters: visibility is settled
// before the layout that measures it, and the old mark is cleared before the new one is set.
// Without a manager nothing changes.
void VMAnnoToolWindow::updateUI()
{
    auto manager = annotationMgr();
    if (!manager)
        return;
    updateVisibility(*manager);
    // The Format button shows the current colour as its image. If the manager has none, the
    // previous image stays.
    if (auto colour = manager->getColorImage(); colour) {
        auto format = buttonWithTag(kFormatTag);
        format->setNormalImage(colour);
        format->setPressImage(colour);
        format->setNeedsDisplay(true);
    }
    // Puts every markable button back to its plain look, so that at most one button is highlighted
    // once markTool has run.
    resetToolLooks();
    const int32_t tool = manager->getAnnotationType();
    markTool(tool);
    // The panels get the same tool type as the row, so their selection agrees with the marked
    // button.
    if (auto shape = manager->shapePanel())
        shape->updateUIWithCurrentTool(tool);
    if (auto spotlight = manager->spotlightPanel())
        spotlight->updateUIWithCurrentTool(tool);
    updateRedoUndoButtons();
    // Last, since the width and the positions depend on which buttons updateVisibility has just
    // hidden.
    relayoutSubviews();
}

// Only sets the hidden flags. The caller must lay the row out afterwards, or a hidden button
// leaves a gap and a newly shown one has no proper place.
void VMAnnoToolWindow::updateVisibility(VMAnnotationMgr& manager)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto* users = VMUserHelper::sharedHelper();
    const bool sending = isUserSending();
    buttonWithTag(kMouseTag)->setHidden(helper && helper->isSharingWhiteboard());
    buttonWithTag(kSelectTag)->setHidden(!sending);
    // Both conditions must hold: a version of at least 410 and macOS 10.7 or later.
    buttonWithTag(kTextTag)->setHidden(!(manager.getCompserVersion() >= kTextToolVersion && isMacOSLionOrLater()));
    // Save shows for the user who is sending, and for a host or co-host even when someone else
    // sends.
    buttonWithTag(kSaveTag)->setHidden(!(sending || (users && users->amIHostCoHost())));
}

// Undoes whatever markTool may have changed. Text and Eraser get only their normal image back,
// because markTool leaves their hover and pressed images alone; Draw and Spotlight get all three.
void VMAnnoToolWindow::resetToolLooks()
{
    auto text = buttonWithTag(kTextTag);
    text->setNormalImage(toolWindowImage("annotation_text_normal"));
    text->setBackgroundImage(nullptr);
    auto draw = buttonWithTag(kDrawTag);
    setToolWindowImages(*draw, "annotation_thin_curve_normal", "annotation_thin_curve_press");
    draw->setBackgroundImage(nullptr);
    auto eraser = buttonWithTag(kEraserTag);
    eraser->setNormalImage(toolWindowImage("annotation_eraser_normal"));
    eraser->setBackgroundImage(nullptr);
    auto spotlight = buttonWithTag(kSpotlightTag);
    // The same button serves two tools: the sender gets Spotlight, a viewer gets Arrow. The title
    // has to change along with the images.
    if (isUserSending()) {
        setToolWindowImages(*spotlight, "annotation_spotlight_normal", "annotation_spotlight_hover");
        spotlight->setTitle(VPBundleHelper::localizedString("Spotlight"));
    } else {
        setToolWindowImages(*spotlight, "annotation_arrow_normal", "annotation_arrow_hover");
        spotlight->setTitle(VPBundleHelper::localizedString("Arrow"));
    }
    spotlight->setBackgroundImage(nullptr);
}

// Highlights the button that stands for the tool. Type 16 puts the thin curve on Draw, type 4
// turns the Spotlight button into Arrow, and type 7 lights the Eraser. It expects resetToolLooks
// to have run, as it clears no earlier mark.
void VMAnnoToolWindow::markTool(int32_t toolType)
{
    std::shared_ptr<VMImageBackgroundButton> marked;
    if (const char* image = toolWindowDrawImage(toolType)) {
        marked = buttonWithTag(kDrawTag);
        setToolWindowImages(*marked, image, image);
    } else if (toolType == 3 || toolType == 4) {
        marked = buttonWithTag(kSpotlightTag);
        const char* image = toolType == 3 ? "annotation_spotlight_hover" : "annotation_arrow_hover";
        setToolWindowImages(*marked, image, image);
        marked->setTitle(VPBundleHelper::localizedString(toolType == 3 ? "Spotlight" : "Arrow"));
    } else if (toolType == VMAnnotationMgr::kToolText || toolType == 7) {
        marked = buttonWithTag(toolType == 7 ? kEraserTag : kTextTag);
        marked->setNormalImage(toolWindowImage(toolType == 7 ? "annotation_eraser_hover" : "annotation_text_press"));
    }
    // A type that matches none of the branches leaves the row without a highlight.
    if (marked)
        marked->setBackgroundImage(toolWindowImage("bg_switch_hilighted"));
}

void VMAnnoToolWindow::updateRedoUndoButtons()
{
    for (long tag : { kUndoTag, kRedoTag })
        if (auto button = buttonWithTag(tag))
            button->setEnabled(true);
}

// Two margins plus, for each visible subview, its width and one gap. A 14-point close button and
// two 50-point tools need 10 + 16 + 52 + 52 = 130 points. The last button adds a gap too, so the
// space on the right is 7 points against 5 on the left.
double VMAnnoToolWindow::getRequireWidth() const
{
    auto content = contentView();
    if (!content || content->subviews().empty())
        return 0;
    double width = 2 * kToolWindowMargin;
    for (const auto& view : content->subviews())
        if (!view->isHidden())
            width += view->frame().size.width + kToolWindowGap;
    return width;
}

// Resizes the window to fit the visible buttons and then places them from left to right. The
// window's origin is kept, so its left edge stays put when buttons come or go.
void VMAnnoToolWindow::relayoutSubviews()
{
    ui::Rect windowFrame = frame();
    windowFrame.size.width = getRequireWidth();
    setFrame(windowFrame, true);
    const double contentHeight = contentView()->frame().size.height;
    double x = kToolWindowMargin;
    // Follows the layout table, not the order of the subviews. Hidden buttons take no room: with
    // widths of 14, 50 and 50 the visible ones start at 5, 21 and 73.
    for (long tag : kToolWindowLayoutOrder) {
        auto button = buttonWithTag(tag);
        if (!button || button->isHidden())
            continue;
        const ui::Size size = button->frame().size;
        // Y grows upwards, so the close button sits 2 points below the top edge, while the others
        // are centred vertically.
        const double y = tag == kCloseTag ? contentHeight - size.height - kToolWindowGap : (contentHeight - size.height) / 2;
        button->setFrameOrigin(ui::Point(x, y));
        x += size.width + kToolWindowGap;
    }
}

// In screen coordinates, ready for placing panels and menus. A missing or hidden button gives an
// empty rectangle.
ui::Rect VMAnnoToolWindow::buttonFrameOfTag(long tag) const
{
    auto button = buttonWithTag(tag);
    if (!button || button->isHidden())
        return {};
    return button->convertRectToScreen(button->bounds());
}

// Ends the window's ties to everything that could still call it or be called by it, and closes it
// last.
void VMAnnoToolWindow::cleanUp()
{
    // Goes first, so the window has let go of the manager before the menu and the buttons are
    // taken apart.
    m_annotationMgr.reset();
    closeClearMenu();
    if (auto content = contentView()) {
        for (const auto& view : content->subviews()) {
            if (auto button = std::dynamic_pointer_cast<VMAnnoToolButton>(view)) {
                // A button that outlives this call, for instance because someone still holds it,
                // can then no longer start an action on the window.
                button->setTarget(nullptr);
                button->setAction(nullptr);
            }
        }
    }
    close();
}
