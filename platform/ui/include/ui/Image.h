#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/RasterImage.h"
#include "base/Value.h"
#include "ui/BitmapImageRep.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/SvgImage.h"

namespace ui {

class Image;
using ImageRef = std::shared_ptr<Image>;

// An image: a size in points and, when its data could be decoded, a bitmap.
// One point is one pixel. Images come from the application's resources by
// name, from files (PNG, JPEG, BMP), from data or from a bitmap.
//
// A named image whose artwork the resources lack is looked up in the desktop's
// icon theme when the resources' table of theme icons (ThemeIcons.txt) names
// an icon for it: it is then the theme's vector icon in the table's tint,
// drawn at whatever size it is drawn at. Artwork in the resources wins over
// the theme. A name the table does not know (or whose icon the theme lacks)
// is a placeholder: it has the name and a size but no pixels, and draws as a
// neutral box with its name, so the layout around it stays readable. Whether
// the artwork exists is asked with pathForImageResource or isValid().
//
// Resources are read from the repository's resources/ folder (its images/
// subfolder too), or from the folder that the environment variable
// VELA_UI_RESOURCE_DIR names.
class Image final : public base::Object, public base::RasterImage {
public:
    static constexpr const char* kResourceDirectoryVariable = "VELA_UI_RESOURCE_DIR";
    // The size of a placeholder that no one gave a size: a common icon size.
    static constexpr Size kPlaceholderSize { 32, 32 };

    // The resource image of that name ("VPLogo" or "VPLogo.png"), made once
    // and then shared. Without usable artwork, a new image of the theme icon
    // or a new placeholder of that name (see isPlaceholder); null only for an
    // empty name or a path. What a name resolves to is looked for once while
    // the resource folder and the icon theme's search path stay the same:
    // artwork added to the folder after a name was asked is not seen until
    // the folder changes.
    static ImageRef imageNamed(std::string_view name);
    // A placeholder of that name and size (kPlaceholderSize for an unusable
    // size, which then counts as not given: see fillsDestination).
    static ImageRef placeholderNamed(std::string name, Size size = {});
    // The file a resource image name stands for.
    static std::optional<std::filesystem::path> pathForImageResource(std::string_view name);
    static std::filesystem::path resourceDirectory();

    // Null when the file cannot be read or decoded.
    static ImageRef imageWithContentsOfFile(const std::filesystem::path& path);
    // Always an image; it is invalid (size zero) when the file cannot be read or decoded.
    static ImageRef imageByReferencingFile(const std::filesystem::path& path);
    // Null when the data cannot be decoded.
    static ImageRef imageWithData(const base::Bytes& data);
    // Null for a null bitmap.
    static ImageRef imageWithBitmap(BitmapImageRepRef bitmap);
    // A transparent image of that size; null for an empty size.
    static ImageRef imageWithSize(Size size);
    // An image drawn from the vector image at every size it is drawn at, in
    // one colour when a tint is given. Without a usable size it has
    // kPlaceholderSize and fills its destination (see fillsDestination), as
    // artwork whose size no one gave. Null for a null vector image.
    static ImageRef imageWithSvg(SvgImageRef svg, Size size = {}, ColorRef tint = nullptr);
    // The desktop icon theme's icon of that name ("edit-find-symbolic"), drawn
    // at `size` points (a vector icon in the tint, when one is given); null
    // when the theme has no such icon or the size is unusable.
    static ImageRef imageWithThemeIcon(std::string_view iconName, Size size, ColorRef tint = nullptr);
    // The table of theme icons in the resource folder: image names to icons.
    static constexpr const char* kThemeIconTable = "ThemeIcons.txt";

    const std::string& name() const { return m_name; }
    Size size() const { return m_size; }
    // Changes the size the image is drawn at; the pixels stay as they are.
    void setSize(Size size)
    {
        m_size = size;
        m_fillsDestination = false;
    }
    bool isValid() const { return m_bitmap != nullptr; }
    // Drawn from a vector image (an SVG) at the size it is drawn at.
    bool isVector() const { return m_vector != nullptr; }
    const ColorRef& tint() const { return m_tint; }
    // The pixels to draw into that many pixels: a vector image drawn at that
    // size, any other image's bitmap as it is.
    BitmapImageRepRef bitmapForPixelSize(int pixelsWide, int pixelsHigh) const;
    // A named image without pixels, drawn as a box with its name.
    bool isPlaceholder() const { return m_placeholder; }
    // A placeholder whose size no one gave (neither the caller nor setSize):
    // a view that has room for an image (an image view) draws it over that
    // whole room, since its frame is the best guess of the artwork's size.
    bool fillsDestination() const { return m_fillsDestination; }
    BitmapImageRepRef bitmap() const { return m_bitmap; }
    bool isTemplate() const { return m_template; }
    void setTemplate(bool isTemplate) { m_template = isTemplate; }

    // A new image of that size with the pixels resampled (a placeholder: the
    // same placeholder at that size); null for another invalid image or an
    // empty size.
    ImageRef imageScaledToSize(Size size) const;
    // An independent copy of the pixels (as through the image's file data); a
    // placeholder's copy is the same placeholder.
    ImageRef copy() const;
    std::optional<base::Bytes> PNGRepresentation() const;
    // A vector image drawn with `maxSide` pixels on its longer side, any
    // other image's bitmap made smaller when it is larger; nothing for a
    // placeholder.
    std::optional<base::RasterPixels> rasterPixels(int maxSide) const override;

private:
    Image(std::string name, Size size, BitmapImageRepRef bitmap);
    static ImageRef fromFile(const std::filesystem::path& path);
    static ImageRef themeImageNamed(const std::string& name);

    std::string m_name;
    Size m_size;
    BitmapImageRepRef m_bitmap;
    SvgImageRef m_vector;
    ColorRef m_tint;
    bool m_template { false };
    bool m_placeholder { false };
    bool m_fillsDestination { false };
};

} // namespace ui
