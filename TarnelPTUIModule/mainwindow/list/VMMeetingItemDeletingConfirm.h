#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

// The confirmation asked before a meeting or a recorded file is deleted:
// "Yes" deletes through the list helper, "No" only closes. One lives as long
// as the list helper; its window is made when first shown, centred on the
// main window and kept on its screen.
class VMMeetingItemDeletingConfirm : public ui::WindowController {
public:
    static constexpr int kTypeMeeting = 1;
    static constexpr double kScreenMargin = 10;
    static constexpr double kBottomMargin = 100;

    static std::shared_ptr<VMMeetingItemDeletingConfirm> create();

    // Type 1 a meeting (its number), else a recorded file (its history ID).
    void showDeletingConfirmWindow(int64_t number, int type);
    void onDelete();
    void onCancel() { closeConfirmWindow(); }
    void closeConfirmWindow();
    void cleanup();
    void updateInfoText();
    void adjustWindowLocation();

    bool isMeeintList() const { return m_isMeeintList; }
    int64_t itemNumber() const { return m_itemNumber; }
    const std::string& infoString() const { return m_infoString; }
    void setInfoString(std::string text) { m_infoString = std::move(text); }
    const ui::TextFieldRef& InfoText() const { return m_InfoText; }
    const ui::ButtonRef& okButton() const { return m_okButton; }
    const ui::ButtonRef& cancelButton() const { return m_cancelButton; }
    const ui::ImageViewRef& warningImg() const { return m_warningImg; }

protected:
    VMMeetingItemDeletingConfirm() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void initLocalStrings();
    // The edition's button texts, over the generic "Yes" and "No".
    void initLocalStringsPSO();

    bool m_isMeeintList { false };
    int64_t m_itemNumber { 0 };
    std::string m_infoString;
    ui::TextFieldRef m_InfoText;
    ui::ImageViewRef m_warningImg;
    ui::ButtonRef m_okButton;
    ui::ButtonRef m_cancelButton;
};
