/*
 * Lays out the format panel and turns clicks on its controls into delegate calls. The panel keeps
 * the line index, bold, italic and font size in its own members; a handler stores the new value
 * before it tells the delegate, so the delegate can read it back from the panel. Handlers then
 * close or hide the panel, which may lead to its release, so they hold a reference to it until
 * they return. updateUIWithLineWidth brings the buttons back in step with the members. The font
 * size menu lives from a click on the size button until closeFontSizeMenu.
 */
#include "annotation/panels/VMColorPanel.h"

#include <cstdlib>
#include <string>

#include "annotation/panels/VMColorButton.h"
#include "base/StringFormat.h"
#include "ui/BindAction.h"
#include "ui/Event.h"
#include "ui/TextField.h"
#include "VCommonUI/VPBundleHelper.h"

namespace {

// The sections stack without overlap in the panel's height of 220: style buttons from 5 to 35,
// their label to 55, line buttons to 82, their label to 102, and four swatch rows from 105 to 213.
constexpr double kRowHeight = 27;
constexpr double kSwatchesBottom = 105;
constexpr double kLineButtonsBottom = 55;
// These strings are both the menu titles and the source of the chosen size, which
// onFontSizeMenuAction parses back, so each must be a plain decimal number.
constexpr std::array<const char*, 7> kFontSizes { "12", "14", "18", "24", "36", "48", "72" };

// Red is in the lowest byte: 0x00CC89 gives red 137, green 204 and blue 0. The top byte is ignored
// and the colour is opaque.
ui::ColorRef colorOfValue(uint32_t value)
{
    return ui::Color::colorWithDeviceRed((value & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, ((value >> 16) & 0xff) / 255.0, 1);
}

} // namespace

VMColorPanel::VMColorPanel()
    : VMAnnoPanel(ui::Rect(0, 0, 120, 220), "LN_Annotate_FormatPanel_21222")
{
    setHidesOnDeactivate(false);
}

VMColorPanelRef VMColorPanel::create()
{
    // The init functions bind their buttons to self(), so the panel must already be owned by a
    // shared pointer.
    VMColorPanelRef panel(new VMColorPanel());
    panel->initPanel();
    panel->m_lineWidthIndex = 1;
    panel->initColors();
    panel->initLineWidth();
    panel->initFontStyle();
    return panel;
}

// The match is by dynamic_cast and so includes derived classes: asking for VMColorButton also
// visits each VMLineButton.
template <class Button>
void VMColorPanel::eachButton(const std::function<void(Button&)>& action) const
{
    for (const auto& view : contentView()->subviews())
        if (auto* button = dynamic_cast<Button*>(view.get()))
            action(*button);
}

void VMColorPanel::initColors()
{
    // A panel width of 120 gives columns of 27.5. After each fourth swatch x returns to 5 and y
    // moves up a row, so index 5 lands at x 32.5, y 132.
    const double w = columnWidth();
    double x = 5;
    double y = kSwatchesBottom;
    for (size_t index = 0; index < kPalette.size(); ++index) {
        if (!addButtonWithColor(colorOfValue(kPalette[index]), ui::Rect(x, y, w, kRowHeight), kPalette[index]))
            continue;
        x += w;
        if (index % 4 == 3) {
            x = 5;
            y += kRowHeight;
        }
    }
}

bool VMColorPanel::addButtonWithColor(const ui::ColorRef& color, const ui::Rect& frame, long tag)
{
    auto button = VMColorButton::create(frame);
    button->setButtonType(ui::ButtonType::PushOnPushOff);
    button->setBezelStyle(ui::BezelStyle::TexturedSquare);
    button->setColor(color);
    // The tag is the palette value, so black has tag 0, the same number as kBoldTag.
    button->setTag(tag);
    button->setAccessibilityDescription(VPBundleHelper::localizedString("color"));
    ui::bindAction(button, self<VMColorPanel>(), &VMColorPanel::onColorSelected, "onColorSelected:");
    contentView()->addSubview(button);
    return true;
}

void VMColorPanel::initLineWidth()
{
    // The four buttons share one tag and are told apart by their lineWidth. They start at x 5,
    // 32.5, 60 and 87.5.
    for (int32_t index = 0; index < 4; ++index)
        addButtonWithLineWidth(index, ui::Rect(5 + index * columnWidth(), kLineButtonsBottom, columnWidth(), kRowHeight), kLineButtonTag);
    addLabel("Line Width", 82, true);
}

bool VMColorPanel::addButtonWithLineWidth(int32_t lineWidth, const ui::Rect& frame, long tag)
{
    auto button = VMLineButton::create(frame);
    button->setBezelStyle(ui::BezelStyle::TexturedSquare);
    button->setLineWidth(lineWidth);
    button->setTag(tag);
    // No button is marked at creation, not even the one of the current index;
    // updateUIWithLineWidth does that.
    button->setState(ui::ControlState::Off);
    button->setAccessibilityDescription(VPBundleHelper::localizedString("line width"));
    ui::bindAction(button, self<VMColorPanel>(), &VMColorPanel::onLineSelected, "onLineSelected:");
    contentView()->addSubview(button);
    return true;
}

void VMColorPanel::addLabel(const char* key, double y, bool truncates)
{
    auto label = ui::TextField::labelWithString(VPBundleHelper::localizedString(key));
    label->setFrame(ui::Rect(5, y, frame().size.width - 10, 20));
    label->setBordered(false);
    label->setBezeled(false);
    label->setEditable(false);
    label->setDrawsBackground(false);
    label->setTextColor(ui::Color::whiteColor());
    label->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    if (truncates)
        label->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    contentView()->addSubview(label);
}

void VMColorPanel::initFontStyle()
{
    const auto makeStyle = [this](long tag, int32_t type, double x, const char* titleKey, void (VMColorPanel::*action)(ui::Button&),
                                  const char* selector) {
        auto button = VMFontTextStyleButton::create(ui::Rect(x, 5, 30, 30));
        button->setButtonType(ui::ButtonType::PushOnPushOff);
        button->setTag(tag);
        button->setTextType(type);
        button->setBordered(false);
        button->setState(ui::ControlState::Off);
        button->setAccessibilityDescription(VPBundleHelper::localizedString(titleKey));
        ui::bindAction(button, self<VMColorPanel>(), action, selector);
        contentView()->addSubview(button);
        // The button was just set to Off, so bold and italic both start as false.
        return button->state() == ui::ControlState::On;
    };
    m_bold = makeStyle(kBoldTag, VMFontTextStyleButton::kBold, 5, "bold font", &VMColorPanel::onBoldSelected, "onBoldSelected:");
    m_italic = makeStyle(kItalicTag, VMFontTextStyleButton::kItalic, 45, "italic font", &VMColorPanel::onItalicSelected, "onItalicSelected:");
    m_sizeButton = VMFontSizeButton::create(ui::Rect(85, 5, 30, 30));
    m_sizeButton->setTag(kSizeTag);
    m_sizeButton->setSize(24);
    m_sizeButton->setBordered(false);
    m_sizeButton->setAccessibilityDescription(VPBundleHelper::localizedString("font size"));
    ui::bindAction(m_sizeButton, self<VMColorPanel>(), &VMColorPanel::onFontSizeSelected, "onFontSizeSelected:");
    contentView()->addSubview(m_sizeButton);
    // Taken from the button so that the stored size and the number shown start out equal.
    m_fontSize = m_sizeButton->size();
    addLabel("Font", 35, false);
}

std::shared_ptr<VMFontTextStyleButton> VMColorPanel::styleButton(long tag) const
{
    // The class is tested as well as the tag, because the black swatch also has tag 0 and a search
    // by tag alone could find it in place of the bold button.
    for (const auto& view : contentView()->subviews())
        if (auto button = std::dynamic_pointer_cast<VMFontTextStyleButton>(view); button && button->tag() == tag)
            return button;
    return nullptr;
}

void VMColorPanel::onColorSelected(VMColorButton& sender)
{
    if (!sender.color())
        return;
    // Keeps the panel alive to the end of the method, even if the delegate or the closing drops
    // the last other reference.
    auto keep = self<VMColorPanel>();
    if (auto delegate = colorDelegate())
        delegate->colorPanelDidSelectColor(sender.color());
    makeFirstResponder(sender.self<VMColorButton>());
    close();
    // The swatches toggle by themselves, so the others are switched off here to leave one marked.
    // The line buttons are visited too and lose their mark until updateUIWithLineWidth sets it
    // again from the index.
    eachButton<VMColorButton>([&sender](VMColorButton& other) {
        if (&other != &sender)
            other.setState(ui::ControlState::Off);
    });
}

void VMColorPanel::onLineSelected(VMLineButton& sender)
{
    auto keep = self<VMColorPanel>();
    // Stored before the call, so a delegate that asks for lineWidthIndex() gets the new value. The
    // buttons' marks are left to updateUIWithLineWidth.
    m_lineWidthIndex = sender.lineWidth();
    if (auto delegate = colorDelegate())
        delegate->colorPanelDidSelectLineWith(m_lineWidthIndex);
    makeFirstResponder(sender.self<VMLineButton>());
    close();
}

void VMColorPanel::onStyleSelected(ui::Button& sender, bool& style)
{
    auto keep = self<VMColorPanel>();
    if (dynamic_cast<VMFontTextStyleButton*>(&sender)) {
        // The push-on push-off button has already toggled when its action runs, so its state is
        // the new value. The reference is to m_bold or m_italic, and fontDidChange carries no
        // value, so it must be written first.
        style = sender.state() == ui::ControlState::On;
        if (auto delegate = fontPanelDelegate())
            delegate->fontDidChange();
    }
    makeFirstResponder(sender.self<ui::Button>());
    orderOut();
}

void VMColorPanel::onBoldSelected(ui::Button& sender) { onStyleSelected(sender, m_bold); }
void VMColorPanel::onItalicSelected(ui::Button& sender) { onStyleSelected(sender, m_italic); }

// The menu opens against the size button, moved 43 points left and 5 down.
void VMColorPanel::onFontSizeSelected(ui::Button&)
{
    // A menu left from an earlier click is closed before its reference is replaced.
    closeFontSizeMenu();
    m_fontSizeMenu = getFontSizeMenu();
    if (!m_sizeButton)
        return;
    // A null view means window coordinates, which are then turned into the screen coordinates the
    // menu needs.
    const ui::Rect inWindow = m_sizeButton->convertRectToView(m_sizeButton->bounds(), nullptr);
    const ui::Point origin = convertPointToScreen(inWindow.origin);
    m_fontSizeMenu->popUpMenuWithFrame(ui::Rect(origin.x - 43, origin.y - 5, inWindow.size.width, inWindow.size.height), screen());
}

VMMenuRef VMColorPanel::getFontSizeMenu()
{
    auto menu = VMMenu::create();
    if (auto window = menu->window())
        window->setStyleMask(ui::WindowStyle::NonactivatingPanel);
    for (const char* size : kFontSizes) {
        auto item = VMMenuItem::initWithTitle(size, nullptr, nullptr);
        ui::bindAction(item, self<VMColorPanel>(), &VMColorPanel::onFontSizeMenuAction, "onFontSizeMenuAction:");
        item->setAccessibilityDescription(base::stringWithFormat(VPBundleHelper::localizedString("font size %@"), { size }));
        menu->addItem(item);
    }
    // Lets the menu ask for its own closing through requestCloseMenu.
    menu->setMenuDelegate(self<VMColorPanel>());
    return menu;
}

void VMColorPanel::onFontSizeMenuAction(VMMenuItem& item)
{
    auto keep = self<VMColorPanel>();
    // The title is read first, while the menu that holds the item is still open. The title "24"
    // gives 24.
    const auto size = static_cast<int32_t>(std::strtol(item.title().c_str(), nullptr, 10));
    if (m_sizeButton) {
        m_sizeButton->setSize(size);
        m_sizeButton->setNeedsDisplay(true);
    }
    m_fontSize = size;
    if (auto delegate = fontPanelDelegate())
        delegate->fontDidChange();
    // orderOut leaves the menu open while the pointer is on it, which is usual right after a pick,
    // so the menu is closed explicitly afterwards.
    orderOut();
    closeFontSizeMenu();
}

void VMColorPanel::closeFontSizeMenu()
{
    if (!m_fontSizeMenu)
        return;
    // The member is emptied before the menu closes, so a requestCloseMenu that comes back during
    // closeAllMenu finds no match and does not start a second closing. The local reference keeps
    // the menu alive until its delegate is cleared.
    auto menu = std::move(m_fontSizeMenu);
    menu->closeAllMenu();
    menu->setMenuDelegate(nullptr);
}

void VMColorPanel::requestCloseMenu(VMMenu& menu)
{
    // A request from a menu that is no longer the current one is ignored.
    if (m_fontSizeMenu.get() == &menu)
        closeFontSizeMenu();
}

void VMColorPanel::orderOut()
{
    if (m_fontSizeMenu && m_fontSizeMenu->isShowing() && !m_fontSizeMenu->isMouseOnMenu())
        closeFontSizeMenu();
    VMAnnoPanel::orderOut();
}

void VMColorPanel::updateUIWithLineWidth()
{
    // With index 2 the third button is on and the others off; an index outside 0 to 3 leaves them
    // all off.
    eachButton<VMLineButton>([this](VMLineButton& button) {
        button.setState(button.lineWidth() == m_lineWidthIndex ? ui::ControlState::On : ui::ControlState::Off);
    });
    // Without a font delegate the values the panel already holds are shown.
    if (auto delegate = fontPanelDelegate())
        delegate->getFontIsBold(m_bold, m_italic, m_fontSize);
    if (auto bold = styleButton(kBoldTag))
        bold->setState(m_bold ? ui::ControlState::On : ui::ControlState::Off);
    if (auto italic = styleButton(kItalicTag))
        italic->setState(m_italic ? ui::ControlState::On : ui::ControlState::Off);
    if (m_sizeButton)
        m_sizeButton->setSize(static_cast<int32_t>(m_fontSize));
}

void VMColorPanel::cleanUp()
{
    // The menu goes first, while the panel is still intact. The size button is not made again
    // after this, which is why its users test it for null.
    closeFontSizeMenu();
    m_fontPanelDelegate.reset();
    m_sizeButton = nullptr;
    m_lineWidthIndex = 1;
    m_colorDelegate.reset();
    cleanUpButtons<VMColorButton>();
    close();
}
