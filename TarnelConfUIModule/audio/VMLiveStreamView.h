#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/View.h"

class VMButton;
class VMMenu;
class VMMenuItem;

// The indicator strip's live-stream mark: a red "LIVE" badge and a button
// with the channel a stream is on air on ("on <channel>"), or "Preparing..."
// while the host's stream is starting. The button opens the stream's menu
// (stop, view, copy the link); it is where the strip's "streaming live" tip
// points.
class VMLiveStreamView : public ui::View {
public:
    static constexpr long kBadgeTag = 55;
    static constexpr long kChannelButtonTag = 56;
    static constexpr long kStopItemTag = 58;
    static constexpr long kViewItemTag = 59;
    static constexpr long kCopyItemTag = 60;

    static std::shared_ptr<VMLiveStreamView> create(const ui::Rect& frame);
    ~VMLiveStreamView() override;

    // A null or empty key takes the channel on air.
    virtual void updateLiveStreamInfo(const std::optional<std::string>& key);
    // On air the channel button is enabled and shows its arrow; else not.
    void updateUI();
    const std::optional<std::string>& liveStreamKey() const { return m_liveStreamKey; }
    // The subview the strip's tip points at.
    ui::ViewRef tipBaseView() const;

    // The menu open on the view, null while none is.
    const std::shared_ptr<VMMenu>& liveStreamMenu() const { return m_liveStreamMenu; }
    void setLiveStreamMenu(std::shared_ptr<VMMenu> menu) { m_liveStreamMenu = std::move(menu); }
    virtual void closeLiveSteamMenu();
    // A click on the channel button: opens the menu, or closes the open one.
    void showLiveSteamMenu();
    std::shared_ptr<VMMenu> getLiveStreamMenu();
    // The channel button in screen coordinates, moved right by half its width
    // and down by 5 points; zero without the button or its window.
    ui::Rect getLiveStreamMenuRect() const;
    void onMenuAction(VMMenuItem& item);
    // A click on the strip's "streaming live" tip closes the tip.
    virtual void onLiveStreamTipClicked();
    virtual void cleanUp();

protected:
    explicit VMLiveStreamView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void initSubview();
    std::string channelTitle() const;
    void relayout();
    void drawRect(const ui::Rect& dirtyRect) override;

    std::optional<std::string> m_liveStreamKey;
    std::shared_ptr<VMMenu> m_liveStreamMenu;
    std::shared_ptr<VMButton> m_badge;
    std::shared_ptr<VMButton> m_channelButton;
};
