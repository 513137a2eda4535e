#pragma once

#include <functional>
#include <memory>
#include <string>

#include "VCommonUI/VMButton.h"
#include "base/Notification.h"
#include "base/Subscriptions.h"
#include "signin/UpdateNowAction.h"
#include "ui/ImageView.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/WindowController.h"

class VPUpdateDownloadWindowController;

// What the two update prompts share: the offer of a newer version with its
// release note, "Update now" (which opens the installer download, or brings
// a running one forward) and "Later". Each prompt lays out its own window and
// names its own texts.
class UpdatePromptWindowController : public ui::WindowController {
public:
    using DownloadWindowMaker = UpdateNowAction::DownloadWindowMaker;

    static constexpr double kButtonTitlePadding = 35;

    // The download window every prompt opens unless its owner gives another maker.
    void setDownloadWindowMaker(DownloadWindowMaker maker) { m_updateNow.setDownloadWindowMaker(std::move(maker)); }

    bool isNewVersionAvailable() const { return m_isNewVersionAvailable; }
    void setIsNewVersionAvailable(bool available) { m_isNewVersionAvailable = available; }
    // Whether the window exists and is on screen.
    virtual bool isWindowVisible();

    void onYES();
    virtual void onNO();
    void onLatestVersionReleaseNoteNotification(const base::Notification& notification);

    VPUpdateDownloadWindowController* downloadWindowcontroller() const { return m_updateNow.downloadWindowcontroller(); }
    ui::TextFieldRef updateInfo() const { return m_updateInfo; }
    const std::shared_ptr<ui::TextView>& updateNoteField() const { return m_updateNoteField; }
    ui::ProgressIndicatorRef loadingIndicator() const { return m_loadingIndicator; }
    ui::ImageViewRef imageView() const { return m_imageView; }

protected:
    UpdatePromptWindowController() = default;
    // Observes the release note's arrival.
    void initPrompt();
    void windowDidLoad() override;
    // Makes the views both prompts have, in a window of that size.
    ui::WindowRef makePromptWindow(ui::Size size, const std::string& notesTitle);
    // Window level, position, headline, logo and the two buttons.
    void awakeFromNib();
    // Stops observing, tears down the download window and closes.
    void cleanUpPrompt();
    ui::TextFieldRef makeLabel(const ui::Rect& frame);

    std::shared_ptr<VMButton> m_yesButton;
    std::shared_ptr<VMButton> m_noButton;
    ui::TextFieldRef m_notesHeader;
    base::Subscriptions m_subscriptions;

private:
    void showReleaseNote(const std::string& note);
    void layOutButtons();

    bool m_isNewVersionAvailable { false };
    ui::TextFieldRef m_updateInfo;
    std::shared_ptr<ui::TextView> m_updateNoteField;
    ui::ProgressIndicatorRef m_loadingIndicator;
    ui::ImageViewRef m_imageView;
    UpdateNowAction m_updateNow;
};
