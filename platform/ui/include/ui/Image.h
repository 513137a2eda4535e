#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/Value.h"
#include "ui/BitmapImageRep.h"
#include "ui/Geometry.h"

namespace ui {

class Image;
using ImageRef = std::shared_ptr<Image>;

// An image: a size in points and, when its data could be decoded, a bitmap.
// One point is one pixel. Images come from the application's resources by
// name, from files (PNG, JPEG, BMP), from data or from a bitmap.
//
// Resources are read from the repository's resources/ folder (its images/
// subfolder too), or from the folder that the environment variable
// VELA_UI_RESOURCE_DIR names.
class Image final : public base::Object {
public:
    static constexpr const char* kResourceDirectoryVariable = "VELA_UI_RESOURCE_DIR";

    // The resource image of that name ("VPLogo" or "VPLogo.png"), made once
    // and then shared; null when there is no such usable resource.
    static ImageRef imageNamed(std::string_view name);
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

    const std::string& name() const { return m_name; }
    Size size() const { return m_size; }
    // Changes the size the image is drawn at; the pixels stay as they are.
    void setSize(Size size) { m_size = size; }
    bool isValid() const { return m_bitmap != nullptr; }
    BitmapImageRepRef bitmap() const { return m_bitmap; }
    bool isTemplate() const { return m_template; }
    void setTemplate(bool isTemplate) { m_template = isTemplate; }

    // A new image of that size with the pixels resampled; null for an invalid
    // image or an empty size.
    ImageRef imageScaledToSize(Size size) const;
    // An independent copy of the pixels (as through the image's file data).
    ImageRef copy() const;
    std::optional<base::Bytes> PNGRepresentation() const;

private:
    Image(std::string name, Size size, BitmapImageRepRef bitmap);
    static ImageRef fromFile(const std::filesystem::path& path);

    std::string m_name;
    Size m_size;
    BitmapImageRepRef m_bitmap;
    bool m_template { false };
};

} // namespace ui
