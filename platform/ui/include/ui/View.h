#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/DraggingInfo.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"
#include "ui/GraphicsContext.h"
#include "ui/Layer.h"
#include "ui/ObserverList.h"
#include "ui/Responder.h"
#include "ui/TrackingArea.h"
#include "ui/WindowConstants.h"

namespace ui {

// Autoresizing mask bits with the platform's values: which of a view's left
// margin, width, right margin, bottom margin, height and top margin follow a
// change of its superview's size. Min and max are in the superview's
// coordinates, so in a flipped superview MinYMargin is the top margin.
namespace Autoresizing {
constexpr uint32_t NotSizable = 0;
constexpr uint32_t MinXMargin = 1;
constexpr uint32_t WidthSizable = 2;
constexpr uint32_t MaxXMargin = 4;
constexpr uint32_t MinYMargin = 8;
constexpr uint32_t HeightSizable = 16;
constexpr uint32_t MaxYMargin = 32;
} // namespace Autoresizing

// How a view shows that it has the keyboard (the platform's values).
enum class FocusRingType { Default = 0, None = 1, Exterior = 2 };

inline constexpr const char* kViewFrameDidChangeNotification = "NSViewFrameDidChangeNotification";
inline constexpr const char* kViewBoundsDidChangeNotification = "NSViewBoundsDidChangeNotification";

// A rectangle of a window's view tree. It has a frame in its superview's
// coordinates and bounds in its own, draws itself in drawRect, takes events
// as a responder, and carries its subviews (back to front) with it.
// Superview and window are weak back references: a superview owns its subviews.
class View : public Responder {
public:
    static ViewRef create(const Rect& frame = {});
    ~View() override;

    // The tree.
    ViewRef superview() const { return m_superview.lock(); }
    const std::vector<ViewRef>& subviews() const { return m_subviews; }
    void addSubview(const ViewRef& view);
    // Above or below `relativeTo` (null: all others); Out adds nothing.
    void addSubview(const ViewRef& view, WindowOrderingMode place, const View* relativeTo);
    void removeFromSuperview();
    void replaceSubview(const View* oldView, const ViewRef& newView);
    bool isDescendantOf(const View* view) const;
    WindowRef window() const { return m_window.lock(); }
    // The menu item that shows this view in a menu (its own or an ancestor's); null when none.
    std::shared_ptr<MenuItem> enclosingMenuItem() const;
    // This view, or the first of its descendants, with the tag; null when none.
    ViewRef viewWithTag(long tag);

    // Geometry. Setting a frame size resizes the bounds and, when the view
    // autoresizes its subviews, applies their autoresizing masks.
    const Rect& frame() const { return m_frame; }
    virtual void setFrame(const Rect& frame);
    void setFrameOrigin(Point origin);
    void setFrameSize(Size size);
    const Rect& bounds() const { return m_bounds; }
    void setBoundsOrigin(Point origin);
    virtual bool isFlipped() const { return false; }
    // The part of the bounds not clipped away by the superviews.
    Rect visibleRect() const;
    // Whether frame and bounds changes post their notifications (both on by
    // default, as on the platform); the subclass hooks run either way.
    bool postsFrameChangedNotifications() const { return m_postsFrameChanged; }
    void setPostsFrameChangedNotifications(bool flag) { m_postsFrameChanged = flag; }
    bool postsBoundsChangedNotifications() const { return m_postsBoundsChanged; }
    void setPostsBoundsChangedNotifications(bool flag) { m_postsBoundsChanged = flag; }

    // Scrolling: the nearest scroll view above this view (null when none),
    // and scrolling the nearest clip view above so that a rect of this view
    // shows (false when nothing scrolled), or so that a point of this view
    // sits at the clip view's origin (as near as the document allows).
    std::shared_ptr<ScrollView> enclosingScrollView() const;
    bool scrollRectToVisible(const Rect& rect);
    void scrollPoint(Point point);

    uint32_t autoresizingMask() const { return m_autoresizingMask; }
    void setAutoresizingMask(uint32_t mask) { m_autoresizingMask = mask; }
    bool autoresizesSubviews() const { return m_autoresizesSubviews; }
    void setAutoresizesSubviews(bool flag) { m_autoresizesSubviews = flag; }
    virtual void resizeSubviewsWithOldSize(Size oldSize);
    virtual void resizeWithOldSuperviewSize(Size oldSize);

    // Conversion. A null view stands for the window's base coordinates.
    Point convertPointFromView(Point point, const View* view) const;
    Point convertPointToView(Point point, const View* view) const;
    Rect convertRectFromView(const Rect& rect, const View* view) const;
    Rect convertRectToView(const Rect& rect, const View* view) const;
    // To and from screen coordinates through the window (unchanged without one).
    Rect convertRectToScreen(const Rect& rect) const;
    Point convertPointFromScreen(Point point) const;

    // Appearance.
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);
    bool isHiddenOrHasHiddenAncestor() const;
    // Observers of "hidden", told after each change (key-value observing of
    // the property). Observers are not retained: one that has gone is not
    // told. An observer is removed by the identity it was added with.
    using HiddenObserver = std::function<void(View&, bool hidden)>;
    void addHiddenObserver(const std::shared_ptr<const void>& observer, HiddenObserver callback);
    void removeHiddenObserver(const void* observer);
    double alphaValue() const { return m_alpha; }
    void setAlphaValue(double alpha) { m_alpha = alpha; }
    virtual long tag() const { return m_tag; }
    virtual void setTag(long tag) { m_tag = tag; }
    const std::string& identifier() const { return m_identifier; }
    void setIdentifier(std::string identifier) { m_identifier = std::move(identifier); }
    const std::string& toolTip() const { return m_toolTip; }
    void setToolTip(std::string toolTip) { m_toolTip = std::move(toolTip); }
    // What assistive technology reads for the view, and what kind of element it says it is
    // ("button", "group", ...). Both are plain strings kept on the view.
    const std::string& accessibilityDescription() const { return m_accessibilityDescription; }
    void setAccessibilityDescription(std::string text) { m_accessibilityDescription = std::move(text); }
    const std::string& accessibilityRole() const { return m_accessibilityRole; }
    void setAccessibilityRole(std::string role) { m_accessibilityRole = std::move(role); }
    // The kind of element as assistive technology says it to the user, in
    // words ("menu item"); empty: the role's own wording.
    const std::string& accessibilityRoleDescription() const { return m_accessibilityRoleDescription; }
    void setAccessibilityRoleDescription(std::string text) { m_accessibilityRoleDescription = std::move(text); }
    // The value assistive technology reads for the element in place of the
    // one it would find itself (a field's text, a button's title); empty: none.
    const std::string& accessibilityValue() const { return m_accessibilityValue; }
    void setAccessibilityValue(std::string value) { m_accessibilityValue = std::move(value); }
    // FocusRingType::None: no ring is drawn while the view has the keyboard.
    FocusRingType focusRingType() const { return m_focusRingType; }
    void setFocusRingType(FocusRingType type);
    // A view shown above this one, outside the scrolled area, when this view
    // is the document of a scroll view (a table's column headers); null: none.
    virtual ViewRef headerViewForEnclosingScrollView() const { return nullptr; }

    // Layer backing: a layer exists while the view wants one.
    bool wantsLayer() const { return m_layer.has_value(); }
    void setWantsLayer(bool wants);
    Layer* layer() { return m_layer ? &*m_layer : nullptr; }

    // Drawing. A view that needs display is drawn at the end of the run-loop
    // pass (or by display / displayIfNeeded now), subviews after their superview.
    bool needsDisplay() const { return m_needsDisplay; }
    void setNeedsDisplay(bool flag);
    // The whole view is redrawn: headless drawing costs nothing worth saving.
    void setNeedsDisplayInRect(const Rect&) { setNeedsDisplay(true); }
    void display();
    void displayIfNeeded();
    // Draws this view and its visible subviews into `context` (views outside a window too).
    void displayInContext(GraphicsContext& context);
    virtual void drawRect(const Rect& /*dirtyRect*/) { }
    // Runs this view's drawRect alone into `context`, in the context's current
    // coordinates, and changes nothing of the view's display state: how a
    // renderer asks each view of a tree for its drawing.
    void drawSelfInContext(GraphicsContext& context);
    // What this view drew in its last drawRect, in order.
    const std::vector<DrawOperation>& lastDrawing() const { return m_lastDrawing; }

    // Events.
    // The deepest visible descendant (or this view) under a point given in
    // the superview's coordinates; null when the point is outside.
    virtual ViewRef hitTest(Point pointInSuperview);
    virtual bool acceptsFirstMouse(const Event* /*event*/) { return false; }
    virtual bool mouseDownCanMoveWindow() const { return true; }
    bool performKeyEquivalent(const Event& event) override; // asks the subviews in turn
    // The contextual menu: the view's own menu unless a subclass answers
    // another for the event; a right mouse-down pops it up, and without one
    // the event goes on along the responder chain.
    const std::shared_ptr<Menu>& menu() const { return m_menu; }
    void setMenu(std::shared_ptr<Menu> menu) { m_menu = std::move(menu); }
    virtual std::shared_ptr<Menu> menuForEvent(const Event& /*event*/) { return m_menu; }
    void rightMouseDown(const Event& event) override;

    // Drag and drop. A view takes drops only of the types it registered; by
    // default it refuses them (no operation, nothing performed).
    void registerForDraggedTypes(const std::vector<std::string>& types);
    const std::vector<std::string>& registeredDraggedTypes() const { return m_draggedTypes; }
    void unregisterDraggedTypes() { m_draggedTypes.clear(); }
    // True when the pasteboard holds one of the registered types.
    bool acceptsDraggedTypesOf(const DraggingInfo& info) const;
    virtual DragOperationMask draggingEntered(const DraggingInfo& /*info*/) { return DragOperation::None; }
    virtual bool prepareForDragOperation(const DraggingInfo& /*info*/) { return true; }
    virtual bool performDragOperation(const DraggingInfo& /*info*/) { return false; }
    ResponderRef nextResponder() const override;

    // The key-view loop: the order in which Tab moves the keyboard through a
    // window. A view can become key when it takes the keyboard and shows, in
    // a window. Links are not retained; making B the next key view of A also
    // makes A the previous key view of B.
    virtual bool canBecomeKeyView();
    ViewRef nextKeyView() const { return m_nextKeyView.lock(); }
    void setNextKeyView(const ViewRef& view);
    ViewRef previousKeyView() const { return m_previousKeyView.lock(); }
    // The first view along the loop after (before) this one that can become
    // key; null when the loop holds none.
    ViewRef nextValidKeyView() const;
    ViewRef previousValidKeyView() const;

    void addTrackingArea(const TrackingAreaRef& area);
    void removeTrackingArea(const TrackingArea* area);
    const std::vector<TrackingAreaRef>& trackingAreas() const { return m_trackingAreas; }
    // Called when the view's geometry or window changes: the place to remake tracking areas.
    virtual void updateTrackingAreas() { }

    // Hooks for subclasses.
    virtual void viewWillMoveToWindow(Window* /*newWindow*/) { }
    virtual void viewDidMoveToWindow() { }
    virtual void viewWillMoveToSuperview(View* /*newSuperview*/) { }
    virtual void viewDidMoveToSuperview() { }
    virtual void didAddSubview(View* /*subview*/) { }
    virtual void willRemoveSubview(View* /*subview*/) { }
    // After the frame changed (also posted as "NSViewFrameDidChangeNotification").
    virtual void frameDidChange(const Rect& /*oldFrame*/) { }

    // Cursor rectangles: where the pointer takes which shape over this view,
    // kept as state. The window asks the view to set them up again
    // (resetCursorRects, after its old ones are discarded) when it is
    // invalidated for them, when it moves into a window and when its size changes.
    struct CursorRect {
        Rect rect;
        std::shared_ptr<Cursor> cursor;
    };
    const std::vector<CursorRect>& cursorRects() const { return m_cursorRects; }
    void addCursorRect(const Rect& rect, std::shared_ptr<Cursor> cursor);
    void discardCursorRects() { m_cursorRects.clear(); }
    virtual void resetCursorRects() { }

    // Tracking rectangles, the older form of tracking areas: the owner is
    // told when the mouse enters and leaves `rect` (always active, the owner
    // not retained). Answers the tag that removes it; tags start at 1.
    long addTrackingRect(const Rect& rect, const std::shared_ptr<Responder>& owner, base::Value userData, bool assumeInside);
    void removeTrackingRect(long tag);

protected:
    explicit View(const Rect& frame);

private:
    friend class Window;
    friend class MenuItem;
    void insertSubview(const ViewRef& view, size_t index);
    void detachSubview(size_t index);
    void setWindowRecursively(const WindowRef& window);
    void applyFrame(const Rect& frame);
    void reestablishCursorRects();
    void drawOne(GraphicsContext& context);
    void drawTree(GraphicsContext& context, bool onlyIfNeeded, bool ancestorDrawn);
    AffineTransform transformToBase() const;

    Rect m_frame;
    Rect m_bounds;
    std::weak_ptr<View> m_superview;
    std::weak_ptr<Window> m_window;
    std::weak_ptr<MenuItem> m_enclosingMenuItem;
    std::vector<ViewRef> m_subviews;
    std::vector<TrackingAreaRef> m_trackingAreas;
    std::weak_ptr<View> m_nextKeyView;
    std::weak_ptr<View> m_previousKeyView;
    uint32_t m_autoresizingMask { Autoresizing::NotSizable };
    bool m_autoresizesSubviews { true };
    bool m_hidden { false };
    double m_alpha { 1 };
    long m_tag { -1 };
    std::string m_identifier;
    std::string m_toolTip;
    std::string m_accessibilityDescription;
    std::string m_accessibilityRole;
    std::string m_accessibilityRoleDescription;
    std::string m_accessibilityValue;
    FocusRingType m_focusRingType { FocusRingType::Default };
    std::optional<Layer> m_layer;
    bool m_needsDisplay { true };
    std::vector<DrawOperation> m_lastDrawing;
    ObserverList<View&, bool> m_hiddenObservers;
    bool m_postsFrameChanged { true };
    bool m_postsBoundsChanged { true };
    std::shared_ptr<Menu> m_menu;
    std::vector<std::string> m_draggedTypes;
    std::vector<CursorRect> m_cursorRects;
    std::vector<std::pair<long, TrackingAreaRef>> m_trackingRects;
    long m_lastTrackingRectTag { 0 };
};

} // namespace ui
