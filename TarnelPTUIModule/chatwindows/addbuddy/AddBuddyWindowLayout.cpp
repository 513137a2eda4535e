// The add-contact window's views: one tab per step of the flow, their texts
// and the wiring of the controls.
#include "chatwindows/VMPTAddBuddyWindowController.h"

#include "VCommonUI/VMAnotherChatButton.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatwindows/addbuddy/VMPTAddBuddyViews.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kAddBuddyLayoutSideMargin = 20;
// The same margin is taken off both sides, so a label starting at the side margin is centred in
// the window.
constexpr double kAddBuddyLayoutTextWidth = VMPTAddBuddyWindowController::kWidth - 2 * kAddBuddyLayoutSideMargin;
constexpr double kAddBuddyLayoutLinkMargin = 13;
constexpr double kAddBuddyLayoutLinkY = 4;
constexpr double kAddBuddyLayoutLinkPadding = 12;

std::string addBuddyLayoutLocalized(const char* key) { return VPBundleHelper::localizedString(key); }

// The label starts empty; setUpTexts() or the step that shows its tab fills it in.
ui::TextFieldRef addBuddyLayoutLabel(const ui::Rect& frame, double fontSize, bool centred = true)
{
    auto field = ui::TextField::labelWithString("");
    field->setFrame(frame);
    field->setFont(ui::Font::systemFontOfSize(fontSize));
    if (centred)
        field->setAlignment(ui::TextAlignment::Center);
    return field;
}

ui::ButtonRef addBuddyLayoutPushButton(const ui::Rect& frame)
{
    auto button = ui::Button::create(frame);
    button->setBezelStyle(ui::BezelStyle::Rounded);
    return button;
}

// Blue 11-point text on white, as wide as its title.
void addBuddyLayoutStyleAsLink(const ui::ButtonRef& button, const std::string& title)
{
    // Without the border only the coloured title shows, so the button reads as a link.
    button->setBordered(false);
    button->setBezelColor(ui::Color::whiteColor());
    button->setAttributedTitle(ui::AttributedString(
        title, stringAttributesWithColor(NSColorRGB(45, 140, 255), ui::Font::systemFontOfSize(11), ui::TextAlignment::Center)));
    // The fit measures the title, so it has to follow setAttributedTitle().
    button->sizeToFit();
    // Room for the title's ends, which the fitted size leaves too tight.
    ui::Rect frame = button->frame();
    // Only the width grows, by 12 points, and the origin stays; callers therefore place the button
    // after styling it, when its final width is known.
    frame.size.width += kAddBuddyLayoutLinkPadding;
    button->setFrame(frame);
}

// Keeps its vertical position; centred across the width.
void addBuddyLayoutCentreHorizontally(const ui::ViewRef& view, double width)
{
    // In a width of 300, a view 120 wide lands at x 90.
    ui::Rect frame = view->frame();
    frame.origin.x = (width - frame.size.width) / 2;
    view->setFrame(frame);
}

} // namespace

// Builds the window in dependency order: the back view becomes the content view first, because
// makeViews() adds the tabs to it, and setWindow() comes last, when every view exists. Texts and
// actions are left to windowDidLoad().
void VMPTAddBuddyWindowController::loadWindow()
{
    auto made = ui::Window::create(ui::Rect(0, 0, kWidth, kHeight), ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    // The window has to outlive a close: windowWillClose() puts the form back to its first step so
    // that the same window can be shown again.
    made->setReleasedWhenClosed(false);
    made->setContentView(VMPTAddBuddyBackView::create(ui::Rect(0, 0, kWidth, kHeight)));
    makeViews(made->contentView());
    setWindow(made);
}

// Creates the views of all the steps at once, each step on its own page. Later code uses these
// members without null checks, so a control added to another method must be created here first.
// The tab view comes before everything else because makeTab() adds its pages to it.
void VMPTAddBuddyWindowController::makeViews(const ui::ViewRef& content)
{
    m_tabView = ui::TabView::create(ui::Rect(0, 0, kWidth, kHeight));
    // No tab strip is drawn, so the user cannot switch pages; showTab() does it as the flow moves
    // on.
    m_tabView->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    content->addSubview(m_tabView);

    auto main = makeTab(kMainTab);
    m_info = addBuddyLayoutLabel(ui::Rect(kAddBuddyLayoutSideMargin, 170, kAddBuddyLayoutTextWidth, 18), 12);
    // Stays hidden until there is a message, such as the network error, and hides again as soon as
    // the address is edited.
    m_info->setHidden(true);
    // Indented 20 points more than the labels at each end, hence 40 narrower than the text width.
    m_search = ui::TextField::create(ui::Rect(kAddBuddyLayoutSideMargin + 20, 130, kAddBuddyLayoutTextWidth - 40, 26));
    m_sendQuestButton = VMAnotherChatButton::create(ui::Rect((kWidth - 120) / 2, 70, 120, 30));
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_info, m_search, m_sendQuestButton })
        main->addSubview(view);

    auto searching = makeTab(kAnimationTab);
    // Centred both ways by taking its own 32 points off the window's size before halving.
    m_progress = ui::ProgressIndicator::create(ui::Rect((kWidth - 32) / 2, (kHeight - 32) / 2, 32, 32));
    m_progress->setStyle(ui::ProgressIndicatorStyle::Spinning);
    searching->addSubview(m_progress);

    auto added = makeTab(kAddedTab);
    m_avatar = VMPTRoundImageView::create(ui::Rect((kWidth - 60) / 2, 150, 60, 60));
    // The first term is the avatar's right edge. Going 14 points back from it lets the 18-point
    // tick overlap the avatar by 14 and stick out by 4. It shares the avatar's y and is added
    // after it, which puts it on top.
    m_imageView = ui::ImageView::create(ui::Rect((kWidth + 60) / 2 - 14, 150, 18, 18));
    m_addedTitle = addBuddyLayoutLabel(ui::Rect(kAddBuddyLayoutSideMargin, 100, kAddBuddyLayoutTextWidth, 36), 13);
    // The name and state together may be wider than the label, whose height of 36 leaves room for
    // a second line.
    m_addedTitle->setWraps(true);
    // The x of 0 and the width are provisional: windowDidLoad() fits the button to its localized
    // title and then centres it.
    m_startChatButton = addBuddyLayoutPushButton(ui::Rect(0, 40, 120, 30));
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_avatar, m_imageView, m_addedTitle, m_startChatButton })
        added->addSubview(view);

    auto done = makeTab(kDoneTab);
    m_rightImageView = ui::ImageView::create(ui::Rect((kWidth - 32) / 2, 170, 32, 32));
    m_approveTitle = addBuddyLayoutLabel(ui::Rect(kAddBuddyLayoutSideMargin, 135, kAddBuddyLayoutTextWidth, 20), 13);
    // Holds the address the request went to, which sendContactRequest() fills in, under the fixed
    // title.
    m_approveInfo = addBuddyLayoutLabel(ui::Rect(kAddBuddyLayoutSideMargin, 110, kAddBuddyLayoutTextWidth, 20), 13);
    m_approveOK = addBuddyLayoutPushButton(ui::Rect((kWidth - 100) / 2, 40, 100, 30));
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_rightImageView, m_approveTitle, m_approveInfo, m_approveOK })
        done->addSubview(view);

    auto unregister = makeTab(kUnregisterTab);
    m_emailImageView = ui::ImageView::create(ui::Rect((kWidth - 48) / 2, 165, 48, 48));
    m_unRegisterTitle = addBuddyLayoutLabel(ui::Rect(kAddBuddyLayoutSideMargin, 132, kAddBuddyLayoutTextWidth, 20), 13);
    m_unRegisterInfo = addBuddyLayoutLabel(ui::Rect(kAddBuddyLayoutSideMargin, 108, kAddBuddyLayoutTextWidth, 20), 13);
    // Provisional x and width here too; windowDidLoad() fits and centres this button together with
    // the start-chat one.
    m_sendEmailButton = addBuddyLayoutPushButton(ui::Rect(0, 64, 200, 30));
    // Only the y and the rough size matter for the two links: setUpLinkButtons() refits both and
    // moves them to opposite ends of the row.
    m_backButton = ui::Button::create(ui::Rect(kAddBuddyLayoutLinkMargin, kAddBuddyLayoutLinkY, 60, 18));
    m_anotherCopyButton = ui::Button::create(ui::Rect(0, kAddBuddyLayoutLinkY, 100, 18));
    // Spans y 30 to 54, which keeps it clear of the links, starting at 4 and 18 high, and of the
    // email button at 64.
    m_anotherNotifyView = VMPTAddBuddyNotifyView::create(ui::Rect(0, 30, kWidth, 24));
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_emailImageView, m_unRegisterTitle, m_unRegisterInfo,
                                                                        m_sendEmailButton, m_backButton, m_anotherCopyButton,
                                                                        m_anotherNotifyView })
        unregister->addSubview(view);

    auto sent = makeTab(kSendTab);
    m_sendedInfo = addBuddyLayoutLabel(ui::Rect(kAddBuddyLayoutSideMargin, 150, kAddBuddyLayoutTextWidth, 20), 13);
    m_OKButton = addBuddyLayoutPushButton(ui::Rect((kWidth - 100) / 2, 90, 100, 30));
    // Its y of 50 is kept, while setUpLinkButtons() replaces the width and the x.
    m_copyButton = ui::Button::create(ui::Rect(0, 50, 100, 18));
    // Lies flush with the window's edge, across the full width, away from the controls of this
    // step.
    m_notifyView = VMPTAddBuddyNotifyView::create(ui::Rect(0, kHeight - 24, kWidth, 24));
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_sendedInfo, m_OKButton, m_copyButton, m_notifyView })
        sent->addSubview(view);
}

// Adds an empty page the size of the window and returns it for the caller to fill. The identifier
// is stored as a string value, the same form in which showTab() looks it up and selectedTab()
// reads it back.
ui::ViewRef VMPTAddBuddyWindowController::makeTab(const char* identifier)
{
    auto item = ui::TabViewItem::create(base::Value(std::string(identifier)));
    auto page = ui::View::create(ui::Rect(0, 0, kWidth, kHeight));
    item->setView(page);
    m_tabView->addTabViewItem(item);
    return page;
}

// Finishes the views made by loadWindow(). The order matters: titles are set before any button is
// fitted to them, and fitting comes before centring, which needs the final width.
void VMPTAddBuddyWindowController::windowDidLoad()
{
    auto shown = window();
    shown->setTitle(addBuddyLayoutLocalized("Add a Contact"));
    // As the window's delegate the controller receives windowWillClose(), which resets the form
    // and stops the countdown.
    shown->setDelegate(self<VMPTAddBuddyWindowController>());
    setUpTexts();
    setUpLinkButtons(shown->contentView()->bounds().size.width);
    const double width = shown->contentView()->bounds().size.width;
    for (const ui::ButtonRef& button : { m_startChatButton, m_sendEmailButton }) {
        // The titles are localized and one of them depends on a messenger setting, so the widths
        // cannot be fixed in advance.
        button->sizeToFit();
        addBuddyLayoutCentreHorizontally(button, width);
    }
    m_search->setPlaceholderString(addBuddyLayoutLocalized("One email address a time"));
    m_search->setFocusRingType(ui::FocusRingType::None);
    // Brings in controlTextDidChange(), which turns the Add button on and off while the user
    // types.
    m_search->setDelegate(self<VMPTAddBuddyWindowController>());
    m_notifyView->setHidden(true);
    m_anotherNotifyView->setHidden(true);
    showTab(kMainTab);
    wireControls();
}

void VMPTAddBuddyWindowController::setUpTexts()
{
    VMMessengerAdapter* im = imcontent::messenger();
    m_sendedInfo->setStringValue(addBuddyLayoutLocalized("An email invitation has been sent."));
    // The field starts empty; checkButtonStatus() enables the button once a valid address is
    // typed.
    m_sendQuestButton->setEnabled(false);
    m_sendQuestButton->setTitle(addBuddyLayoutLocalized("Add"));
    m_sendQuestButton->setIsSquare(true);
    m_sendEmailButton->setTitle(addBuddyLayoutLocalized("Send Email Invitation"));
    // With chat disabled startChat() merely closes the window, so the button says "OK". Without a
    // messenger it says "Start Chat".
    m_startChatButton->setTitle(addBuddyLayoutLocalized(im && im->isIMChatDisabled() ? "OK" : "Start Chat"));
    m_imageView->setImage(ui::Image::imageNamed("tick"));
    m_rightImageView->setImage(ui::Image::imageNamed("tick"));
    m_emailImageView->setImage(ui::Image::imageNamed("Email Icon 2"));
    m_approveTitle->setStringValue(addBuddyLayoutLocalized("Your request has been sent for approval to:"));
    m_unRegisterTitle->setStringValue(addBuddyLayoutLocalized("Email address not signed up with Vela."));
    // Dark grey marks the fixed sentences, the lighter grey the address lines below them, whose
    // text arrives with each search.
    const auto dark = NSColorRGB(58, 60, 62);
    const auto grey = NSColorRGB(128, 128, 128);
    m_unRegisterTitle->setTextColor(dark);
    m_approveTitle->setTextColor(dark);
    m_unRegisterInfo->setTextColor(grey);
    m_approveInfo->setTextColor(grey);
}

// Styles the three links before placing them, since styling changes their widths.
void VMPTAddBuddyWindowController::setUpLinkButtons(double contentWidth)
{
    addBuddyLayoutStyleAsLink(m_copyButton, addBuddyLayoutLocalized("Copy Invitation"));
    addBuddyLayoutStyleAsLink(m_anotherCopyButton, addBuddyLayoutLocalized("Copy Invitation"));
    addBuddyLayoutStyleAsLink(m_backButton, addBuddyLayoutLocalized("⟨ Back"));
    m_backButton->setFrameOrigin(ui::Point(kAddBuddyLayoutLinkMargin, kAddBuddyLayoutLinkY));
    // Puts the link's right edge one margin from the content's edge: with a content width of 400
    // and a link 100 wide, x is 400 - 100 - 13 = 287.
    m_anotherCopyButton->setFrameOrigin(
        ui::Point(contentWidth - m_anotherCopyButton->frame().size.width - kAddBuddyLayoutLinkMargin, kAddBuddyLayoutLinkY));
    addBuddyLayoutCentreHorizontally(m_copyButton, contentWidth);
}

// Runs after makeViews(), as it needs the buttons to exist. Each binding pairs a button with a
// method and an action name.
void VMPTAddBuddyWindowController::wireControls()
{
    auto owner = self<VMPTAddBuddyWindowController>();
    ui::bindAction(m_sendQuestButton, owner, &VMPTAddBuddyWindowController::sendRequest, "sendRequest:");
    ui::bindAction(m_startChatButton, owner, &VMPTAddBuddyWindowController::startChat, "startChat:");
    ui::bindAction(m_OKButton, owner, &VMPTAddBuddyWindowController::onOK, "onOK:");
    // Both countdown buttons share onOK(), so a click closes the window at once instead of waiting
    // for the countdown to end.
    ui::bindAction(m_approveOK, owner, &VMPTAddBuddyWindowController::onOK, "onOK:");
    ui::bindAction(m_sendEmailButton, owner, &VMPTAddBuddyWindowController::sendEmailInvitation, "sendEmailInvitation:");
    ui::bindAction(m_copyButton, owner, &VMPTAddBuddyWindowController::copyInvitation, "copyInvitation:");
    ui::bindAction(m_anotherCopyButton, owner, &VMPTAddBuddyWindowController::copyAnotherInvitation, "copyAnotherInvitation:");
    ui::bindAction(m_backButton, owner, &VMPTAddBuddyWindowController::back, "back:");
}

// The identifier must be one given to makeTab(), wrapped as a string value in the same way.
void VMPTAddBuddyWindowController::showTab(const char* identifier)
{
    m_tabView->selectTabViewItemWithIdentifier(base::Value(std::string(identifier)));
}

std::string VMPTAddBuddyWindowController::selectedTab() const
{
    // Gives the empty string both before the views are made and when no tab is selected.
    auto item = m_tabView ? m_tabView->selectedTabViewItem() : nullptr;
    return item ? item->identifier().stringValue() : std::string();
}
