// The virtual-background list: loading it from the business layer's image
// manager, its buttons and thumbnails, the grid they sit in, selecting,
// adding and removing images.
#include <algorithm>
#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "base/Notification.h"
#include "base/OperationQueue.h"
#include "business/IQorVideoAPI.h"
#include "settings/SettingsNotifications.h"
#include "settings/VMSettingWindowController.h"
#include "settings/video/SettingsVirtualBackgroundTab.h"
#include "settings/video/VPSettingVideoVBImageButton.h"
#include "settings/video/VPSettingVideoVBImageContainer.h"
#include "settings/video/VideoTabLook.h"
#include "ui/BindAction.h"
#include "ui/ImageScaling.h"
#include "ui/Application.h"
#include "ui/OpenPanel.h"
#include "ui/Window.h"

VideoVBGrid VideoVBGrid::forCount(size_t count, double documentWidth)
{
    VideoVBGrid grid;
    // At least five per row, which also keeps the divisor below from being zero.
    grid.perRow = std::max(static_cast<int>(std::floor(documentWidth / kColumnStep)), 5);
    const auto n = static_cast<size_t>(grid.perRow);
    // A list that does not fill one row starts at a fixed 12; otherwise the full row is centred,
    // with gaps of 4. Seven buttons of 86 in a width of 630 leave 630 - 602 - 24 = 4, so the
    // margin is 2.
    grid.leftMargin = count < n ? 12
                                : std::floor((documentWidth - VPSettingVideoVBImageButton::kWidth * grid.perRow - (4.0 * grid.perRow - 4)) / 2);
    grid.scrollViewHeight = count <= n ? 72 : 124;
    // Rounds up: with seven per row, 7 items give 1 row and 8 give 2. Zero is handled apart
    // because count - 1 would wrap round in an unsigned type.
    const size_t rows = count == 0 ? 0 : (count - 1) / n + 1;
    // One row gives 72 - 4 = 68 and two give 120, each 4 less than the visible height. More rows
    // make the document grow while the visible height stays 124, so the rest is reached by
    // scrolling.
    if (rows <= 1)
        grid.documentHeight = grid.scrollViewHeight - 4;
    else if (rows == 2)
        grid.documentHeight = 120;
    else
        grid.documentHeight = kRowStep * static_cast<double>(rows) + 12;
    return grid;
}

// Items run left to right, and rows run down from the top although y grows upwards. With seven per
// row, index 8 is column 1 of row 1. In a single row y is 68 - 8 - 52 = 8, leaving 8 above and
// below the button.
ui::Point VideoVBGrid::originOfItem(size_t index) const
{
    const auto n = static_cast<size_t>(perRow);
    const double x = leftMargin + kColumnStep * static_cast<double>(index % n);
    const double y = documentHeight - 8 - VPSettingVideoVBImageButton::kHeight - kRowStep * static_cast<double>(index / n);
    return ui::Point(x, y);
}

ui::ViewRef SettingsVirtualBackgroundTab::documentView() const { return m_outlets.videoVBImageContainer->documentView(); }

// The document's subviews are the list itself, and their order is the order on screen; no second
// list has to be kept in step. Each call returns a fresh snapshot that holds its buttons alive, so
// callers may change the subviews while using it.
std::vector<std::shared_ptr<VPSettingVideoVBImageButton>> SettingsVirtualBackgroundTab::imageButtons() const
{
    std::vector<std::shared_ptr<VPSettingVideoVBImageButton>> buttons;
    if (ui::ViewRef document = documentView())
        for (const ui::ViewRef& view : document->subviews())
            if (auto button = std::dynamic_pointer_cast<VPSettingVideoVBImageButton>(view))
                buttons.push_back(button);
    return buttons;
}

// The list as the layer holds it. Each image is queued on the main queue and
// added after this run-loop turn, the saved image selected at the end. The
// blocks carry copies of each image's path and placement: the layer may
// remove an item (a download, the user's Remove) before they run, and its
// item is freed then.
void SettingsVirtualBackgroundTab::initVideoVBImages()
{
    // The "None" button comes first, even without a video API, since the fallbacks below select it
    // and images of placement 0 are inserted after it.
    addVideoVBImageWithItem(nullptr);
    IQorVideoAPI* video = getVideoApi();
    if (!video) {
        selectNoImageButton();
        return;
    }
    // Copied before anything is selected, because selecting "None" overwrites the stored setting
    // with an empty one.
    std::optional<std::string> saved;
    if (const QorVirtualBkgndSetting* current = video->GetVirtualBkgndSetting(); current && !current->imagePath.IsEmpty())
        saved = current->imagePath.str();
    IQorVideoBkgndImageMgr* manager = video->GetVideoVirtualBkMgr();
    const int32_t count = manager ? manager->GetCount() : 0;
    if (count < 1) {
        selectNoImageButton();
        return;
    }
    // Shared by all the blocks, as each block owns only its own copies of what it captures. The
    // weak reference lets blocks that run after the tab is gone do nothing.
    auto found = std::make_shared<bool>(false);
    std::weak_ptr<SettingsVirtualBackgroundTab> weak = self<SettingsVirtualBackgroundTab>();
    base::OperationQueue* queue = base::OperationQueue::mainQueue();
    for (int32_t index = 0; index < count; ++index) {
        IQorVideoBkgndImageItem* item = manager->GetItemAt(index);
        if (!item)
            continue;
        VideoVBImageEntry entry { item->GetImagePath().str(), item->GetPlacement() };
        if (entry.path.empty())
            continue;
        queue->addOperationWithBlock([weak, entry, saved, found] {
            auto me = weak.lock();
            if (!me)
                return;
            me->addVideoVBImageWithItem(&entry);
            // Tested even when the add was skipped as a duplicate, so a saved image that is
            // already listed is still found.
            if (saved && *saved == entry.path)
                *found = true;
        });
    }
    // Queued last, so it reads the flag after the image blocks have run. If the saved path is no
    // longer listed, "None" is selected, which also empties the stored setting.
    queue->addOperationWithBlock([weak, saved, found] {
        auto me = weak.lock();
        if (!me)
            return;
        if (*found)
            me->selectVideoVBImageWithPath(*saved);
        else
            me->selectNoImageButton();
        if (auto window = me->owner())
            window->setVideoVBInited(true);
    });
}

void SettingsVirtualBackgroundTab::addVideoVBImageWithItem(const VideoVBImageEntry* entry)
{
    if (!entry || entry->path.empty()) {
        addVideoVBNoImageItem();
        return;
    }
    // A path appears once in the list; adding it again changes nothing, and a caller can still
    // select the existing button by that path.
    if (getVideoVBImageButtonWithPath(entry->path))
        return;
    auto button = VPSettingVideoVBImageButton::create(ui::Rect(0, 0, VPSettingVideoVBImageButton::kWidth, VPSettingVideoVBImageButton::kHeight));
    button->setImagePath(entry->path);
    // The thumbnail is null for a file that cannot be read; the button is added all the same.
    button->setImage(createThumbImageWithPath(entry->path));
    button->setIsNoImage(false);
    ui::bindAction(button, self<SettingsVirtualBackgroundTab>(), &SettingsVirtualBackgroundTab::onVideoVBImageButtonClicked,
                   "onVideoVBImageButtonClicked:");
    // Inserted before the two updates, because both count the document's subviews. The button's
    // frame has no position until the relayout gives it one.
    insertImageButton(button, entry->placement);
    updateVideoVBRemoveImageButton();
    relayoutVideoVBImageButtons();
}

// Placement 0 goes right after "None" (so such images show newest first),
// any other at the end.
void SettingsVirtualBackgroundTab::insertImageButton(const std::shared_ptr<VPSettingVideoVBImageButton>& button, int32_t placement)
{
    ui::ViewRef document = documentView();
    auto none = getVideoVBNoImageButton();
    // Above "None" means directly after it among the subviews: None, A, B becomes None, C, A, B
    // when C has placement 0.
    if (placement == 0 && none)
        document->addSubview(button, ui::WindowOrderingMode::Above, none.get());
    else
        document->addSubview(button);
}

void SettingsVirtualBackgroundTab::addVideoVBNoImageItem()
{
    // Keeps the button unique, so the list can be initialised again without a second "None".
    if (getVideoVBNoImageButton())
        return;
    auto button = VPSettingVideoVBImageButton::create(ui::Rect(0, 0, VPSettingVideoVBImageButton::kWidth, VPSettingVideoVBImageButton::kHeight));
    button->setTitle(VPBundleHelper::localizedString("None"));
    button->setIsNoImage(true);
    ui::bindAction(button, self<SettingsVirtualBackgroundTab>(), &SettingsVirtualBackgroundTab::onVideoVBImageButtonClicked,
                   "onVideoVBImageButtonClicked:");
    documentView()->addSubview(button);
    relayoutVideoVBImageButtons();
}

std::shared_ptr<VPSettingVideoVBImageButton> SettingsVirtualBackgroundTab::getVideoVBImageButtonWithPath(const std::string& path) const
{
    // A button without a path matches no string, so "None" is not found this way.
    for (const auto& button : imageButtons())
        if (button->imagePath() == path)
            return button;
    return nullptr;
}

std::shared_ptr<VPSettingVideoVBImageButton> SettingsVirtualBackgroundTab::getVideoVBNoImageButton() const
{
    for (const auto& button : imageButtons())
        if (button->isNoImage())
            return button;
    return nullptr;
}

// An image no larger than a button in either direction is its own
// thumbnail; a larger one is squeezed into exactly 86 x 52.
ui::ImageRef SettingsVirtualBackgroundTab::createThumbImageWithPath(const std::string& path)
{
    if (path.empty())
        return nullptr;
    ui::ImageRef image = ui::Image::imageWithContentsOfFile(path);
    if (!image || !image->isValid())
        return nullptr;
    // One fitting side is enough: a 60 x 400 image is kept as it is, while 400 x 300 becomes 86 x
    // 52 without keeping its proportions.
    if (image->size().width <= VPSettingVideoVBImageButton::kWidth || image->size().height <= VPSettingVideoVBImageButton::kHeight)
        return image;
    return image->imageScaledToSize(ui::Size(VPSettingVideoVBImageButton::kWidth, VPSettingVideoVBImageButton::kHeight));
}

// Has to run after each insertion or removal, as positions follow from the subview order and the
// count. It resizes the scroll container and the document as well as moving the buttons.
void SettingsVirtualBackgroundTab::relayoutVideoVBImageButtons()
{
    const auto buttons = imageButtons();
    if (buttons.empty())
        return;
    ui::ViewRef document = documentView();
    const VideoVBGrid grid = VideoVBGrid::forCount(buttons.size(), document->frame().size.width);
    ui::Rect scroll = m_outlets.videoVBImageContainer->frame();
    scroll.size.height = grid.scrollViewHeight;
    // Keeps the container's top 10 below the label whatever its height. With the label at 222, a
    // height of 72 gives y 140 and 124 gives y 88, so the top is at 212 both times.
    scroll.origin.y = m_outlets.videoVBChooseImageLabel->frame().origin.y - grid.scrollViewHeight - 10;
    m_outlets.videoVBImageContainer->setFrame(scroll);
    document->setFrame(ui::Rect(0, 0, scroll.size.width, grid.documentHeight));
    for (size_t index = 0; index < buttons.size(); ++index)
        buttons[index]->setFrame(ui::Rect(grid.originOfItem(index), ui::Size(VPSettingVideoVBImageButton::kWidth, VPSettingVideoVBImageButton::kHeight)));
}

void SettingsVirtualBackgroundTab::updateVideoVBRemoveImageButton()
{
    // Hidden while the list holds no more than the "None" button.
    m_outlets.videoVBRemoveImageButton->setHidden(imageButtons().size() <= 1);
}

// "None" carries no path, so it cannot be removed.
bool SettingsVirtualBackgroundTab::canRemoveImageWithPath(const std::optional<std::string>& path) { return videoTabHasText(path); }

// Exactly one button is selected afterwards, and the setting follows it.
void SettingsVirtualBackgroundTab::selectVideoVBImageButton(VPSettingVideoVBImageButton* button)
{
    for (const auto& each : imageButtons()) {
        const bool wanted = each.get() == button;
        const bool selected = each->state() == ui::ControlState::On;
        // Buttons already in the right state are skipped, which saves redrawing the whole list. A
        // null argument switches all of them off.
        if (wanted == selected)
            continue;
        each->setState(wanted ? ui::ControlState::On : ui::ControlState::Off);
        each->setNeedsDisplay(true);
    }
    const std::optional<std::string> path = button ? button->imagePath() : std::nullopt;
    if (videoTabHasText(path))
        showPickButtonViews();
    else
        hidePickButtonViews();
    m_outlets.videoVBRemoveImageButton->setEnabled(canRemoveImageWithPath(path));
    m_outlets.videoVBRemoveImageButton->setNeedsDisplay(true);
    // Comes after the state changes because it finds the image through the button that is on. It
    // runs even if the selection did not change, so clicking the selected image applies it again.
    resetVideoVBData();
}

void SettingsVirtualBackgroundTab::selectNoImageButton() { selectVideoVBImageButton(getVideoVBNoImageButton().get()); }

void SettingsVirtualBackgroundTab::selectVideoVBImageWithPath(const std::string& path)
{
    // An unknown path yields null, which deselects everything and stores an empty setting.
    selectVideoVBImageButton(getVideoVBImageButtonWithPath(path).get());
}

// The pointer is not owning: it is valid while the button remains in the document view.
VPSettingVideoVBImageButton* SettingsVirtualBackgroundTab::selectedButton() const
{
    for (const auto& button : imageButtons())
        if (button->state() == ui::ControlState::On)
            return button.get();
    return nullptr;
}

// Empty both for "None" and for no selection, and callers treat the two alike: processing is
// restarted and an empty setting stored.
std::optional<std::string> SettingsVirtualBackgroundTab::getVideoVBImagePath() const
{
    VPSettingVideoVBImageButton* button = selectedButton();
    if (!button || button->isNoImage())
        return std::nullopt;
    return button->imagePath();
}

// Choosing "None" also ends picking the key colour.
void SettingsVirtualBackgroundTab::onVideoVBImageButtonClicked(VPSettingVideoVBImageButton& sender)
{
    selectVideoVBImageButton(&sender);
    if (!sender.isNoImage())
        return;
    if (auto window = owner())
        window->setVideoVBPickColorButtonClicked(false);
    refreshPreviewCursor();
}

void SettingsVirtualBackgroundTab::onVideoVBAddImageButtonClicked()
{
    auto window = owner();
    if (!window)
        return;
    // Kept in a member while the sheet is open; onAddImagePanelEnded() takes it out again.
    m_addImagePanel = ui::OpenPanel::openPanel();
    m_addImagePanel->setTitle(VPBundleHelper::localizedString("Choose a new file..."));
    m_addImagePanel->setPrompt(VPBundleHelper::localizedString("Choose"));
    m_addImagePanel->setCanChooseFiles(true);
    m_addImagePanel->setCanChooseDirectories(false);
    m_addImagePanel->setAllowsMultipleSelection(false);
    m_addImagePanel->setResolvesAliases(true);
    m_addImagePanel->setAllowedFileTypes(ui::imageUnfilteredTypes());
    // The sheet can outlive the tab, so its callback holds a weak reference and does nothing once
    // the tab is gone.
    std::weak_ptr<SettingsVirtualBackgroundTab> weak = self<SettingsVirtualBackgroundTab>();
    m_addImagePanel->beginSheetModalForWindow(window->window(), [weak](ui::ModalResponse response) {
        if (auto me = weak.lock())
            me->onAddImagePanelEnded(response);
    });
}

// The layer takes the file in and answers the path the list shows.
void SettingsVirtualBackgroundTab::onAddImagePanelEnded(ui::ModalResponse response)
{
    // Empties the member on each outcome, cancelling included, while the local keeps the panel
    // alive for reading its URL.
    auto panel = std::exchange(m_addImagePanel, nullptr);
    if (panel)
        panel->orderOut();
    if (response != ui::ModalResponseCode::OK || !panel || !panel->URL())
        return;
    IQorVideoAPI* video = getVideoApi();
    IQorVideoBkgndImageMgr* manager = video ? video->GetVideoVirtualBkMgr() : nullptr;
    IQorVideoBkgndImageItem* item = manager ? manager->AddUserImage(Qor::CStringT<char>(panel->URL()->string().c_str()))
                                            : nullptr;
    if (!item)
        return;
    // Path and placement are copied out because the item belongs to the layer.
    const VideoVBImageEntry entry { item->GetImagePath().str(), item->GetPlacement() };
    if (entry.path.empty())
        return;
    // Added before it is selected, as the selection looks the button up by path. For a file
    // already listed the add does nothing and the existing button is selected.
    addVideoVBImageWithItem(&entry);
    selectVideoVBImageWithPath(entry.path);
}

// The image before it is selected first; there is no confirmation.
void SettingsVirtualBackgroundTab::onVideoVBRemoveImageButtonClicked()
{
    VPSettingVideoVBImageButton* selected = selectedButton();
    if (!selected || !canRemoveImageWithPath(selected->imagePath()))
        return;
    const auto buttons = imageButtons();
    const auto at = std::find_if(buttons.begin(), buttons.end(), [&](const auto& each) { return each.get() == selected; });
    if (at == buttons.end())
        return;
    // Owns the button past its removal from the view, since its path is still needed for the layer
    // at the end.
    std::shared_ptr<VPSettingVideoVBImageButton> removed = *at;
    // Selecting first moves the video and the stored setting to the neighbour before the image
    // goes. In None, A, B, removing B selects A, and removing A selects "None", not B.
    if (at != buttons.begin())
        selectVideoVBImageButton((at - 1)->get());
    if (!removed->superview())
        return;
    removed->removeFromSuperview();
    relayoutVideoVBImageButtons();
    updateVideoVBRemoveImageButton();
    // The layer drops the image last, when the list no longer shows it. Without a manager the
    // button is still gone from the view.
    IQorVideoAPI* video = getVideoApi();
    if (IQorVideoBkgndImageMgr* manager = video ? video->GetVideoVirtualBkMgr() : nullptr)
        manager->RemoveImage(Qor::CStringT<char>(removed->imagePath()->c_str()));
}

void SettingsVirtualBackgroundTab::videoVirtualBkImageDidDownloaded(const base::Notification& notification)
{
    const base::Value* value = notification.userInfo() ? notification.userInfo()->find(kNotiConfParam) : nullptr;
    if (!value || !value->isString() || value->stringValue().empty())
        return;
    IQorVideoAPI* video = getVideoApi();
    IQorVideoBkgndImageMgr* manager = video ? video->GetVideoVirtualBkMgr() : nullptr;
    if (!manager)
        return;
    // The layer takes in the downloaded file and returns the item to show; null ends the matter
    // without touching the list.
    IQorVideoBkgndImageItem* item = manager->AddDownloadedImage(Qor::CStringT<char>(value->stringValue().c_str()));
    if (!item)
        return;
    const VideoVBImageEntry entry { item->GetImagePath().str(), item->GetPlacement() };
    // Added without being selected, so a finished download does not replace the background in use.
    // An empty path leads to the "None" branch, which adds nothing if that button exists.
    addVideoVBImageWithItem(&entry);
}
