// The accessibility pane's controls and where they sit; their texts and
// looks are set up by the pane.
#include "settings/accessibility/SettingsAccessibilityTab.h"
#include "ui/Color.h"
#include "ui/View.h"

namespace {

// The frames below are written against this 670 by 430 pane, with y growing upwards: the first
// check box ends at 392 + 18 = 410, 20 under the top edge, and the shortcut table ends at 20 + 630
// = 650, 20 from the right.
constexpr double kAccessibilityPaneWidth = 670;
constexpr double kAccessibilityPaneHeight = 430;
// The size slider's range and its value before anything sets it.
constexpr double kAccessibilityMinCaptionSize = 10;
constexpr double kAccessibilityMaxCaptionSize = 40;
// Only a starting position: updateAccessibilityTab replaces it with the stored size, or with
// kDefaultCaptionFontSize (16) when none is stored.
constexpr double kAccessibilityLayoutCaptionSize = 20;

ui::TextFieldRef accessibilityLabel(const ui::Rect& frame)
{
    ui::TextFieldRef label = ui::TextField::labelWithString("");
    label->setFrame(frame);
    return label;
}

ui::ButtonRef accessibilityCheckBox(const ui::Rect& frame)
{
    ui::ButtonRef box = ui::Button::checkboxWithTitle("");
    box->setFrame(frame);
    return box;
}

} // namespace

// Runs once from create, before the actions are bound, because the binding and the later setters
// use the controls made here. Texts stay empty until setTexts.
void SettingsAccessibilityTab::loadControls()
{
    m_view = ui::View::create(ui::Rect(0, 0, kAccessibilityPaneWidth, kAccessibilityPaneHeight));
    m_view->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    m_notAutoHideButton = accessibilityCheckBox(ui::Rect(20, 392, 600, 18));
    m_notAutoHideLabel = accessibilityLabel(ui::Rect(38, 372, 600, 17));
    m_fontSizeLabel = accessibilityLabel(ui::Rect(20, 336, 190, 17));
    m_smallLabel = accessibilityLabel(ui::Rect(212, 336, 44, 17));
    m_fontSizeSlider = ui::Slider::create(ui::Rect(258, 330, 220, 26));
    // The range goes in first, so that 20 is set when 10 to 40 already applies.
    m_fontSizeSlider->setMinValue(kAccessibilityMinCaptionSize);
    m_fontSizeSlider->setMaxValue(kAccessibilityMaxCaptionSize);
    m_fontSizeSlider->setDoubleValue(kAccessibilityLayoutCaptionSize);
    m_largeLabel = accessibilityLabel(ui::Rect(482, 336, 44, 17));
    m_fontSizeSliderTip = accessibilityLabel(ui::Rect(530, 336, 50, 17));
    m_demoBackground = ui::ImageView::create(ui::Rect(185, 262, 300, 58));
    // Lies inside the sample picture with 10 left and right (195 to 475 within 185 to 485) and 8
    // above and below.
    m_textBackground = ui::View::create(ui::Rect(195, 270, 280, 42));
    m_textDemo = accessibilityLabel(ui::Rect(195, 276, 280, 30));
    m_textDemo->setAlignment(ui::TextAlignment::Center);
    m_textDemo->setTextColor(ui::Color::whiteColor());
    m_hotkeyTitle = accessibilityLabel(ui::Rect(20, 232, 300, 17));
    m_enableHotKeyButton = accessibilityCheckBox(ui::Rect(20, 208, 600, 18));
    m_hotkeyScrollView = ui::ScrollView::create(ui::Rect(20, 12, 630, 186));
    m_hotkeyScrollView->setHasVerticalScroller(true);
    m_hotkeyScrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    // Starts as wide as its scroll view; initAccessibilityTab later narrows it to the content
    // area.
    m_hotkeyView = ui::TextView::create(ui::Rect(0, 0, 630, 186));
    m_hotkeyView->setEditable(false);
    m_hotkeyScrollView->setDocumentView(m_hotkeyView);
    // Siblings added later are drawn over earlier ones, so the picture, the text background and
    // the sample text must keep this order, or the sample would be covered.
    for (const ui::ViewRef& view :
         { ui::ViewRef(m_notAutoHideButton), ui::ViewRef(m_notAutoHideLabel), ui::ViewRef(m_fontSizeLabel),
           ui::ViewRef(m_smallLabel), ui::ViewRef(m_fontSizeSlider), ui::ViewRef(m_largeLabel),
           ui::ViewRef(m_fontSizeSliderTip), ui::ViewRef(m_demoBackground), m_textBackground, ui::ViewRef(m_textDemo),
           ui::ViewRef(m_hotkeyTitle), ui::ViewRef(m_enableHotKeyButton), ui::ViewRef(m_hotkeyScrollView) })
        m_view->addSubview(view);
}
