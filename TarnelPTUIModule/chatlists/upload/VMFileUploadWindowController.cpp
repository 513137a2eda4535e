// The upload window's sections, their order in the window and the state of
// its buttons; choosing files, the rows and renaming are in FileUploadSession.cpp.
#include "chatlists/VMFileUploadWindowController.h"

#include <algorithm>
#include <cstdio>

#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/Singleton.h"
#include "chatlists/upload/VMFileUploadView.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Layer.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kMargin = 16;
constexpr double kOperationsHeight = 56;
constexpr double kShareOptionHeight = 46;
constexpr double kShareDescriptionHeight = 52;
constexpr double kExceedHeight = 34;
constexpr double kPlaceholderHeight = 10;
constexpr double kChooseHeight = 80;
constexpr double kUploadButtonWidth = 150;
constexpr double kOperationButtonHeight = 28;
constexpr double kLabelHeight = 17;
constexpr double kTokenHeight = 34;
constexpr const char* kConnectReturn = "kIM_ConnectRetrurn";

base::Singleton<VMFileUploadWindowController>& sharedUploadWindow()
{
    // Made on the first call and never deleted here, so the holder's destructor does not run at
    // exit.
    static auto* shared = new base::Singleton<VMFileUploadWindowController>([] {
        // The local subclass gives make_shared a public default constructor to call.
        struct Made final : VMFileUploadWindowController { };
        return std::make_shared<Made>();
    });
    return *shared;
}

ui::ViewRef section(double height) { return ui::View::create(ui::Rect(0, 0, VMFileUploadWindowController::kWidth, height)); }

ui::TextFieldRef sectionLabel(const ui::Rect& frame)
{
    auto label = ui::TextField::labelWithString("");
    label->setFrame(frame);
    return label;
}

} // namespace

VMFileUploadWindowController* VMFileUploadWindowController::defaultUploadWindowController() { return sharedUploadWindow().get(); }

std::shared_ptr<VMChatOpenPanel> VMChatOpenPanel::create()
{
    std::shared_ptr<VMChatOpenPanel> panel(new VMChatOpenPanel());
    // Runs once a shared pointer owns the panel, which is not yet so inside the constructor.
    panel->setUpContent();
    return panel;
}

void VMChatOpenPanel::enableOKButton(bool enable)
{
    if (auto ok = okButton())
        ok->setEnabled(enable);
}

// ---- The window ----

void VMFileUploadWindowController::loadWindow()
{
    // The size is only a start; resizeWindow fits the window to its sections later.
    auto window = ui::Window::create(ui::Rect(0, 0, kWidth, kOperationsHeight), ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    // The controller goes on using the window after the user closes it, so closing must not
    // release it.
    window->setReleasedWhenClosed(false);
    setWindow(window);
}

// The order matters: both groups of sections must exist before localizeTexts writes to their
// controls, and updateUI comes last because it stacks them and reads the checkbox.
void VMFileUploadWindowController::windowDidLoad()
{
    window()->setLevel(VMUtil::getFloatingWindowLevel());
    m_stackView = VMFileTransmissionStackView::create({});
    m_stackView->setScrollable(false);
    window()->setContentView(m_stackView);
    makeSections();
    makeShareSections();
    window()->setBackgroundColor(ui::Color::whiteColor());
    localizeTexts();
    m_subscriptions.observe(kConnectReturn, nullptr, [this](const base::Notification& note) {
        // A notification without user info or without errorID counts as no error, just like
        // errorID 0, and lifts the block on uploading.
        const base::Value* error = note.userInfo() ? note.userInfo()->find("errorID") : nullptr;
        setDisable(error && error->longLongValue() != 0);
    });
    updateUI();
}

// Builds the sections without putting them in the window; updateUI decides which of them are
// stacked. The choose section is not on its list.
void VMFileUploadWindowController::makeSections()
{
    m_viewOperations = section(kOperationsHeight);
    m_btnUpload = ui::Button::create(ui::Rect(kWidth - kMargin - kUploadButtonWidth, (kOperationsHeight - kOperationButtonHeight) / 2, kUploadButtonWidth, kOperationButtonHeight));
    // Return presses the upload button.
    m_btnUpload->setKeyEquivalent("\r");
    m_viewOperations->addSubview(m_btnUpload);
    m_viewFileNamberExceed = VMFileUploadExceedView::create(ui::Rect(0, 0, kWidth, kExceedHeight));
    // The text starts at x 28, which is 12 points inside the pink shape, itself inset by 16.
    // Vertically it is centred: (34 - 17) / 2 = 8.5.
    m_txtFileNamberExceedLabel = sectionLabel(ui::Rect(kMargin + 12, (kExceedHeight - kLabelHeight) / 2, kWidth - 2 * kMargin - 24, kLabelHeight));
    m_txtFileNamberExceedLabel->setTextColor(ui::Color::redColor());
    m_viewFileNamberExceed->addSubview(m_txtFileNamberExceedLabel);
    m_viewItems = VMFileTransmissionStackView::create({});
    m_viewPlaceholder = section(kPlaceholderHeight);
    m_viewChoose = section(kChooseHeight);
    m_viewChoose->setWantsLayer(true);
    m_viewChoose->layer()->backgroundColor = ui::Color::whiteColor();
    m_btnChoose = ui::Button::create(ui::Rect(kMargin, 40, 100, kOperationButtonHeight));
    m_txtChooseLabel = sectionLabel(ui::Rect(kMargin, 12, kWidth - 2 * kMargin, kLabelHeight));
    m_viewChoose->addSubview(m_btnChoose);
    m_viewChoose->addSubview(m_txtChooseLabel);
    auto me = self<VMFileUploadWindowController>();
    ui::bindAction(m_btnUpload, me, &VMFileUploadWindowController::performUpload, "performUpload:");
    ui::bindAction(m_btnChoose, me, &VMFileUploadWindowController::performUploadFile, "performUploadFile:");
}

void VMFileUploadWindowController::makeShareSections()
{
    m_viewShareDescription = section(kShareDescriptionHeight);
    m_btnShareAfterUpload = ui::Button::checkboxWithTitle("");
    // The checkbox spans y 27 to 45 and the label below it 8 to 25, so the two do not overlap
    // within the 52 points.
    m_btnShareAfterUpload->setFrame(ui::Rect(kMargin, kShareDescriptionHeight - kLabelHeight - 8, kWidth - 2 * kMargin, 18));
    m_txtShareLabel = sectionLabel(ui::Rect(kMargin + 20, 8, kWidth - 2 * kMargin - 20, kLabelHeight));
    m_txtShareLabel->setTextColor(ui::Color::secondaryLabelColor());
    m_viewShareDescription->addSubview(m_btnShareAfterUpload);
    m_viewShareDescription->addSubview(m_txtShareLabel);
    m_viewShareOption = section(kShareOptionHeight);
    m_viewToken = ui::View::create(ui::Rect(kMargin, (kShareOptionHeight - kTokenHeight) / 2, kWidth - 2 * kMargin, kTokenHeight));
    m_viewShareOption->addSubview(m_viewToken);
    m_tokenShareVC = VMShareTokenFieldController::create();
    // A plain pointer to this controller, taken back in the destructor.
    m_tokenShareVC->setDelegate(this);
    // The frame is relative to m_viewToken, hence the zero origin: the field fills its holder
    // exactly.
    m_tokenShareVC->view()->setFrame(ui::Rect(ui::Point(), m_viewToken->frame().size));
    m_viewToken->addSubview(m_tokenShareVC->view());
    ui::bindAction(m_btnShareAfterUpload, self<VMFileUploadWindowController>(), &VMFileUploadWindowController::performChangeShareStatus,
                   "performChangeShareStatus:");
}

void VMFileUploadWindowController::localizeTexts()
{
    // Holds until validateUploadButton chooses between this title and the sharing one.
    m_btnUpload->setTitle(VPBundleHelper::localizedString("Upload"));
    m_btnChoose->setTitle(VPBundleHelper::localizedString("Browse"));
    m_btnShareAfterUpload->setTitle(VPBundleHelper::localizedString("Share with others"));
    m_txtChooseLabel->setStringValue(VPBundleHelper::localizedString("You can upload up to 5 files at a time."));
    m_txtFileNamberExceedLabel->setStringValue(VPBundleHelper::localizedString("You can upload up to 5 files at a time."));
    m_txtShareLabel->setStringValue(VPBundleHelper::localizedString("Files are private until they are shared in group."));
}

VMFileUploadWindowController::~VMFileUploadWindowController()
{
    // The handler captures this, so it is cancelled before anything else is taken apart.
    m_subscriptions.cancelAll();
    // Rows are shared and may outlive the controller, so they must not keep a pointer to it.
    for (const auto& row : m_items)
        row->setDelegate(nullptr);
    if (m_tokenShareVC)
        m_tokenShareVC->setDelegate(nullptr);
    if (m_viewChoose)
        m_viewChoose->removeFromSuperview();
    if (!m_stagingFolder.empty()) {
        // The error-code form does not throw on a file system error; an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_stagingFolder, ignored);
    }
}

// ---- State ----

bool VMFileUploadWindowController::exceed()
{
    // Exactly kMaxFiles rows are still allowed.
    const bool tooMany = m_items.size() > kMaxFiles;
    // Not a pure query: each call also greys or frees the share checkbox, so removing surplus rows
    // frees it at the next updateUI.
    if (m_btnShareAfterUpload)
        m_btnShareAfterUpload->setEnabled(!tooMany);
    return tooMany;
}

bool VMFileUploadWindowController::needShare() const
{
    // Before the sections are built there is no checkbox, and the answer is false.
    return m_btnShareAfterUpload && m_btnShareAfterUpload->state() == ui::ControlState::On;
}

std::vector<std::string> VMFileUploadWindowController::allowedPaths() const
{
    // One path per row, in row order and unfiltered; surplus or invalid rows show in the button's
    // state, not here.
    std::vector<std::string> paths;
    for (const auto& row : m_items)
        paths.push_back(row->fullPath());
    return paths;
}

std::vector<std::shared_ptr<VPFriend>> VMFileUploadWindowController::destinations() const
{
    return m_tokenShareVC ? m_tokenShareVC->selections() : std::vector<std::shared_ptr<VPFriend>>();
}

void VMFileUploadWindowController::setDisable(bool disable)
{
    // Compared before the flag is overwritten. Before the window is loaded there is no button to
    // update, so the flag is only kept for a later validation.
    const bool changed = disable != m_disable;
    m_disable = disable;
    if (changed && isWindowLoaded())
        validateUploadButton();
}

// The sections from the bottom of the window up.
void VMFileUploadWindowController::updateUI()
{
    // In these two states the stack, the button and the window size are left as they are.
    if (m_status == kIdle || m_status == kChoosing)
        return;
    // With sharing on and too many files the order is operations, share option, description,
    // notice, items, placeholder; with neither, the share option and the notice drop out.
    std::vector<ui::ViewRef> sections { m_viewOperations };
    // When the token field leaves the window, its completion list has to close with it.
    if (needShare())
        sections.push_back(m_viewShareOption);
    else
        m_tokenShareVC->closeCompletionWindow();
    sections.push_back(m_viewShareDescription);
    if (exceed())
        sections.push_back(m_viewFileNamberExceed);
    sections.push_back(m_viewItems);
    sections.push_back(m_viewPlaceholder);
    m_stackView->setViews(sections);
    m_stackView->setScrollable(false);
    // Must come before resizeWindow, which reads the stack's frame size.
    m_stackView->update();
    validateUploadButton();
    resizeWindow();
}

void VMFileUploadWindowController::validateUploadButton()
{
    if (needShare()) {
        m_btnUpload->setTitle(VPBundleHelper::localizedString("Upload and Share"));
        // Sharing needs at least one recipient; without one the button is disabled at once and the
        // rows are not validated.
        if (destinations().empty()) {
            m_btnUpload->setEnabled(false);
            return;
        }
    } else {
        m_btnUpload->setTitle(VPBundleHelper::localizedString("Upload"));
    }
    // Stops at the first invalid row, so later rows are not asked in that pass. For an empty list
    // the result is true.
    const bool allValid = std::all_of(m_items.begin(), m_items.end(), [](const auto& row) { return row->validate(); });
    m_btnUpload->setEnabled(!m_disable && m_items.size() <= kMaxFiles && allValid);
}

// The window fits its content and keeps its top edge.
void VMFileUploadWindowController::resizeWindow()
{
    ui::WindowRef shown = window();
    const ui::Rect frame = shown->frame();
    const ui::Size content = m_stackView->frame().size;
    const ui::Rect fitted = shown->frameRectForContentRect(ui::Rect(frame.origin, content));
    // The origin is the bottom-left corner, so a new height moves it. With y 300 and height 200
    // the top is 500; a fitted height of 260 puts y at 240.
    const double top = frame.origin.y + frame.size.height;
    shown->setFrame(ui::Rect(frame.origin.x, top - fitted.size.height, fitted.size.width, fitted.size.height), true, false);
    // Sections may have come or gone, so the Tab order is worked out again.
    shown->recalculateKeyViewLoop();
    refreshTitle();
}

void VMFileUploadWindowController::refreshTitle()
{
    if (m_status == kIdle) {
        window()->setTitle(VPBundleHelper::localizedString("Upload Files to My Personal Folder"));
        return;
    }
    // Each translation must keep exactly one %d, because a single int is passed. Three rows give
    // "Upload Files(3 file selected)" in the English text.
    const std::string format = VPBundleHelper::localizedString("Upload Files(%d file selected)");
    char title[256];
    // A longer title is cut to 255 bytes and still ends with a null.
    std::snprintf(title, sizeof title, format.c_str(), static_cast<int>(m_items.size()));
    window()->setTitle(title);
}

void VMFileUploadWindowController::shareTokenFieldControllerSelectionDidChanged(VMShareTokenFieldController& /*controller*/)
{
    // Recipients affect only the button, so the sections are not stacked again.
    validateUploadButton();
}
