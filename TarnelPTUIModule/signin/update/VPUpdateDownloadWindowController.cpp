/*
 * Lays out the installer download window, works out which package to fetch and from where, and
 * starts or cancels the transfer. create loads the window at once, so the later steps find their
 * views in place. startDownload, which Retry runs too, resets the display and hands this
 * controller to the transfer, whose callbacks then drive the same labels, bar and buttons.
 * m_download stands for the running transfer and m_savePath for a finished, verified file.
 */
#include "signin/VPUpdateDownloadWindowController.h"

#include <cstdio>
#include <system_error>

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/CodeBundle.h"
#include "base/StringFormat.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "phone/VMSIPCallDownloadMgr.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "signin/login/SignInHelpers.h"
#include "ui/OutsideAddress.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

// The "UpdateDownloadWindow" layout, built in code, and what the window does
// up to the start of a download.
namespace {

const ui::Rect kContentRect(0, 0, 440, 120);
constexpr double kButtonY = 12;
constexpr double kButtonRightMargin = 14;
constexpr const char* kLatestFolder = "latest";
constexpr const char* kCastrelPlugIn = "castrel.app";

ui::ButtonRef makeUpdateButton(const ui::ViewRef& content)
{
    auto button = ui::Button::buttonWithTitle({});
    button->setFrame(ui::Rect(0, kButtonY, 90, 28));
    content->addSubview(button);
    return button;
}

ui::TextFieldRef makeUpdateLabel(const ui::ViewRef& content, const ui::Rect& frame)
{
    auto label = ui::TextField::labelWithString({});
    label->setFrame(frame);
    content->addSubview(label);
    return label;
}

} // namespace

std::shared_ptr<VPUpdateDownloadWindowController> VPUpdateDownloadWindowController::create()
{
    std::shared_ptr<VPUpdateDownloadWindowController> controller(new VPUpdateDownloadWindowController());
    // Called for its effect: it loads the window, and startDownload uses the views without
    // checking them.
    controller->window();
    return controller;
}

VPUpdateDownloadWindowController::~VPUpdateDownloadWindowController() { cancelDownload(); }

ui::WindowRef VPUpdateDownloadWindowController::findWindow(const std::function<bool(const ui::Window&)>& accept)
{
    ui::Application* application = ui::Application::sharedApplication();
    if (!application)
        return nullptr;
    for (const ui::WindowRef& window : application->windows()) {
        // A download window is recognised by the type of its controller. An empty accept takes the
        // first one found; UpdateNowAction passes a visibility test, because a closed window lives
        // on hidden and must not count as running.
        const bool runsDownload = std::dynamic_pointer_cast<VPUpdateDownloadWindowController>(window->windowController()) != nullptr;
        if (runsDownload && (!accept || accept(*window)))
            return window;
    }
    return nullptr;
}

void VPUpdateDownloadWindowController::loadWindow()
{
    auto window = ui::Window::create(kContentRect, ui::WindowStyle::Titled | ui::WindowStyle::Miniaturizable);
    // Shown again by its owner for the next update: closing only hides it.
    window->setReleasedWhenClosed(false);
    auto content = window->contentView();
    m_infoString = makeUpdateLabel(content, ui::Rect(20, 88, 400, 18));
    m_progress = ui::ProgressIndicator::create(ui::Rect(20, 66, 400, 12));
    content->addSubview(m_progress);
    m_sizeString = makeUpdateLabel(content, ui::Rect(20, 44, 400, 16));
    m_manualButton = makeUpdateButton(content);
    m_retryButton = makeUpdateButton(content);
    m_button = makeUpdateButton(content);
    auto me = self<VPUpdateDownloadWindowController>();
    ui::bindAction(m_button, me, &VPUpdateDownloadWindowController::onCancelClicked, "onCancel:");
    ui::bindAction(m_retryButton, me, &VPUpdateDownloadWindowController::onRetry, "onRetry:");
    ui::bindAction(m_manualButton, me, &VPUpdateDownloadWindowController::onManual, "onManual:");
    setWindow(window);
    awakeFromNib();
}

// "Cancel" 14 points from the right edge, "Retry" directly left of it and
// "Manual Update" directly left of "Retry".
void VPUpdateDownloadWindowController::awakeFromNib()
{
    m_button->setTitle(signin_helpers::localized("Cancel"));
    m_retryButton->setTitle(signin_helpers::localized("Retry"));
    m_manualButton->setTitle(signin_helpers::localized("Manual Update"));
    // Holds the right edge for the next button, so the order of the list sets the order on screen.
    // It starts at 440 - 14 = 426: a "Cancel" 70 wide goes to x = 356, and a "Retry" 60 wide then
    // goes to x = 296.
    double right = kContentRect.size.width - kButtonRightMargin;
    for (const ui::ButtonRef& button : { m_button, m_retryButton, m_manualButton }) {
        button->sizeToFit();
        ui::Rect frame = button->frame();
        frame.origin = ui::Point(right - frame.size.width, kButtonY);
        button->setFrame(frame);
        right = frame.origin.x;
    }
    window()->setTitle(signin_helpers::localized("Updating"));
    m_retryButton->setHidden(true);
    m_sizeString->setHidden(true);
    m_progress->setIndeterminate(false);
    m_progress->setMinValue(0);
    // The bar runs from 0 to 1 because it is given received bytes over expected bytes: 5 MB of 20
    // MB sets it to 0.25.
    m_progress->setMaxValue(1);
    m_progress->setDoubleValue(0);
}

// ---- Which package, from where ----

bool VPUpdateDownloadWindowController::isITPackage()
{
    const auto info = base::CodeBundle::infoDictionary(base::CodeBundle::mainBundlePath());
    const base::Value* value = info ? info->find(kITPackageInfoKey) : nullptr;
    // Only a real boolean true counts; a missing key or a string such as "true" does not make an
    // IT package.
    return value && value->type() == base::Value::Type::Bool && value->boolValue();
}

bool VPUpdateDownloadWindowController::isSipInstalled() { return VMSIPCallDownloadMgr::isSipInstalled(); }

bool VPUpdateDownloadWindowController::isCastrelInstalled()
{
    const std::filesystem::path frameworks = base::CodeBundle::privateFrameworksPath(base::CodeBundle::mainBundlePath());
    // With the error code, a path that cannot be examined counts as not installed instead of
    // throwing.
    std::error_code ignored;
    return !frameworks.empty() && std::filesystem::exists(frameworks / kCastrelPlugIn, ignored);
}

// A build for the service with neither add-on gets the Pelto package, as
// every other build does.
std::string VPUpdateDownloadWindowController::getPackageURLPath()
{
    if (VMProductBuildMgr::isBuildForVelaUs() || VMProductBuildMgr::isBuildForREVodurud()) {
        // The first match wins: an IT package keeps its own template whatever add-ons it has, and
        // a client with both add-ons gets the SIP template.
        if (isITPackage())
            return kITPackageTemplate;
        if (isSipInstalled())
            return kSipPackageTemplate;
        if (isCastrelInstalled())
            return kFullPackageTemplate;
    }
    return kPeltoPackageTemplate;
}

std::optional<std::string> VPUpdateDownloadWindowController::getLatestVersion()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    return app ? app->getLatestVersionString() : std::nullopt;
}

// The service's web address, then the version folder ("latest" without one).
std::string VPUpdateDownloadWindowController::packageURLString()
{
    const std::optional<std::string> domain = VPPTUtilHelper::sharedHelper()->getProductDomain();
    // An empty result tells the caller that no address can be formed.
    if (!domain || domain->empty())
        return {};
    std::string version = getLatestVersion().value_or("");
    if (version.empty())
        version = kLatestFolder;
    // The values fill the template in this order, domain first and version second.
    return base::stringWithFormat(getPackageURLPath(), { *domain, version });
}

// ---- Sizes ----

std::string VPUpdateDownloadWindowController::formattedSizeString(int32_t bytes)
{
    // Examples: 1572864 gives "1.50 MB", 524288 gives "512 KB" and 1048575 gives "1023 KB", as the
    // division drops the remainder. From 1 to 1024 bytes the text is "1 KB", so only an exact zero
    // shows as "0 KB".
    constexpr int32_t kMegabyte = 1048576;
    char text[32];
    if (bytes >= kMegabyte)
        std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(static_cast<float>(bytes) / kMegabyte));
    else if (bytes >= 1025)
        std::snprintf(text, sizeof text, "%u KB", static_cast<unsigned>(bytes / 1024));
    else
        return signin_helpers::localized(bytes == 0 ? "0 KB" : "1 KB");
    return text;
}

// ---- Starting ----

void VPUpdateDownloadWindowController::startDownload()
{
    m_manualButton->setHidden(true);
    m_retryButton->setHidden(true);
    // A window used before still says "Install": while this download runs
    // its button cancels it, rather than installing an older file.
    m_button->setTitle(signin_helpers::localized("Cancel"));
    m_infoString->setStringValue(signin_helpers::localized("Downloading file"));
    m_infoString->setHidden(false);
    m_sizeString->setStringValue({});
    m_sizeString->setHidden(false);
    m_progress->setDoubleValue(0);
    // While the expected size is zero, incoming data leaves the bar and the size text alone; the
    // response sets it before progress can be shown.
    m_fileSize = 0;
    m_downloadSize = 0;
    const std::string url = packageURLString();
    if (url.empty())
        return;
    // The earlier transfer is cancelled before its handle is replaced below, since the counters
    // are meant for one transfer at a time.
    cancelDownload();
    // The install step works on this path, so an earlier package must be forgotten.
    // downloadDidFinish sets it again only after the new file is verified.
    m_savePath.clear();
    std::error_code noTemporaryFolder;
    // With the error code, a missing temporary folder gives an empty path rather than an
    // exception.
    const std::filesystem::path folder = std::filesystem::temp_directory_path(noTemporaryFolder);
    net::HttpRequest request;
    request.url = url;
    request.proxy = m_proxy;
    m_download = VMCreateURLDownload(std::move(request), folder, self<VPUpdateDownloadWindowController>());
    // The name is the last component of the template: one ending in "/a/b.pkg" gives "b.pkg".
    m_download->setFallbackName(std::filesystem::path(getPackageURLPath()).filename().string());
    m_download->start();
}

void VPUpdateDownloadWindowController::cancelDownload()
{
    // Dropping the handle makes a repeated call harmless, so startDownload, the destructor and the
    // Cancel button need no check of their own.
    if (m_download)
        m_download->cancel();
    m_download = nullptr;
}

// ---- Buttons ----

void VPUpdateDownloadWindowController::onRetry() { startDownload(); }

void VPUpdateDownloadWindowController::onManual()
{
    auto root = ptmanagers::loader();
    // A missing loader and a missing address both give an empty page. The window closes only once
    // the page has been opened, so otherwise Retry stays within reach.
    const std::string page = root ? root->getNewVersionDownloadUrl().value_or("") : std::string();
    if (page.empty() || !ui::openOutsideAddress(page, ui::OutsideAddressKinds::WebPages, "update"))
        return;
    closeWindow();
}

void VPUpdateDownloadWindowController::closeWindow()
{
    if (auto window = this->window())
        window->close();
}

void VPUpdateDownloadWindowController::cleanUp()
{
    // Detaches the buttons so that clicks no longer reach this controller. A transfer still
    // running is ended by the destructor, not here.
    for (const ui::ButtonRef& button : { m_button, m_retryButton, m_manualButton })
        if (button)
            button->setTargetAction({});
}
