#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/Forward.h"
#include "base/Object.h"
#include "base/Value.h"
#include "net/Downloader.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"

// Why a download failed: the transfer's error and a user-information
// dictionary that carries the failing address under kFailingURLStringKey.
struct VMDownloaderError {
    static constexpr const char* kFailingURLStringKey = "NSErrorFailingURLStringKey";
    static constexpr const char* kLocalizedDescriptionKey = "NSLocalizedDescription";

    net::TransferError transferError;
    base::Dictionary userInfo;

    std::string failingURLString() const;
};

// What a downloader tells its owner. Every call comes on the main run loop,
// never from inside the downloader's own start().
class VMDownloaderDelegate {
public:
    virtual ~VMDownloaderDelegate() = default;

    // A proxy asks for credentials; nullopt declines (the download then fails).
    virtual std::optional<net::Credential> downloaderRequestCredential(VMDownloader&) { return std::nullopt; }
    // On the run-loop pass after start(), before any other news of that download.
    virtual void downloaderDidBegin(VMDownloader&) { }
    // The file is in place at filePath().
    virtual void downloaderDidFinished(VMDownloader&) { }
    virtual void downloaderDidFailed(VMDownloader&, const VMDownloaderError&) { }
    // A button of the dialog was pressed: 0 the first, 1 the second.
    virtual void downloaderPerformActionOnButton(VMDownloader&, int button) { (void)button; }
    // The share received, rising from 0 to 1; 1 comes once, just before the finish.
    virtual void downloaderProcessing(VMDownloader&, double progress) { (void)progress; }
};

// Downloads one address into a folder, optionally with a small dialog of its
// own (a message, a status line, a progress bar and two buttons whose presses
// go to the delegate). The safe download rules of net::Downloader apply: the
// file is named after the last path component of the server's suggestion
// only, and appears in the folder only once complete.
class VMDownloader : public base::Object {
public:
    static constexpr int kFirstButton = 0;
    static constexpr int kSecondButton = 1;

    // The folder is created when missing. With `showIndicatorAlert` the
    // dialog is made now; without it the downloader has no window.
    static std::shared_ptr<VMDownloader> create(std::string url, std::filesystem::path directory,
                                                bool showIndicatorAlert);
    ~VMDownloader() override;

    // Not retained.
    void setDelegate(std::weak_ptr<VMDownloaderDelegate> delegate) { m_delegate = std::move(delegate); }
    std::shared_ptr<VMDownloaderDelegate> delegate() const { return m_delegate.lock(); }

    // The download.
    const std::string& url() const { return m_url; }
    void setURL(std::string url) { m_url = std::move(url); }
    const std::filesystem::path& directory() const { return m_directory; }
    // Through this proxy; its challenges ask the delegate for credentials.
    void setProxy(std::optional<net::ProxySettings> proxy) { m_proxy = std::move(proxy); }
    bool isDownloading() const { return m_download && m_download->isDownloading(); }
    // Starts the address afresh; a running download is cancelled first.
    void start();
    // Cancels the download (its temporary file goes), closes the dialog and
    // forgets the delegate.
    void cleanUp();
    // Where the last download landed; empty until one finished.
    const std::filesystem::path& filePath() const { return m_filePath; }
    // -1 while unknown.
    int64_t expectedSize() const { return m_download ? m_download->expectedLength() : -1; }
    int64_t receivedSize() const { return m_download ? m_download->receivedLength() : 0; }

    // The dialog; every call does nothing without one.
    // On a window as a sheet, or centred on the screen without one.
    void showOnWindow(const ui::WindowRef& window);
    void setTitle(std::string title);
    void setMessage(std::string message);
    void setupUIForInitial();
    void setupUIForDownloading();
    void setupUIForDownloadFailed();
    void setFirstButtonEnabled(bool enabled);
    void setProgressIndicatorHidden(bool hidden);

    // The dialog's window and views; null without a dialog.
    ui::WindowRef window() const { return m_panel; }
    ui::TextFieldRef messageField() const { return m_messageField; }
    ui::TextFieldRef statusField() const { return m_statusField; }
    ui::ProgressIndicatorRef progressIndicator() const { return m_progress; }
    ui::ButtonRef firstButton() const { return m_firstButton; }
    ui::ButtonRef secondButton() const { return m_secondButton; }

private:
    VMDownloader(std::string url, std::filesystem::path directory);

    void makePanel();
    // A button tagged with its index, which it tells the delegate.
    ui::ButtonRef makeButton(int index);
    void buttonClicked(ui::Control& button);
    void setButtonTitles(const char* first, const char* second);
    void closePanel();
    void cancelDownload();
    net::DownloaderHandlers downloadHandlers();
    void tellBegin();
    void onProgress(double fraction);
    void onComplete(const net::DownloadResult& result);
    std::optional<net::Credential> onProxyChallenge();
    VMDownloaderError makeError(const net::TransferError& error) const;

    std::string m_url;
    std::filesystem::path m_directory;
    std::optional<net::ProxySettings> m_proxy;
    std::weak_ptr<VMDownloaderDelegate> m_delegate;
    std::shared_ptr<net::Downloader> m_download;
    std::filesystem::path m_filePath;

    std::shared_ptr<ui::Panel> m_panel;
    ui::TextFieldRef m_messageField;
    ui::TextFieldRef m_statusField;
    ui::ProgressIndicatorRef m_progress;
    ui::ButtonRef m_firstButton;
    ui::ButtonRef m_secondButton;
};

using VMDownloaderRef = std::shared_ptr<VMDownloader>;
