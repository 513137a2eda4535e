/*
 * Creates one button for each entry of a fixed tool table, then rearranges those same buttons to
 * suit the drawing component's version. The tool type, stored as the button's tag, ties everything
 * together: layouts find buttons by it, marking finds the images by it, and a click reports it to
 * the delegate. After create, updateUIWithCurrentTool is the call to repeat: it asks the delegate
 * for the version, places and marks the buttons, then resizes the panel.
 */
#include "annotation/panels/VMAnnoShapePanel.h"

#include <array>
#include <string_view>

#include "ui/BindAction.h"
#include "video/VPConfImageHelper.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"

// One tool of the panel: its tool type (the button's tag), its images and
// the text key of its accessibility title.
struct VMAnnoShapePanel::Tool {
    int32_t tag;
    // The views point at the string literals in kTools, which live as long as the program.
    std::string_view normalImage;
    std::string_view pressImage;
    std::string_view titleKey;
};

namespace {

// In creation order: the bottom row, the middle row, then the top row of
// the three-row layout, five each.
constexpr int kPerRow = 5;
constexpr int64_t kNewerVersion = 300;
// Below this version the buttons keep their places and images, and only the panel's frame is set.
constexpr int64_t kOldestLaidOutVersion = 200;

struct ShapeTool {
    int32_t tag;
    const char* normalImage;
    const char* pressImage;
    const char* titleKey;
};

// Creation and the three-row layout both walk this table, so moving an entry moves its button.
// Tags must stay unique, because lookups return the first match.
constexpr std::array<ShapeTool, 15> kTools { {
    { 24, "annotation_diamond_stroke_normal", "annotation_diamond_stroke_press", "LN_Annotate_Diamond_21222" },
    { 20, "annotation_double_arrow_normal", "annotation_double_arrow_press", "LN_Annotate_DoubleArrow_21222" },
    { 21, "annotation_fillrect_normal", "annotation_fillrect_press", "LN_Annotate_FillRect_21222" },
    { 23, "annotation_filloval_normal", "annotation_filloval_press", "LN_Annotate_FillOval_21222" },
    { 27, "annotation_stamp_x_normal", "annotation_stamp_x_press", "LN_Annotate_StampX_21222" },
    { 2, "annotation_wide_curve_normal", "annotation_wide_curve_press", "LN_Annotate_WideCurve_21222" },
    { 12, "annotation_arrowline_normal", "annotation_arrowline_press", "LN_Annotate_ArrowLine_21222" },
    { 15, "annotation_rect_semi_fill_normal", "annotation_rect_semi_fill_press", "LN_Annotate_SemiFillRect_21222" },
    { 19, "annotation_oval_semi_fill_normal", "annotation_oval_semi_fill_press", "LN_Annotate_SemiFillOval_21222" },
    { 26, "annotation_stamp_check_normal", "annotation_stamp_check_press", "LN_Annotate_StampCheck_21222" },
    { 1, "annotation_thin_curve_normal", "annotation_thin_curve_press", "LN_Annotate_ThinCurve_21222" },
    { 11, "annotation_straightline_normal", "annotation_straightline_press", "LN_Annotate_StraightLine_21222" },
    { 14, "annotation_strokerect_normal", "annotation_strokerect_press", "LN_Annotate_StrokeRect_21222" },
    { 18, "annotation_strokeoval_normal", "annotation_strokeoval_press", "LN_Annotate_StrokeOval_21222" },
    { 25, "annotation_stamp_arrow_normal", "annotation_stamp_arrow_press", "LN_Annotate_StampArrow_21222" },
} };

// The two-row layout of older components: the bottom row, then the row above.
constexpr std::array<std::array<int32_t, 4>, 2> kTwoRows { { { 2, 12, 15, 19 }, { 1, 11, 14, 18 } } };
// The tools older components do not have: the four newer shapes and the stamps.
constexpr std::array<int32_t, 7> kNewerTools { 24, 20, 21, 23, 27, 26, 25 };

// The result points into the constant table and stays valid; a tag that is not in the table gives
// null.
const ShapeTool* toolOfTag(long tag)
{
    for (const ShapeTool& tool : kTools)
        if (tool.tag == tag)
            return &tool;
    return nullptr;
}

} // namespace

VMAnnoShapePanel::VMAnnoShapePanel()
    : VMAnnoPanel(ui::Rect(0, 0, 170, 90), "LN_Annotate_ShapePanel_21222")
{
    setHidesOnDeactivate(false);
}

// Made without a delegate, so at the older components' size; the buttons
// take their three-row places all the same.
VMAnnoShapePanelRef VMAnnoShapePanel::create()
{
    VMAnnoShapePanelRef panel(new VMAnnoShapePanel());
    // Has to come first, because the buttons are added to the content view it installs.
    panel->initPanel();
    panel->initSubviews();
    return panel;
}

ui::Rect VMAnnoShapePanel::getContentRect() const
{
    auto delegate = shapeDelegate();
    // The same limit as version >= kNewerVersion, so size and layout change together. The larger
    // size is two margins plus five columns and three rows: 10 + 5 * 40 = 210 by 10 + 3 * 40 =
    // 130. The smaller one is 10 + 4 * 40 = 170 by 10 + 2 * 40 = 90.
    if (delegate && delegate->getCompserVersion() > kNewerVersion - 1)
        return ui::Rect(0, 0, 210, 130);
    return ui::Rect(0, 0, 170, 90);
}

ui::Rect VMAnnoShapePanel::getFrameRect() const { return frameRectForContentRect(getContentRect()); }

void VMAnnoShapePanel::initSubviews()
{
    double x = kMargin;
    double y = kMargin;
    int inRow = 0;
    // Rows fill upwards from the bottom margin. The seventh tool, tag 12, lands at (45, 45), and
    // the last, tag 25, at (165, 85), which leaves the 5 point margin inside 210 by 130.
    for (const ShapeTool& tool : kTools) {
        if (!addButtonWithImage({ tool.tag, tool.normalImage, tool.pressImage, tool.titleKey }, ui::Rect(x, y, kButtonSide, kButtonSide)))
            continue;
        x += kButtonSide;
        if (++inRow == kPerRow) {
            inRow = 0;
            x = kMargin;
            y += kButtonSide;
        }
    }
}

bool VMAnnoShapePanel::addButtonWithImage(const Tool& tool, const ui::Rect& frame)
{
    auto button = addToolButton(frame, tool.tag, VPConfImageHelper::getConfImage(tool.normalImage),
                                VPConfImageHelper::getConfImage(tool.pressImage), VPBundleHelper::localizedString(tool.titleKey));
    ui::bindAction(button, self<VMAnnoShapePanel>(), &VMAnnoShapePanel::onShapeButtonClicked, "onShapeButtonClicked:");
    return button != nullptr;
}

void VMAnnoShapePanel::layOutThreeRows()
{
    double x = kMargin;
    double y = kMargin;
    int inRow = 0;
    for (const ShapeTool& tool : kTools) {
        auto button = buttonWithTag(tool.tag);
        // A missing button takes no place, so the ones after it move up and leave no gap.
        if (!button)
            continue;
        // Undoes an earlier two-row layout, which hides seven of the buttons.
        button->setHidden(false);
        button->setFrameOrigin(ui::Point { x, y });
        x += kButtonSide;
        if (++inRow == kPerRow) {
            inRow = 0;
            x = kMargin;
            y += kButtonSide;
        }
    }
}

void VMAnnoShapePanel::layOutTwoRows()
{
    // These seven and the eight in kTwoRows make up the whole table. The eight need no unhiding,
    // since this panel's code hides only the newer tools.
    for (int32_t tag : kNewerTools)
        if (auto button = buttonWithTag(tag))
            button->setHidden(true);
    double y = kMargin;
    for (const auto& row : kTwoRows) {
        double x = kMargin;
        for (int32_t tag : row) {
            auto button = buttonWithTag(tag);
            if (!button)
                continue;
            // Tag 14, third in the second row, goes to (85, 45); in three rows it stands at (85,
            // 85).
            button->setFrameOrigin(ui::Point { x, y });
            x += kButtonSide;
        }
        y += kButtonSide;
    }
}

void VMAnnoShapePanel::markCurrentTool(int32_t toolType)
{
    for (const auto& view : contentView()->subviews()) {
        auto button = std::dynamic_pointer_cast<VMButton>(view);
        // Hidden buttons are passed over; they get their images again once a three-row layout has
        // shown them.
        const ShapeTool* tool = button && !button->isHidden() ? toolOfTag(button->tag()) : nullptr;
        // The pressed image serves as the mark. Every visible tool button is set again, so the
        // former mark disappears without being remembered, and a tool type without a button leaves
        // none marked.
        if (tool)
            button->setNormalImage(VPConfImageHelper::getConfImage(button->tag() == toolType ? tool->pressImage : tool->normalImage));
    }
}

void VMAnnoShapePanel::updateUIWithCurrentTool(int32_t toolType)
{
    if (auto delegate = shapeDelegate()) {
        const int64_t version = delegate->getCompserVersion();
        if (version >= kNewerVersion)
            layOutThreeRows();
        else if (version >= kOldestLaidOutVersion)
            layOutTwoRows();
        // Follows the layout, because marking skips the buttons that are still hidden.
        if (version >= kOldestLaidOutVersion)
            markCurrentTool(toolType);
    }
    ui::Rect frame = getFrameRect();
    // A refresh while the panel is on screen (a tool change the conference
    // reports) would otherwise throw it to the screen's corner.
    if (isVisible())
        frame.origin = this->frame().origin;
    setFrame(frame, false);
}

void VMAnnoShapePanel::onShapeButtonClicked(VMButton& sender)
{
    // The click changes no image here; the mark moves when updateUIWithCurrentTool is next called.
    // With the delegate gone, the click picks no tool.
    if (auto delegate = shapeDelegate())
        delegate->shapeDidSelected(static_cast<int32_t>(sender.tag()));
    makeFirstResponder(sender.self<VMButton>());
}

void VMAnnoShapePanel::cleanUp()
{
    // Dropped first, so that a click arriving during the rest of the clean-up finds no delegate to
    // call.
    m_shapeDelegate.reset();
    cleanUpButtons<VMButton>();
    close();
}
