// The About window's views and their texts.
#include "mainwindow/VPAboutWindowController.h"

#include <initializer_list>
#include <string>

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "core/LinkButtonStyle.h"
#include "core/VPPTUtilHelper.h"
#include "ui/BindAction.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

constexpr double kAboutWidth = 400;
constexpr double kAboutHeight = 300;
constexpr double kAboutButtonGap = 5;
constexpr double kAboutLinkDrop = 8;
// The logo is centred: (400 - 64) / 2 = 168.
const ui::Rect kAboutLogoFrame(168, 216, 64, 64);
// The version line and the tab view below it leave 20 points on either side: 20 + 360 + 20 = 400.
const ui::Rect kAboutVersionFrame(20, 188, 360, 20);
const ui::Rect kAboutTabFrame(20, 90, 360, 90);
const ui::Rect kAboutTabLineFrame(0, 40, 360, 20);
const ui::Rect kAboutCopyrightFrame(0, 10, kAboutWidth, 70);

ui::TextFieldRef aboutLabel(const ui::Rect& frame)
{
    ui::TextFieldRef label = ui::TextField::labelWithString({});
    label->setFrame(frame);
    return label;
}

ui::TextFieldRef centredLabel(const ui::Rect& frame)
{
    ui::TextFieldRef label = aboutLabel(frame);
    label->setAlignment(ui::TextAlignment::Center);
    return label;
}

// A page of the tab view holding the given views.
void addTab(const ui::TabViewRef& tabs, const char* identifier, std::initializer_list<ui::ViewRef> views)
{
    // The page takes its size from the tab view, so the tab view must have its frame first. The
    // views keep their frames, which are measured inside the page.
    ui::TabViewItemRef item = ui::TabViewItem::create(base::Value(identifier));
    ui::ViewRef page = ui::View::create(ui::Rect({}, tabs->frame().size));
    for (const ui::ViewRef& view : views)
        page->addSubview(view);
    item->setView(page);
    tabs->addTabViewItem(item);
}

// Changes x alone, so a view stays on its line while it is moved along it.
void moveToX(const ui::ViewRef& view, double x)
{
    const ui::Rect frame = view->frame();
    view->setFrameOrigin(ui::Point(x, frame.origin.y));
}

} // namespace

void VPAboutWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kAboutWidth, kAboutHeight), ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    // The controller may show this window again after it is closed, so closing must not release
    // it.
    window->setReleasedWhenClosed(false);
    m_imageView = ui::ImageView::create(kAboutLogoFrame);
    m_versionTextField = centredLabel(kAboutVersionFrame);
    buildTabs();
    buildCopyrightBox();
    for (const ui::ViewRef& view : { ui::ViewRef(m_imageView), ui::ViewRef(m_versionTextField), ui::ViewRef(m_tabView),
                                     ui::ViewRef(m_copyrightInfo) })
        window->contentView()->addSubview(view);
    setWindow(window);
    bindActions();
    awakeFromNib();
}

void VPAboutWindowController::buildTabs()
{
    m_tabView = ui::TabView::create(kAboutTabFrame);
    // The tab view has no visible tabs, so the user cannot switch pages; selectTab does it in
    // code.
    m_tabView->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    m_checkUpdateString = centredLabel(kAboutTabLineFrame);
    // This line is left-aligned, unlike the texts of the other pages, because the two buttons are
    // placed from its right edge.
    m_avaibleString = aboutLabel(kAboutTabLineFrame);
    m_updateButton = ui::Button::buttonWithTitle({});
    // The x and the width are provisional for both buttons: setUpUpdateButtons fits them to their
    // titles and moves them, while y stays at 5.
    m_updateButton->setFrame(ui::Rect(0, 5, 100, 28));
    m_newButton = ui::Button::buttonWithTitle({});
    m_newButton->setFrame(ui::Rect(0, 5, 100, 28));
    m_updatedInfo = centredLabel(kAboutTabLineFrame);
    addTab(m_tabView, kCheckingTab, { m_checkUpdateString });
    addTab(m_tabView, kNewVersionTab, { m_avaibleString, m_updateButton, m_newButton });
    addTab(m_tabView, kNoNewVersionTab, { m_updatedInfo });
    // The failed check has no text of its own: the page stays empty.
    addTab(m_tabView, kErrorTab, {});
}

void VPAboutWindowController::buildCopyrightBox()
{
    m_copyrightInfo = ui::Box::create(kAboutCopyrightFrame);
    m_copyrightInfo->setBoxType(ui::BoxType::Custom);
    m_copyrightInfo->setTitlePosition(ui::TitlePosition::NoTitle);
    m_copyrightInfo->setBorderWidth(0);
    // The box stays hidden until awakeFromNib has filled in its texts.
    m_copyrightInfo->setHidden(true);
    ui::ViewRef content = ui::View::create(ui::Rect({}, kAboutCopyrightFrame.size));
    m_copyrightString = centredLabel(ui::Rect(0, 40, kAboutWidth, 20));
    m_allRightReserved = aboutLabel(ui::Rect(0, 20, 160, 20));
    m_allRightReserved->setHidden(true);
    // The privacy button, the separator and the terms button adjoin one another: 100 to 200, 200
    // to 210 and 210 to 310.
    m_privacyPolicyButton = ui::Button::create(ui::Rect(100, 0, 100, 20));
    m_copyrightSeparator = aboutLabel(ui::Rect(200, 0, 10, 20));
    m_copyrightSeparator->setStringValue("|");
    m_copyrightTermsButton = ui::Button::create(ui::Rect(210, 0, 100, 20));
    // The links start hidden, and setUpKWMLinks is what shows them, so other builds never display
    // them from here.
    for (const ui::ViewRef& view : { ui::ViewRef(m_privacyPolicyButton), ui::ViewRef(m_copyrightSeparator),
                                     ui::ViewRef(m_copyrightTermsButton) })
        view->setHidden(true);
    for (const ui::ViewRef& view : { ui::ViewRef(m_copyrightString), ui::ViewRef(m_allRightReserved), ui::ViewRef(m_privacyPolicyButton),
                                     ui::ViewRef(m_copyrightSeparator), ui::ViewRef(m_copyrightTermsButton) })
        content->addSubview(view);
    m_copyrightInfo->setContentView(content);
}

void VPAboutWindowController::bindActions()
{
    auto me = self<VPAboutWindowController>();
    ui::bindAction(m_updateButton, me, &VPAboutWindowController::clickUpdateButton, "clickUpdateButton:");
    ui::bindAction(m_newButton, me, &VPAboutWindowController::clickWhatNewButton, "clickWhatNewButton:");
    ui::bindAction(m_privacyPolicyButton, me, &VPAboutWindowController::clickPrivacyPolicyButton, "clickPrivacyPolicyButton:");
    ui::bindAction(m_copyrightTermsButton, me, &VPAboutWindowController::clickCopyrightTermsButton, "clickCopyrightTermsButton:");
}

// Fills in the texts and the logo, then does the layout that depends on them. It expects the views
// from loadWindow to exist.
void VPAboutWindowController::awakeFromNib()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    m_copyrightString->setStringValue(VMLocalized("LN_CopyRight_34145"));
    m_imageView->setImage(util->resBundleImageForResource("vm_login_groupvideo", "png"));
    // When no version number is available, an empty string takes its place and the label shows
    // just its prefix.
    m_versionTextField->setStringValue(
        base::stringWithFormat(VMLocalized("Version:%@"), { util->getVelaDisplayingVersionNumber().value_or("") }));
    window()->setTitle(VMLocalized("About Vela"));
    m_updatedInfo->setStringValue(VMLocalized("Vela is up to date."));
    m_allRightReserved->setStringValue(VMLocalized(" All rights reserved."));
    m_privacyPolicyButton->setTitle(VMLocalized("Privacy Policy"));
    m_copyrightTermsButton->setTitle(VMLocalized(" Terms"));
    m_checkUpdateString->setStringValue(VMLocalized("Checking for updates..."));
    m_avaibleString->setStringValue(VMLocalized("New version available!"));
    // The fit must come before setUpUpdateButtons, which measures from this label's right edge.
    // Unfitted, the label is 360 wide and the buttons would start beyond the page.
    m_avaibleString->sizeToFit();
    setUpUpdateButtons();
    m_copyrightInfo->setHidden(false);
    setUpCopyrightLines();
}

// "Update now" follows the availability line and "What's new?" follows it, 5 points apart.
void VPAboutWindowController::setUpUpdateButtons()
{
    m_updateButton->setTitle(VMLocalized("Update now"));
    m_updateButton->sizeToFit();
    moveToX(m_updateButton, m_avaibleString->frame().maxX() + kAboutButtonGap);
    m_newButton->setTitle(VMLocalized("What's new?"));
    m_newButton->sizeToFit();
    // Reads the first button's frame after its fit and move, so the two buttons have to be handled
    // in this order.
    moveToX(m_newButton, m_updateButton->frame().maxX() + kAboutButtonGap);
}

// The KWM build gets its links, and the rights line keeps its built position; other builds get the
// rights line moved towards the middle. If the box has no superview the method returns early and
// the line stays hidden.
void VPAboutWindowController::setUpCopyrightLines()
{
    if (VMProductBuildMgr::isBuildForKWM()) {
        setUpKWMLinks();
    } else {
        const ui::ViewRef superview = m_copyrightInfo->superview();
        if (!superview)
            return;
        moveToX(m_allRightReserved, adjustAllRightReservedFramePSO(superview->bounds(), m_allRightReserved->frame()));
    }
    m_allRightReserved->setHidden(false);
}

void VPAboutWindowController::setUpKWMLinks()
{
    // The rights line is built at y 20, so the links go to y = 20 - 8 = 12.
    const double y = m_allRightReserved->frame().origin.y - kAboutLinkDrop;
    for (const ui::ButtonRef& button : { m_privacyPolicyButton, m_copyrightTermsButton }) {
        link_button_style::styleAsLink(button);
        // The origin is read after the styling and just y is replaced, so each link keeps the x it
        // has by then.
        button->setFrameOrigin(ui::Point(button->frame().origin.x, y));
        button->setHidden(false);
    }
    m_copyrightSeparator->setHidden(false);
}

double VPAboutWindowController::adjustAllRightReservedFramePSO(const ui::Rect& superviewBounds, const ui::Rect& rcRightsRect)
{
    return (superviewBounds.size.width - rcRightsRect.size.width) / 2 - 10;
}
