/*
 * Shows a label and a sample button in the current skin tone, and opens a pop-up above the button
 * for changing it. initWithFrame builds the parts once, including the pop-up window, which is then
 * attached and detached rather than rebuilt. The pop-up's parent window serves as the open flag
 * for both the click handler and closeSkinToneWnd. The tone itself is kept by VMEmojiUnicodeData,
 * whose change notification refreshes the sample and closes the pop-up.
 */
#include "emoji/skintone/VMSkinToneButton.h"

#include "VCommonUI/VPBundleHelper.h"
#include "emoji/skintone/SkinToneButtonLook.h"
#include "emoji/skintone/VMSkinToneView.h"
#include "emoji/skintone/VMSkinToneWindow.h"
#include "emoji/unicode/VMEmojiUnicodeData.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Screen.h"
#include "ui/SystemInfo.h"

namespace {
// Where the pop-up ends right of the sample button.
constexpr double kSkinTonePopUpOverhang = 6;
} // namespace

std::shared_ptr<VMSkinToneButton> VMSkinToneButton::create(const ui::Rect& frame)
{
    std::shared_ptr<VMSkinToneButton> control(new VMSkinToneButton(frame));
    // The second step is separate from the constructor because it calls self, which needs an
    // owning shared_ptr.
    control->initWithFrame();
    return control;
}

VMSkinToneButton::~VMSkinToneButton() { cleanUp(); }

// Tones need the colour emoji font and the system's tone modifiers, which
// came with 10.10.3. A later major version (11, 12 ...) counts as later,
// whatever its minor number.
bool VMSkinToneButton::isSupportSkinTone()
{
    if (!ui::Font::fontWithName("Apple Color Emoji", 16))
        return false;
    auto* system = ui::SystemInfo::shared();
    return system && system->isOperatingSystemAtLeastVersion({ 10, 10, 3 });
}

void VMSkinToneButton::initWithFrame()
{
    const double height = bounds().size.height;
    m_skinToneField = ui::TextField::create(ui::Rect(0, (height - kLabelHeight) * 0.5, kLabelWidth, kLabelHeight));
    m_skinToneField->setEditable(false);
    m_skinToneField->setBordered(false);
    m_skinToneField->setBezeled(false);
    m_skinToneField->setDrawsBackground(false);
    m_skinToneField->setAlignment(ui::TextAlignment::Right);
    m_skinToneField->setFont(ui::Font::systemFontOfSize(12));
    m_skinToneField->setTextColor(ui::Color::colorWithDeviceRed(165 / 255.0, 166 / 255.0, 169 / 255.0, 1));
    m_skinToneField->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    m_skinToneField->setStringValue(VPBundleHelper::localizedString("LN_Emoji_Skin_Tone_Label_23623"));
    addSubview(m_skinToneField);

    // The sample is placed from the label's right edge with a gap of 2, so the label's frame must
    // be set first.
    const ui::Rect sample(m_skinToneField->frame().maxX() + 2, 0, kSampleSize, kSampleSize);
    m_skinToneBtn = skin_tone::makeSampleButton(sample, {}, 0);
    ui::bindAction(m_skinToneBtn, self<VMSkinToneButton>(), &VMSkinToneButton::onSkinToneBtnClicked, "onSkinToneBtnClicked:");
    addSubview(m_skinToneBtn);
    updateSkinToneBtn();

    m_skinToneWnd = VMSkinToneWindow::create(ui::Rect(0, 0, kPopUpWidth, kPopUpHeight));
    // A strong reference here would let the control's own subscription keep it alive, and its
    // destructor would never run.
    std::weak_ptr<VMSkinToneButton> weak = self<VMSkinToneButton>();
    m_subscriptions.observe(VMEmojiUnicodeData::kSkinToneChangedNotification, nullptr, [weak](const base::Notification&) {
        if (auto control = weak.lock())
            control->skinToneChanged();
    });
}

void VMSkinToneButton::updateSkinToneBtn()
{
    const uint64_t tone = VMEmojiUnicodeData::currentSkinTone();
    // The tone is an index into the sample emoji; one beyond the array leaves the title as it was.
    if (m_skinToneBtn && tone < VMEmojiUnicodeData::skinToneEmojiArray().size())
        m_skinToneBtn->setTitle(VMEmojiUnicodeData::skinToneEmojiArray()[tone]);
}

void VMSkinToneButton::onSkinToneBtnClicked(VMButton&)
{
    auto window = this->window();
    // Being a child of this window means the pop-up is already open, and a second click leaves it
    // so.
    if (!window || !m_skinToneWnd || m_skinToneWnd->parentWindow() == window)
        return;
    window->addChildWindow(m_skinToneWnd, ui::WindowOrderingMode::Above);
    placePopUpAboveButton();
    m_skinToneWnd->orderWindow(ui::WindowOrderingMode::Above, window->windowNumber());
    // The same pop-up is shown each time, so hover state from its last use is cleared.
    if (auto view = m_skinToneWnd->view())
        view->resetBtnHoverStatus();
}

// The pop-up sits on the sample button's top edge and ends a little right of
// it; near the screen's right edge it moves left to stay on the screen.
void VMSkinToneButton::placePopUpAboveButton()
{
    auto window = this->window();
    const ui::Rect button = m_skinToneBtn->frame();
    const ui::Point inWindow = convertPointToView(ui::Point(button.maxX(), button.minY()), nullptr);
    const ui::Point onScreen = window->convertPointToScreen(inWindow);
    const double width = m_skinToneWnd->frame().size.width;
    // With the button's right edge at 1438 and a width of 200, the origin is 1244 and the pop-up
    // ends at 1444. On a screen ending at 1440 the excess is 4, and the origin moves to 1240.
    ui::Point origin(onScreen.x - width + kSkinTonePopUpOverhang, onScreen.y);
    if (auto screen = window->screen()) {
        const double excess = origin.x + width - screen->frame().maxX();
        if (excess > 0)
            origin.x -= excess;
    }
    m_skinToneWnd->setFrameOrigin(origin);
}

void VMSkinToneButton::closeSkinToneWnd()
{
    auto window = this->window();
    if (!m_skinToneWnd || !window || m_skinToneWnd->parentWindow() != window)
        return;
    // Detaching clears the parent that marks the pop-up as open; without it the next click would
    // be ignored.
    window->removeChildWindow(m_skinToneWnd.get());
    m_skinToneWnd->close();
}

void VMSkinToneButton::skinToneChanged()
{
    updateSkinToneBtn();
    closeSkinToneWnd();
}

void VMSkinToneButton::cleanUp()
{
    // Notifications stop first so that none arrives during the teardown, and the pop-up is closed
    // while its pointer is still set. Each pointer is reset after use, so the destructor can run
    // this again after an earlier explicit call.
    m_subscriptions.cancelAll();
    closeSkinToneWnd();
    if (m_skinToneField) {
        m_skinToneField->removeFromSuperview();
        m_skinToneField.reset();
    }
    if (m_skinToneBtn) {
        m_skinToneBtn->removeFromSuperview();
        m_skinToneBtn->cleanUp();
        m_skinToneBtn.reset();
    }
    if (m_skinToneWnd) {
        m_skinToneWnd->cleanUp();
        m_skinToneWnd.reset();
    }
}
