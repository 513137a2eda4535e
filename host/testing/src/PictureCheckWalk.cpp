/*
 * Walks a window's visible view tree depth first and reports what its picture gets wrong. run()
 * lays down the window's background and calls visit(), which checks a view's size, narrows the
 * clip, replays its layer and recorded drawing, checks names and overlaps, and then descends.
 * addPaint() appends covered areas to m_painted in paint order, and checkContrast() asks
 * backgroundAt() what they add up to at a text's centre, so a text is judged only against what was
 * painted before it. m_tileNames works the same way for controls visited later. Faults go through
 * report() to the PictureChecks given to the constructor.
 */
#include "PictureCheckWalk.h"

#include <algorithm>
#include <cstdio>

#include "ui/AttributedString.h"
#include "ui/ClipView.h"
#include "ui/Color.h"
#include "ui/Control.h"
#include "ui/Image.h"
#include "ui/TableRowView.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace host::test {

namespace {

using Check = PictureChecks::Check;

// Half a point of slack: layout rounds to whole points, text measures in fractions.
constexpr double kSlack = 0.5;
// A push button's frame reaches a little past the bezel it draws: frames that
// meet by no more than that do not put one control over the other.
constexpr double kBezelMargin = 2;
constexpr const char* kParticipantsTitle = "Participants";

// One decimal keeps half-point differences visible in a fault: 99.5 and 100 give "99.5 x 100.0".
std::string size(double width, double height)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f x %.1f", width, height);
    return text;
}

// Empty and whitespace-only text counts as no words, so a blank label neither names a tile nor
// gets measured.
bool hasWords(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

// Offset of the text from the left edge of its rect: 60 points used of 100 start at 20 when
// centred and at 40 when right-aligned. Other alignments start at 0.
double alignedStart(ui::TextAlignment alignment, double width, double used)
{
    switch (alignment) {
    case ui::TextAlignment::Center: return (width - used) / 2;
    case ui::TextAlignment::Right: return width - used;
    default: return 0;
    }
}

// Within `outer`, give or take the slack.
bool fitsIn(const ui::Rect& inner, const ui::Rect& outer)
{
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack
           && inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

// The view whose bounds cut the rect (in window coordinates), walking up
// from `view` to the nearest clip view; null when none does.
const ui::View* cutter(const ui::View& view, const ui::Rect& rect)
{
    // Starts at the view itself, so a text that runs past its own view's bounds is caught too. A
    // clip view ends the search before its own bounds are tested, as scrolling can bring what it
    // cuts into sight.
    for (const ui::View* current = &view; current; current = current->superview().get()) {
        if (dynamic_cast<const ui::ClipView*>(current))
            return nullptr;
        if (!fitsIn(rect, current->convertRectToView(current->bounds(), nullptr)))
            return current;
    }
    return nullptr;
}

} // namespace

// The search stops at a hidden view, so words anywhere beneath it don't count. Alpha is not looked
// at here.
bool drawsWords(const ui::View& view)
{
    if (view.isHidden())
        return false;
    for (const auto& op : view.lastDrawing())
        if (op.kind == ui::DrawOperation::Kind::DrawText && hasWords(op.text))
            return true;
    return std::any_of(view.subviews().begin(), view.subviews().end(),
                       [](const auto& subview) { return drawsWords(*subview); });
}

// The frame is moved to the origin before its content rect is taken. The walk uses only the size
// of m_content and takes (0,0) as the corner of the window's coordinates.
PictureCheckWalk::PictureCheckWalk(PictureChecks& checks, ui::Window& window, int step)
    : m_checks(checks)
    , m_window(window)
    , m_step(step)
    , m_content(window.contentRectForFrameRect(ui::Rect(ui::Point {}, window.frame().size)))
    , m_participantsWindow(window.title().starts_with(kParticipantsTitle))
{
}

void PictureCheckWalk::run()
{
    // A window without a background colour of its own gets the standard one, so there is an opaque
    // base to blend onto.
    auto background = m_window.backgroundColor() ? m_window.backgroundColor() : ui::Color::windowBackgroundColor();
    const ui::Rect whole(ui::Point {}, m_content.size);
    // The renderer fills the window with its background, opaque.
    addPaint(whole, background->colorWithAlphaComponent(1).get(), { whole, whole });
    auto content = m_window.contentView();
    if (!content)
        return;
    // The walk goes on after this fault, so the views inside are judged as well.
    if (!(content->frame().size == m_content.size))
        report(Check::StaleLayout, *content,
               "the content view is " + size(content->frame().width(), content->frame().height()) + " in a window of "
                   + size(m_content.width(), m_content.height()));
    visit(*content, { whole, whole });
}

void PictureCheckWalk::visit(const ui::View& view, const Clip& parent)
{
    // Returning here skips the whole subtree: nothing under a hidden or fully transparent view is
    // painted or judged.
    if (view.isHidden() || view.alphaValue() <= 0)
        return;
    const ui::Rect inWindow = view.convertRectToView(view.bounds(), nullptr);
    const bool clipView = dynamic_cast<const ui::ClipView*>(&view) != nullptr;
    // Comes before the test for an empty clip, so a view its parents cut away entirely still has
    // its size checked. The clip view itself is checked too, because it still gets its parent's
    // layout rect.
    checkSize(view, parent.layout.isEmpty());
    // A clip view passes down an empty layout rect, and intersecting keeps it empty. That is how
    // checkSize() learns at any depth that a clip view lies above, while the painted rect goes on
    // narrowing.
    Clip clip { ui::rectIntersection(parent.painted, inWindow),
                clipView ? ui::Rect {} : ui::rectIntersection(parent.layout, inWindow) };
    if (clip.painted.isEmpty())
        return;
    // Layer first, then the view's own drawing, then the subviews: m_painted has to grow in the
    // order things are painted, or backgroundAt() would blend them wrongly.
    paintLayer(view, clip);
    readDrawing(view, clip);
    checkName(view, clip);
    checkOverlaps(view);
    checkNamesUnder(view);
    for (const auto& subview : view.subviews())
        visit(*subview, clip);
    // Noted after the subviews, so controls visited later are tested against the name, while those
    // visited before were painted earlier or belong to the tile.
    if (view.accessibilityRoleDescription() == PictureChecks::kVideoTileRole)
        noteTileName(view);
}

void PictureCheckWalk::paintLayer(const ui::View& view, const Clip& clip)
{
    // layer() can't be called on a const view; the cast serves only to read the background colour.
    auto* layer = const_cast<ui::View&>(view).layer();
    if (layer && layer->backgroundColor)
        addPaint(view.convertRectToView(view.bounds(), nullptr), layer->backgroundColor.get(), clip);
}

void PictureCheckWalk::readDrawing(const ui::View& view, const Clip& clip)
{
    using Kind = ui::DrawOperation::Kind;
    // The view's own clips narrow what its fills cover, as the renderer's do.
    // Drawing under a transform of the view's own is not in the view's
    // coordinates: its places are not judged.
    std::vector<Clip> clips { clip };
    // Runs parallel to clips: both are pushed and popped together, so the last entries of the two
    // describe the same graphics state.
    std::vector<bool> transformed { false };
    const auto inWindow = [&view](const ui::Rect& rect) { return view.convertRectToView(rect, nullptr); };
    for (const auto& op : view.lastDrawing()) {
        // Other compositing modes don't simply lay colour on top, so their fills are left out of
        // the background.
        const bool covers = op.compositing == ui::CompositingOperation::SourceOver
                            || op.compositing == ui::CompositingOperation::Copy;
        const auto colour = op.color ? op.color : ui::Color::blackColor(); // the renderer fills in black by default
        // Save and Restore are followed even under a transform. Otherwise the Restore that ends
        // the transform would be missed and the rest of the view's drawing skipped.
        if (transformed.back() && op.kind != Kind::Save && op.kind != Kind::Restore)
            continue;
        switch (op.kind) {
        case Kind::Save:
            clips.push_back(clips.back());
            transformed.push_back(transformed.back());
            break;
        case Kind::Restore:
            // The bottom entry is the clip the view came with and is never popped, so an unmatched
            // Restore still leaves a last entry to use.
            if (clips.size() > 1) {
                clips.pop_back();
                transformed.pop_back();
            }
            break;
        case Kind::Concat:
            transformed.back() = true;
            break;
        case Kind::Clip:
            clips.back().painted = ui::rectIntersection(clips.back().painted, inWindow(op.rect));
            break;
        case Kind::FillRect:
            if (covers)
                addPaint(inWindow(op.rect), colour.get(), clips.back());
            break;
        case Kind::FillPath:
            // A path counts as its bounding box: a rounded shape is recorded as a full rectangle.
            if (covers && op.path)
                addPaint(inWindow(op.path->bounds()), colour.get(), clips.back());
            break;
        case Kind::Gradient:
            // One colour stands for the whole gradient: index 1 both for three colours, the middle
            // one, and for two, the second.
            if (covers && !op.colors.empty())
                addPaint(inWindow(op.rect), op.colors[op.colors.size() / 2].get(), clips.back());
            break;
        case Kind::DrawImage:
            // An image at half strength or less leaves the colours beneath it in force; a stronger
            // one makes them unknown.
            if (covers && op.image && op.fraction > 0.5)
                addPaint(inWindow(op.rect), nullptr, clips.back());
            break;
        case Kind::DrawText:
            if (hasWords(op.text))
                checkText(view, op, clip);
            break;
        default:
            break;
        }
    }
}

void PictureCheckWalk::checkText(const ui::View& view, const ui::DrawOperation& op, const Clip& clip)
{
    const auto style = ui::TextDrawingAttributes::fromDictionary(op.attributes);
    const ui::Rect& rect = op.rect;
    // Text that doesn't wrap is measured without a width limit, so that its full width can be
    // compared with the rect.
    const double wrapWidth = style.wraps ? rect.width() : ui::TextMeasurer::kUnbounded;
    const auto lines = ui::TextMeasurer::shared()->lineFragments(ui::AttributedString(op.text, { .font = style.font }),
                                                                 { wrapWidth, ui::TextMeasurer::kUnbounded });
    if (lines.empty())
        return;
    double used = 0;
    for (const auto& line : lines)
        used = std::max(used, line.usedWidth);
    const double height = lines.back().rect.maxY();
    const std::string quoted = "\"" + op.text.substr(0, 60) + "\"";
    if (used > rect.width() + kSlack || height > rect.height() + kSlack)
        report(Check::CutText, view,
               quoted + " needs " + size(used, height) + " (" + std::to_string(lines.size()) + " line(s)), drawn in "
                   + size(rect.width(), rect.height()));

    // Where the glyphs lie, in window coordinates.
    const double shownWidth = std::min(used, rect.width()), shownHeight = std::min(height, rect.height());
    // In a rect 20 high that starts at 0, 14 points of centred text leave 3 above. Uncentred text
    // hangs from the top edge, so its y is 0 in a flipped view and 20 - 14 = 6 in one that isn't
    // flipped.
    const double top = style.centredVertically ? (rect.height() - shownHeight) / 2 : 0;
    const double x = rect.minX() + alignedStart(style.alignment, rect.width(), shownWidth);
    const double y = view.isFlipped() ? rect.minY() + top : rect.maxY() - top - shownHeight;
    const ui::Rect glyphs = view.convertRectToView(ui::Rect(x, y, shownWidth, shownHeight), nullptr);
    // The glyph rect is already limited to the text's own rect, so this finds cuts by the views
    // around it, not the overflow reported above.
    if (const ui::View* by = cutter(view, glyphs))
        report(Check::CutText, view, quoted + " is cut by " + PictureChecks::describe(*by));
    if (!fitsIn(glyphs, clip.painted))
        return; // scrolled partly out of sight: its colours are judged where it shows whole
    // One sample at the centre stands for the colour behind the whole text.
    checkContrast(view, op, { glyphs.midX(), glyphs.midY() });
}

void PictureCheckWalk::checkContrast(const ui::View& view, const ui::DrawOperation& op, ui::Point centre)
{
    auto behind = backgroundAt(centre);
    if (!behind)
        return; // over a picture: its colours are not known here
    const auto color = op.color ? op.color : ui::Color::blackColor();
    const double alpha = color->alphaComponent();
    if (alpha <= 0)
        return; // not drawn at all
    // A translucent text is judged by the colour it ends up with: black at alpha 0.5 on white
    // becomes 0.5 grey, about 3.98:1, which passes.
    const double text[3] = { color->redComponent() * alpha + (*behind)[0] * (1 - alpha),
                             color->greenComponent() * alpha + (*behind)[1] * (1 - alpha),
                             color->blueComponent() * alpha + (*behind)[2] * (1 - alpha) };
    const double ratio = PictureChecks::contrastRatio(text, behind->data());
    if (ratio < PictureChecks::kMinimumContrast) {
        char what[160];
        std::snprintf(what, sizeof what, " at %.2f:1 (text %.2f %.2f %.2f on %.2f %.2f %.2f)", ratio, text[0], text[1],
                      text[2], (*behind)[0], (*behind)[1], (*behind)[2]);
        report(Check::Contrast, view, "\"" + op.text.substr(0, 60) + "\"" + what);
    }
}

void PictureCheckWalk::checkOverlaps(const ui::View& view)
{
    // Siblings share their superview's coordinates, so their frames can be compared without
    // conversion. Only direct subviews are paired; visit() brings each deeper level here in turn.
    std::vector<const ui::View*> controls;
    for (const auto& subview : view.subviews())
        if (!subview->isHidden() && subview->alphaValue() > 0 && !subview->frame().isEmpty()
            && dynamic_cast<const ui::Control*>(subview.get()))
            controls.push_back(subview.get());
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            // Both sides must exceed the margin. Frames spanning 0 to 100 and 98 to 200 share 2
            // points and pass; with a start at 97 they share 3, a fault if they also meet by more
            // than 2 in height. The fault is reported on the later sibling.
            const auto common = ui::rectIntersection(controls[i]->frame(), controls[j]->frame());
            if (common.width() > kBezelMargin && common.height() > kBezelMargin)
                report(Check::Overlap, *controls[j], "lies over " + PictureChecks::describe(*controls[i]));
        }
}

void PictureCheckWalk::checkName(const ui::View& view, const Clip& clip)
{
    const bool tile = view.accessibilityRoleDescription() == PictureChecks::kVideoTileRole;
    // Table rows are asked for a name only in the window whose title starts with the participants
    // title; tiles are asked in every window.
    const bool row = m_participantsWindow && dynamic_cast<const ui::TableRowView*>(&view);
    if ((tile || row) && !clip.painted.isEmpty() && !drawsWords(view))
        report(Check::MissingName, view, tile ? "a video tile shows no name" : "a participant row shows no name");
}

// Whether a drawn text is the tile's name, whole or shortened with an
// ellipsis (a tile's initials on its picture are not).
static bool isNameText(std::string text, const std::string& name)
{
    const std::string ellipsis = "\u2026";
    const auto trim = [](std::string& words) {
        words.erase(0, words.find_first_not_of(" \t\r\n"));
        words.erase(words.find_last_not_of(" \t\r\n") + 1);
    };
    // The first trim exposes an ellipsis that has blanks after it, the second drops a blank left
    // before it: "Ann Le …" becomes "Ann Le", which begins "Ann Lee". An ellipsis alone leaves no
    // words and is refused.
    trim(text);
    if (text.ends_with(ellipsis))
        text.resize(text.size() - ellipsis.size());
    trim(text);
    return hasWords(text) && name.starts_with(text);
}

// A tile may draw its name as a picture of the text (made once, drawn at
// every refresh): a picture one line high and wider than high.
static bool isPicturedLine(const ui::Rect& rect)
{
    // A picture 16 high has to be more than 32 wide, and one 24 high more than 48, which keeps
    // square pictures out.
    constexpr double kLineHeight = 24;
    return rect.height() > 0 && rect.height() <= kLineHeight && rect.width() > 2 * rect.height();
}

void PictureCheckWalk::noteTileName(const ui::View& tile)
{
    const std::string& name = tile.accessibilityDescription();
    // The lambda is handed itself as a parameter, since it can't refer to its own name while being
    // defined, and so can recurse through the subviews.
    const auto note = [this, &tile, &name](const ui::View& view, const auto& self) -> void {
        if (view.isHidden())
            return;
        const ui::Rect shown = view.convertRectToView(view.bounds(), nullptr);
        for (const auto& op : view.lastDrawing()) {
            // Cut to the view's bounds, so a control over a part that doesn't show is not taken to
            // cover the name.
            const ui::Rect drawn = ui::rectIntersection(view.convertRectToView(op.rect, nullptr), shown);
            // A picture has no text to compare, so its entry carries the tile's accessibility
            // description instead.
            if (op.kind == ui::DrawOperation::Kind::DrawText && isNameText(op.text, name))
                m_tileNames.push_back({ &tile, op.text, drawn });
            else if (op.kind == ui::DrawOperation::Kind::DrawImage && isPicturedLine(op.rect))
                m_tileNames.push_back({ &tile, name, drawn });
        }
        for (const auto& subview : view.subviews())
            self(*subview, self);
    };
    note(tile, note);
}

void PictureCheckWalk::checkNamesUnder(const ui::View& control)
{
    if (!dynamic_cast<const ui::Control*>(&control) || control.frame().isEmpty())
        return;
    const ui::Rect covers = control.convertRectToView(control.bounds(), nullptr);
    // The list holds only tiles whose visit has ended, so a tile painted after this control is not
    // reported as covered by it.
    for (const auto& name : m_tileNames) {
        if (control.isDescendantOf(name.tile))
            continue;
        const auto common = ui::rectIntersection(covers, name.rect);
        if (common.width() > kBezelMargin && common.height() > kBezelMargin)
            report(Check::MissingName, *name.tile,
                   "its name \"" + name.text.substr(0, 60) + "\" lies under " + PictureChecks::describe(control));
    }
}

void PictureCheckWalk::checkSize(const ui::View& view, bool insideClipView)
{
    if (insideClipView || view.frame().isEmpty())
        return;
    const ui::Rect inWindow = view.convertRectToView(view.bounds(), nullptr);
    const ui::Rect whole(ui::Point {}, m_content.size);
    if (!ui::rectIntersects(inWindow, whole))
        return; // put out of sight on purpose
    if (!fitsIn(inWindow, whole))
        report(Check::StaleLayout, view, "reaches outside the window's " + size(whole.width(), whole.height()));
    // If the window was 800 x 600 and is now 1000 x 700, a view still sized 800 x 600 is a fault.
    // A size the window has come back to is passed over, since it fits again. Looking up a window
    // not seen before adds an empty list, and the loop does nothing.
    for (const auto& earlier : m_checks.m_earlierSizes[m_window.windowNumber()])
        if (view.frame().size == earlier && !(earlier == m_content.size))
            report(Check::StaleLayout, view,
                   "sized " + size(earlier.width, earlier.height) + ", the window's earlier size, in "
                       + size(whole.width(), whole.height()));
}

std::optional<std::vector<double>> PictureCheckWalk::backgroundAt(ui::Point point) const
{
    // Blending starts from opaque white and follows paint order: black at alpha 0.25 gives 0.75 in
    // each channel. An empty vector means that a picture lies there and the colour is unknown.
    std::vector<double> rgb { 1, 1, 1 };
    for (const auto& paint : m_painted) {
        if (!ui::rectContainsPoint(paint.rect, point))
            continue;
        if (paint.picture) {
            rgb.clear();
            continue;
        }
        if (rgb.empty() && paint.alpha < 0.95)
            continue; // a veil over a picture: still unknown
        // A nearly opaque paint makes the colour known again. Black stands in for the picture,
        // which at alpha 0.95 or more puts a channel off by 0.05 at most.
        if (rgb.empty())
            rgb = { 0, 0, 0 };
        for (int channel = 0; channel < 3; ++channel)
            rgb[size_t(channel)] = paint.rgb[channel] * paint.alpha + rgb[size_t(channel)] * (1 - paint.alpha);
    }
    if (rgb.empty())
        return std::nullopt;
    return rgb;
}

void PictureCheckWalk::addPaint(const ui::Rect& rect, const ui::Color* color, const Clip& clip)
{
    Paint paint { ui::rectIntersection(rect, clip.painted) };
    // Areas that are clipped away, and below those that are fully transparent, are not stored, as
    // they can't change any background.
    if (paint.rect.isEmpty())
        return;
    if (color) {
        paint.rgb[0] = color->redComponent();
        paint.rgb[1] = color->greenComponent();
        paint.rgb[2] = color->blueComponent();
        paint.alpha = color->alphaComponent();
        if (paint.alpha <= 0)
            return;
    } else {
        paint.picture = true; // a picture: its colours are not known here
    }
    m_painted.push_back(paint);
}

void PictureCheckWalk::report(Check check, const ui::View& view, std::string what)
{
    m_checks.report(m_window, m_step, check, view, std::move(what));
}

} // namespace host::test
