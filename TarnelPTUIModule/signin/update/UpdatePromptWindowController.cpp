/*
 * Builds the common part of an update prompt and carries its clicks to the download. A derived
 * prompt calls initPrompt once it is constructed; its loadWindow then calls makePromptWindow,
 * setWindow and awakeFromNib in that order, because the last one works on the window and the
 * views. The release note comes by one of two ways, read in windowDidLoad or brought later by a
 * notification, and both end in showReleaseNote. Until then a spinner stands in its place.
 */
#include "signin/update/UpdatePromptWindowController.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMUtil.h"
#include "signin/login/SignInHelpers.h"
#include "ui/BindAction.h"
#include "ui/View.h"
#include "ui/Window.h"

using signin_helpers::localized;

namespace {

constexpr double kPromptMargin = 20;
constexpr double kPromptButtonHeight = 32;
constexpr double kPromptLogoSize = 64;

} // namespace

void UpdatePromptWindowController::initPrompt()
{
    // The observer holds a weak reference, so the subscription does not keep the prompt alive, and
    // a notification that comes after its end is dropped.
    std::weak_ptr<UpdatePromptWindowController> weak = self<UpdatePromptWindowController>();
    m_subscriptions.observe("Noti_ReleaseNoteForLatestVersion", nullptr, [weak](const base::Notification& notification) {
        if (auto prompt = weak.lock())
            prompt->onLatestVersionReleaseNoteNotification(notification);
    });
}

// The loaded test comes first, so window() is reached only when a window exists.
bool UpdatePromptWindowController::isWindowVisible() { return isWindowLoaded() && window()->isVisible(); }

ui::TextFieldRef UpdatePromptWindowController::makeLabel(const ui::Rect& frame)
{
    ui::TextFieldRef label = ui::TextField::labelWithString({});
    label->setFrame(frame);
    return label;
}

ui::WindowRef UpdatePromptWindowController::makePromptWindow(ui::Size size, const std::string& notesTitle)
{
    auto window = ui::Window::create(ui::Rect({}, size), ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    window->setReleasedWhenClosed(false);
    // The text column starts right of the logo, at 2 * 20 + 64 = 104. In a window 520 wide it is
    // 520 - 104 - 20 = 396 wide.
    const double textLeft = 2 * kPromptMargin + kPromptLogoSize;
    const double textWidth = size.width - textLeft - kPromptMargin;
    m_imageView = ui::ImageView::create(ui::Rect(kPromptMargin, size.height - kPromptMargin - kPromptLogoSize, kPromptLogoSize, kPromptLogoSize));
    m_updateInfo = makeLabel(ui::Rect(textLeft, size.height - 70, textWidth, 20));
    m_notesHeader = makeLabel(ui::Rect(textLeft, size.height - 100, textWidth, 20));
    m_notesHeader->setStringValue(localized(notesTitle));
    // The notes start at 2 * 20 + 32 + 20 = 92, clear of the buttons, whose top is at 52. A window
    // 380 high leaves them 380 - 110 - 92 = 178 points.
    const double notesBottom = 2 * kPromptMargin + kPromptButtonHeight + 20;
    const ui::Rect notesFrame(textLeft, notesBottom, textWidth, size.height - 110 - notesBottom);
    m_updateNoteField = ui::TextView::create(notesFrame);
    m_updateNoteField->setEditable(false);
    m_loadingIndicator = ui::ProgressIndicator::create(ui::Rect(notesFrame.midX() - 8, notesFrame.midY() - 8, 16, 16));
    m_yesButton = VMButton::create(ui::Rect(size.width - kPromptMargin - 100, kPromptMargin, 100, kPromptButtonHeight));
    m_noButton = VMButton::create(ui::Rect(size.width - kPromptMargin - 200, kPromptMargin, 100, kPromptButtonHeight));
    for (const ui::ViewRef& view : { ui::ViewRef(m_imageView), ui::ViewRef(m_updateInfo), ui::ViewRef(m_notesHeader),
                                     ui::ViewRef(m_updateNoteField), ui::ViewRef(m_loadingIndicator), ui::ViewRef(m_yesButton),
                                     ui::ViewRef(m_noButton) })
        window->contentView()->addSubview(view);
    auto me = self<UpdatePromptWindowController>();
    ui::bindAction(m_yesButton, me, &UpdatePromptWindowController::onYES, "onYES:");
    ui::bindAction(m_noButton, me, &UpdatePromptWindowController::onNO, "onNO:");
    return window;
}

void UpdatePromptWindowController::awakeFromNib()
{
    // Needs setWindow to have run, since the level and position are set on the controller's own
    // window.
    ui::WindowRef window = this->window();
    window->setLevel(VMUtil::getNormalWindowLevel());
    window->center();
    m_updateInfo->setStringValue(localized("A new version of Vela is available!"));
    const char* logo = VMProductBuildMgr::isBuildForVelaUs() ? "VPLogo" : "PeltoLogo";
    if (ui::ImageRef image = VPBundleHelper::getImageByName(logo))
        m_imageView->setImage(image->copy());
    m_yesButton->setTitle(localized("Update now"));
    m_noButton->setTitle(localized("Later"));
    layOutButtons();
}

// Each button is as wide as its title plus 35 points; "Update now" keeps its
// right edge and "Later" ends where "Update now" begins.
void UpdatePromptWindowController::layOutButtons()
{
    // In a window 520 wide "Update now" starts out from 400 to 500. With a title 80 wide it
    // becomes 115 wide at x = 385; a "Later" title 40 wide then gives a button 75 wide at x = 310.
    ui::Rect yes = m_yesButton->frame();
    const double right = yes.maxX();
    yes.size.width = m_yesButton->getTitleStringWidth() + kButtonTitlePadding;
    yes.origin.x = right - yes.size.width;
    m_yesButton->setFrame(yes);
    ui::Rect no = m_noButton->frame();
    no.size.width = m_noButton->getTitleStringWidth() + kButtonTitlePadding;
    no.origin.x = yes.origin.x - no.size.width;
    m_noButton->setFrame(no);
}

void UpdatePromptWindowController::windowDidLoad()
{
    // A missing helper, no note and an empty note are treated alike: the spinner runs until the
    // notification comes.
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    const std::optional<std::string> note = app ? app->GetLatestVersionReleaseNote() : std::nullopt;
    if (note && !note->empty()) {
        showReleaseNote(*note);
        return;
    }
    m_updateNoteField->setHidden(true);
    m_loadingIndicator->setHidden(false);
    m_loadingIndicator->startAnimation();
}

void UpdatePromptWindowController::onLatestVersionReleaseNoteNotification(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    // Without user info this is a null value, which the string test below turns away. Before the
    // window is loaded there is no text view to fill, so the note is dropped here and
    // windowDidLoad asks the helper for it.
    const base::Value& note = info ? (*info)["Param_ReleaseNoteForLatestNote"] : base::Value::null();
    if (!note.isString() || !isWindowLoaded())
        return;
    showReleaseNote(note.stringValue());
}

void UpdatePromptWindowController::showReleaseNote(const std::string& note)
{
    m_updateNoteField->setString(note);
    m_updateNoteField->setHidden(false);
    m_loadingIndicator->stopAnimation();
    m_loadingIndicator->setHidden(true);
}

void UpdatePromptWindowController::onYES()
{
    // A visible download window is only raised, so a second click on an update prompt does not
    // start the download over.
    const bool running = UpdateNowAction::bringRunningDownloadForward();
    close();
    if (!running)
        m_updateNow.startUpdate();
}

void UpdatePromptWindowController::onNO() { close(); }

void UpdatePromptWindowController::cleanUpPrompt()
{
    // Observing stops before the rest is torn down, so a late note no longer reaches the prompt.
    m_subscriptions.cancelAll();
    m_updateNow.cleanUp();
    close();
}
