#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/test/PictureChecks.h"
#include "ui/GraphicsContext.h"

namespace host::test {

// One look at one window for PictureChecks: its view tree walked in the
// order it is painted, every view's drawing read as the renderer reads it.
// What has been painted so far is kept as flat areas of colour (or of
// picture, whose colour is not known) in window coordinates, so that each
// text finds the colour behind it.
class PictureCheckWalk {
public:
    PictureCheckWalk(PictureChecks& checks, ui::Window& window, int step);
    void run();

private:
    struct Paint {
        ui::Rect rect; // in window coordinates, clipped as painted
        double rgb[3] { 0, 0, 0 };
        double alpha { 1 };
        bool picture { false };
    };
    // Where the view's laid-out contents may show: its bounds cut by the
    // views around it up to the nearest scrolled clip view (which may cut
    // anything: scrolling shows the rest).
    struct Clip {
        ui::Rect painted; // everything that clips it
        ui::Rect layout;  // up to the nearest clip view
    };

    void visit(const ui::View& view, const Clip& parent);
    void paintLayer(const ui::View& view, const Clip& clip);
    void readDrawing(const ui::View& view, const Clip& clip);
    void checkText(const ui::View& view, const ui::DrawOperation& op, const Clip& clip);
    void checkContrast(const ui::View& view, const ui::DrawOperation& op, ui::Point centre);
    void checkOverlaps(const ui::View& view);
    void checkName(const ui::View& view, const Clip& clip);
    // A control painted over a video tile's name (not one of the tile's own)
    // hides it as much as a tile without a name.
    void noteTileName(const ui::View& tile);
    void checkNamesUnder(const ui::View& control);
    void checkSize(const ui::View& view, bool insideClipView);
    // The colour painted under a point so far; none when a picture lies there.
    std::optional<std::vector<double>> backgroundAt(ui::Point point) const;
    // A flat colour painted, or (null) a picture.
    void addPaint(const ui::Rect& rect, const ui::Color* color, const Clip& clip);
    void report(PictureChecks::Check check, const ui::View& view, std::string what);

    PictureChecks& m_checks;
    ui::Window& m_window;
    int m_step;
    ui::Rect m_content;
    bool m_participantsWindow { false };
    std::vector<Paint> m_painted;
    struct TileName {
        const ui::View* tile;
        std::string text;
        ui::Rect rect; // in window coordinates
    };
    std::vector<TileName> m_tileNames;
};

// Whether the view or one of its visible descendants draws some words.
bool drawsWords(const ui::View& view);

} // namespace host::test
