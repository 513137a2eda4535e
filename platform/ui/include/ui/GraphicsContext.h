#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "ui/AffineTransform.h"
#include "ui/BezierPath.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {

// How drawn pixels combine with what is there, with the platform's numbers.
enum class CompositingOperation {
    Clear = 0,
    Copy = 1,
    SourceOver = 2,
    SourceIn = 3,
    SourceOut = 4,
    SourceAtop = 5,
    DestinationOver = 6,
    DestinationIn = 7,
    DestinationOut = 8,
    DestinationAtop = 9,
    Xor = 10,
    PlusDarker = 11,
    PlusLighter = 13,
};

struct Shadow {
    Size offset;
    double blurRadius { 0 };
    std::shared_ptr<Color> color;
};

// One recorded drawing step. Coordinates are those of the drawing code; `ctm`
// maps them to the window's base coordinates (or the context's own space).
struct DrawOperation {
    enum class Kind { FillRect, StrokeRect, FillPath, StrokePath, Clip, DrawImage, DrawText, Gradient, Concat, SetShadow, Save, Restore };

    Kind kind { Kind::FillRect };
    Rect rect;                              // the rect drawn, clipped to, or the destination
    BezierPathRef path;                     // paths: a copy as it was drawn
    std::shared_ptr<Color> color;           // fill or stroke colour in effect
    double lineWidth { 1 };
    std::shared_ptr<Image> image;
    Rect sourceRect;                        // images: the zero rect stands for the whole image
    double fraction { 1 };                  // images: opacity
    CompositingOperation compositing { CompositingOperation::SourceOver };
    bool respectFlipped { false };
    std::string text;
    base::Dictionary attributes;            // text: attribute name to value
    std::vector<std::shared_ptr<Color>> colors; // gradients
    std::vector<double> locations;
    double angle { 0 };
    AffineTransform transform;              // Concat: the matrix concatenated
    std::optional<Shadow> shadow;           // SetShadow: the new one; others: the one in effect
    AffineTransform ctm;
    const View* view { nullptr };           // the view whose drawRect drew it
};

// A drawing destination that records what is drawn into it, in order, so that
// tests read what a view drew. It keeps the graphics state (transform, clip,
// colours, shadow) with save/restore, like the platform's contexts. Drawing
// code that is not handed a context draws into current(), the context of the
// drawing pass that runs.
class GraphicsContext {
public:
    using Kind = DrawOperation::Kind;

    GraphicsContext() = default;
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    // The context drawing happens in now; null outside a drawing pass.
    static GraphicsContext* current();
    // Makes a context current for the lifetime of the scope.
    class CurrentScope {
    public:
        explicit CurrentScope(GraphicsContext* context);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;

    private:
        GraphicsContext* m_previous;
    };
    // Save and restore the current context's state (no-ops without one).
    static void saveGraphicsState();
    static void restoreGraphicsState();

    void save();
    void restore(); // an unmatched restore is ignored

    // The walk of a view tree: entering a view saves the state and
    // concatenates the view's transform, leaving it restores the state. They
    // are recorded as save, concat and restore, unless the context records
    // only what views draw (a window's own drawing pass, whose record no one
    // reads but each view's part of it).
    void enterView(const AffineTransform& transform);
    void leaveView();
    void setRecordsOnlyDrawing(bool flag) { m_recordsOnlyDrawing = flag; }

    void setFillColor(std::shared_ptr<Color> color) { m_state.fillColor = std::move(color); }
    void setStrokeColor(std::shared_ptr<Color> color) { m_state.strokeColor = std::move(color); }
    void setColor(const std::shared_ptr<Color>& color)
    {
        setFillColor(color);
        setStrokeColor(color);
    }
    void setShadow(std::optional<Shadow> shadow);
    void setCompositingOperation(CompositingOperation op) { m_state.compositing = op; }
    void concat(const AffineTransform& transform);
    void clipToRect(const Rect& rect);
    void clipToPath(const BezierPath& path);

    void fillRect(const Rect& rect);
    void strokeRect(const Rect& rect, double lineWidth = 1);
    void fillPath(const BezierPath& path);
    void strokePath(const BezierPath& path);
    // A zero source rect draws the whole image.
    void drawImage(std::shared_ptr<Image> image, const Rect& destination, const Rect& source = {}, double fraction = 1,
                   CompositingOperation op = CompositingOperation::SourceOver, bool respectFlipped = false);
    void drawText(std::string text, const Rect& rect, base::Dictionary attributes = {});
    // A linear gradient over the rect at `angle` degrees (0: left to right).
    void drawLinearGradient(std::vector<std::shared_ptr<Color>> colors, std::vector<double> locations, const Rect& rect,
                            double angle);

    const AffineTransform& ctm() const { return m_state.ctm; }
    // The clip in base (device) coordinates; null while nothing clips.
    const std::optional<Rect>& clipInBase() const { return m_state.clip; }
    const std::shared_ptr<Color>& fillColor() const { return m_state.fillColor; }
    const std::shared_ptr<Color>& strokeColor() const { return m_state.strokeColor; }
    const std::optional<Shadow>& shadow() const { return m_state.shadow; }
    // True while a flipped view draws.
    bool isFlipped() const { return m_state.flipped; }
    void setFlipped(bool flipped) { m_state.flipped = flipped; }
    // The view whose drawRect runs; recorded with each operation.
    const View* drawingView() const { return m_view; }
    void setDrawingView(const View* view) { m_view = view; }

    const std::vector<DrawOperation>& operations() const { return m_operations; }
    std::vector<DrawOperation> operationsOf(const View* view) const;
    std::vector<Kind> kinds() const;
    void clearOperations() { m_operations.clear(); }

private:
    struct State {
        AffineTransform ctm;
        std::optional<Rect> clip;
        std::shared_ptr<Color> fillColor;
        std::shared_ptr<Color> strokeColor;
        std::optional<Shadow> shadow;
        CompositingOperation compositing { CompositingOperation::SourceOver };
        bool flipped { false };
    };

    DrawOperation& record(Kind kind, const Rect& rect = {});

    State m_state;
    std::vector<State> m_saved;
    std::vector<DrawOperation> m_operations;
    const View* m_view { nullptr };
    bool m_recordsOnlyDrawing { false };
};

} // namespace ui
