#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"
#include "ui/BitmapImageRep.h"

namespace ui {

class ImageSource;
using ImageSourceRef = std::shared_ptr<ImageSource>;

// A picture file read with its properties: the decoded image as stored and
// its orientation (the Exif tag of a JPEG, 1 to 8; 1 means the stored pixels
// are upright), and thumbnails made from the full image (an embedded preview
// is never used, as it may be stale or tiny).
class ImageSource final : public base::Object {
public:
    // Null when the data is not a picture the bitmap decoders read.
    static ImageSourceRef imageSourceWithData(const base::Bytes& data);
    // Null when the file cannot be read or is not such a picture.
    static ImageSourceRef imageSourceWithURL(const std::filesystem::path& path);

    // The file extensions of the pictures it reads (lower case, no dot), as
    // a file panel's allowed types.
    static std::vector<std::string> readableFileTypes();

    int orientation() const { return m_orientation; }
    const BitmapImageRepRef& image() const { return m_image; }
    // The image scaled so that its longer side is at most maxPixelSize (never
    // enlarged) and, when asked, turned upright by its orientation. Null for
    // a maxPixelSize below 1.
    BitmapImageRepRef thumbnailWithMaxPixelSize(int maxPixelSize, bool applyOrientation) const;

    // The pixels of `bitmap` turned for display by an Exif orientation
    // (mirrored and/or rotated in steps of 90 degrees); a copy for 1 or an
    // unknown value.
    static BitmapImageRepRef orientedBitmap(const BitmapImageRep& bitmap, int orientation);

private:
    ImageSource(BitmapImageRepRef image, int orientation);

    BitmapImageRepRef m_image;
    int m_orientation { 1 };
};

} // namespace ui
