#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMURLDownloadDelegate.h"
#include "net/Downloader.h"
#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

class VMCastrelMgr;

// "Share an iPhone/iPad screen": explains that the mirroring receiver is
// needed, asks the receiver's manager for the archive's address on Install,
// downloads it into the user's Downloads folder with a progress bar, hands
// the finished file to the manager, and on failure shows why, with a link to
// download the installer by hand. Cancel stops the download and closes the
// window, which stays with the manager for the next time. Built in code.
class VMCastrelDownloadWindowController : public ui::WindowController, public VMURLDownloadDelegate {
public:
    // Why the failure strip shows: the download failed, or no address came.
    static constexpr int kFailReasonDownload = 0;
    static constexpr int kFailReasonNoAddress = 1;

    static std::shared_ptr<VMCastrelDownloadWindowController> create();
    ~VMCastrelDownloadWindowController() override;

    // Not retained.
    void setCastrelMgr(const std::shared_ptr<VMCastrelMgr>& manager) { m_castrelMgr = manager; }
    // The proxy the download goes through; none unless set.
    void setProxy(std::optional<net::ProxySettings> proxy) { m_proxy = std::move(proxy); }

    void startDownloadWithURL(const std::string& url);
    void updateFailUIWithReason(int reason);
    void closeWindow();
    void cleanUp();
    // The text with the font (when given), a link to the address (when
    // given), blue and underlined; none for an empty text.
    static std::optional<ui::AttributedString> hyperlinkFromString(const std::string& text, const std::string& url,
                                                                   const ui::FontRef& font);

    void onInstallButtonClicked();
    void onCancelButtonClicked();

    // ---- The download's news ----
    void downloadDidBegin();
    void downloadDidReceiveResponse(int64_t expectedLength) override;
    void downloadDidReceiveDataOfLength(int64_t length) override;
    std::optional<net::Credential> downloadDidReceiveAuthenticationChallenge() override;
    void downloadDidFinish(const std::filesystem::path& path) override;
    void downloadDidFailWithError(const net::TransferError& error) override;

    void addProgressIndicator();
    void removeProgressIndicator();
    void addDownloadFailView();
    void removeDownloadFailView();
    void resetControlSizeToFit();

    void loadWindow() override;
    void windowDidLoad() override;

    const ui::ViewRef& installFailView() const { return m_installFailView; }
    const ui::TextFieldRef& downloadFailTextField() const { return m_downloadFailTextField; }
    const ui::ProgressIndicatorRef& downloadProgressIndicator() const { return m_downloadProgressIndicator; }
    const ui::TextFieldRef& contentTextField() const { return m_contentTextField; }
    const ui::ButtonRef& installButton() const { return m_installButton; }
    const ui::ButtonRef& cancelButton() const { return m_cancelButton; }
    bool isDownloading() const { return m_isDownloading; }
    const std::filesystem::path& downloadPath() const { return m_downloadPath; }
    const std::shared_ptr<net::Downloader>& download() const { return m_downloadURL; }

protected:
    // Nothing is made here: create() loads the window.
    VMCastrelDownloadWindowController() = default;

private:
    void buildContent(ui::Window& window);
    void cancelDownload();
    void showDownloadFailure();

    std::weak_ptr<VMCastrelMgr> m_castrelMgr;
    ui::ViewRef m_installFailView;
    ui::TextFieldRef m_downloadFailTextField;
    ui::ProgressIndicatorRef m_downloadProgressIndicator;
    ui::TextFieldRef m_contentTextField;
    ui::ButtonRef m_installButton;
    ui::ButtonRef m_cancelButton;
    std::shared_ptr<net::Downloader> m_downloadURL;
    double m_fileSize { 0 };
    double m_downloadSize { 0 };
    std::filesystem::path m_downloadPath;
    bool m_isDownloading { false };
    std::optional<net::ProxySettings> m_proxy;
};
