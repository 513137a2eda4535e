/*
 * Builds and drives a strip of tagged buttons that is either in normal or in edit mode. Clicks on
 * the buttons bound here arrive in buttonClicked, and setBtnSelectedWithTag decides whether the
 * bar handles the tag, passes it to the window's controller, or does both. m_isCanEditable holds
 * the mode, and m_currentBtnTag remembers the page so that leaving edit mode can return to it.
 * Buttons are found by tag and not kept in fields, except the skin tone, so each must be a tagged
 * subview before other methods can reach it.
 */
#include "emoji/toolbars/VMChatEmojiToolbarView.h"

#include <array>

#include "VCommonUI/VMBOLeftIconButton.h"
#include "VCommonUI/VMGradientButton.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/skintone/VMSkinToneButton.h"
#include "emoji/toolbars/VMEmojiBtn.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Gradient.h"
#include "ui/GraphicsContext.h"
#include "ui/MenuItem.h"

namespace {

constexpr double kChatEmojiToolbarPageTop = 6;
constexpr double kChatEmojiToolbarPageWidth = 36;
constexpr double kChatEmojiToolbarPageHeight = 28;
constexpr double kChatEmojiToolbarFirstPageX = 15;
constexpr double kChatEmojiToolbarEditRightGap = 5;
constexpr double kChatEmojiToolbarDeleteRightGap = 12;
constexpr double kChatEmojiToolbarDeleteMargin = 8;

// The pictures of a page button: normal, hovered, and selected (which is
// also its hover picture while selected).
struct ChatEmojiToolbarPage {
    long tag;
    const char* normal;
    const char* hover;
    const char* selected;
    const char* toolTip;
};

// The array's order is the left-to-right order on the bar, which differs from the tag order: GIFs
// (102) come before custom emoji (101).
const std::array<ChatEmojiToolbarPage, 3>& chatEmojiToolbarPages()
{
    static const std::array<ChatEmojiToolbarPage, 3> pages { {
        { VMChatEmojiToolbarView::kEmojiTag, "emoji_builtin_normal", "emoji_builtin_press", "emoji_builtin_selected", "Common emojis" },
        { VMChatEmojiToolbarView::kGiphyTag, "gifNormal", "gifHover", "gifPress", "LN_Giphy_Label_23623" },
        { VMChatEmojiToolbarView::kCustomEmojiTag, "fav_emoji_normal", "fav_emoji_press", "fav_emoji_selected", "Saved emojis" },
    } };
    return pages;
}

ui::ColorRef chatEmojiToolbarRGB(int red, int green, int blue)
{
    return ui::Color::colorWithDeviceRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

} // namespace

std::shared_ptr<VMChatEmojiToolbarView> VMChatEmojiToolbarView::create(const ui::Rect& frame)
{
    // The buttons are built only once the shared_ptr owns the bar, because binding their actions
    // takes a shared pointer to it from self().
    std::shared_ptr<VMChatEmojiToolbarView> bar(new VMChatEmojiToolbarView(frame));
    bar->initButtons();
    return bar;
}

VMChatEmojiToolbarView::~VMChatEmojiToolbarView() { cleanUp(); }

std::shared_ptr<VMButton> VMChatEmojiToolbarView::button(long tag) { return std::dynamic_pointer_cast<VMButton>(viewWithTag(tag)); }

// Looked up through the window on each call, so it is null while the bar is in no window or the
// window has another kind of controller.
std::shared_ptr<VMChatEmojiWindowController> VMChatEmojiToolbarView::pickerController() const
{
    auto window = this->window();
    return window ? std::dynamic_pointer_cast<VMChatEmojiWindowController>(window->windowController()) : nullptr;
}

void VMChatEmojiToolbarView::initButtons()
{
    m_currentBtnTag = kEmojiTag;
    initPageButtons();
    initEditButton();
    initCancelButton();
    initDeleteButton();
    if (!m_skinToneBtn && VMSkinToneButton::isSupportSkinTone()) {
        // Ends 10 points from the right edge (165 - 155), in the same area as Edit; showPage
        // leaves at most one of the two visible.
        m_skinToneBtn = VMSkinToneButton::create(ui::Rect(bounds().size.width - 165, 4, 155, 30));
        // The last of the bar's tags: edit mode hides it with the page buttons.
        m_skinToneBtn->setTag(kSkinToneTag);
        addSubview(m_skinToneBtn);
    }
    // Has to come last: it sets the hidden state of the buttons made above and selects the emoji
    // page, which needs the page buttons and Edit to exist. Both optional flags start false, so
    // custom emoji and GIFs begin hidden.
    updateEditMode(false);
}

void VMChatEmojiToolbarView::initPageButtons()
{
    double x = kChatEmojiToolbarFirstPageX;
    // With a width of 36 and a gap of 1, the buttons start at x 15, 52 and 89.
    for (const auto& page : chatEmojiToolbarPages()) {
        if (viewWithTag(page.tag))
            continue;
        auto button = VMEmojiBtn::create(ui::Rect(x, kChatEmojiToolbarPageTop, kChatEmojiToolbarPageWidth, kChatEmojiToolbarPageHeight));
        button->setTag(page.tag);
        button->setBordered(false);
        button->setImagePosition(ui::ImagePosition::ImageOnly);
        button->setNormalImage(VPBundleHelper::getImageByName(page.normal));
        button->setHoverImage(VPBundleHelper::getImageByName(page.hover));
        if (page.tag == kGiphyTag)
            button->setPressImage(VPBundleHelper::getImageByName(page.selected));
        button->setBackgroundColor(ui::Color::whiteColor());
        button->setToolTip(VPBundleHelper::localizedString(page.toolTip));
        ui::bindAction(button, self<VMChatEmojiToolbarView>(), &VMChatEmojiToolbarView::buttonClicked, "buttonClicked:");
        addSubview(button);
        x += button->frame().size.width + 1;
    }
}

void VMChatEmojiToolbarView::initEditButton()
{
    if (viewWithTag(kEditTag))
        return;
    const double width = bounds().size.width;
    // This frame is provisional; the final one needs the title's width, known only after the font
    // and title are set.
    auto edit = VMBOLeftIconButton::create(ui::Rect(width - 52, kChatEmojiToolbarPageTop, 36, kChatEmojiToolbarPageHeight),
                                           VMBOIconType::Triangle);
    edit->setTag(kEditTag);
    edit->setButtonStyle(VMButton::kStyleRounded);
    edit->setImagePosition(ui::ImagePosition::NoImage);
    edit->setIsDown(true);
    edit->setIconOnRight(true);
    edit->setTitleRightMargin(8);
    edit->setIconLeftMargin(3);
    edit->setIconRightMargin(8);
    edit->setBordered(false);
    edit->setCornerRadius(3);
    edit->setFont(ui::Font::systemFontOfSize(11));
    edit->setNormalTitleColor(chatEmojiToolbarRGB(127, 127, 147));
    edit->setHoverTitleColor(chatEmojiToolbarRGB(87, 87, 107));
    edit->setPressTitleColor(chatEmojiToolbarRGB(87, 87, 107));
    edit->setBackgroundColor(ui::Color::whiteColor());
    edit->setPressBackgoundColor(chatEmojiToolbarRGB(238, 238, 238));
    edit->setTitle(VPBundleHelper::localizedString("Edit"));
    // Title width plus 8, the icon's margins of 3 and 8 and the icon itself: a 20 point title
    // gives 39 plus kIconWidth. The frame is set from the right, so the button ends 5 points from
    // the bar's edge whatever the title's length.
    const double fitted = edit->getTitleStringWidth() + 8 + edit->iconLeftMargin() + VMBOLeftIconButton::kIconWidth + edit->iconRightMargin();
    edit->setFrame(ui::Rect(width - kChatEmojiToolbarEditRightGap - fitted, kChatEmojiToolbarPageTop, fitted, kChatEmojiToolbarPageHeight));
    ui::bindAction(edit, self<VMChatEmojiToolbarView>(), &VMChatEmojiToolbarView::buttonClicked, "buttonClicked:");
    edit->setHidden(true);
    addSubview(edit);
}

void VMChatEmojiToolbarView::initCancelButton()
{
    if (viewWithTag(kCancelTag))
        return;
    auto cancel = VMEmojiBtn::create();
    cancel->setTag(kCancelTag);
    cancel->setBordered(false);
    cancel->setTitle(VPBundleHelper::localizedString("Cancel"));
    auto gray = ui::Color::colorWithDeviceWhite(0.2, 1);
    cancel->setNormalTitleColor(gray);
    cancel->setHoverTitleColor(gray);
    cancel->setPressTitleColor(gray);
    const double height = 16;
    // Measured after the title is set, since a translation changes the width. The height is
    // centred: in a bar 40 high, y is (40 - 16) * 0.5 = 12.
    const double width = cancel->fittingSize().width + 5;
    cancel->setFrame(ui::Rect(16, (bounds().size.height - height) * 0.5, width, height));
    ui::bindAction(cancel, self<VMChatEmojiToolbarView>(), &VMChatEmojiToolbarView::buttonClicked, "buttonClicked:");
    cancel->setHidden(true);
    addSubview(cancel);
}

void VMChatEmojiToolbarView::initDeleteButton()
{
    if (viewWithTag(kDeleteTag))
        return;
    auto remove = VMGradientButton::create(ui::Rect(0, 9, 0, 22));
    remove->setTag(kDeleteTag);
    remove->setNormalGradient(ui::Gradient::create(chatEmojiToolbarRGB(45, 155, 255), chatEmojiToolbarRGB(45, 140, 255)));
    // The disabled ramp runs from one colour to itself: a plain fill.
    remove->setDisableBackgroundColor(chatEmojiToolbarRGB(232, 232, 239));
    remove->setGradientAngle(90);
    remove->setImagePosition(ui::ImagePosition::NoImage);
    remove->setFont(ui::Font::systemFontOfSize(12));
    remove->setAlignment(ui::TextAlignment::Left);
    remove->setCornerRadius(3);
    remove->setButtonStyle(VMButton::kStyleRounded);
    remove->setLeftMargin(kChatEmojiToolbarDeleteMargin);
    remove->setRightMargin(kChatEmojiToolbarDeleteMargin);
    remove->setNormalTitleColor(ui::Color::whiteColor());
    remove->setDisableTitleColor(chatEmojiToolbarRGB(187, 187, 207));
    remove->setTitle(VPBundleHelper::localizedString("Delete Selected"));
    ui::bindAction(remove, self<VMChatEmojiToolbarView>(), &VMChatEmojiToolbarView::buttonClicked, "buttonClicked:");
    remove->setHidden(true);
    addSubview(remove);
    // Comes after addSubview because placeDeleteButton finds the button by its tag; until then its
    // width is 0.
    placeDeleteButton();
}

// Keeps the right edge 12 points from the bar's end while the width follows the title. A 90 point
// title gives 8 + 90 + 8 = 106, so in a bar 400 wide x becomes 400 - 12 - 106 = 282.
void VMChatEmojiToolbarView::placeDeleteButton()
{
    auto remove = button(kDeleteTag);
    if (!remove)
        return;
    const double width = remove->leftMargin() + remove->getTitleStringWidth() + remove->rightMargin();
    remove->setFrame(ui::Rect(bounds().size.width - kChatEmojiToolbarDeleteRightGap - width, 9, width, 22));
}

void VMChatEmojiToolbarView::buttonClicked(VMButton& sender) { setBtnSelectedWithTag(sender.tag()); }

// In normal mode Edit opens the menu and stops here, while a page tag first changes the buttons
// and then goes on to the controller. In edit mode Cancel leaves that mode and stops here; other
// tags, such as Delete Selected, pass straight to the controller.
void VMChatEmojiToolbarView::setBtnSelectedWithTag(long tag)
{
    // showPage uses the page buttons and Edit without null checks, so it may run only when all
    // four are there.
    const bool allPresent = button(kEmojiTag) && button(kCustomEmojiTag) && button(kGiphyTag) && button(kEditTag);
    if (!m_isCanEditable && allPresent) {
        if (tag == kEditTag) {
            popupEditMenu();
            return;
        }
        if (tag == kEmojiTag || tag == kCustomEmojiTag || tag == kGiphyTag)
            showPage(tag);
    } else if (m_isCanEditable && tag == kCancelTag) {
        updateEditMode(false);
        return;
    }
    if (auto controller = pickerController())
        controller->buttonClicked(tag);
}

// The selected page's button shows its selected picture on the grey-blue
// background; Edit belongs to the custom emoji's page and the skin tone to
// the product emoji's.
void VMChatEmojiToolbarView::showPage(long tag)
{
    // Going through the unselected pages too puts the previously selected button back to its
    // normal look, without having to know which one it was.
    for (const auto& page : chatEmojiToolbarPages()) {
        auto pageButton = button(page.tag);
        const bool selected = page.tag == tag;
        pageButton->setNormalImage(VPBundleHelper::getImageByName(selected ? page.selected : page.normal));
        pageButton->setHoverImage(VPBundleHelper::getImageByName(selected ? page.selected : page.hover));
        pageButton->setBackgroundColor(selected ? chatEmojiToolbarRGB(232, 232, 239) : ui::Color::whiteColor());
        pageButton->setNeedsDisplay(true);
    }
    m_currentBtnTag = tag;
    button(kEditTag)->setHidden(tag != kCustomEmojiTag);
    if (m_skinToneBtn)
        m_skinToneBtn->setHidden(tag != kEmojiTag);
}

void VMChatEmojiToolbarView::updateEditMode(bool editable)
{
    // Set first because setBtnSelectedWithTag, called below, switches pages only while this flag
    // is false.
    m_isCanEditable = editable;
    // Gives a first visibility that showPage narrows afterwards. On leaving edit mode with custom
    // emoji enabled and page 100 current, the loop shows Edit, then showPage(100) hides it again
    // and keeps the skin tone visible.
    for (long tag = kEmojiTag; tag <= kLastButtonTag; ++tag) {
        auto view = viewWithTag(tag);
        if (!view)
            continue;
        bool hidden = editable;
        if (tag == kCancelTag || tag == kDeleteTag)
            hidden = !editable;
        else if (tag == kCustomEmojiTag || tag == kEditTag)
            hidden = editable || !m_isCustomEmojiBtnEnabled;
        else if (tag == kGiphyTag)
            hidden = editable || !m_isGiphyEmojiBtnEnabled;
        view->setHidden(hidden);
    }
    // Edit mode starts with nothing selected, so Delete Selected is disabled. Leaving it returns
    // to the remembered page, or to the emoji page when custom emoji are disabled.
    if (editable)
        updateDeleteBtnText(0);
    else
        setBtnSelectedWithTag(m_isCustomEmojiBtnEnabled ? m_currentBtnTag : kEmojiTag);
    setNeedsDisplay(true);
    // Sent last, so that the controller finds the new mode and the final button states.
    if (auto controller = pickerController())
        controller->customEmojiUIEditTypeChanged();
}

// A count below 1 disables the button and drops the number; a count of 3 puts 3 in place of the
// localized string's %d. The button is placed again afterwards because its title may have a new
// width.
void VMChatEmojiToolbarView::updateDeleteBtnText(long count)
{
    auto remove = button(kDeleteTag);
    if (!remove)
        return;
    const bool any = count >= 1;
    remove->setEnabled(any);
    remove->setTitle(any ? base::stringByReplacingOccurrencesOfString(VPBundleHelper::localizedString("Delete Selected(%d)"), "%d", std::to_string(count))
                         : VPBundleHelper::localizedString("Delete Selected"));
    placeDeleteButton();
}

// Edit shows only on the custom emoji's page, as choosing a page sets it.
void VMChatEmojiToolbarView::setCustomEmojiBtnEnabled(bool customEnabled, bool giphyEnabled)
{
    if (customEnabled == m_isCustomEmojiBtnEnabled && giphyEnabled == m_isGiphyEmojiBtnEnabled)
        return;
    m_isCustomEmojiBtnEnabled = customEnabled;
    m_isGiphyEmojiBtnEnabled = giphyEnabled;
    // Edit mode hides these buttons anyway; updateEditMode(false) later applies the stored flags
    // to their visibility.
    if (m_isCanEditable)
        return;
    if (auto custom = button(kCustomEmojiTag))
        custom->setHidden(!customEnabled);
    if (auto edit = button(kEditTag))
        edit->setHidden(!customEnabled || m_currentBtnTag != kCustomEmojiTag);
    if (auto giphy = button(kGiphyTag))
        giphy->setHidden(!giphyEnabled);
    updateBtnPostion();
    setNeedsDisplay(true);
}

// Closes the gap a hidden GIF button would leave. With the emoji button ending at 51, custom emoji
// moves to 52 if GIFs are hidden; otherwise GIFs stand at 52 and custom emoji at 89.
void VMChatEmojiToolbarView::updateBtnPostion()
{
    auto emoji = button(kEmojiTag);
    auto custom = button(kCustomEmojiTag);
    auto giphy = button(kGiphyTag);
    if (!emoji || !custom || !giphy || custom->isHidden())
        return;
    const ui::Rect first = emoji->frame();
    if (giphy->isHidden()) {
        custom->setFrameOrigin(ui::Point(first.maxX() + 1, custom->frame().origin.y));
        return;
    }
    giphy->setFrameOrigin(ui::Point(first.maxX() + 1, giphy->frame().origin.y));
    custom->setFrameOrigin(ui::Point(giphy->frame().maxX() + 1, custom->frame().origin.y));
}

void VMChatEmojiToolbarView::initMenu()
{
    // Ends the tracking of an earlier menu before its reference is replaced.
    if (m_settingMenu)
        m_settingMenu->cancelTracking();
    m_settingMenu = ui::Menu::create();
    m_settingMenu->setDelegate(std::static_pointer_cast<ui::MenuDelegate>(self<VMChatEmojiToolbarView>()));
    for (auto [tag, title] : { std::pair<long, const char*> { kUploadMenuTag, "Upload emoji" }, { kDeleteMenuTag, "Delete emoji" } }) {
        auto item = ui::MenuItem::create(VPBundleHelper::localizedString(title));
        item->setTag(tag);
        ui::bindAction(item, self<VMChatEmojiToolbarView>(), &VMChatEmojiToolbarView::onSettingMenuClicked, "onSettingMenuClicked:");
        m_settingMenu->addItem(item);
    }
}

void VMChatEmojiToolbarView::popupEditMenu()
{
    auto edit = button(kEditTag);
    if (!edit)
        return;
    if (!m_settingMenu)
        initMenu();
    auto controller = pickerController();
    // True enables Delete and binds its action again, since an earlier false may have cleared it;
    // false disables it and clears the action. No answer, as when there is no controller, leaves
    // the item as it was.
    const std::optional<bool> answer = controller ? controller->isNeedShowDeleteMenuItem() : std::nullopt;
    if (auto item = m_settingMenu->itemWithTag(kDeleteMenuTag); item && answer.has_value()) {
        const bool offersDelete = answer.value_or(false);
        item->setEnabled(offersDelete);
        if (offersDelete)
            ui::bindAction(item, self<VMChatEmojiToolbarView>(), &VMChatEmojiToolbarView::onSettingMenuClicked, "onSettingMenuClicked:");
        else
            item->setTargetAction({});
    }
    // Edit's frame is in the bar's coordinates, so the conversion starts from the bar and not from
    // the button.
    const ui::Point origin = convertPointToView(edit->frame().origin, nullptr);
    auto* app = ui::Application::sharedApplication();
    auto window = this->window();
    ui::EventRef event = VMUtil::vmEventWithEvent(app ? app->currentEvent() : nullptr, ui::Point(origin.x, origin.y - 7));
    // The event is dereferenced below, so a left mouse-down is made up when none could be derived
    // from the current one.
    if (!event)
        event = ui::Event::mouseEvent(ui::EventType::LeftMouseDown, ui::Point(origin.x, origin.y - 7), window ? window->windowNumber() : 0);
    ui::Menu::popUpContextMenu(m_settingMenu, *event, this);
}

void VMChatEmojiToolbarView::onSettingMenuClicked(ui::MenuItem& item)
{
    // Menu tags 200 and 201 take the same route as the button tags, so the two ranges must not
    // overlap.
    if (auto controller = pickerController())
        controller->buttonClicked(item.tag());
}

void VMChatEmojiToolbarView::menuWillOpen(ui::Menu&) { m_isMenuVisible = true; }

void VMChatEmojiToolbarView::menuDidClose(ui::Menu&) { m_isMenuVisible = false; }

void VMChatEmojiToolbarView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // The view is flipped, so this line lies just below the top edge, from y 1 to 2.
    context->setFillColor(chatEmojiToolbarRGB(227, 227, 237));
    context->fillRect(ui::Rect(0, 1, bounds().size.width, 1));
}

void VMChatEmojiToolbarView::cleanUp()
{
    // May run twice, as the destructor calls it even after an explicit call: by then the menu and
    // skin tone are null and no tagged button is left.
    if (m_settingMenu) {
        m_settingMenu->cancelTracking();
        m_settingMenu.reset();
    }
    if (m_skinToneBtn) {
        m_skinToneBtn->cleanUp();
        m_skinToneBtn->removeFromSuperview();
        m_skinToneBtn.reset();
    }
    for (long tag = kEmojiTag; tag <= kLastButtonTag; ++tag)
        if (auto control = button(tag)) {
            // The action is cleared first so that a click no longer reaches the bar; the local
            // shared pointer keeps the button alive while it leaves its superview.
            control->setTargetAction({});
            control->cleanUp();
            control->removeFromSuperview();
        }
}
