/*
 * Gives the rendering tests views with known content and ways to judge the pixels that come out. A
 * PaintedView runs a stored function against the current graphics context, and its flippedness is
 * chosen at creation. The rendered bitmap can then be searched with countPixels and one of the
 * colour predicates.
 */
#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "ui/BitmapImageRep.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/View.h"
#include "ui/test/UITest.h"

namespace ui::test {

using Pixel = BitmapImageRep::Pixel;

// A view that draws with the given code, flipped or not.
class PaintedView : public View {
public:
    static std::shared_ptr<PaintedView> create(const Rect& frame, std::function<void(GraphicsContext&)> draw = nullptr,
                                               bool flipped = false)
    {
        auto view = std::shared_ptr<PaintedView>(new PaintedView(frame));
        view->m_draw = std::move(draw);
        view->m_flipped = flipped;
        return view;
    }
    // A view filled with one colour.
    static std::shared_ptr<PaintedView> filled(const Rect& frame, ColorRef color, bool flipped = false)
    {
        return create(frame, [color](GraphicsContext& context) {
            context.setFillColor(color);
            context.fillRect(Rect(-1e4, -1e4, 2e4, 2e4)); // far beyond its bounds: the renderer clips
        }, flipped);
    }
    void drawRect(const Rect&) override
    {
        // A view made without drawing code, or drawn with no current context, leaves the picture
        // untouched.
        if (m_draw && GraphicsContext::current())
            m_draw(*GraphicsContext::current());
    }
    bool isFlipped() const override { return m_flipped; }

private:
    using View::View;
    std::function<void(GraphicsContext&)> m_draw;
    bool m_flipped { false };
};

// These tests use wide margins, so blended edges and small colour shifts don't decide a result.
inline bool isRed(Pixel p) { return p.red > 200 && p.green < 60 && p.blue < 60 && p.alpha > 200; }
inline bool isBlue(Pixel p) { return p.blue > 150 && p.red < 100 && p.alpha > 200; }
// The alpha bound matters: a clear pixel of all zeros would otherwise count as dark.
inline bool isDark(Pixel p) { return p.alpha > 128 && p.red < 128 && p.green < 128 && p.blue < 128; }

// Visits each pixel once and adds 1 where the predicate holds; an empty image gives 0.
inline int countPixels(const BitmapImageRep& image, const std::function<bool(Pixel)>& predicate)
{
    int count = 0;
    for (int y = 0; y < image.pixelsHigh(); ++y)
        for (int x = 0; x < image.pixelsWide(); ++x)
            count += predicate(image.colorAt(x, y));
    return count;
}

} // namespace ui::test
