#include "audio/VMLiveStreamView.h"

#include <utility>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMLiveStreamMgr.h"
#include "base/StringFormat.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMenu.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Color.h"
#include "ui/Font.h"

namespace {

constexpr double kChannelButtonMargin = 8;

} // namespace

std::shared_ptr<VMLiveStreamView> VMLiveStreamView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMLiveStreamView> view(new VMLiveStreamView(frame));
    view->initSubview();
    return view;
}

VMLiveStreamView::~VMLiveStreamView() { closeLiveSteamMenu(); }

void VMLiveStreamView::initSubview()
{
    m_channelButton = VMButton::create(ui::Rect(0, 0, 108, frame().size.height));
    m_channelButton->setTag(kChannelButtonTag);
    m_channelButton->setTitle(VPBundleHelper::localizedString("Preparing..."));
    m_channelButton->setFont(ui::Font::fontWithNameOrSystemFont("SFUIText-Semibold", 13));
    m_channelButton->setNormalTitleColor(ui::Color::whiteColor());
    m_channelButton->setLeftMargin(kChannelButtonMargin);
    m_channelButton->setRightMargin(kChannelButtonMargin);
    m_channelButton->setCornerRadius(4);
    m_channelButton->setEnabled(false);
    addSubview(m_channelButton);
    relayout();
}

ui::ViewRef VMLiveStreamView::tipBaseView() const { return m_channelButton; }

void VMLiveStreamView::updateLiveStreamInfo(const std::optional<std::string>& key)
{
    auto manager = managers::liveStreamMgr();
    if (key && !key->empty())
        m_liveStreamKey = key;
    else
        m_liveStreamKey = manager ? manager->getLiveOnChannelKey() : std::nullopt;
    if (!m_channelButton)
        return;
    m_channelButton->setTitle(channelTitle());
    m_channelButton->setEnabled(manager && manager->hasLiveOnStream());
    relayout();
}

// On air: "on" and the channel's name followed by a space (the space alone
// for a channel without a name); "Preparing..." while the stream starts.
std::string VMLiveStreamView::channelTitle() const
{
    auto manager = managers::liveStreamMgr();
    if (manager && manager->hasLiveOnStream()) {
        const auto name = m_liveStreamKey ? manager->getChannelNameForChannelKey(*m_liveStreamKey) : std::nullopt;
        return base::stringWithFormat(VPBundleHelper::localizedString("on %@"), { name.value_or("") + " " });
    }
    if (manager && manager->isLiveConnecting())
        return VPBundleHelper::localizedString("Preparing...");
    return {};
}

// The channel button fills the view's height; the view is as wide as it.
void VMLiveStreamView::relayout()
{
    const double height = frame().size.height;
    m_channelButton->sizeToFit();
    const double width = m_channelButton->frame().size.width;
    m_channelButton->setFrame(ui::Rect(0, 0, width, height));
    setFrameSize(ui::Size(width, height));
}

void VMLiveStreamView::closeLiveSteamMenu()
{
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
    if (m_channelButton) {
        m_channelButton->cleanUp();
        m_channelButton->removeFromSuperview();
        m_channelButton.reset();
    }
    m_liveStreamKey.reset();
}
