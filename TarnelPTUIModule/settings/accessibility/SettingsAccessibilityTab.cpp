/*
 * Fills the accessibility pane, shows the stored options in it and writes the user's changes back.
 * Call create first, which builds and binds the controls, then initAccessibilityTab for texts and
 * looks, then updateAccessibilityTab whenever the stored state should be shown again. Settings are
 * read and written through the shared VPPTUtilHelper, and each action handler also sends an event
 * over the interface bridge. The caption size reaches the sample text and the bracketed number
 * through showCaptionSize, both on refresh and while the slider moves.
 */
#include "settings/accessibility/SettingsAccessibilityTab.h"

#include <cmath>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Value.h"
#include "business/IQorConfContext.h"
#include "core/VMPTHelper.h"
#include "core/VPPTUtilHelper.h"
#include "settings/VMSettingWindowController.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/View.h"

namespace {

// An update method and its action handler share one key; changing it in only one of them would
// make a saved choice vanish at the next refresh.
constexpr const char* kAccessibilityNotAutoHideKey = "VelaAccessibilityNotAllowAutoHidden";
constexpr const char* kAccessibilityCaptionSizeKey = "VelaClosedCaptionFontSize";
constexpr const char* kAccessibilityGlobalShortcutsKey = "VelaAccessibilityGlobalShortcuts";
constexpr const char* kAccessibilitySubtitlesTitle = "LN_Acessibilty_ClosedCaption_Subtitles_%d_39033";
constexpr const char* kAccessibilityCaptionSizeValue = "LN_Acessibilty_ClosedCaptionFontSize_%d_39033";

// The in-meeting events each option sends (type, subtype).
constexpr int kAccessibilityCaptionEvent[] = { 1, 1 };
constexpr int kAccessibilityAlwaysShowEvent[] = { 5, 8 };
constexpr int kAccessibilityGlobalShortcutsEvent[] = { 5, 7 };

std::string accessibilityText(std::string_view key) { return VPBundleHelper::localizedString(key); }

// Fills the first "%d" of a localised format with the number.
std::string accessibilityFormatSize(std::string_view key, int size)
{
    std::string text = accessibilityText(key);
    // A translation without the placeholder is returned unchanged, since replacing at npos would
    // throw. With size 16, "%d points" becomes "16 points".
    const size_t at = text.find("%d");
    if (at != std::string::npos)
        text.replace(at, 2, std::to_string(size));
    return text;
}

// Taking the array by reference to exactly two ints makes the compiler refuse a pair of the wrong
// length. The event carries an empty value and not the new setting, so the handlers store the
// setting before they call this. Without a bridge nothing is sent.
void accessibilitySend(const int (&event)[2])
{
    if (VMUIInterfaceBridge* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->vmpMTData().eventChangedWithType(event[0], event[1], base::Value());
}

bool accessibilityIsOn(const ui::Button& box) { return box.state() == ui::ControlState::On; }

void accessibilitySetOn(ui::Button& box, bool on) { box.setState(on ? ui::ControlState::On : ui::ControlState::Off); }

} // namespace

// The tab is owned by a shared_ptr before self is asked for, and loadControls has run before the
// actions are bound to its controls. The texts are not set here; that is left to
// initAccessibilityTab.
std::shared_ptr<SettingsAccessibilityTab> SettingsAccessibilityTab::create(
    const std::shared_ptr<VMSettingWindowController>& owner)
{
    std::shared_ptr<SettingsAccessibilityTab> tab(new SettingsAccessibilityTab());
    tab->m_owner = owner;
    tab->loadControls();
    auto me = tab->self<SettingsAccessibilityTab>();
    ui::bindAction(tab->m_notAutoHideButton, me, &SettingsAccessibilityTab::onAccessibilityNotAllowAutoHideButtonChecked,
                   "onAccessibilityNotAllowAutoHideButtonChecked:");
    ui::bindAction(tab->m_fontSizeSlider, me, &SettingsAccessibilityTab::onAdjustClosedCaptionFontSize,
                   "onAdjustClosedCaptionFontSize:");
    ui::bindAction(tab->m_enableHotKeyButton, me, &SettingsAccessibilityTab::onAccessibilityEnableGlobalShortsButtonClicked,
                   "onAccessibilityEnableGlobalShortsButtonClicked:");
    return tab;
}

void SettingsAccessibilityTab::initAccessibilityTab()
{
    // Comes first because sizeToFit below measures the check box by its title, which is empty
    // until now.
    setTexts();
    m_fontSizeSlider->setNumberOfTickMarks(2);
    m_fontSizeSlider->setTickMarkPosition(ui::TickMarkPosition::Below);
    m_hotkeyTitle->setFont(ui::Font::boldSystemFontOfSize(13));
    m_enableHotKeyButton->sizeToFit();
    // The text view is kept one unit narrower than the visible area: a content width of 615 gives
    // a text width of 614. Its height is left alone.
    const ui::Size content = m_hotkeyScrollView->contentSize();
    m_hotkeyView->setFrameSize(ui::Size(content.width - 1, m_hotkeyView->frame().size.height));
    buildShortcutTable();
    m_hotkeyView->scrollToBeginningOfDocument();
    // With both side margins flexible the sample keeps its size and stays centred as the pane
    // widens; it starts centred, with 185 free on each side of the picture.
    const auto margins = ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MaxYMargin;
    for (const ui::ViewRef& view : { ui::ViewRef(m_demoBackground), ui::ViewRef(m_textDemo), m_textBackground })
        view->setAutoresizingMask(margins);
}

void SettingsAccessibilityTab::setTexts()
{
    m_notAutoHideButton->setTitle(accessibilityText("Always show meeting controls"));
    m_notAutoHideLabel->setStringValue(
        accessibilityText("You can also use the \"Control + \\\" to show/hide meeting controls"));
    m_fontSizeLabel->setStringValue(accessibilityText("Closed Caption Font Size:"));
    m_smallLabel->setStringValue(accessibilityText("Small"));
    m_largeLabel->setStringValue(accessibilityText("Large"));
    m_textDemo->setStringValue(accessibilityText("Subtitles will look like this."));
    m_demoBackground->setImage(VPBundleHelper::resBundleImageForResource("setting_fontSizeDemo_bg", "png"));
    m_hotkeyTitle->setStringValue(accessibilityText("Keyboard Shortcuts:"));
    m_enableHotKeyButton->setTitle(accessibilityText("Enable shortcuts even when the Vela app is not in focus"));
}

// Brings all three options in line with the stored settings. It sends no events and stores
// nothing, so it can be repeated without changing a setting.
void SettingsAccessibilityTab::updateAccessibilityTab()
{
    updateAccessibilityButton();
    updateAccessibilityGlobalShotcutButton();
    if (!m_fontSizeSlider)
        return;
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // The slider's present value is the fallback for a stored size of zero or less, which neither
    // branch below accepts.
    int size = static_cast<int>(m_fontSizeSlider->doubleValue());
    // A missing helper counts as nothing stored, so the slider and the sample both go to 16.
    if (!util || !util->existsSettingsItemValueForKey(kAccessibilityCaptionSizeKey)) {
        size = kDefaultCaptionFontSize;
        m_fontSizeSlider->setDoubleValue(size);
    } else if (const int stored = util->getSettingsItemIntValueForKey(kAccessibilityCaptionSizeKey); stored > 0) {
        size = stored;
        m_fontSizeSlider->setDoubleValue(size);
    }
    m_fontSizeSlider->setAccessibilityValue(accessibilityFormatSize(kAccessibilityCaptionSizeValue, size));
    showCaptionSize(size);
    m_hotkeyView->scrollToBeginningOfDocument();
}

// The sample in the chosen size, its spoken title and the size in brackets.
void SettingsAccessibilityTab::showCaptionSize(int size)
{
    // The description holds the size as well, so a screen reader is told what the sample shows by
    // its font alone. The tip next to the slider reads "(16)" for size 16.
    m_textDemo->setAccessibilityDescription(accessibilityFormatSize(kAccessibilitySubtitlesTitle, size));
    m_textDemo->setFont(ui::Font::systemFontOfSize(size));
    std::string bracketed = "(";
    bracketed += std::to_string(size);
    bracketed += ")";
    m_fontSizeSliderTip->setStringValue(bracketed);
}

// A stored choice wins, even when it is off. The meeting context is asked only when no choice is
// stored or the helper is missing, and with no context either the box is off.
void SettingsAccessibilityTab::updateAccessibilityButton()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    bool on = false;
    if (util && util->existsSettingsItemValueForKey(kAccessibilityNotAutoHideKey))
        on = util->getSettingsItemValueForKey(kAccessibilityNotAutoHideKey);
    else if (IQorConfContext* context = VMPTHelper::getConfContext())
        on = context->IsAccessibilityNotAllowAutoHidden();
    accessibilitySetOn(*m_notAutoHideButton, on);
}

// Unlike the option above there is no meeting context to fall back on: an unset key shows as off.
// The test of stored also guards the use of util after it, as stored is false when util is null.
void SettingsAccessibilityTab::updateAccessibilityGlobalShotcutButton()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    const bool stored = util && util->existsSettingsItemValueForKey(kAccessibilityGlobalShortcutsKey);
    accessibilitySetOn(*m_enableHotKeyButton, stored && util->getSettingsItemValueForKey(kAccessibilityGlobalShortcutsKey));
}

// The box has already changed state when its action runs, so its state is the new choice. It is
// stored before the event goes out, so that a listener reading the setting finds the new value.
void SettingsAccessibilityTab::onAccessibilityNotAllowAutoHideButtonChecked()
{
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->setSettingsItemBoolValueForKey(kAccessibilityNotAutoHideKey, accessibilityIsOn(*m_notAutoHideButton));
    accessibilitySend(kAccessibilityAlwaysShowEvent);
}

void SettingsAccessibilityTab::onAccessibilityEnableGlobalShortsButtonClicked()
{
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->setSettingsItemBoolValueForKey(kAccessibilityGlobalShortcutsKey, accessibilityIsOn(*m_enableHotKeyButton));
    accessibilitySend(kAccessibilityGlobalShortcutsEvent);
}

// The fraction is dropped once, so that the spoken value, the stored size and the sample agree: a
// slider at 17.9 gives 17 in all three. The slider itself is not moved back; it goes to 17 at the
// next updateAccessibilityTab.
void SettingsAccessibilityTab::onAdjustClosedCaptionFontSize()
{
    const int size = static_cast<int>(std::trunc(m_fontSizeSlider->doubleValue()));
    m_fontSizeSlider->setAccessibilityValue(accessibilityFormatSize(kAccessibilityCaptionSizeValue, size));
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->setSettingsItemIntValueForKey(kAccessibilityCaptionSizeKey, size);
    accessibilitySend(kAccessibilityCaptionEvent);
    showCaptionSize(size);
}

// Changes only the pane's width; origin and height stay. Controls inside follow by their
// autoresizing masks, so the shortcut table widens and the sample stays centred.
void SettingsAccessibilityTab::layoutAccessibilityView(double width)
{
    const ui::Rect frame = m_view->frame();
    m_view->setFrame(ui::Rect(frame.origin.x, frame.origin.y, width, frame.size.height));
}
