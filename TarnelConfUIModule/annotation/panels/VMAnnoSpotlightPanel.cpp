/*
 * Builds the small panel that offers the spotlight and arrow tools and reports which one was
 * picked. create() makes the panel and then its two buttons, whose tags are the tool types
 * themselves. A click goes through onControlButtonClicked, which passes the sender's tag to the
 * delegate and changes no image. The highlight follows when updateUIWithCurrentTool is called with
 * the tool in use.
 */
#include "annotation/panels/VMAnnoSpotlightPanel.h"

#include "ui/BindAction.h"
#include "video/VPConfImageHelper.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"

namespace {

constexpr const char* kSpotlightNormal = "annotation_spotlight_normal";
constexpr const char* kSpotlightHover = "annotation_spotlight_hover";
constexpr const char* kArrowNormal = "annotation_arrow_normal";
constexpr const char* kArrowHover = "annotation_arrow_hover";

} // namespace

VMAnnoSpotlightPanel::VMAnnoSpotlightPanel()
    : VMAnnoPanel(ui::Rect(0, 0, 90, 50), "LN_Annotate_ShapePanel_21222")
{
}

VMAnnoSpotlightPanelRef VMAnnoSpotlightPanel::create()
{
    // The shared pointer takes the panel before the init calls, because initSubviews binds the
    // buttons to self().
    VMAnnoSpotlightPanelRef panel(new VMAnnoSpotlightPanel());
    panel->initPanel();
    panel->initSubviews();
    return panel;
}

// Two buttons side by side, sized from the panel with a margin of 5.
void VMAnnoSpotlightPanel::initSubviews()
{
    // A 90 by 50 frame gives two buttons of 40 by 40, at x 5 and 45. If the first button was not
    // made, the arrow takes its place at x 5.
    const double width = (frame().size.width - 10) / 2;
    const double height = frame().size.height - 10;
    const bool made = addButtonWithImage(VPConfImageHelper::getConfImage(kSpotlightNormal), VPConfImageHelper::getConfImage(kSpotlightHover),
                                         ui::Rect(5, 5, width, height), kSpotlight,
                                         VPBundleHelper::localizedString("LN_Annotate_Spotlight_21222"));
    addButtonWithImage(VPConfImageHelper::getConfImage(kArrowNormal), VPConfImageHelper::getConfImage(kArrowHover),
                       ui::Rect(made ? 5 + width : 5, 5, width, height), kArrow,
                       VPBundleHelper::localizedString("LN_Annotate_ArrowLine_21222"));
}

bool VMAnnoSpotlightPanel::addButtonWithImage(const ui::ImageRef& image, const ui::ImageRef& selectedImage, const ui::Rect& frame,
                                              int32_t tag, const std::string& title)
{
    auto button = addToolButton(frame, tag, image, selectedImage, title);
    ui::bindAction(button, self<VMAnnoSpotlightPanel>(), &VMAnnoSpotlightPanel::onControlButtonClicked, "onControlButtonClicked:");
    return button != nullptr;
}

void VMAnnoSpotlightPanel::updateUIWithCurrentTool(int32_t toolType)
{
    // Just the normal image is swapped. Tool type 4 gives the arrow its hover image and the
    // spotlight its normal one; a type that is neither 3 nor 4 puts both back to normal.
    if (auto spotlight = buttonWithTag(kSpotlight))
        spotlight->setNormalImage(VPConfImageHelper::getConfImage(toolType == kSpotlight ? kSpotlightHover : kSpotlightNormal));
    if (auto arrow = buttonWithTag(kArrow))
        arrow->setNormalImage(VPConfImageHelper::getConfImage(toolType == kArrow ? kArrowHover : kArrowNormal));
}

void VMAnnoSpotlightPanel::onControlButtonClicked(VMButton& sender)
{
    // The delegate is held weakly, so it may be gone by now; the click then still moves the focus.
    if (auto delegate = spotlightDelegate())
        delegate->spotlightDidSelected(static_cast<int32_t>(sender.tag()));
    makeFirstResponder(sender.self<VMButton>());
}

void VMAnnoSpotlightPanel::cleanUp()
{
    // With the delegate dropped first, a click that arrives during the teardown finds nobody to
    // report to.
    m_spotlightDelegate.reset();
    cleanUpButtons<VMButton>();
    close();
}
