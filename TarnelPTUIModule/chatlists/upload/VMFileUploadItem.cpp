/*
 * Builds and runs one row of the upload window: icon, name, size, and buttons to rename or delete
 * the file. The row is driven by m_path, m_editing and m_mouseHover, and updateState turns these
 * into what is visible, so code that changes the editing state calls it afterwards. Button presses
 * and text field events change that state or go to the delegate, which removes the row or renames
 * the file. The root view and rename field hold plain pointers back to the row, which the
 * destructor clears.
 */
#include "chatlists/VMFileUploadItem.h"

#include <filesystem>

#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMFileTransmissionButton.h"
#include "chatlists/upload/FileUploadPath.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Cursor.h"
#include "ui/Font.h"
#include "ui/Window.h"

namespace {

constexpr double kIconX = 24;
constexpr double kIconSize = 32;
constexpr double kTextX = 62;
constexpr double kTitleY = 26;
constexpr double kTextHeight = 17;
constexpr double kDescriptionY = 7;
constexpr double kRenameY = 23;
constexpr double kRenameHeight = 22;
constexpr double kControlX = 300;
constexpr double kControlWidth = 124;
constexpr double kButtonWidth = 58;
constexpr double kButtonHeight = 24;

ui::ViewRef controlGroup(const std::vector<ui::ButtonRef>& buttons)
{
    auto group = ui::View::create(ui::Rect(0, 0, kControlWidth, kButtonHeight));
    // Buttons are packed against the right edge: two start at 124 - 116 = 8 and 66, a single one
    // at 66, so the last button keeps its place in every group.
    double x = kControlWidth - kButtonWidth * static_cast<double>(buttons.size());
    for (const auto& button : buttons) {
        button->setFrameOrigin({ x, 0 });
        group->addSubview(button);
        x += kButtonWidth;
    }
    return group;
}

std::shared_ptr<VMFileTransmissionButton> rowButton()
{
    auto button = VMFileTransmissionButton::create(ui::Rect(0, 0, kButtonWidth, kButtonHeight));
    button->setCursor(ui::Cursor::pointingHandCursor());
    return button;
}

} // namespace

// ---- The rename field ----

std::shared_ptr<VMRenameTextField> VMRenameTextField::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMRenameTextField>(new VMRenameTextField(frame));
}

bool VMRenameTextField::becomeFirstResponder()
{
    // The base class decides first, and the row hears only of a focus change that took place. The
    // row pointer is null once the row is gone.
    const bool accepted = ui::TextField::becomeFirstResponder();
    if (accepted && m_row)
        m_row->renameTextFieldBecomeFirstResponder();
    return accepted;
}

bool VMRenameTextField::resignFirstResponder()
{
    const bool accepted = ui::TextField::resignFirstResponder();
    if (accepted && m_row)
        m_row->renameTextFieldResignFirstResponder();
    return accepted;
}

// ---- The row ----

std::vector<std::shared_ptr<VMFileUploadItem>> VMFileUploadItem::itemsWithRepresentedObjects(const std::vector<std::string>& paths)
{
    std::vector<std::shared_ptr<VMFileUploadItem>> items;
    for (const auto& path : paths)
        items.push_back(create(path));
    return items;
}

std::shared_ptr<VMFileUploadItem> VMFileUploadItem::create(const std::string& path)
{
    std::shared_ptr<VMFileUploadItem> item(new VMFileUploadItem(path));
    item->setRepresentedObject(base::Value(path));
    // Asking for the view makes loadView run now. It has to wait until the shared pointer exists,
    // because building the view calls self() for the delegate and the button actions.
    item->view();
    return item;
}

VMFileUploadItem::~VMFileUploadItem()
{
    // The views can outlive the row while a superview holds them, so their pointers back are
    // cleared. uploadView gives null when no view was loaded, which avoids building one during
    // destruction.
    if (auto shown = uploadView())
        shown->setDelegate(nullptr);
    if (m_txtRename) {
        m_txtRename->setRow(nullptr);
        m_txtRename->setDelegate(nullptr);
    }
}

std::shared_ptr<VMFileUploadView> VMFileUploadItem::uploadView() const
{
    return isViewLoaded() ? std::dynamic_pointer_cast<VMFileUploadView>(const_cast<VMFileUploadItem*>(this)->view()) : nullptr;
}

void VMFileUploadItem::loadView()
{
    auto root = VMFileUploadView::create(ui::Rect(0, 0, kWidth, kHeight));
    root->setDelegate(this);
    // The view is set before the rest is built, because awakeFromNib ends in updateState, which
    // asks for view() again. The texts and buttons must exist by then too.
    setView(root);
    makeTexts(root);
    makeControls(root);
    awakeFromNib();
}

void VMFileUploadItem::makeTexts(const ui::ViewRef& root)
{
    m_viewIcon = ui::ImageView::create(ui::Rect(kIconX, (kHeight - kIconSize) / 2, kIconSize, kIconSize));
    m_txtTitle = ui::TextField::labelWithString("");
    m_txtTitle->setFrame(ui::Rect(kTextX, kTitleY, kTitleWidth, kTextHeight));
    m_txtDescription = ui::TextField::labelWithString("");
    m_txtDescription->setFont(ui::Font::systemFontOfSize(ui::Font::kSmallSystemFontSize));
    m_txtDescription->setFrame(ui::Rect(kTextX, kDescriptionY, kTitleWidth, kTextHeight));
    m_txtRename = VMRenameTextField::create(ui::Rect(kTextX, kRenameY, kTitleWidthHovered, kRenameHeight));
    m_txtRename->setRow(this);
    m_txtRename->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(self<VMFileUploadItem>()));
    m_txtRename->setHidden(true);
    for (const ui::ViewRef& part : { ui::ViewRef(m_viewIcon), ui::ViewRef(m_txtTitle), ui::ViewRef(m_txtDescription), ui::ViewRef(m_txtRename) })
        root->addSubview(part);
}

void VMFileUploadItem::makeControls(const ui::ViewRef& root)
{
    // A fixed container that is hidden until the pointer is over the row. The three button groups
    // below are built detached, and updateState puts one of them in at a time.
    m_viewControl = ui::View::create(ui::Rect(kControlX, (kHeight - kButtonHeight) / 2, kControlWidth, kButtonHeight));
    m_viewControl->setHidden(true);
    root->addSubview(m_viewControl);
    m_btnRename = rowButton();
    m_btnDelete = rowButton();
    m_btnApply = rowButton();
    m_btnCancle = rowButton();
    m_btnBigDelete = rowButton();
    m_viewNomal = controlGroup({ m_btnRename, m_btnDelete });
    m_viewEditing = controlGroup({ m_btnApply, m_btnCancle });
    m_viewBigFile = controlGroup({ m_btnBigDelete });
    auto me = self<VMFileUploadItem>();
    ui::bindAction(m_btnRename, me, &VMFileUploadItem::performRename, "performRename:");
    ui::bindAction(m_btnDelete, me, &VMFileUploadItem::performDelete, "performDelete:");
    ui::bindAction(m_btnBigDelete, me, &VMFileUploadItem::performDelete, "performDelete:");
    ui::bindAction(m_btnApply, me, &VMFileUploadItem::performApply, "performApply:");
    ui::bindAction(m_btnCancle, me, &VMFileUploadItem::performCancle, "performCancle:");
}

void VMFileUploadItem::awakeFromNib()
{
    m_btnApply->setTitle(VPBundleHelper::localizedString("Apply"));
    m_btnBigDelete->setTitle(VPBundleHelper::localizedString("Delete"));
    m_btnCancle->setTitle(VPBundleHelper::localizedString("Cancel"));
    m_btnDelete->setTitle(VPBundleHelper::localizedString("Delete"));
    m_btnRename->setTitle(VPBundleHelper::localizedString("Rename"));
    updateUI();
}

bool VMFileUploadItem::validate() const { return file_upload::isUploadable(m_path); }

void VMFileUploadItem::updateUI()
{
    // The texts are refilled from m_path before updateState, which may replace the size with the
    // notice for a refused file. In the other order the size would overwrite that notice.
    m_viewIcon->setImage(file_upload::icon(m_path));
    m_txtTitle->setStringValue(std::filesystem::path(m_path).filename().string());
    m_txtDescription->setStringValue(file_upload::sizeDescriptionOfPath(m_path));
    m_txtDescription->setTextColor(ui::Color::secondaryLabelColor());
    updateState();
}

void VMFileUploadItem::updateState()
{
    // The loop runs over a copy, since removing a group changes the list of subviews.
    for (const auto& group : std::vector<ui::ViewRef>(m_viewControl->subviews()))
        group->removeFromSuperview();
    m_viewControl->setHidden(!m_mouseHover);
    ui::WindowRef shown = view()->window();
    // This test comes before the editing one, so a refused file offers only Delete, even if
    // editing was on.
    if (!validate()) {
        m_viewControl->addSubview(m_viewBigFile);
        // The notice is longer than a size: smaller, and as wide as the row allows.
        m_txtDescription->setStringValue(VPBundleHelper::localizedString("The file size exceeds the limitation (512MB) and cannot be uploaded."));
        m_txtDescription->setTextColor(ui::Color::redColor());
        m_txtDescription->setFont(ui::Font::systemFontOfSize(ui::Font::kLabelFontSize));
        m_txtDescription->setFrameSize({ kWidth - kTextX - kIconX, kTextHeight });
        return;
    }
    if (m_editing) {
        m_viewControl->addSubview(m_viewEditing);
        m_txtTitle->setHidden(true);
        // Only the part before the last dot is offered for editing: "report.tar.gz" shows
        // "report.tar", and performApply puts ".gz" back.
        m_txtRename->setStringValue(std::filesystem::path(m_txtTitle->stringValue()).stem().string());
        m_txtRename->setHidden(false);
        // The row may not be in a window yet, as when it is first created; then there is no focus
        // to move.
        if (shown)
            shown->makeFirstResponder(m_txtRename);
        return;
    }
    m_viewControl->addSubview(m_viewNomal);
    // Taking focus from the field can report the end of editing. The callers have cleared
    // m_editing by now, so leaveEditing returns at once instead of coming back here.
    if (shown && shown->firstResponder() == m_txtRename)
        shown->makeFirstResponder(nullptr);
    m_txtTitle->setHidden(false);
    m_txtRename->setHidden(true);
}

void VMFileUploadItem::setEditing(bool editing)
{
    // The flag and the view's hold are set together here, so the two stay in step.
    m_editing = editing;
    if (auto shown = uploadView())
        shown->setHoldon(editing);
}

void VMFileUploadItem::leaveEditing()
{
    // The end of editing can also be reported after performApply has finished it; this makes the
    // second report harmless.
    if (!m_editing)
        return;
    setEditing(false);
    updateState();
}

void VMFileUploadItem::performRename()
{
    setEditing(true);
    updateState();
}

void VMFileUploadItem::performDelete()
{
    // The window may drop its reference to this row during the call, so no member is used
    // afterwards.
    if (m_delegate)
        m_delegate->itemNeedRemove(*this);
}

// The typed name takes the title's extension; the window renames the file.
void VMFileUploadItem::performApply()
{
    // Editing is switched off first, so that a report of its end during the rename or the focus
    // change does nothing.
    setEditing(false);
    const std::string extension = std::filesystem::path(m_txtTitle->stringValue()).extension().string();
    const std::string name = m_txtRename->stringValue() + extension;
    // With title "a.txt" and "b" typed, the delegate is asked for "b.txt". If it refuses, or there
    // is no delegate, the old title stays.
    if (m_delegate && m_delegate->item(*this, name))
        m_txtTitle->setStringValue(name);
    updateState();
}

// Leaving the field any other way than by applying discards the typed text.
void VMFileUploadItem::controlTextDidEndEditing(ui::TextField& /*field*/, ui::TextMovement /*movement*/) { leaveEditing(); }

bool VMFileUploadItem::doCommandBySelector(ui::TextField& /*field*/, std::string_view selector)
{
    // Only Return is handled, as Apply. False leaves other commands to the field's usual handling.
    if (selector != "insertNewline:")
        return false;
    performApply();
    return true;
}

void VMFileUploadItem::setTitleWidth(double width)
{
    ui::Rect frame = m_txtTitle->frame();
    frame.size.width = width;
    m_txtTitle->setFrame(frame);
}

void VMFileUploadItem::fileUploadViewHoverOn(VMFileUploadView& /*view*/)
{
    // The title takes the same width as the rename field while the buttons show. The flag is
    // remembered because updateState sets the container's visibility again from it.
    setTitleWidth(kTitleWidthHovered);
    m_viewControl->setHidden(false);
    m_mouseHover = true;
}

void VMFileUploadItem::fileUploadViewHoverOut(VMFileUploadView& /*view*/)
{
    setTitleWidth(kTitleWidth);
    m_viewControl->setHidden(true);
    m_mouseHover = false;
}
