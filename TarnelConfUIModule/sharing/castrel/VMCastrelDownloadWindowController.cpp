/*
 * Runs the panel that fetches the receiver's archive, from the Install click to the finished file.
 * The click only asks the manager, which is held weakly, to check for the receiver; the transfer
 * begins when startDownloadWithURL is called with an address. The download's callbacks then move
 * the progress bar and end either by handing the file to the manager or by showing the failure
 * strip. Bar and strip are built once with the window and afterwards only added to or taken out of
 * its content view. The button's enabled state and m_isDownloading together keep a second Install
 * click from starting another round.
 */
#include "sharing/castrel/VMCastrelDownloadWindowController.h"

#include <algorithm>
#include <system_error>

#include "VCommonUI/VPBundleHelper.h"
#include "base/CodeBundle.h"
#include "base/SearchPaths.h"
#include "base/UserDefaults.h"
#include "sharing/VMCastrelMgr.h"
#include "sharing/castrel/VMCastrelDownloadWindow.h"
#include "ui/Box.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"
#include "ui/WindowConstants.h"

namespace {

// Along y the pieces do not overlap at this size: buttons 12 to 40, progress bar 50 to 62, text 80
// to 116, failure strip 118 to 150.
const ui::Rect kDownloadContentRect(0, 0, 480, 150);
const ui::Rect kDownloadContentTextFrame(20, 80, 440, 36);
const ui::Rect kDownloadButtonFrame(0, 12, 80, 28);
constexpr double kDownloadFailStripHeight = 32;
constexpr double kDownloadFailTextInset = 10;
constexpr double kDownloadProgressHeight = 12;
constexpr double kDownloadMinimumButtonWidth = 80;
constexpr double kDownloadFailFontSize = 13;
constexpr const char* kAppRunningPathKey = "AppRunningPath";

ui::ButtonRef makeDownloadButton()
{
    auto button = ui::Button::buttonWithTitle("");
    button->setFrame(kDownloadButtonFrame);
    return button;
}

std::string localized(const char* key) { return VPBundleHelper::localizedString(key); }

} // namespace

std::shared_ptr<VMCastrelDownloadWindowController> VMCastrelDownloadWindowController::create()
{
    // The constructor is protected, so make_shared cannot be used. The window is loaded only once
    // a shared_ptr owns the controller, because buildContent calls self() for its weak reference.
    std::shared_ptr<VMCastrelDownloadWindowController> controller(new VMCastrelDownloadWindowController());
    controller->m_isDownloading = false;
    controller->window();
    return controller;
}

// A transfer still running when the last owner lets go is cancelled, not left to go on without its
// window.
VMCastrelDownloadWindowController::~VMCastrelDownloadWindowController() { cancelDownload(); }

void VMCastrelDownloadWindowController::loadWindow()
{
    auto window = VMCastrelDownloadWindow::create(kDownloadContentRect, ui::WindowStyle::Titled);
    // The window is passed as an argument because setWindow has not run yet, so the controller
    // does not have it at this point.
    buildContent(*window);
    setWindow(window);
}

// The explanation, the two buttons, and the progress bar and failure strip
// that come and go.
void VMCastrelDownloadWindowController::buildContent(ui::Window& window)
{
    auto content = window.contentView();
    m_contentTextField = ui::TextField::wrappingLabelWithString("");
    m_contentTextField->setFrame(kDownloadContentTextFrame);
    m_installButton = makeDownloadButton();
    m_cancelButton = makeDownloadButton();
    // The controller owns the buttons and the buttons own these actions. A strong reference here
    // would close a cycle and keep the controller alive for good.
    std::weak_ptr<VMCastrelDownloadWindowController> weak = self<VMCastrelDownloadWindowController>();
    m_installButton->setAction([weak](ui::Control&) {
        if (auto controller = weak.lock())
            controller->onInstallButtonClicked();
    });
    m_cancelButton->setAction([weak](ui::Control&) {
        if (auto controller = weak.lock())
            controller->onCancelButtonClicked();
    });
    for (const ui::ViewRef& view : { ui::ViewRef(m_contentTextField), ui::ViewRef(m_installButton), ui::ViewRef(m_cancelButton) })
        content->addSubview(view);
    // The bar and the strip are made here but not added to the content. The members keep them
    // alive while they are out of the window, so they can come and go without being rebuilt.
    m_downloadProgressIndicator = ui::ProgressIndicator::create(ui::Rect(0, 0, kDownloadContentRect.size.width - 40, kDownloadProgressHeight));
    m_downloadProgressIndicator->setIndeterminate(false);
    m_downloadProgressIndicator->setMinValue(0);
    // The range 0 to 1 matches the fraction of received bytes that downloadDidReceiveDataOfLength
    // sets.
    m_downloadProgressIndicator->setMaxValue(1);
    auto strip = ui::Box::create(ui::Rect(0, 0, kDownloadContentRect.size.width, kDownloadFailStripHeight));
    strip->setBoxType(ui::BoxType::Custom);
    m_installFailView = strip;
    m_downloadFailTextField = ui::TextField::labelWithString("");
    m_downloadFailTextField->setFrame(ui::Rect(kDownloadFailTextInset, 7, kDownloadContentRect.size.width - 2 * kDownloadFailTextInset, 18));
    m_installFailView->addSubview(m_downloadFailTextField);
}

void VMCastrelDownloadWindowController::windowDidLoad()
{
    if (auto window = this->window())
        window->setTitle(localized("Share an iPhone/iPad screen"));
    m_contentTextField->setStringValue(localized("A plugin is required to share an iPhone/iPad screen."));
    if (auto strip = std::dynamic_pointer_cast<ui::Box>(m_installFailView))
        strip->setFillColor(ui::Color::colorWithDeviceRed(254 / 255.0, 239 / 255.0, 154 / 255.0, 1));
    m_installButton->setTitle(localized("Install"));
    m_cancelButton->setTitle(localized("Cancel"));
    // This has to follow the two setTitle calls, since the fitting widths depend on the titles.
    resetControlSizeToFit();
}

// Install at the right edge, Cancel directly left of it, each at least 80 wide.
void VMCastrelDownloadWindowController::resetControlSizeToFit()
{
    auto window = this->window();
    auto content = window ? window->contentView() : nullptr;
    const double contentWidth = content ? content->frame().size.width : 0;
    ui::Rect install = m_installButton->frame();
    install.size.width = std::max(kDownloadMinimumButtonWidth, m_installButton->fittingSize().width);
    // With a content width of 480 and both buttons at the minimum of 80, Install starts at 480 -
    // 80 - 10 = 390 and Cancel at 390 - 80 = 310.
    install.origin.x = contentWidth - install.size.width - 10;
    m_installButton->setFrame(install);
    // Copying Install's frame gives Cancel the same y and height; only its width and x are then
    // replaced.
    ui::Rect cancel = install;
    cancel.size.width = std::max(kDownloadMinimumButtonWidth, m_cancelButton->fittingSize().width);
    cancel.origin.x = install.origin.x - cancel.size.width;
    m_cancelButton->setFrame(cancel);
}

// ---- Progress bar and failure strip ----

void VMCastrelDownloadWindowController::addProgressIndicator()
{
    auto window = this->window();
    auto content = window ? window->contentView() : nullptr;
    // A bar already in the content is left alone, so repeated calls neither add it twice nor move
    // it.
    if (!content || m_downloadProgressIndicator->superview() == content)
        return;
    m_downloadProgressIndicator->removeFromSuperview();
    const ui::Rect cancel = m_cancelButton->frame();
    // The position is derived from Cancel's frame each time the bar is added: 12 + 28 + 10 puts it
    // at y 50.
    m_downloadProgressIndicator->setFrame(ui::Rect(20, cancel.origin.y + cancel.size.height + 10, content->frame().size.width - 40,
                                                   m_downloadProgressIndicator->frame().size.height));
    content->addSubview(m_downloadProgressIndicator);
}

void VMCastrelDownloadWindowController::removeProgressIndicator()
{
    if (m_downloadProgressIndicator->superview())
        m_downloadProgressIndicator->removeFromSuperview();
}

void VMCastrelDownloadWindowController::addDownloadFailView()
{
    auto window = this->window();
    auto content = window ? window->contentView() : nullptr;
    if (!content || m_installFailView->superview() == content)
        return;
    m_installFailView->removeFromSuperview();
    const ui::Size size = content->frame().size;
    const double height = m_installFailView->frame().size.height;
    // The strip is fitted to the content's present width and ends at its full height: 150 - 32
    // gives y 118.
    m_installFailView->setFrame(ui::Rect(0, size.height - height, size.width, height));
    content->addSubview(m_installFailView);
}

void VMCastrelDownloadWindowController::removeDownloadFailView()
{
    if (m_installFailView->superview())
        m_installFailView->removeFromSuperview();
}

std::optional<ui::AttributedString> VMCastrelDownloadWindowController::hyperlinkFromString(const std::string& text,
                                                                                         const std::string& url,
                                                                                         const ui::FontRef& font)
{
    if (text.empty())
        return std::nullopt;
    ui::TextAttributes attributes;
    attributes.font = font;
    // Without an address the text still comes back blue and underlined, but carries no link.
    if (!url.empty())
        attributes.link = url;
    attributes.foregroundColor = ui::Color::blueColor();
    attributes.underlineStyle = ui::kUnderlineStyleSingle;
    return ui::AttributedString(text, attributes);
}

// Reason 0: what failed, in red, and the link to the installer package;
// reason 1: "Get URL failed".
void VMCastrelDownloadWindowController::updateFailUIWithReason(int reason)
{
    // Install is enabled again before the strip appears, so the user can retry while the reason is
    // still shown.
    m_installButton->setEnabled(true);
    if (reason == kFailReasonDownload)
        showDownloadFailure();
    else if (reason == kFailReasonNoAddress) {
        // One text field serves both reasons, so each branch sets selectability, text and
        // alignment itself; otherwise the settings of the previous failure would remain.
        m_downloadFailTextField->setSelectable(false);
        m_downloadFailTextField->setStringValue("Get URL failed");
        m_downloadFailTextField->setAlignment(ui::TextAlignment::Center);
    }
    addDownloadFailView();
}

void VMCastrelDownloadWindowController::showDownloadFailure()
{
    m_downloadFailTextField->setSelectable(true);
    if (auto* defaults = base::UserDefaults::standardUserDefaults())
        defaults->setObject(base::Value(base::CodeBundle::mainBundlePath().string()), kAppRunningPathKey);
    const ui::FontRef font = ui::Font::systemFontOfSize(kDownloadFailFontSize);
    ui::TextAttributes failed;
    failed.font = font;
    failed.foregroundColor = ui::Color::redColor();
    ui::AttributedString text(localized("Installation failed, please check your network and try again. Or "), failed);
    auto manager = m_castrelMgr.lock();
    // If the manager is gone the address is empty, and "download manually" is appended as styled
    // text without a link.
    const std::string manual = manager ? manager->getMunualDownloadCastrelURLString() : std::string();
    if (auto link = hyperlinkFromString(localized("download manually"), manual, font))
        text.append(*link);
    m_downloadFailTextField->setAttributedStringValue(text);
    auto* measurer = ui::TextMeasurer::shared();
    const ui::Size textSize = measurer ? measurer->sizeOfString(text) : ui::Size {};
    auto window = this->window();
    auto content = window ? window->contentView() : nullptr;
    // A text narrower than the content is centered both ways: one 16 high in the 32 high strip
    // gets y (32 - 16) / 2 = 8. A wider one is aligned left, so that its beginning shows.
    if (content && content->frame().size.width > textSize.width) {
        m_downloadFailTextField->setAlignment(ui::TextAlignment::Center);
        ui::Rect frame = m_downloadFailTextField->frame();
        frame.size.height = textSize.height;
        frame.origin.y = (m_installFailView->frame().size.height - textSize.height) / 2;
        m_downloadFailTextField->setFrame(frame);
    } else
        m_downloadFailTextField->setAlignment(ui::TextAlignment::Left);
}

// ---- Buttons ----

void VMCastrelDownloadWindowController::onInstallButtonClicked()
{
    // Both tests are needed. m_isDownloading turns true only when a response arrives, and until
    // then the disabled button is what marks a request under way.
    if (m_isDownloading || !m_installButton->isEnabled())
        return;
    m_installButton->setEnabled(false);
    auto manager = m_castrelMgr.lock();
    // On true the button stays disabled while the manager goes on. It is enabled again when the
    // download finishes or fails, when a failure is shown, or on Cancel.
    if (manager && manager->checkCastrelUpdate())
        return;
    updateFailUIWithReason(kFailReasonNoAddress);
    m_isDownloading = false;
    m_installButton->setEnabled(true);
}

void VMCastrelDownloadWindowController::onCancelButtonClicked()
{
    // The transfer is stopped before the controls are reset, and the strip and bar are taken out
    // so that the window opens plain the next time.
    cancelDownload();
    m_isDownloading = false;
    m_installButton->setEnabled(true);
    removeDownloadFailView();
    removeProgressIndicator();
    closeWindow();
}

void VMCastrelDownloadWindowController::closeWindow()
{
    auto window = this->window();
    if (!window || !window->isVisible())
        return;
    // A window shown as a sheet is ended on its parent before it is closed, so the parent is not
    // left with a sheet attached.
    if (auto parent = window->sheetParent())
        parent->endSheet(window.get());
    window->close();
}

void VMCastrelDownloadWindowController::cleanUp()
{
    // Unlike Cancel, this also drops the manager and the stored path. An Install click after it
    // finds no manager and ends in the "Get URL failed" strip, until setCastrelMgr is called
    // again.
    cancelDownload();
    m_castrelMgr.reset();
    m_downloadPath.clear();
    closeWindow();
}

// ---- The download ----

void VMCastrelDownloadWindowController::cancelDownload()
{
    // Clearing the pointer after cancelling makes repeated calls harmless, which matters because
    // Cancel, cleanUp, a new start and the destructor all come through here.
    if (m_downloadURL)
        m_downloadURL->cancel();
    m_downloadURL = nullptr;
}

void VMCastrelDownloadWindowController::startDownloadWithURL(const std::string& url)
{
    if (url.empty())
        return;
    // Any earlier transfer is stopped before the counters are reset, so only one download at a
    // time feeds the bar and the byte count.
    cancelDownload();
    m_downloadProgressIndicator->setDoubleValue(0);
    m_fileSize = 0;
    m_downloadSize = 0;
    auto folders = base::searchPathForDirectoriesInDomains(base::SearchPathDirectory::Downloads, base::UserDomainMask, true);
    const std::filesystem::path downloads = folders.empty() ? std::filesystem::path() : folders.front();
    std::error_code ignored; // a folder that cannot be made fails the download itself
    std::filesystem::create_directories(downloads, ignored);
    net::HttpRequest request;
    request.url = url;
    request.proxy = m_proxy;
    // The downloader is stored before it is started, so cancelDownload can reach it from the first
    // moment.
    m_downloadURL = VMCreateURLDownload(request, downloads, self<VMCastrelDownloadWindowController>());
    m_downloadURL->setFallbackName("castrel.zip");
    m_downloadURL->start();
    downloadDidBegin();
    addProgressIndicator();
    removeDownloadFailView();
}

// Called by startDownloadWithURL itself, not by the downloader. It disables Install also when the
// download was started without a click.
void VMCastrelDownloadWindowController::downloadDidBegin() { m_installButton->setEnabled(false); }

void VMCastrelDownloadWindowController::downloadDidReceiveResponse(int64_t expectedLength)
{
    m_isDownloading = true;
    // The length may be zero or negative when the size is not known; the data callback checks for
    // that before dividing.
    m_fileSize = static_cast<double>(expectedLength);
}

void VMCastrelDownloadWindowController::downloadDidReceiveDataOfLength(int64_t length)
{
    // Without a known total the bar stays at 0 and the division below is never reached.
    if (m_fileSize <= 0 || length <= 0)
        return;
    m_downloadSize += static_cast<double>(length);
    // Each call brings only the newly arrived bytes, so they are summed: 250 and then 500 of 1000
    // move the bar to 0.25 and then 0.75. The cap holds it at 1 if more arrives than was
    // announced.
    m_downloadProgressIndicator->setDoubleValue(std::min(1.0, m_downloadSize / m_fileSize));
}

// Only the configured proxy's challenge reaches here; without credentials
// it is declined, and the download fails rather than waits.
std::optional<net::Credential> VMCastrelDownloadWindowController::downloadDidReceiveAuthenticationChallenge()
{
    auto manager = m_castrelMgr.lock();
    std::string user;
    std::string password;
    if (!manager || !manager->getProxyName(user, password))
        return std::nullopt;
    return net::Credential { user, password };
}

void VMCastrelDownloadWindowController::downloadDidFinish(const std::filesystem::path& path)
{
    // The manager may release this controller during the call below. The extra reference keeps the
    // members, m_downloadPath among them, valid until the method returns.
    auto keepAlive = self<VMCastrelDownloadWindowController>();
    // The state is reset before the manager is called, so whatever it does with this window finds
    // it idle and ready for another Install.
    m_isDownloading = false;
    m_installButton->setEnabled(true);
    m_downloadProgressIndicator->stopAnimation();
    m_downloadPath = path;
    auto download = m_downloadURL; // the manager may drop this window while it installs
    if (auto manager = m_castrelMgr.lock())
        manager->downloadDidFinish(m_downloadPath);
}

void VMCastrelDownloadWindowController::downloadDidFailWithError(const net::TransferError&)
{
    m_isDownloading = false;
    m_installButton->setEnabled(true);
    m_downloadProgressIndicator->stopAnimation();
    // The bar goes before the strip comes, so a failed download does not leave a half-filled bar
    // under the message. m_downloadURL stays set until the next start or cancel clears it.
    removeProgressIndicator();
    updateFailUIWithReason(kFailReasonDownload);
}

std::shared_ptr<VMCastrelDownloadWindow> VMCastrelDownloadWindow::create(const ui::Rect& contentRect, uint32_t styleMask)
{
    // The window's constructor is protected, so make_shared cannot reach it and the object is
    // created with new inside this member.
    return std::shared_ptr<VMCastrelDownloadWindow>(new VMCastrelDownloadWindow(contentRect, styleMask));
}
