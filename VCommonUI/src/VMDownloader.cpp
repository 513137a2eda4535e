/*
 * Downloads one URL into a folder and reports to a weakly held delegate, with an optional dialog
 * for message, status and progress. start creates a new transfer whose handlers lead back here
 * through weak references, and its beginning, progress, proxy challenges and result are passed on
 * to the delegate. Apart from the progress bar, the dialog does not follow the transfer by itself:
 * clicks are only forwarded, and the owner calls start and the setupUI methods in answer. Without
 * a dialog those methods do nothing.
 */
#include "VCommonUI/VMDownloader.h"

#include <algorithm>
#include <system_error>

#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "ui/BindAction.h"
#include "ui/View.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kDownloaderWidth = 420;
constexpr double kDownloaderHeight = 150;
constexpr double kDownloaderMargin = 20;
constexpr double kDownloaderButtonY = 12;
constexpr double kDownloaderButtonGap = 12;
constexpr double kDownloaderMinimumButtonWidth = 82;

constexpr const char* kDownloadTitle = "Download";
constexpr const char* kRetryTitle = "Retry";
constexpr const char* kCancelTitle = "Cancel";
constexpr const char* kDownloadingText = "Downloading...";
constexpr const char* kFailedText = "Download failed";

std::string localized(const char* key) { return VPBundleHelper::localizedString(key); }

ui::TextFieldRef makeLabel(const ui::Rect& frame, bool wraps)
{
    auto label = wraps ? ui::TextField::wrappingLabelWithString("") : ui::TextField::labelWithString("");
    label->setSelectable(false);
    label->setFrame(frame);
    return label;
}

} // namespace

// Empty when the error carries no URL; makeError stores one under this key.
std::string VMDownloaderError::failingURLString() const
{
    const base::Value* value = userInfo.find(kFailingURLStringKey);
    return value ? value->stringValue() : std::string();
}

std::shared_ptr<VMDownloader> VMDownloader::create(std::string url, std::filesystem::path directory,
                                                   bool showIndicatorAlert)
{
    auto downloader = std::shared_ptr<VMDownloader>(new VMDownloader(std::move(url), std::move(directory)));
    if (showIndicatorAlert)
        downloader->makePanel();
    return downloader;
}

VMDownloader::VMDownloader(std::string url, std::filesystem::path directory)
    : m_url(std::move(url))
    , m_directory(std::move(directory))
{
}

// The handlers' weak references have expired by now, so a transfer stopped here reports nothing to
// the delegate.
VMDownloader::~VMDownloader()
{
    cancelDownload();
    closePanel();
}

// Starting again drops a running transfer and the path of an earlier file, but keeps the URL,
// folder and proxy, so the same object can retry.
void VMDownloader::start()
{
    cancelDownload();
    m_filePath.clear();
    std::error_code ignored; // a folder that cannot be made is reported by the download itself
    std::filesystem::create_directories(m_directory, ignored);
    net::HttpRequest request;
    request.url = m_url;
    request.proxy = m_proxy;
    m_download = net::Downloader::create(request, m_directory, downloadHandlers());
    // Posted before the transfer starts, so "began" comes before any of its news.
    base::RunLoop::main()->post([weak = weakSelf<VMDownloader>(), download = std::weak_ptr(m_download)] {
        // A cancel or another start may come before this runs, and then this transfer must not be
        // announced. After a cancel both pointers can be null and so compare equal, which is why
        // isDownloading is asked too.
        if (auto self = weak.lock(); self && self->m_download == download.lock() && self->isDownloading())
            self->tellBegin();
    });
    m_download->start();
}

// With the delegate dropped, even a result already on its way is no longer reported.
void VMDownloader::cleanUp()
{
    cancelDownload();
    closePanel();
    m_delegate.reset();
}

// Clearing m_download also keeps a "began" that is still queued from being told.
void VMDownloader::cancelDownload()
{
    if (m_download)
        m_download->cancel();
    m_download.reset();
}

net::DownloaderHandlers VMDownloader::downloadHandlers()
{
    // Strong references would make a cycle: this object owns the transfer, which holds the
    // handlers.
    auto weak = weakSelf<VMDownloader>();
    net::DownloaderHandlers handlers;
    handlers.onProgress = [weak](double fraction) {
        if (auto self = weak.lock())
            self->onProgress(fraction);
    };
    handlers.onProxyChallenge = [weak](const net::ProxyChallenge&) -> std::optional<net::Credential> {
        auto self = weak.lock();
        // No credential is given when the downloader is gone.
        return self ? self->onProxyChallenge() : std::nullopt;
    };
    handlers.onComplete = [weak](const net::DownloadResult& result) {
        if (auto self = weak.lock())
            self->onComplete(result);
    };
    return handlers;
}

void VMDownloader::tellBegin()
{
    if (auto delegate = m_delegate.lock())
        delegate->downloaderDidBegin(*this);
}

void VMDownloader::onProgress(double fraction)
{
    if (m_progress) {
        // The first fraction turns the waiting bar into a measured one, on the scale of 0 to 1 set
        // in makePanel.
        m_progress->setIndeterminate(false);
        m_progress->setDoubleValue(fraction);
    }
    if (auto delegate = m_delegate.lock())
        delegate->downloaderProcessing(*this, fraction);
}

// The transfer gets its answer as the return value, so the delegate has to supply the credential
// at once; without a delegate there is none.
std::optional<net::Credential> VMDownloader::onProxyChallenge()
{
    auto delegate = m_delegate.lock();
    return delegate ? delegate->downloaderRequestCredential(*this) : std::nullopt;
}

void VMDownloader::onComplete(const net::DownloadResult& result)
{
    auto keepAlive = shared_from_this(); // the delegate may drop its last reference
    // Stopped before the delegate is told, so that any change the delegate makes to the dialog
    // comes last.
    if (m_progress)
        m_progress->stopAnimation();
    auto delegate = m_delegate.lock();
    if (result.error) {
        if (delegate)
            delegate->downloaderDidFailed(*this, makeError(result.error));
        return;
    }
    // Set before the delegate is told, so it can read the path in its callback. After a failure
    // the path stays empty, as start cleared it.
    m_filePath = result.path;
    if (delegate)
        delegate->downloaderDidFinished(*this);
}

VMDownloaderError VMDownloader::makeError(const net::TransferError& error) const
{
    VMDownloaderError made { error, {} };
    made.userInfo.set(VMDownloaderError::kFailingURLStringKey, base::Value(m_url));
    made.userInfo.set(VMDownloaderError::kLocalizedDescriptionKey, base::Value(error.message));
    return made;
}

// The dialog: the message across the top, the status line and the progress
// bar below it, and the two buttons along the bottom right.
void VMDownloader::makePanel()
{
    m_panel = ui::Panel::create(ui::Rect(0, 0, kDownloaderWidth, kDownloaderHeight), ui::WindowStyle::Titled);
    auto content = ui::View::create(ui::Rect(0, 0, kDownloaderWidth, kDownloaderHeight));
    m_messageField = makeLabel(ui::Rect(kDownloaderMargin, 90, kDownloaderWidth - 2 * kDownloaderMargin, 44), true);
    m_statusField = makeLabel(ui::Rect(kDownloaderMargin, 68, kDownloaderWidth - 2 * kDownloaderMargin, 18), false);
    m_progress = ui::ProgressIndicator::create(ui::Rect(kDownloaderMargin, 48, kDownloaderWidth - 2 * kDownloaderMargin, 20));
    m_progress->setMinValue(0);
    m_progress->setMaxValue(1);
    m_firstButton = makeButton(kFirstButton);
    m_secondButton = makeButton(kSecondButton);
    for (const ui::ViewRef& view : { ui::ViewRef(m_messageField), ui::ViewRef(m_statusField),
                                     ui::ViewRef(m_progress), ui::ViewRef(m_firstButton),
                                     ui::ViewRef(m_secondButton) })
        content->addSubview(view);
    m_panel->setContentView(content);
    // Comes last, as it touches the labels, the bar and both buttons made above.
    setupUIForInitial();
}

ui::ButtonRef VMDownloader::makeButton(int index)
{
    auto button = ui::Button::buttonWithTitle("");
    // The tag is the index that buttonClicked hands to the delegate.
    button->setTag(index);
    ui::bindAction(button, self<VMDownloader>(), &VMDownloader::buttonClicked, "buttonClicked:");
    return button;
}

// Nothing is started or cancelled here; what a button does is up to the delegate, whatever its
// title says.
void VMDownloader::buttonClicked(ui::Control& button)
{
    if (auto delegate = m_delegate.lock())
        delegate->downloaderPerformActionOnButton(*this, static_cast<int>(button.tag()));
}

// Each button fits its title; the second sits at the right edge, the first to its left.
void VMDownloader::setButtonTitles(const char* first, const char* second)
{
    // Laid out from right to left. With two short titles the second button takes the minimum width
    // of 82 and spans 318 to 400; after the gap of 12 the first spans 224 to 306.
    double right = kDownloaderWidth - kDownloaderMargin;
    for (const auto& [button, title] : { std::pair { m_secondButton, second }, std::pair { m_firstButton, first } }) {
        button->setTitle(localized(title));
        button->sizeToFit();
        auto size = button->frame().size;
        // The width is taken after sizeToFit, so a long translated title widens its button and
        // pushes the first one further left.
        double width = std::max(kDownloaderMinimumButtonWidth, size.width);
        button->setFrame(ui::Rect(right - width, kDownloaderButtonY, width, size.height));
        right -= width + kDownloaderButtonGap;
    }
}

// Shown as a sheet on the given window, or as a centred window of its own when there is none.
void VMDownloader::showOnWindow(const ui::WindowRef& window)
{
    if (!m_panel)
        return;
    if (window) {
        window->beginSheet(m_panel);
        return;
    }
    m_panel->center();
    m_panel->makeKeyAndOrderFront();
}

void VMDownloader::closePanel()
{
    if (!m_panel)
        return;
    // A sheet is ended on its parent first, so the parent does not stay blocked by it. m_panel is
    // kept, so the setupUI methods still have their controls.
    if (auto parent = m_panel->sheetParent())
        parent->endSheet(m_panel.get());
    m_panel->close();
}

// Without a dialog the title is dropped, not remembered.
void VMDownloader::setTitle(std::string title)
{
    if (m_panel)
        m_panel->setTitle(std::move(title));
}

void VMDownloader::setMessage(std::string message)
{
    if (m_messageField)
        m_messageField->setStringValue(std::move(message));
}

void VMDownloader::setupUIForInitial()
{
    // makePanel creates the panel and all its controls together, so this one check covers them
    // all.
    if (!m_panel)
        return;
    m_statusField->setStringValue("");
    m_progress->stopAnimation();
    m_progress->setIndeterminate(true);
    m_progress->setDoubleValue(0);
    m_progress->setHidden(true);
    setButtonTitles(kDownloadTitle, kCancelTitle);
    m_firstButton->setEnabled(true);
    m_secondButton->setEnabled(true);
}

// Indeterminate until the first progress tells the share received.
void VMDownloader::setupUIForDownloading()
{
    if (!m_panel)
        return;
    m_statusField->setStringValue(localized(kDownloadingText));
    // Set anew each time, as a bar used before a retry still holds its last fraction.
    m_progress->setIndeterminate(true);
    m_progress->setDoubleValue(0);
    m_progress->setHidden(false);
    m_progress->startAnimation();
    setButtonTitles(kDownloadTitle, kCancelTitle);
    // Only the cancel button can be clicked while the transfer runs.
    m_firstButton->setEnabled(false);
    m_secondButton->setEnabled(true);
}

void VMDownloader::setupUIForDownloadFailed()
{
    if (!m_panel)
        return;
    m_statusField->setStringValue(localized(kFailedText));
    m_progress->stopAnimation();
    m_progress->setHidden(true);
    // The first button keeps its index under the new title, so the delegate gets the same number
    // for "Retry" as for "Download".
    setButtonTitles(kRetryTitle, kCancelTitle);
    m_firstButton->setEnabled(true);
    m_secondButton->setEnabled(true);
}

void VMDownloader::setFirstButtonEnabled(bool enabled)
{
    if (m_firstButton)
        m_firstButton->setEnabled(enabled);
}

void VMDownloader::setProgressIndicatorHidden(bool hidden)
{
    if (m_progress)
        m_progress->setHidden(hidden);
}
