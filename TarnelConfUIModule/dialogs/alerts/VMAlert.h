#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

// The window behind nearly every in-meeting alert: an icon, a message and up
// to three buttons. The alert manager configures it; a button then either
// runs the block the manager handed over (block mode) or does what the
// alert's type number says, and the alert closes.
class VMAlert : public ui::WindowController {
public:
    using Block = std::function<void(const std::shared_ptr<base::Object>& attachment, ui::Button& sender)>;
    static constexpr long kThirdButtonTag = 678;

    // The window is built at once, so every part is usable right away.
    static std::shared_ptr<VMAlert> create();

    void windowDidLoad() override;
    void showWindow() override;
    void resetContentSizeToFit();
    void resetButtonSizeToFit();
    // Adds the third button, or retitles it when it exists; nil does nothing.
    void addThirdButtonWithTitle(const std::optional<std::string>& title);
    ui::ButtonRef thirdButton() const;
    void onOKButtonClicked(ui::Button& sender);
    void onCancelButtonClicked(ui::Button& sender);
    void onThirdButtonClicked(ui::Button& sender);
    void cleanUp();

    // What the buttons do by type.
    void onLockUnlockMeeting();
    void onLockUnlockShare();
    void onExpelUser();
    void leaveMeeting();
    void onTurnOnVideoLater();
    void onContinueShare();
    void onUnlockMeetingForInvite();
    void onRemoteControlRequestSend();
    void onRemoteControlRequestReceive();
    void onRemoteControlRequestDecline();
    void onSuggestTele();

    int32_t type() const { return m_type; }
    void setType(int32_t type) { m_type = type; }
    int32_t userId() const { return m_userId; }
    void setUserId(int32_t userId) { m_userId = userId; }
    const std::optional<std::string>& jid() const { return m_jid; }
    void setJid(std::optional<std::string> jid) { m_jid = std::move(jid); }
    const ui::ImageViewRef& logoImageView() const { return m_logoImageView; }
    const ui::TextFieldRef& contentTextField() const { return m_contentTextField; }
    const ui::ButtonRef& okButton() const { return m_okButton; }
    const ui::ButtonRef& cancelButton() const { return m_cancelButton; }
    int32_t iParam() const { return m_iParam; }
    void setIParam(int32_t value) { m_iParam = value; }
    const std::optional<std::string>& identifier() const { return m_identifier; }
    void setIdentifier(std::optional<std::string> identifier) { m_identifier = std::move(identifier); }
    bool useBlockAction() const { return m_useBlockAction; }
    void setUseBlockAction(bool use) { m_useBlockAction = use; }
    const std::shared_ptr<base::Object>& attachment() const { return m_attachment; }
    void setAttachment(std::shared_ptr<base::Object> attachment) { m_attachment = std::move(attachment); }
    void setOkBlock(Block block) { m_okBlock = std::move(block); }
    void setCancelBlock(Block block) { m_cancelBlock = std::move(block); }
    void setThirdBlock(Block block) { m_thirdBlock = std::move(block); }
    bool hasOkBlock() const { return static_cast<bool>(m_okBlock); }

protected:
    VMAlert() = default;

private:
    void buildWindow();
    void runButton(ui::Button& sender, const Block& block, void (VMAlert::*byType)());
    void okByType();
    void cancelByType();
    void thirdByType();
    void keepRecording();

    int32_t m_type { 0 };
    int32_t m_userId { 0 };
    std::optional<std::string> m_jid;
    ui::ImageViewRef m_logoImageView;
    ui::TextFieldRef m_contentTextField;
    ui::ButtonRef m_okButton;
    ui::ButtonRef m_cancelButton;
    int32_t m_iParam { 0 };
    std::optional<std::string> m_identifier;
    bool m_useBlockAction { false };
    std::shared_ptr<base::Object> m_attachment;
    Block m_okBlock;
    Block m_cancelBlock;
    Block m_thirdBlock;
};
