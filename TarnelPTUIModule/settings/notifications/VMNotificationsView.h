#pragma once

#include <functional>
#include <memory>
#include <string>

#include "emoji/VMGroupSettingWindowDelegate.h"
#include "ui/View.h"
#include "ui/WindowDelegate.h"

class BlockUserWindowController;
class InstantMessageView;
class VMGroupSettingWindow;
class VMNotiKeywordsWnd;
class VMNotificationSettingView;

// The content of the Settings window's "notifications" tab: the
// instant-message box above the notification box, and the windows opened
// from them (group exceptions, keywords, contacts, blocked users).
class VMNotificationsView : public ui::View, public ui::WindowDelegate, public VMGroupSettingWindowDelegate {
public:
    // The tab's windows, made when first needed; a maker left empty makes none.
    struct Makers {
        std::function<std::shared_ptr<VMGroupSettingWindow>()> groupSettingWindow;
        std::function<std::shared_ptr<VMNotiKeywordsWnd>()> keywordsWindow;
        std::function<std::shared_ptr<BlockUserWindowController>()> blockUserWindow;
    };

    static std::shared_ptr<VMNotificationsView> create(const ui::Rect& frame, Makers makers = {});

    bool isFlipped() const override { return true; }

    void initSubviews();
    void updateUI();
    void loginFinished();
    void updateUIWithKey(const std::string& key);
    void updateKeywordsBtnTitle();
    void updateContactsBtnTitle();
    void onKeywordsBtnClicked();
    void onContactExceptionBtnClicked();
    void onBlockUserClicked();
    void windowWillClose(ui::Window& window) override;
    void openGroupSettingWindow();
    void closeGroupSettingWindow() override;
    void onGeneralNoticeSettingChanged();
    void logoutFinished();
    void onVelaQuit();
    void cleanUp();

    const std::shared_ptr<InstantMessageView>& instantView() const { return m_instantView; }
    const std::shared_ptr<VMNotificationSettingView>& noticeSettingView() const { return m_noticeSettingView; }
    // The open group exceptions window; null while none is open.
    const std::shared_ptr<VMGroupSettingWindow>& groupSettingWindow() const { return m_groupSettingWindow; }

private:
    explicit VMNotificationsView(const ui::Rect& frame);
    static bool isChatEnabled();
    void showForAccount(bool refreshTitles);

    Makers m_makers;
    std::shared_ptr<InstantMessageView> m_instantView;
    std::shared_ptr<VMNotificationSettingView> m_noticeSettingView;
    std::shared_ptr<BlockUserWindowController> m_blockUserWindow;
    std::shared_ptr<VMGroupSettingWindow> m_groupSettingWindow;
    std::shared_ptr<VMNotiKeywordsWnd> m_notiKeywordsWindow;
    // The stored settings are read into the notification box once, when the
    // tab is first shown after sign-in.
    bool m_loadedStoredSettings { false };
};
