// The message list's hover buttons: how they are made and stacked, where the
// picture buttons go over a cell, what a press on them does, and which of
// them a click reaches.
#include "chatview/VMChatMessagesTextView.h"

#include "VCommonUI/VMFileActionButton.h"
#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatMessagesTextViewDelegate.h"
#include "chatview/hover/VMChatExpandableButton.h"
#include "chatview/hover/HoverGeometry.h"
#include "chatview/hover/VMChatMoreButton.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"

namespace {

// The picture buttons keep this far inside the cell's corner, and this far apart.
constexpr double kImageButtonMargin = 7;
constexpr double kImageButtonGap = 4;

// Null is accepted because the buttons are made on first need, so some may not exist at teardown.
// This only detaches the view; the caller still has to reset its own pointer.
void removeButton(const std::shared_ptr<ui::View>& button)
{
    if (button)
        button->removeFromSuperview();
}

// The file and message a picture's or file's commands act on; a snippet names none.
struct PictureTarget {
    std::shared_ptr<VMPTIMImageCell> picture;
    std::shared_ptr<VMPTCodeSnippetCell> snippet;
    std::shared_ptr<VMPTFileWrapper> wrapper;

    // The three casts are independent and a failed one leaves null, so a cell and a file wrapper
    // can both be set for one attachment.
    explicit PictureTarget(const ui::TextAttachment& attachment)
        : picture(std::dynamic_pointer_cast<VMPTIMImageCell>(attachment.cell))
        , snippet(std::dynamic_pointer_cast<VMPTCodeSnippetCell>(attachment.cell))
        , wrapper(std::dynamic_pointer_cast<VMPTFileWrapper>(attachment.fileWrapper))
    {
    }
    bool isValid() const { return picture || snippet || wrapper; }
    std::optional<std::string> messageID() const
    {
        // The cell's own ID wins over the wrapper's when an attachment carries both.
        if (picture)
            return picture->messageID();
        if (snippet)
            return snippet->messageID();
        return wrapper ? wrapper->messageID() : std::nullopt;
    }
};

} // namespace

// ---- Making the buttons ----

void VMChatMessagesTextView::addMoreButton()
{
    // A history list gets no button unless it is a jump-to view; showMoreButtonAt and
    // hideMoreButton then do nothing, as both test for null. An existing button is kept, which
    // matters because this runs as the pointer moves over messages.
    if ((isHistory() && !isJumpToView()) || m_moreButton)
        return;
    m_moreButton = VMChatMoreButton::create(ui::Rect(0, 0, 18, 16));
    ui::bindAction(m_moreButton, self<VMChatMessagesTextView>(), &VMChatMessagesTextView::showMoreMenu, "showMoreMenu:");
    addSubview(m_moreButton);
    // Hidden before the observer is added, so this first change is not reported to
    // moreButtonHiddenDidChange.
    m_moreButton->setHidden(true);
    // The list is not retained by the button: once it goes it is not told.
    m_moreButton->addHiddenObserver(shared_from_this(),
                                    [this](ui::View&, bool hidden) { moreButtonHiddenDidChange(hidden); });
}

void VMChatMessagesTextView::addExpandButton()
{
    // A new button is left visible and unplaced here. placeExpandButton, which calls this, then
    // sets its state, message and origin and shows it.
    if (m_expandButton)
        return;
    m_expandButton = VMChatExpandableButton::create(ui::Rect(0, 0, 24, 20));
    m_expandButton->setIsExpanded(true);
    ui::bindAction(m_expandButton, self<VMChatMessagesTextView>(), &VMChatMessagesTextView::expandOrCollapseLinkPreview,
                   "expandOrCollapseLinkPreview:");
    addSubview(m_expandButton);
}

void VMChatMessagesTextView::addImageButton()
{
    // This one pointer stands for both picture buttons: they are made together here and reset
    // together in cleanUpHoverButtons.
    if (m_imageMoreButton)
        return;
    auto list = self<VMChatMessagesTextView>();
    m_shareButton = VMFileActionButton::create(ui::Rect(0, 0, 18, 24));
    ui::bindAction(m_shareButton, list, &VMChatMessagesTextView::share, "share:");
    m_shareButton->setNormalImage(VPBundleHelper::getImageByName("share_normal_ondark"));
    m_shareButton->setHoverImage(VPBundleHelper::getImageByName("share_hover_ondark"));
    m_shareButton->setPressImage(VPBundleHelper::getImageByName("share_press_ondark"));
    m_shareButton->setShouldShowTitle(true);
    m_shareButton->setTitle(VPBundleHelper::localizedString("Share"));
    m_shareButton->setNormalTitleColor(ui::Color::colorWithCalibratedRed(1, 1, 1, 0.7));
    m_shareButton->setHoverTitleColor(ui::Color::colorWithCalibratedRed(1, 1, 1, 0.9));
    // Sized only after the title and images are set, because showButtonInImageOrGifInCellRect lays
    // the buttons out by their frame widths.
    m_shareButton->sizeToFit();

    m_imageMoreButton = VMFileActionButton::create(ui::Rect(0, 0, 18, 24));
    ui::bindAction(m_imageMoreButton, list, &VMChatMessagesTextView::showImageMoreMenu, "showImageMoreMenu:");
    m_imageMoreButton->setShouldShowTitle(false);
    m_imageMoreButton->setNormalImage(VPBundleHelper::getImageByName("more_normal_ondark"));
    m_imageMoreButton->setHoverImage(VPBundleHelper::getImageByName("more_hover_ondark"));
    m_imageMoreButton->setPressImage(VPBundleHelper::getImageByName("more_press_ondark"));
    m_imageMoreButton->sizeToFit();

    auto panel = editPanelView();
    if (panel && panel->isHidden()) {
        addSubview(m_shareButton);
        addSubview(m_imageMoreButton);
    } else {
        // Below the edit panel; with no panel, below every other subview.
        addSubview(m_shareButton, ui::WindowOrderingMode::Below, panel.get());
        addSubview(m_imageMoreButton, ui::WindowOrderingMode::Below, panel.get());
    }
    // Both stay hidden until showButtonInImageOrGifInCellRect has given them an origin and picked
    // which to show.
    m_shareButton->setHidden(true);
    m_imageMoreButton->setHidden(true);
}

void VMChatMessagesTextView::cleanUpHoverButtons()
{
    // The hovered cell is dropped without the mouseExisted call that leaveLastAttachment makes.
    m_lastMouseInAttachment.reset();
    // The observer captures a bare pointer to the list, so it is taken off before the button is
    // detached and released. The key must be the same object that addMoreButton registered.
    if (m_moreButton)
        m_moreButton->removeHiddenObserver(static_cast<const base::Object*>(this));
    removeButton(m_moreButton);
    removeButton(m_expandButton);
    removeButton(m_imageMoreButton);
    removeButton(m_shareButton);
    // Null members let the add methods build new buttons later, since those return early while a
    // pointer is set.
    m_moreButton.reset();
    m_expandButton.reset();
    m_imageMoreButton.reset();
    m_shareButton.reset();
}

// ---- Picture buttons ----

void VMChatMessagesTextView::hideImageButton()
{
    for (const auto& button : { m_shareButton, m_imageMoreButton }) {
        if (!button)
            continue;
        button->setHidden(true);
        // The entered state is cleared along with hiding, so the next showing does not start from
        // it.
        button->setEntered(false);
    }
}

// Type 1 shows the more button alone, 2 the share button alone and 3 both; for other values the
// buttons stay as they were. The cell's rectangle is in container coordinates, so the inset is
// added to reach the list's own.
void VMChatMessagesTextView::showButtonInImageOrGifInCellRect(const ui::Rect& cellRect, int buttonType)
{
    // This must come first: raiseImageButtons and the size reads below use both buttons without a
    // null test.
    addImageButton();
    raiseImageButtons();
    const ui::Size inset = textContainerInset();
    const double x0 = inset.width + cellRect.origin.x;
    const double y0 = inset.height + cellRect.origin.y;
    const ui::Size more = m_imageMoreButton->frame().size;
    const ui::Size share = m_shareButton->frame().size;
    // The width includes a margin on both sides. With a share button 50 wide and a more button 18
    // wide, type 3 needs 14 + 18 + 50 + 4 = 86. In a cell 200 wide, share then starts at x0 + 200
    // - 86 + 7 = x0 + 121 and more at x0 + 175, ending at x0 + 193, 7 inside the edge.
    double needed = 2 * kImageButtonMargin;
    if (buttonType != 2)
        needed += more.width;
    if (buttonType != 1)
        needed += share.width;
    if (buttonType == 3)
        needed += kImageButtonGap;
    needed = chat_hover::single(needed);
    // Flush with the right edge, or from the left edge when the cell is narrower.
    double x = needed < cellRect.size.width ? x0 + cellRect.size.width - needed : x0;
    x = chat_hover::single(x + kImageButtonMargin);
    // A tall cell gets the top margin, a low one has the button centred. For a button 24 high the
    // limit is 38: a cell 60 high puts it 7 down, one 30 high puts it 3 down. Both buttons share
    // this y, taken from the more button's height.
    const double y = chat_hover::single(cellRect.size.height > more.height + 2 * kImageButtonMargin
                                ? y0 + kImageButtonMargin
                                : y0 + (cellRect.size.height - more.height) / 2);
    // In each branch a button is moved before it is shown, so it does not appear at its former
    // place.
    if (buttonType == 3) {
        m_shareButton->setFrameOrigin({ x, y });
        m_shareButton->setHidden(false);
        m_imageMoreButton->setFrameOrigin({ x + share.width + kImageButtonGap, y });
        m_imageMoreButton->setHidden(false);
    } else if (buttonType == 1) {
        m_shareButton->setHidden(true);
        m_imageMoreButton->setFrameOrigin({ x, y });
        m_imageMoreButton->setHidden(false);
    } else if (buttonType == 2) {
        m_imageMoreButton->setHidden(true);
        m_shareButton->setFrameOrigin({ x, y });
        m_shareButton->setHidden(false);
    }
}

// The picture buttons stay above everything but a visible edit panel.
void VMChatMessagesTextView::raiseImageButtons()
{
    const auto& views = subviews();
    const ui::ViewRef panel = editPanelView();
    const size_t count = views.size();
    // Testing the more button is enough, because it is added right after the share button wherever
    // the two are stacked. These early returns spare the views a removal and re-adding on each
    // hover.
    if (count > 0 && views[count - 1] == m_imageMoreButton)
        return;
    if (count >= 2 && panel && views[count - 1] == panel && views[count - 2] == m_imageMoreButton)
        return;
    // The members still hold both buttons, so they survive leaving the view tree.
    m_shareButton->removeFromSuperview();
    m_imageMoreButton->removeFromSuperview();
    if (panel && !panel->isHidden()) {
        // Each goes directly below the panel, which gives share, more, panel: the order the second
        // test above accepts.
        addSubview(m_shareButton, ui::WindowOrderingMode::Below, panel.get());
        addSubview(m_imageMoreButton, ui::WindowOrderingMode::Below, panel.get());
    } else {
        addSubview(m_shareButton);
        addSubview(m_imageMoreButton);
    }
}

// ---- Clicks ----

ui::ViewRef VMChatMessagesTextView::hitTest(ui::Point pointInSuperview)
{
    auto parent = superview();
    // The incoming point is in the superview's coordinates, while the frames tested below are in
    // the list's. The converted point is also what the children's hitTest expects, the list being
    // their superview.
    const ui::Point point = parent ? convertPointFromView(pointInSuperview, parent.get()) : pointInSuperview;
    // The visible panel is asked first, so a button lying under it gets no click.
    if (auto panel = editPanelView(); panel && !panel->isHidden() && ui::rectContainsPoint(panel->frame(), point))
        return panel->hitTest(point);
    const ui::ViewRef buttons[] = { m_moreButton, m_imageMoreButton, m_shareButton, m_expandButton };
    // Where frames overlap, the earlier button in the array wins. A click on none of them goes to
    // the list itself.
    for (const auto& button : buttons)
        if (button && !button->isHidden() && ui::rectContainsPoint(button->frame(), point))
            return button->hitTest(point);
    return self<ui::View>();
}

// ---- The buttons' actions ----

// The non-empty paragraph at the character nearest a button's origin.
std::optional<base::Range> VMChatMessagesTextView::paragraphUnderButton(const ui::View& button)
{
    const ui::Point origin = button.frame().origin;
    // Button frames are in the list's coordinates and the layout manager wants the container's. A
    // button at (120, 45) with the container origin at (10, 5) looks up (110, 40).
    const ui::Point inContainer { origin.x - textContainerOrigin().x, origin.y - textContainerOrigin().y };
    const uint64_t index = layoutManager()->characterIndexForPoint(inContainer, textContainer().get());
    // An index equal to the length passes, as it can mean the end of the text; the length test
    // below drops an empty paragraph.
    if (index > textStorage()->length())
        return std::nullopt;
    const base::Range paragraph = textStorage()->paragraphRangeForRange({ index, 0 });
    if (!paragraph.found() || paragraph.length == 0)
        return std::nullopt;
    return paragraph;
}

void VMChatMessagesTextView::showMoreMenu()
{
    if (!m_moreButton)
        return;
    const auto paragraph = paragraphUnderButton(*m_moreButton);
    if (!paragraph)
        return;
    // Selected before the delegate is called, since the delegate is handed only the list and no
    // message.
    setSelectedRange(*paragraph);
    if (auto delegate = listDelegate())
        delegate->showTextMoreMenuInfo(*this);
}

std::optional<ui::TextAttachment> VMChatMessagesTextView::getAttachmentUnderButtonAndShouldSelect(bool /*shouldSelect*/)
{
    // The share button stands in when the more button is hidden, as it is for type 2. When both
    // show, either lies over the same cell.
    const std::shared_ptr<ui::View> button = m_imageMoreButton && m_imageMoreButton->isHidden()
        ? std::static_pointer_cast<ui::View>(m_shareButton)
        : std::static_pointer_cast<ui::View>(m_imageMoreButton);
    if (!button)
        return std::nullopt;
    const auto paragraph = paragraphUnderButton(*button);
    if (!paragraph)
        return std::nullopt;
    // Only the paragraph's first character is looked at, so the attachment has to begin its
    // paragraph.
    auto attachment = textStorage()->attributesAtIndex(paragraph->location).attachment;
    // A file shown without a cell of ours counts: the platform draws it with its own.
    if (!attachment || (!attachment->cell && !attachment->fileWrapper))
        return std::nullopt;
    // The selection changes only after every check has passed; a failed lookup leaves it alone.
    setSelectedRange(*paragraph);
    return attachment;
}

void VMChatMessagesTextView::showImageMoreMenu()
{
    const auto attachment = getAttachmentUnderButtonAndShouldSelect(true);
    if (!attachment)
        return;
    const PictureTarget target(*attachment);
    if (!target.isValid())
        return;
    // A picture not yet downloaded offers its preview file instead. A snippet sets neither value,
    // even if its attachment also has a wrapper.
    if (target.picture) {
        setSelectedFilePath(target.picture->isDownloaded() ? target.picture->path() : target.picture->previewPath());
        setSelectedFileMessageID(target.picture->messageID());
    } else if (target.wrapper && !target.snippet) {
        setSelectedFilePath(target.wrapper->filePath());
        setSelectedFileMessageID(target.wrapper->messageID());
    }
    if (auto delegate = listDelegate())
        delegate->showImageMoreMenuInfo(*this);
}

void VMChatMessagesTextView::share()
{
    const auto attachment = getAttachmentUnderButtonAndShouldSelect(true);
    if (!attachment)
        return;
    const PictureTarget target(*attachment);
    // Sharing goes by message ID alone, so no selected file path is set here, and a target without
    // an ID ends the action.
    const auto messageID = target.messageID();
    if (!messageID)
        return;
    if (auto delegate = listDelegate())
        delegate->shareFileWithMessageID(*messageID);
}

// The in-place edit panel's view; null while the list has no panel.
ui::ViewRef VMChatMessagesTextView::editPanelView() const { return m_editView ? m_editView->view() : nullptr; }
