// The render's decorations: the avatar blended over the video and the
// information strip (quality, muted microphone or telephone, name).
#include "video/render/VPConfVideoRender.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMImageCategory.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Color.h"
#include "video/render/VMConfRenderViewInfoTipItem.h"
#include "video/VPAvatarImageHelper.h"
#include "video/VPConfImageMgr.h"
#include "video/render/VPConfVideoViewItem.h"

namespace {

// Share of the view's width that displaySpeakerName allows for the name, so an item 320 wide
// passes 224 as the limit.
constexpr float kNameWidthShare = 0.7f;

// A missing toolbar counts as not hidden, so needToShowUserName then lets the strip show.
bool isToolbarHiddenForRender()
{
    auto toolbar = managers::toolbarController();
    return toolbar && toolbar->isToolbarHidden();
}

// Without a helper the answer is false, which leaves the decision to the first-showing and toolbar
// rules in needToShowUserName.
bool isAlwaysShowUserNameForRender()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isAlwaysShowUserName();
}

// The 32-byte record the video interface blends a picture from.
std::array<unsigned char, 32> pictureRecord(const void* bitmap, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // The braces zero the whole record first; bytes 8 to 11 and 29 to 31 are not written below and
    // stay zero.
    std::array<unsigned char, 32> record {};
    // Widened to 64 bits so that the address takes bytes 0 to 7; the four edges follow from byte
    // 12, four bytes each.
    const auto pointer = reinterpret_cast<uint64_t>(bitmap);
    std::memcpy(record.data(), &pointer, sizeof pointer);
    std::memcpy(record.data() + 12, &left, sizeof left);
    std::memcpy(record.data() + 16, &top, sizeof top);
    std::memcpy(record.data() + 20, &right, sizeof right);
    std::memcpy(record.data() + 24, &bottom, sizeof bottom);
    record[28] = 0xFF;
    return record;
}

} // namespace

// ---- Avatar ----

void VPConfVideoRender::drawAvatar(bool show)
{
    // The slot is emptied for both values of show: hiding needs no more than this, and a show that
    // finds no image leaves no earlier picture behind.
    if (auto* videoApi = video())
        videoApi->RemovePicture(viewHandle(), kAvatarSlot, 0);
    if (show) {
        // This must run before showNoAvatarUserName: it refreshes m_avatarImage, and the name
        // panel appears only when that image is null. In the other order the panel would follow
        // the previous image.
        drawAvatarContent();
        removeNoAvatarUserName();
        showNoAvatarUserName();
    } else {
        removeNoAvatarUserName();
    }
    // The strip comes last because displaySpeakerName also reads m_avatarImage, to avoid showing
    // the name twice.
    displayUserInfo();
}

// Refreshes the image, fits and centres it in the view, and hands it to the video interface as a
// record. When there is no image the slot is left as drawAvatar emptied it, and only a redraw is
// asked for.
void VPConfVideoRender::drawAvatarContent()
{
    auto* videoApi = video();
    auto view = renderView();
    if (m_userID == 0 || !videoApi || !view)
        return;
    updateAvatarImage();
    if (!m_avatarImage) {
        videoApi->RedrawVideo(viewHandle());
        return;
    }
    const ui::Size size = calculateAvatarSize();
    // The bitmap must outlive the call: the record points into it.
    const auto bitmap = getAvatarRep();
    const auto sizeWidth = static_cast<int32_t>(size.width);
    const auto sizeHeight = static_cast<int32_t>(size.height);
    // Half of the free space goes on each side, rounded down. A 180 by 180 picture in a 320 by 180
    // view gets left 70, top 0, right 250 and bottom 180.
    const auto left = static_cast<int32_t>(std::floor(static_cast<float>((view->bounds().size.width - size.width) * 0.5)));
    const auto top = static_cast<int32_t>(std::floor(static_cast<float>((view->bounds().size.height - size.height) * 0.5)));
    const auto record = pictureRecord(bitmap.get(), left, top, left + sizeWidth, top + sizeHeight);
    addPic(kAvatarSlot, record.data(), kPictureRecordLength);
    videoApi->RedrawVideo(viewHandle());
}

// Clears the slot before filling it, so a caller can replace a picture without removing the old
// one itself.
void VPConfVideoRender::addPic(int32_t index, const void* data, int32_t length)
{
    if (auto* videoApi = video()) {
        videoApi->RemovePicture(viewHandle(), index, 0);
        videoApi->AddPicture(viewHandle(), index, data, length, 1);
    }
}

// Gives a zero size without an image, and the image's own size without a view.
ui::Size VPConfVideoRender::calculateAvatarSize() const
{
    if (!m_avatarImage)
        return {};
    ui::Size size = m_avatarImage->size();
    auto view = renderView();
    if (!view)
        return size;
    const ui::Size bounds = view->bounds().size;
    // A side of practically zero would make the ratios below divide by zero, so the image then
    // keeps its own size. A picture that already fits is not enlarged.
    if (std::fabs(bounds.width) > 1e-6 && std::fabs(bounds.height) > 1e-6
        && (size.width > bounds.width || size.height > bounds.height)) {
        const float widthRatio = static_cast<float>(size.width / bounds.width);
        const float heightRatio = static_cast<float>(size.height / bounds.height);
        // The larger ratio decides, so both sides fit. A 360 by 360 image in a 320 by 180 view has
        // ratios 1.125 and 2; dividing by 2 gives 180 by 180.
        const float ratio = std::max(widthRatio, heightRatio);
        size = { size.width / ratio, size.height / ratio };
    }
    return size;
}

// From system version 15 on the bitmap is passed at its original size; before that it is first
// resized to the size it will have in the view.
ui::BitmapImageRepRef VPConfVideoRender::getAvatarRep() const
{
    if (!m_avatarImage || m_avatarImage->size().width <= 0 || m_avatarImage->size().height <= 0)
        return nullptr;
    auto* helper = VPConfHelper::sharedConfHelper();
    auto bitmap = m_avatarImage->bitmap();
    if (!bitmap || (helper && helper->getSystemVersion() >= 15))
        return bitmap;
    const ui::Size size = calculateAvatarSize();
    // The cast cuts off fractions, so a very flat picture could reach zero: 1000 by 2 in a 100 by
    // 100 view scales to 100 by 0.2. One pixel is the minimum.
    const int wide = std::max(1, static_cast<int>(size.width));
    const int high = std::max(1, static_cast<int>(size.height));
    return bitmap->resized(wide, high);
}

// Picks the image source by kind of user: a drawn picture for telephone and H.323 users, a picture
// file for the others. If the user can't be found, the current image stays as it is.
void VPConfVideoRender::updateAvatarImage()
{
    auto* users = VMUserHelper::sharedHelper();
    auto* user = users ? users->getQorUserById(m_userID) : nullptr;
    if (!user)
        return;
    if (user->IsPureCallInUser() || user->IsH323User()) {
        m_avatarImage = composedAvatar(*user);
        return;
    }
    m_avatarImage = VPAvatarImageHelper::getRealAvatarByPath(getStringPicPath(*user), user->IsPictureDownloaded());
}

// Telephone and room-system users get a drawn picture: the phone green while
// the user is the active speaker, else grey.
ui::ImageRef VPConfVideoRender::composedAvatar(IQorUser& user) const
{
    const auto grey = ui::Color::colorWithDeviceRed(0.59, 0.59, 0.59, 1.0);
    ui::ImageRef base;
    ui::ColorRef fill = grey;
    if (user.IsPureCallInUser()) {
        auto manager = managers::uiMgr();
        auto* helper = VPConfHelper::sharedConfHelper();
        // Without a manager or helper the user counts as not talking and gets the grey phone.
        const bool talking = manager && helper && helper->isSameUser(manager->activeVideoID(), m_userID);
        base = VPBundleHelper::getImageByName(talking ? "avatar_phone_inmeeting_talking" : "avatar_phone");
        if (talking)
            fill = VMColor::colorWithRGBString("48C800");
    } else {
        base = VPBundleHelper::getImageByName("avatar_h323");
    }
    return VMImageCategory::imageWithVMImage(base, { 0, 0, 360, 360 }, 5, 1, fill, 60.0f, ui::Color::clearColor());
}

// The active-speaker view prefers the path the user object reports, provided the file exists. The
// other render types, and a failed check, use the avatar helper's path, or an empty string if it
// has none.
std::string VPConfVideoRender::getStringPicPath(IQorUser& user) const
{
    if (m_renderTyper == kActiveRender) {
        const std::string path = user.GetPicturePath().str();
        // With an error code, exists reports a file system failure as false instead of throwing,
        // so the lookup goes on to the helper's path.
        std::error_code error;
        if (!path.empty() && std::filesystem::exists(path, error))
            return path;
    }
    return VPAvatarImageHelper::getUserAvatarPathByUser(m_userID).value_or(std::string {});
}

// Shows the name panel only for view port type 0 and only while there is no avatar image;
// displaySpeakerName tests the same pair to leave the name out of the strip.
void VPConfVideoRender::showNoAvatarUserName()
{
    auto view = renderView();
    if (m_userID == 0 || m_viewPortType != 0 || m_avatarImage || !view)
        return;
    // The panel has to be shown first, because the item creates it here and ignores a name while
    // it has none.
    view->showAvatarView();
    auto* users = VMUserHelper::sharedHelper();
    view->setAvatarViewUserName(users ? users->getUserNameById(m_userID).value_or(std::string {}) : std::string {});
}

void VPConfVideoRender::removeNoAvatarUserName()
{
    if (auto view = renderView())
        view->hideAvatarView();
}

// ---- Information strip ----

bool VPConfVideoRender::alwaysShowUserName() const
{
    return m_alwaysShowUserName ? *m_alwaysShowUserName : isAlwaysShowUserNameForRender();
}

// The setting is asked first, so the toolbar is looked up only when the setting is off; that is
// why false is passed on.
bool VPConfVideoRender::needToShowUserNamePSO() const
{
    return alwaysShowUserName() || needToShowUserName(false, isToolbarHiddenForRender());
}

// The setting wins over everything. Next, a view whose information has not yet had its turn shows
// it in the active-speaker render or just after becoming active, even with the toolbar hidden.
// Otherwise the strip follows the toolbar.
bool VPConfVideoRender::needToShowUserName(bool alwaysShow, bool toolbarHidden) const
{
    auto view = renderView();
    if (alwaysShow)
        return true;
    if (view && !view->infoShowedBefore()) {
        if (m_renderTyper == kActiveRender)
            return true;
        if (view->isActive() && view->activeChanged())
            return true;
    }
    return !toolbarHidden;
}

// Rebuilds the strip from nothing: quality, then muted icon, then name, each placed where the one
// before it ended.
void VPConfVideoRender::displayUserInfo()
{
    auto view = renderView();
    if (!view)
        return;
    // Clearing comes before the user lookup, so the items of a user who is gone do not stay in the
    // strip.
    view->clearAllInfos();
    auto* user = currentUser();
    if (!user)
        return;
    // Each setting is read once here (and once per subscription, see alwaysShowUserName).
    const bool alwaysShow = alwaysShowUserName();
    const bool toolbarHidden = isToolbarHiddenForRender();
    if (needToShowUserName(alwaysShow, toolbarHidden)) {
        int32_t offset = m_renderTyper == kActiveRender ? setUserVideoQuality(*user) : 0;
        const auto* audio = user->GetAudioStatus();
        // The offset is both the icon's position and the running total. With a quality icon 16
        // wide and a muted icon 12 wide, the icon sits at 16 and the name at 28.
        if (audio)
            offset += setUserMuted(audio->isMuted, audio->audioType, offset);
        displaySpeakerName(offset, *user);
        // Here the strip is visible only because of the first-showing rule, so it has to go away
        // again by itself.
        if (!alwaysShow && toolbarHidden)
            scheduleUserInfoHide();
    }
    // Drawing happens even if nothing was added, so that a cleared strip also disappears from the
    // screen.
    view->drawAllInfos();
}

void VPConfVideoRender::scheduleUserInfoHide()
{
    // A new request replaces the pending one, so the five seconds count from the latest display.
    m_delayedUserInfo.cancelAll();
    // The timer holds the render weakly, so a pending refresh does not keep it alive.
    std::weak_ptr<VPConfVideoRender> weak = self<VPConfVideoRender>();
    m_delayedUserInfo.afterDelay(kUserInfoHideDelay, [weak] {
        if (auto render = weak.lock())
            render->displayUserInfoAfterDelay();
    });
}

void VPConfVideoRender::displayUserInfoAfterDelay()
{
    auto view = renderView();
    if (!view)
        return;
    // Set before the strip is rebuilt: with the toolbar still hidden, needToShowUserName then
    // answers false, the strip stays empty and no new timer starts.
    view->setInfoShowedBefore(true);
    displayUserInfo();
}

// Gives the view its first showing again. Nothing is drawn here; the effect comes with the next
// displayUserInfo.
void VPConfVideoRender::displayUserInfoForRenderActiveView()
{
    if (auto view = renderView())
        view->setInfoShowedBefore(false);
}

// The quality icon is the first item, hence the fixed offset 0. An unknown quality adds nothing
// and returns width 0, so the next item starts at the left edge.
int32_t VPConfVideoRender::setUserVideoQuality(IQorUser& user)
{
    const auto* status = user.GetVideoStatus();
    auto* images = VPConfImageMgr::sharedImageMgr();
    if (!status || !images)
        return 0;
    switch (status->quality) {
    case 2:
        return addImageInfo2InfoView(images->getVideoQualityExcellentImageRep(), 0);
    case 1:
        return addImageInfo2InfoView(images->getVideoQualityNormalImageRep(), 0);
    case 0:
        return addImageInfo2InfoView(images->getVideoQualityBadImageRep(), 0);
    default:
        return 0;
    }
}

int32_t VPConfVideoRender::setUserMuted(bool muted, int32_t audioType, int32_t offset)
{
    // Stored before the early return, so isUserMuted is right even when no icon can be drawn.
    m_isUserMuted = muted;
    auto* images = VPConfImageMgr::sharedImageMgr();
    if (!muted || !images)
        return 0;
    if (audioType == 0)
        return addImageInfo2InfoView(images->getMutedIconImageRep(), offset);
    if (audioType == 1)
        return addImageInfo2InfoView(images->getMutedTeleIconImageRep(), offset);
    return 0;
}

void VPConfVideoRender::displaySpeakerName(int32_t offset, IQorUser& user)
{
    auto view = renderView();
    // Without a picture the no-picture panel already shows the name.
    if (!view || (m_viewPortType == 0 && !m_avatarImage))
        return;
    const std::string name = user.GetScreenName().str();
    if (name.empty())
        return;
    const auto maxLength = static_cast<int32_t>(kNameWidthShare * static_cast<float>(view->bounds().size.width));
    addImageInfo2InfoView(VPConfImageMgr::getImageRepFromString(&name, maxLength), offset);
}

// Returns the width the picture takes up, or 0 if nothing was added, so callers can add the result
// to their offset without checking.
int32_t VPConfVideoRender::addImageInfo2InfoView(const ui::BitmapImageRepRef& picture, int32_t offset)
{
    auto view = renderView();
    if (!picture || !view)
        return 0;
    const double width = picture->pixelsWide();
    const double height = picture->pixelsHigh();
    auto item = VMConfRenderViewInfoTipItem::create();
    item->setItemRect({ static_cast<double>(offset), 0, width, height });
    item->setItemImage(ui::Image::imageWithBitmap(picture));
    view->addInfoItem(item);
    return static_cast<int32_t>(width);
}
