#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "annotation/VMContinuousControlButton.h"
#include "ui/ImageView.h"
#include "ui/View.h"

// The far-end camera-control pad laid over the lower right of a video view:
// four direction buttons around a centre mark and, when the camera can zoom,
// zoom in and zoom out. Holding a button steers the camera of `userID`
// through the video interface's camera-control operation (start, continue,
// stop); the arrow keys and Command-= / Command-- do the same.
class VMCameraControllerView : public ui::View {
public:
    // The buttons by tag.
    enum Tag : long { ZoomIn = 0, ZoomOut = 1, Up = 2, Down = 3, Left = 4, Right = 5 };
    // The pan, tilt and zoom octets sent for each button.
    static constexpr int32_t kZoomInParameter = 0x0C;
    static constexpr int32_t kZoomOutParameter = 0x08;
    static constexpr int32_t kUpParameter = 0x30;
    static constexpr int32_t kDownParameter = 0x20;
    static constexpr int32_t kLeftParameter = 0x80;
    static constexpr int32_t kRightParameter = 0xC0;
    // The command of the start phase; continue and stop follow it.
    static constexpr int32_t kStartCommand = 15;
    // The zoom keys' stop goes out this long after their last event.
    static constexpr double kZoomKeyStopDelay = 0.2;

    static std::shared_ptr<VMCameraControllerView> create();

    int32_t userID() const { return m_userID; }
    void setUserID(int32_t userId) { m_userID = userId; }

    void showControllerWithParentView(const ui::ViewRef& parent, uint32_t userId);
    void hideController();
    void showZoomButtons();
    void hideZoomButtons();
    bool isZoomButtonsShowing() const;
    // The video stopped: every held button ends its press with a stop.
    void superViewDidHidden();
    bool isMouseInControllerView() const;
    void receiveEvent(const ui::Event& event);
    ui::Rect getControlRectFromParentRect(const ui::View& parent) const;
    ui::Size getInitControllerSize() const;
    void relayoutUI();
    void cleanup();

    std::shared_ptr<VMContinuousControlButton> button(Tag tag) const { return m_buttons[static_cast<size_t>(tag)]; }
    const std::shared_ptr<ui::ImageView>& directionBkImage() const { return m_directionBkImage; }
    const ui::ImageRef& bkImage() const { return m_bkImage; }

    // A click on the pad's background is a click on the video.
    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;

    // The buttons' actions: the command of the button's phase for `userID`.
    void onZoomInButtonClicked(ui::Control& sender) { sendCommand(sender, kZoomInParameter); }
    void onZoomOutButtonClicked(ui::Control& sender) { sendCommand(sender, kZoomOutParameter); }
    void onUpButtonClicked(ui::Control& sender) { sendCommand(sender, kUpParameter); }
    void onDownButtonClicked(ui::Control& sender) { sendCommand(sender, kDownParameter); }
    void onLeftButtonClicked(ui::Control& sender) { sendCommand(sender, kLeftParameter); }
    void onRightButtonClicked(ui::Control& sender) { sendCommand(sender, kRightParameter); }

protected:
    VMCameraControllerView() : ui::View(ui::Rect {}) { }

private:
    void init();
    void makeButton(Tag tag, const ui::Size& size, const char* imageBase, void (VMCameraControllerView::*action)(ui::Control&),
                    const char* selector);
    void sendCommand(ui::Control& sender, int32_t parameter) const;
    std::shared_ptr<VMContinuousControlButton> buttonForKey(const ui::Event& event) const;
    void zoomKey(VMContinuousControlButton& button);

    ui::ImageRef m_bkImage;
    std::shared_ptr<ui::ImageView> m_directionBkImage;
    std::array<std::shared_ptr<VMContinuousControlButton>, 6> m_buttons;
    int32_t m_userID { 0 };
};
