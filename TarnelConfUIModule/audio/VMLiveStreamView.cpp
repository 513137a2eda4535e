/*
 * Shows the meeting's live-stream mark and runs the menu behind it. After create has built the
 * badge and the channel button, updateLiveStreamInfo settles the channel key and the title, and
 * updateUI sets the button's state and arrow, fits its width and lays the view out again. Whether
 * a stream is on air is asked of the live-stream manager at each refresh; the view keeps just the
 * key and the open menu. Menu choices go back to the manager with that key. After cleanUp the
 * buttons are gone and a refresh has nothing to change.
 */
#include "audio/VMLiveStreamView.h"

#include <utility>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMLiveStreamMgr.h"
#include "base/StringFormat.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "meetingwindow/VMMenu.h"
#include "meetingwindow/VMMenuItem.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

// Left and right of the channel button's title.
constexpr double kChannelButtonMargin = 8;
// Shared by the badge, the channel button and the drawn background, so their outer corners
// coincide.
constexpr double kLiveViewCorner = 4;
constexpr const char* kLiveViewBackground = "39394D99";
// The image identifier of the small arrow that says the button opens a menu.
constexpr const char* kLiveViewMenuArrow = "1006";

} // namespace

std::shared_ptr<VMLiveStreamView> VMLiveStreamView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMLiveStreamView> view(new VMLiveStreamView(frame));
    // The subviews are made once a shared pointer owns the view, not in the constructor, because
    // binding the button's action asks for that pointer through self.
    view->initSubview();
    return view;
}

// Closes an open menu, whose items act on this view, before the view goes. In a destructor the
// call reaches this class's closeLiveSteamMenu, not an override in a subclass.
VMLiveStreamView::~VMLiveStreamView() { closeLiveSteamMenu(); }

void VMLiveStreamView::initSubview()
{
    const double height = frame().size.height;
    // The width of 42 is lasting: relayout reads it back from the frame and changes only position
    // and height.
    m_badge = VMButton::create(ui::Rect(0, 0, 42, height));
    m_badge->setTag(kBadgeTag);
    m_badge->setTitle(VPBundleHelper::localizedString("LIVE"));
    m_badge->setFont(ui::Font::fontWithNameOrSystemFont("SFUIText-Bold", 12));
    m_badge->setNormalTitleColor(ui::Color::whiteColor());
    m_badge->setBackgroundColor(ui::Color::colorWithSRGBRed(250 / 255.0, 60 / 255.0, 60 / 255.0, 1));
    // Rounded on the left only, as the channel button is on the right only, so the two side by
    // side read as one shape.
    m_badge->setButtonStyle(VMButton::kStyleRoundedLeft);
    m_badge->setCornerRadius(kLiveViewCorner);
    // The badge is a plain label and takes no clicks.
    m_badge->setEnabled(false);
    addSubview(m_badge);

    // The width of 108 is provisional; updateUI at the end of this method fits the button to its
    // title.
    m_channelButton = VMButton::create(ui::Rect(0, 0, 108, height));
    m_channelButton->setTag(kChannelButtonTag);
    m_channelButton->setTitle(VPBundleHelper::localizedString("Preparing..."));
    m_channelButton->setFont(ui::Font::fontWithNameOrSystemFont("SFUIText-Semibold", 13));
    m_channelButton->setNormalTitleColor(ui::Color::whiteColor());
    m_channelButton->setHoverBackgroundColor(ui::Color::colorWithSRGBRed(0.4, 0.4, 0.4, 1));
    m_channelButton->setPressBackgoundColor(ui::Color::colorWithSRGBRed(0.2667, 0.2667, 0.2667, 1));
    m_channelButton->setDisableBackgroundColor(ui::Color::clearColor());
    m_channelButton->setLeftMargin(kChannelButtonMargin);
    m_channelButton->setRightMargin(kChannelButtonMargin);
    m_channelButton->setCornerRadius(kLiveViewCorner);
    m_channelButton->setButtonStyle(VMButton::kStyleRoundedRight);
    m_channelButton->setEnabled(false);
    ui::bindAction(m_channelButton, self<VMLiveStreamView>(), &VMLiveStreamView::showLiveSteamMenu, "showLiveSteamMenu:");
    addSubview(m_channelButton);
    updateUI();
}

ui::ViewRef VMLiveStreamView::tipBaseView() const { return m_channelButton; }

void VMLiveStreamView::updateLiveStreamInfo(const std::optional<std::string>& key)
{
    auto manager = managers::liveStreamMgr();
    // The key is settled before the button check, so it is kept even when there is no button to
    // show it. Without a usable key or a manager it becomes null.
    if (key && !key->empty())
        m_liveStreamKey = key;
    else
        m_liveStreamKey = manager ? manager->getLiveOnChannelKey() : std::nullopt;
    if (!m_channelButton)
        return;
    // The title has to be set before updateUI, which fits the button to its title but does not
    // choose the title itself.
    m_channelButton->setTitle(channelTitle());
    m_channelButton->sizeToFit();
    updateUI();
}

void VMLiveStreamView::updateUI()
{
    if (!m_channelButton)
        return;
    auto manager = managers::liveStreamMgr();
    const bool onAir = manager && manager->hasLiveOnStream();
    // The button is enabled only on air, so the menu cannot be opened by a click while a stream is
    // still being prepared.
    m_channelButton->setEnabled(onAir);
    m_channelButton->setNormalImage(onAir ? imageWithIndentifier(kLiveViewMenuArrow, ui::Color::whiteColor(), ui::Size(8, 8)) : nullptr);
    m_channelButton->setImagePosition(onAir ? ui::ImagePosition::ImageRight : ui::ImagePosition::NoImage);
    m_channelButton->setVerticalAdjust(onAir ? 1.0 : 0.0);
    // Fitted after the image is set, because the arrow takes part in the width; relayout then
    // builds on that width.
    m_channelButton->sizeToFit();
    relayout();
}

// On air: "on" and the channel's name followed by a space (the space alone
// for a channel without a name); "Preparing..." while the stream starts.
std::string VMLiveStreamView::channelTitle() const
{
    auto manager = managers::liveStreamMgr();
    // On air is tested before connecting, so a running stream's name wins over "Preparing...".
    // With the English text, a channel named News gives "on News " with the space at the end; with
    // neither state the title is empty.
    if (manager && manager->hasLiveOnStream()) {
        const auto name = m_liveStreamKey ? manager->getChannelNameForChannelKey(*m_liveStreamKey) : std::nullopt;
        return base::stringWithFormat(VPBundleHelper::localizedString("on %@"), { name.value_or("") + " " });
    }
    if (manager && manager->isLiveConnecting())
        return VPBundleHelper::localizedString("Preparing...");
    return {};
}

// The badge at the left, the channel button right after it, both as high
// as the channel button; the view is as wide as both.
void VMLiveStreamView::relayout()
{
    if (!m_channelButton)
        return;
    // The height is the view's own and passes through unchanged, which also undoes any height that
    // sizeToFit gave the button. With a badge of 42 and a button of 90, the button starts at 42
    // and the view becomes 132 wide.
    const double height = frame().size.height;
    const double badgeWidth = m_badge ? m_badge->frame().size.width : 0;
    if (m_badge)
        m_badge->setFrame(ui::Rect(0, 0, badgeWidth, height));
    const double width = m_channelButton->frame().size.width;
    m_channelButton->setFrame(ui::Rect(badgeWidth, 0, width, height));
    setFrameSize(ui::Size(badgeWidth + width, height));
}

void VMLiveStreamView::drawRect(const ui::Rect&)
{
    // Without a current graphics context there is nowhere to draw.
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(VMColor::colorWithRGBString(kLiveViewBackground));
    // The whole bounds are filled whatever part was asked for, so the rounded outline stays
    // complete.
    ui::BezierPath::bezierPathWithRoundedRect(bounds(), kLiveViewCorner, kLiveViewCorner)->fill();
}

// ---- The menu -----------------------------------------------------------------------------------------------------

void VMLiveStreamView::showLiveSteamMenu()
{
    // The tip goes on any click on the button, also on one that merely closes the menu.
    onLiveStreamTipClicked();
    // A stored menu may have closed by itself in the meantime. Asking whether it is showing lets
    // such a leftover be replaced at the first click, not mistaken for an open menu.
    if (m_liveStreamMenu && m_liveStreamMenu->isShowing()) {
        closeLiveSteamMenu();
        return;
    }
    // Stored before it pops up, so closeLiveSteamMenu can reach it from then on.
    m_liveStreamMenu = getLiveStreamMenu();
    ui::WindowRef host = window();
    m_liveStreamMenu->popUpMenuWithFrame(getLiveStreamMenuRect(), host ? host->screen() : nullptr);
}

// On air: the host may stop the stream; everybody may view it or copy its link.
std::shared_ptr<VMMenu> VMLiveStreamView::getLiveStreamMenu()
{
    // The menu is built anew for each opening, so the stop item follows the current host role and
    // the view item the current channel name. Off air it comes back empty, not null, and the
    // caller can use it unchecked.
    auto menu = VMMenu::create();
    auto manager = managers::liveStreamMgr();
    if (!manager || !manager->hasLiveOnStream())
        return menu;
    const auto add = [&](long tag, const std::string& title) {
        auto item = VMMenuItem::initWithTitle(title);
        item->setTag(tag);
        ui::bindAction(item, self<VMLiveStreamView>(), &VMLiveStreamView::onMenuAction, "onMenuAction:");
        menu->addItem(item);
    };
    auto* users = VMUserHelper::sharedHelper();
    if (users && users->amIHost())
        add(kStopItemTag, VPBundleHelper::localizedString("Stop Live Stream"));
    const auto name = m_liveStreamKey ? manager->getChannelNameForChannelKey(*m_liveStreamKey) : std::nullopt;
    add(kViewItemTag, base::stringWithFormat(VPBundleHelper::localizedString("View Stream on %@"), { name.value_or("") }));
    add(kCopyItemTag, VPBundleHelper::localizedString("Copy Streaming Link"));
    return menu;
}

ui::Rect VMLiveStreamView::getLiveStreamMenuRect() const
{
    if (!m_channelButton || !m_channelButton->window())
        return {};
    ui::Rect rect = m_channelButton->getRectInScreen();
    // Screen coordinates grow upwards, so taking 5 from y moves the rectangle down. A button at x
    // 100, y 300 and 90 wide gives x 145, y 295; the size stays the same.
    rect.origin.x += rect.size.width / 2;
    rect.origin.y -= 5;
    return rect;
}

void VMLiveStreamView::onMenuAction(VMMenuItem& item)
{
    if (auto manager = managers::liveStreamMgr()) {
        // The items carry only a tag; the channel is the view's key at the moment of the click, so
        // a key changed while the menu was open counts.
        switch (item.tag()) {
        case kStopItemTag: manager->stopLiveStreamForKey(m_liveStreamKey); break;
        case kViewItemTag: manager->openViewerURLForChannelkey(m_liveStreamKey); break;
        case kCopyItemTag: manager->copyViewerURLForChannelkey(m_liveStreamKey); break;
        default: break;
        }
    }
    // The menu closes after any choice, also when the manager is gone or the tag is unknown.
    closeLiveSteamMenu();
}

void VMLiveStreamView::closeLiveSteamMenu()
{
    // The member is emptied before the menu closes, so a nested call during closing finds nothing
    // left to close.
    auto menu = std::exchange(m_liveStreamMenu, nullptr);
    if (menu)
        menu->closeAllMenu();
}

void VMLiveStreamView::onLiveStreamTipClicked()
{
    if (auto tips = managers::tipsMgr())
        tips->removeIndicatorTipWithTag(VPConfToolbarTipsMgr::kLiveStreamTipTag);
}

void VMLiveStreamView::cleanUp()
{
    closeLiveSteamMenu();
    // The loop goes over the addresses of the members, so that the reset empties the members
    // themselves and not copies.
    for (auto* button : { &m_badge, &m_channelButton }) {
        if (!*button)
            continue;
        (*button)->cleanUp();
        (*button)->removeFromSuperview();
        // An empty button is what makes updateUI, relayout and getLiveStreamMenuRect return early
        // afterwards, and it lets cleanUp run a second time without effect.
        button->reset();
    }
    m_liveStreamKey.reset();
}
