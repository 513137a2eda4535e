#pragma once

#include <memory>
#include <string>

#include "base/Subscriptions.h"
#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

class VMPTRoundImageView;
class VPHUDWindowManager;
class VPHUDWindowModel;
class VPHUDWindowView;

// One pop-up of the pop-up manager: its window shows the model's picture,
// title and description, stays for the model's display time, then its
// background fades in eight steps of 0.1 s (waiting while the pointer rests
// on it, unless it was clicked) and it closes. A click sends the model's
// action and starts the fade; the close button closes it at once.
class VPHUDWindowController : public ui::WindowController {
public:
    static constexpr double kFadeStep = 0.1;
    static constexpr float kRestingFade = 0.8f;
    static constexpr double kMeasureHeight = 1024;

    static std::shared_ptr<VPHUDWindowController> create(const std::shared_ptr<VPHUDWindowModel>& model,
                                                         const std::weak_ptr<VPHUDWindowManager>& manager);
    ~VPHUDWindowController() override;

    // A new text for the chat message shown: laid out again, its display
    // time starts anew, and a fade under way stops.
    void updateDescFieldForChatMessage(const std::string& desc);
    // Lays the pop-up out from its model and starts the display time.
    void initHUDWindow();
    void startFadeout();
    void clickView();
    // The close button's action.
    void closeHudWindow();
    // Closes the pop-up and has the manager drop it.
    void cleanUp();

    const std::shared_ptr<VPHUDWindowModel>& model() const { return m_model; }
    bool inFadeoutProcess() const { return m_inFadeoutProcess; }
    bool clicked() const { return m_clicked; }
    const std::shared_ptr<base::Timer>& timer() const { return m_timer; }
    const std::shared_ptr<VPHUDWindowView>& hudView() const { return m_view; }
    const std::shared_ptr<VMPTRoundImageView>& avatarImageView() const { return m_avatarImageView; }
    const ui::ImageViewRef& normalImageView() const { return m_normalImageView; }
    const ui::TextFieldRef& titleField() const { return m_titleField; }
    const ui::TextFieldRef& descField() const { return m_descField; }
    const ui::TextFieldRef& longDescField() const { return m_longDescField; }
    const ui::ButtonRef& closeButton() const { return m_closeButton; }

protected:
    VPHUDWindowController() = default;
    void loadWindow() override;

private:
    void awakeFromNib();
    void showModel();
    void recalWindowHeightFromField(const ui::TextFieldRef& field);
    void onFadeoutTimer();
    void replaceTimer(double interval, bool repeats, void (VPHUDWindowController::*handler)());

    std::shared_ptr<VMPTRoundImageView> m_avatarImageView;
    ui::ImageViewRef m_normalImageView;
    ui::TextFieldRef m_titleField;
    ui::TextFieldRef m_descField;
    ui::TextFieldRef m_longDescField;
    ui::ButtonRef m_closeButton;
    std::shared_ptr<VPHUDWindowView> m_view;
    std::shared_ptr<base::Timer> m_timer;
    bool m_inFadeoutProcess { false };
    std::shared_ptr<VPHUDWindowModel> m_model;
    bool m_clicked { false };
    std::weak_ptr<VPHUDWindowManager> m_manager;
    base::Subscriptions m_subscriptions;
};
