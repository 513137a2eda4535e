#pragma once

#include <cstdint>
#include <memory>

#include "base/Timer.h"
#include "core/VPConfView.h"
#include "toolbar/VPConfToolbarTags.h"
#include "ui/Forward.h"

class VMMenu;
class VPConfToolbarController;

// The meeting window's bottom toolbar: it makes and owns the meeting's
// buttons (found by tag, see VPConfToolbarTags.h), keeps the set of buttons
// the meeting state wants (`buttonState`, one bit per tag) and decides which
// of them fit its width: the audio and video group at the left, Leave at the
// right, the others centred between them in a fixed order, and those that do
// not fit behind the More button.
class VPConfToolbarView : public VPConfView {
public:
    static std::shared_ptr<VPConfToolbarView> create(const std::shared_ptr<VPConfToolbarController>& controller,
                                                     const ui::Rect& frame);

    uint64_t buttonState() const { return m_buttonState; }
    void setButtonState(uint64_t state) { m_buttonState = state; }
    // The toolbar paints its own background: no blur behind it.
    bool canShowBlur() const { return false; }
    void drawRect(const ui::Rect& dirtyRect) override;
    // The host of the meeting, or of the breakout room this client is in.
    bool isHost() const;
    // Closes the support menu, the remote-control user list and the
    // request-control alert.
    void closeAllSupportDialog();

    const std::shared_ptr<VMMenu>& moreMenu() const { return m_moreMenu; }
    void setMoreMenu(std::shared_ptr<VMMenu> menu) { m_moreMenu = std::move(menu); }
    const std::shared_ptr<VMMenu>& videoOptionMenu() const { return m_videoOptionMenu; }
    void setVideoOptionMenu(std::shared_ptr<VMMenu> menu) { m_videoOptionMenu = std::move(menu); }
    const std::shared_ptr<VMMenu>& audioOptionMenu() const { return m_audioOptionMenu; }
    void setAudioOptionMenu(std::shared_ptr<VMMenu> menu) { m_audioOptionMenu = std::move(menu); }
    const std::shared_ptr<VMMenu>& recordMenu() const { return m_recordMenu; }
    void setRecordMenu(std::shared_ptr<VMMenu> menu) { m_recordMenu = std::move(menu); }
    const std::shared_ptr<VMMenu>& supportMenu() const { return m_supportMenu; }
    void setSupportMenu(std::shared_ptr<VMMenu> menu) { m_supportMenu = std::move(menu); }
    const std::shared_ptr<VMMenu>& shareMenu() const { return m_shareMenu; }
    void setShareMenu(std::shared_ptr<VMMenu> menu) { m_shareMenu = std::move(menu); }

    // ---- Layout and overflow ----
    void relayoutUI() override;
    void updateButtonState();
    void relayoutUIForNormal();
    double getMinWidthNeededForToolbar();
    float getTotalWidthNeededForToolbar();
    float getCenterButtonsWidth();
    // 0 for a hidden or missing button, else ceil(width + 1).
    double getViewWidthIgnoreHiddenByTag(long tag);
    // 0 for a button that is not wanted or missing, else ceil(width + 1).
    double getViewWidthByTag(long tag);

    // ---- Button states: whether each button is wanted, and what it shows ----
    // Clears the wanted set, lets every update operation set its bit again,
    // then lays the toolbar out.
    void updateAllButtons();
    void updateAudioButton();
    void updateVideoButton();
    void updateInviteButton();
    void updateParticipantButton();
    void updateShareButton();
    void updateShareMenuButton();
    void updateChatButton();
    void updateSupportButton();
    void updateMoreButton();
    void updateLeaveButton();
    void showAudioMenuButton();
    void hideAudioMenuButton();
    // Not built yet: these buttons are treated as not wanted (hidden, bit clear).
    void updateQAButton() { setWanted(toolbar_tag::kQA, false); }
    void updatePollingButton() { setWanted(toolbar_tag::kPolling, false); }
    void updateRecordButton() { setWanted(toolbar_tag::kRecord, false); }
    void updateHandButton() { setWanted(toolbar_tag::kRaiseHand, false); }
    void updateClosedCaptionButton() { setWanted(toolbar_tag::kClosedCaption, false); }
    bool updateBOButton()
    {
        setWanted(toolbar_tag::kBreakoutRooms, false);
        return button(toolbar_tag::kBreakoutRooms) != nullptr;
    }

    // ---- What the toolbar controller asks and forwards ----
    virtual void updateMoreButtonBackground() { }
    // Not built yet: the audio state and the active speaker, as the hub tells them.
    virtual void updateAudio() { }
    virtual void activeSpeakerChanged() { }
    // Mouse clicks of the whole session (closes menus clicked away from).
    virtual void receiveCGEvent(const ui::Event& /*event*/) { }
    virtual void windowDidEnterFullscreen() { }
    virtual void windowDidExitFullscreen() { }
    virtual void startAudioTimer() { }
    virtual void stopAudioTimer() { }
    virtual bool isMenuShowing() const { return false; }
    virtual void closeVideoOptionMenu() { }
    virtual void closeMenu() { }
    void cleanUp() override;
    // For the tips manager: the buttons' rectangles in screen coordinates.
    // Not built yet (they come with the toolbar's view events): the zero
    // rectangle.
    virtual ui::Rect audioButtonFrame() const { return {}; }
    virtual ui::Rect audioOptionMenuButtonFrame() const { return {}; }
    virtual ui::Rect inviteButtonFrame() const { return {}; }
    virtual ui::Rect shareButtonFrame() const { return {}; }
    virtual ui::Rect chatButtonFrame() const { return {}; }
    virtual ui::Rect participantButtonFrame() const { return {}; }
    virtual ui::Rect boButtonFrame() const { return {}; }
    virtual ui::Rect closedCaptionButtonFrame() const { return {}; }

protected:
    VPConfToolbarView(const std::shared_ptr<VPConfToolbarController>& controller, const ui::Rect& frame);

private:
    // Sets or clears the button's bit; an unwanted button is hidden.
    void setWanted(long tag, bool wanted);
    void fitWidth(long tag, double minWidth);
    void initButtons();
    void addButton(long tag, const std::shared_ptr<ui::View>& button);
    ui::ViewRef button(long tag);
    void showOrHideCenterButton(long tag, bool& allFitted, float& space, bool canBreak = true);
    void placeButton(long tag, double& x, double height);

    std::shared_ptr<VMMenu> m_moreMenu;
    std::shared_ptr<VMMenu> m_videoOptionMenu;
    std::shared_ptr<VMMenu> m_audioOptionMenu;
    std::shared_ptr<VMMenu> m_recordMenu;
    std::shared_ptr<VMMenu> m_supportMenu;
    std::shared_ptr<VMMenu> m_shareMenu;
    std::shared_ptr<base::Timer> m_timer;
    uint64_t m_buttonState { 0 };
};
