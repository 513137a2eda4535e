#pragma once

#include <filesystem>
#include <memory>

#include "base/Value.h"
#include "ui/BitmapImageRep.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace ui {

class SvgImage;
using SvgImageRef = std::shared_ptr<const SvgImage>;

// A vector image from an SVG document, drawn into pixels at any size asked
// (with librsvg). Drawn into a bitmap, the document keeps its proportions and
// sits in the middle. A tint colour paints the whole drawing in that one
// colour, keeping its shape and shading through the alpha: how a desktop
// draws its one-colour ("symbolic") icons in the colour of their place.
// The document is parsed once, when the image is made; every drawing is made
// afresh from it at the size asked. Images may be drawn from any thread.
class SvgImage final {
public:
    // Null when the data is not an SVG document that can be drawn.
    static SvgImageRef imageWithData(const base::Bytes& data);
    // Null when the file cannot be read or is not such a document. A file
    // is parsed once while its size and modification time stay the same.
    static SvgImageRef imageWithContentsOfFile(const std::filesystem::path& path);

    // The document's own size in pixels (its width and height, or its view
    // box); 16 x 16 when it gives none.
    Size intrinsicSize() const { return m_size; }
    // Null for a size of no pixels or beyond the bitmap limit.
    BitmapImageRepRef bitmapOfSize(int pixelsWide, int pixelsHigh, const Color* tint = nullptr) const;

private:
    class Document;

    SvgImage(std::shared_ptr<Document> document, Size size);

    std::shared_ptr<Document> m_document;
    Size m_size;
};

} // namespace ui
