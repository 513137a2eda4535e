#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "base/Value.h"
#include "ui/ImageView.h"
#include "ui/OpenPanel.h"

// The account pane's picture control. In the KWM edition a click on it opens
// a picture chooser on its window; the chosen picture is shown, shrunk to at
// most 1024 points, encoded as JPEG of at most 1 MiB where it can be, written
// to the user's picture folder and handed to the business layer as the new
// profile picture.
class VPImageView : public ui::ImageView {
public:
    // The longer side of a picture that is sent, at most, in points.
    static constexpr double kMaxPictureSide = 1024;
    // The size a sent picture's file should not pass.
    static constexpr size_t kMaxPictureBytes = 1048576;

    static std::shared_ptr<VPImageView> create(const ui::Rect& frame = {});

    void mouseUp(const ui::Event& event) override;
    void convertToJPEGImageAndSend(const ui::ImageRef& image);

    // The picture as it is sent: no side above kMaxPictureSide, aspect kept.
    static ui::ImageRef imageForSending(const ui::ImageRef& image);
    // The JPEG of the bitmap at factor 1.0, then 0.9, 0.8 ... down to 0.0,
    // the first that fits kMaxPictureBytes (else the last made).
    static std::optional<base::Bytes> jpegForSending(const ui::BitmapImageRep& bitmap);
    // The folder the pictures are written to: Library/Logs/pelto/image/
    // under the home folder.
    static std::filesystem::path pictureFolder();
    // A name of the current local time, "HH_mm_ss__MM_dd_yyyy_1.jpg", whose
    // number goes up while a file of that name is there.
    static std::filesystem::path freePicturePath(const std::filesystem::path& folder);

    // The chooser of the last click; none before.
    const std::shared_ptr<ui::OpenPanel>& openPanel() const { return m_openPanel; }

protected:
    explicit VPImageView(const ui::Rect& frame);

private:
    void onChooserEnded(ui::ModalResponse response);

    std::shared_ptr<ui::OpenPanel> m_openPanel;
};
