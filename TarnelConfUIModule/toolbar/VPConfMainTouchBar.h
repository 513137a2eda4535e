#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "ui/Forward.h"
#include "ui/Image.h"
#include "ui/TouchBar.h"

namespace ui {
class PopoverTouchBarItem;
class SegmentedControl;
} // namespace ui
class VPConfMainWindow;
class VPShareSelectWindowModel;

// The meeting's touch bar, one for the whole process and its own delegate:
// "Connecting..." until the meeting is ready, then audio and video,
// recording, sharing, the unread chat count, leave and the media settings
// (nothing in the waiting room), with a full-screen toggle in place of Escape
// while the meeting window is key. While the user shares from another
// application, an application icon in the Control Strip brings the same
// controls up as a system-modal bar (without recording).
class VPConfMainTouchBar : public ui::TouchBar, public ui::TouchBarDelegate {
public:
    static constexpr const char* kTouchBarItemCofConnecting = "kTouchBarItemCofConnecting";
    static constexpr const char* kTouchBarItemCofSegmentedAV = "kTouchBarItemCofSegmentedAV";
    static constexpr const char* kTouchBarItemCofRecording = "kTouchBarItemCofRecording";
    static constexpr const char* kTouchBarItemCofShareScreen = "kTouchBarItemCofShareScreen";
    static constexpr const char* kTouchBarItemCofToggleChat = "kTouchBarItemCofToggleChat";
    static constexpr const char* kTouchBarItemCofQuit = "kTouchBarItemCofQuit";
    static constexpr const char* kTouchBarItemCofToggleSetting = "kTouchBarItemCofToggleSetting";
    static constexpr const char* kTouchBarItemESC = "kTouchBarItemESC";
    static constexpr const char* kPopoverTouchBarItemSegmented = "kPopoverTouchBarItemSegmented";
    static constexpr const char* kPopoverTouchBarItemLocal = "kPopoverTouchBarItemLocal";
    static constexpr const char* kPopoverTouchBarItemCloud = "kPopoverTouchBarItemCloud";

    // Made once, whatever thread asks first.
    static VPConfMainTouchBar* sharedMainTouchBar();

    void reload();
    void update();
    std::shared_ptr<ui::TouchBarItem> makeItemForIdentifier(ui::TouchBar& touchBar, const std::string& identifier) override;

    void updateAVItem();
    void updateLeaveMeetingItem();
    void updateShareScreenItem();
    void updateChatMessageItem();
    void updateEscapeKeyReplacementItem();
    void updateControlStripItem();

    // Item actions.
    void onToggleAV(ui::SegmentedControl& sender);
    void toggleAudio();
    void toggleVideo();
    void onSettingButtonClicked();
    void onChatButtonClicked();
    void onLeaveButtonClicked();
    void onESC();
    void onRecordButtonClicked(ui::Control& sender);
    void onRecordCloudButtonClicked();
    void onRecordLocalButtonClicked();
    void onRecordSegmentClicked(ui::SegmentedControl& sender);
    void onShareButtonClicked(ui::Control& sender);
    void onScreenShare(ui::Control& sender);

    // The share flow.
    std::vector<std::shared_ptr<VPShareSelectWindowModel>> getScreensModelList() const;
    bool checkCanSendShare();
    bool canStartShare();
    void prepareScreenShare();
    void startScreenShare();
    bool isSharingObject(const std::shared_ptr<VPShareSelectWindowModel>& model) const;

    // The Control Strip.
    void setUpControlStripItem();
    void removeControlStripItem();
    void presentSystemModalFunctionBar();
    // The bar the Control Strip item brings up; made at first use.
    std::shared_ptr<ui::TouchBar> modelTouchBar();
    bool hasModelTouchBar() const { return m_modelTouchBar != nullptr; }
    bool controlStripItemInstalled() const { return m_controlStripItemInstalled; }
    const std::shared_ptr<ui::CustomTouchBarItem>& controlStripItem() const { return m_controlStripItem; }
    bool showModel() const { return m_showModel; }

    const std::shared_ptr<VPShareSelectWindowModel>& selectedModel() const { return m_selectedModel; }
    void setSelectedModel(std::shared_ptr<VPShareSelectWindowModel> model) { m_selectedModel = std::move(model); }
    const std::shared_ptr<ui::PopoverTouchBarItem>& recordPopoverItem() const { return m_recordPopoverItem; }

    // Item parts.
    std::shared_ptr<VPConfMainWindow> confWindow() const;
    ui::ImageRef audioImage() const;
    ui::ImageRef videoImage() const;
    std::shared_ptr<ui::PopoverTouchBarItem> shareScreenItem();
    void updateChatButton(ui::Button& button) const;
    void updateShareScreenButton(ui::Button& button);

protected:
    VPConfMainTouchBar() = default;

private:
    static std::shared_ptr<VPConfMainTouchBar> create();
    void initWithIdentifier(const std::string& identifier);
    std::vector<std::string> itemIdentifiers() const;
    bool offersRecording() const;
    // This bar and, once made, the modal bar.
    std::vector<ui::TouchBar*> bothBars();
    // The view of an item a bar lists now; null when the bar does not list it.
    template <class View>
    std::shared_ptr<View> shownView(ui::TouchBar& bar, const std::string& identifier);

    std::shared_ptr<ui::TouchBarItem> makeAVItem();
    std::shared_ptr<ui::TouchBarItem> makeSettingItem();
    std::shared_ptr<ui::TouchBarItem> makeChatItem();
    std::shared_ptr<ui::TouchBarItem> makeConnectingItem();
    std::shared_ptr<ui::TouchBarItem> makeRecordingItem();
    std::shared_ptr<ui::TouchBarItem> makeQuitItem();
    std::shared_ptr<ui::TouchBarItem> makeESCItem();
    void setQuitTitle(ui::Button& button) const;

    void closeToolbarPopups() const;
    void showRecordPopover(std::shared_ptr<ui::TouchBar> bar, ui::Control& sender);
    std::shared_ptr<ui::TouchBar> makeRecordingControlsBar(bool paused);
    std::shared_ptr<ui::TouchBar> makeRecordChoiceBar();
    void dismissRecordPopover();
    void refuseShareWhileReceiving(int32_t settingType, bool hostOrCoHost) const;
    void offerScreens(ui::Control& sender);
    std::shared_ptr<ui::PopoverTouchBarItem> sharePopoverShownFrom(const ui::Control& sender);
    void shareSelectedScreen();
    std::shared_ptr<ui::CustomTouchBarItem> makeControlStripItem();
    std::shared_ptr<ui::TouchBar> controlStripItemPopTouchBar();

    base::Subscriptions m_subscriptions;
    bool m_controlStripItemInstalled { false };
    std::shared_ptr<ui::CustomTouchBarItem> m_controlStripItem;
    std::shared_ptr<VPShareSelectWindowModel> m_selectedModel;
    std::shared_ptr<ui::PopoverTouchBarItem> m_recordPopoverItem;
    bool m_showModel { false };
    std::shared_ptr<ui::TouchBar> m_modelTouchBar;
};
