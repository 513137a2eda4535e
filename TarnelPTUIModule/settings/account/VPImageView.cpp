/*
 * Lets the user pick a profile picture and hands it to the app interface. In the KWM build a click
 * opens a file chooser as a sheet; the chosen image is shown at once, then scaled down, encoded as
 * JPEG, written under a fresh name and passed on as a path. A step that yields no result ends the
 * chain, and the new image stays on show. The open panel is kept in a member between the click and
 * its answer.
 */
#include "settings/account/VPImageView.h"

#include <cmath>
#include <fstream>
#include <system_error>

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/Date.h"
#include "base/DateFormatter.h"
#include "base/Log.h"
#include "base/StandardPaths.h"
#include "business/ITNPTAppAPI.h"
#include "core/VPAppAdapterBase.h"
#include "ui/Event.h"
#include "ui/Image.h"
#include "ui/ImageEncoding.h"
#include "ui/ImageScaling.h"
#include "ui/Window.h"

namespace {

// The JPEG factors tried in turn, from the best quality down.
constexpr int kImageViewFactorSteps = 10;

// Writes the bytes next to the path and renames them over it, so that no
// half-written picture is ever handed on.
bool imageViewWriteAtomically(const std::filesystem::path& path, const base::Bytes& data)
{
    // The temporary file sits in the same folder, so the rename stays within one file system and
    // replaces the name in one step.
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!out.good())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
        std::filesystem::remove(temporary, error);
    return !error;
}

} // namespace

std::shared_ptr<VPImageView> VPImageView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPImageView>(new VPImageView(frame));
}

VPImageView::VPImageView(const ui::Rect& frame)
    : ui::ImageView(frame)
{
}

void VPImageView::mouseUp(const ui::Event& event)
{
    if (!VMProductBuildMgr::isBuildForKWM())
        return;
    // The frame is in the superview's coordinates: the click is compared there.
    auto parent = superview();
    // The event gives window coordinates, and a null source view means the window. Without a
    // superview the point is used as it is.
    const ui::Point location = parent ? parent->convertPointFromView(event.locationInWindow(), nullptr)
                                      : event.locationInWindow();
    // Releasing the button outside the picture calls the click off.
    if (!ui::rectContainsPoint(frame(), location))
        return;
    m_openPanel = ui::OpenPanel::openPanel();
    m_openPanel->setCanChooseFiles(true);
    m_openPanel->setCanChooseDirectories(false);
    m_openPanel->setAllowsMultipleSelection(false);
    m_openPanel->setResolvesAliases(true);
    m_openPanel->setAllowedFileTypes(ui::imageUnfilteredTypes());
    // The view owns the panel and the panel holds this callback, so a strong reference would keep
    // both alive for good. If the view is gone by then, the answer is ignored.
    std::weak_ptr<VPImageView> weak = self<VPImageView>();
    m_openPanel->beginSheetModalForWindow(window(), [weak](ui::ModalResponse response) {
        if (auto me = weak.lock())
            me->onChooserEnded(response);
    });
}

void VPImageView::onChooserEnded(ui::ModalResponse response)
{
    // The local copy keeps the panel alive until the method ends.
    auto panel = m_openPanel;
    if (!panel)
        return;
    panel->orderOut();
    const auto url = panel->URL();
    if (response != 1 || !url)
        return;
    // The chosen file may not be a readable picture, so it is checked before it replaces the one
    // on show.
    ui::ImageRef image = ui::Image::imageByReferencingFile(*url);
    if (!image || !image->isValid())
        return;
    setImage(image);
    convertToJPEGImageAndSend(image);
}

// Pictures within the limit are returned untouched and never enlarged. A larger one is scaled by
// its longer side, so one twice the limit is halved in both directions and keeps its proportions,
// up to rounding to whole units.
ui::ImageRef VPImageView::imageForSending(const ui::ImageRef& image)
{
    if (!image)
        return nullptr;
    const ui::Size size = image->size();
    const double longer = std::max(size.width, size.height);
    if (longer <= kMaxPictureSide)
        return image;
    const double scale = kMaxPictureSide / longer;
    const ui::Size target(std::round(size.width * scale), std::round(size.height * scale));
    return ui::imageScaledToSize(*image, target, ui::ImageInterpolation::High);
}

// Quality starts at 1.0 and falls through 0.9, 0.8 and so on to 0.0, stopping at the first result
// within kMaxPictureBytes. The result at 0.0 is returned whatever its size. A failed encoding ends
// the loop and gives no data.
std::optional<base::Bytes> VPImageView::jpegForSending(const ui::BitmapImageRep& bitmap)
{
    std::optional<base::Bytes> data = ui::JPEGRepresentation(bitmap, 1.0f);
    for (int step = kImageViewFactorSteps - 1; step >= 0 && data && data->size() > kMaxPictureBytes; --step)
        data = ui::JPEGRepresentation(bitmap, static_cast<float>(step) / kImageViewFactorSteps);
    return data;
}

std::filesystem::path VPImageView::pictureFolder()
{
    return base::StandardPaths::homeFolder() / "Library" / "Logs" / "pelto" / "image";
}

// Two pictures within one second would get the same name; the number after
// the time goes up instead, so that no earlier picture is replaced.
std::filesystem::path VPImageView::freePicturePath(const std::filesystem::path& folder)
{
    base::DateFormatter formatter;
    formatter.setDateFormat("HH_mm_ss__MM_dd_yyyy");
    const std::string stamp = formatter.stringFromDate(base::Date::now());
    std::error_code error;
    for (int number = 1;; ++number) {
        std::filesystem::path path = folder / (stamp + "_" + std::to_string(number) + ".jpg");
        // symlink_status looks at the link itself, so a link with a missing target also counts as
        // taken. If "_1.jpg" exists for this second, "_2.jpg" is tried next.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
            return path;
    }
}

// Scaling comes before encoding, so the quality is lowered only for what the smaller size has not
// already saved.
void VPImageView::convertToJPEGImageAndSend(const ui::ImageRef& image)
{
    ui::ImageRef sent = imageForSending(image);
    if (!sent || !sent->bitmap())
        return;
    const std::optional<base::Bytes> data = jpegForSending(*sent->bitmap());
    if (!data)
        return;
    const std::filesystem::path folder = pictureFolder();
    std::error_code error;
    // Makes missing parent folders too, and an existing folder is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        base::Log::error("settings", "profile picture: cannot make the folder " + folder.string());
        return;
    }
    const std::filesystem::path path = freePicturePath(folder);
    if (!imageViewWriteAtomically(path, *data))
        return;
    // Only the path is passed, so the file is left in place after the call. Without the app
    // interface it is written but not uploaded.
    if (ITNPTAppAPI* app = VPAppAdapterBase::currentPTAppAPI())
        app->UploadMyProfilePicture(ITNPTAppAPI::QorString(path.string()));
}
