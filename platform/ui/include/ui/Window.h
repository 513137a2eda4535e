#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Forward.h"
#include "ui/Geometry.h"
#include "ui/ObserverList.h"
#include "ui/Responder.h"
#include "ui/WindowConstants.h"
#include "ui/WindowDelegate.h"

namespace ui {

using ModalResponse = long;

struct WindowPicture;

// A window of the application: a frame on the screens, a style, a level and a
// place in the application's front-to-back order, a content view tree, a first
// responder, and the key/main status the application gives it. While it is on
// screen the application keeps it alive; its delegate and window controller
// are not retained. Every state change tells the delegate and posts the
// platform's notification with the window as object.
class Window : public Responder {
public:
    static WindowRef create(const Rect& contentRect, uint32_t styleMask, bool defer = false);
    ~Window() override;

    static Rect frameRectForContentRect(const Rect& contentRect, uint32_t styleMask);
    static Rect contentRectForFrameRect(const Rect& frameRect, uint32_t styleMask);
    // For this window: the style's title bar and, while it has one, the
    // toolbar's strip lie between the frame and the content.
    Rect frameRectForContentRect(const Rect& contentRect) const;
    Rect contentRectForFrameRect(const Rect& frameRect) const;

    // Geometry, in screen coordinates. Moving carries the child windows along.
    const Rect& frame() const { return m_frame; }
    virtual void setFrame(const Rect& frame, bool display, bool animate = false);
    void setFrameOrigin(Point origin);
    void setFrameTopLeftPoint(Point topLeft);
    void setContentSize(Size size); // keeps the top-left corner
    Size minSize() const { return m_minSize; }
    void setMinSize(Size size) { m_minSize = size; }
    Size maxSize() const { return m_maxSize; }
    void setMaxSize(Size size) { m_maxSize = size; }
    // Centred horizontally and somewhat above the middle of its screen's visible frame.
    void center();
    // A resize or move by the user (dragging an edge, the title bar): the delegate
    // may change the size, which is then held between the min and max size.
    void resizeByUser(Size frameSize);
    void moveByUser(Point origin);
    // Where the window may stand on a screen (null: the screen it is on). The
    // window asks it when it is ordered onto the screen and when the user moves
    // or resizes it, and takes the answer; a frame set by the program is taken
    // as it is. The standard answer keeps the title bar of a window that has
    // one within reach: a resizable window no taller than the screen's visible
    // frame (even below its minimum size), and its top no higher than the
    // visible top. A window without a title bar, in full screen or on no
    // screen stands where it is put. A kind of window with a rule of its own
    // overrides it.
    virtual Rect constrainFrameRect(const Rect& frame, const std::shared_ptr<Screen>& screen) const;
    // The screen with the largest part of the window; null when it is on none.
    std::shared_ptr<Screen> screen() const;
    double backingScaleFactor() const;

    Rect convertRectToScreen(const Rect& rect) const;
    Rect convertRectFromScreen(const Rect& rect) const;
    Point convertPointToScreen(Point point) const;
    Point convertPointFromScreen(Point point) const;
    // The mouse in base coordinates.
    Point mouseLocationOutsideOfEventStream() const;

    uint32_t styleMask() const { return m_styleMask; }
    // Keeps the frame; the content view takes the new content rect.
    void setStyleMask(uint32_t styleMask);
    int level() const { return m_level; }
    void setLevel(int level);
    uint32_t collectionBehavior() const { return m_collectionBehavior; }
    void setCollectionBehavior(uint32_t behavior) { m_collectionBehavior = behavior; }

    // Ordering and status.
    bool isVisible() const { return m_visible; }
    void orderFront();
    void orderBack();
    void orderFrontRegardless();
    virtual void orderOut();
    // Above or below the window with the number (0: all of its level), or out.
    void orderWindow(WindowOrderingMode mode, int relativeTo);
    void makeKeyAndOrderFront();
    void makeKeyWindow();
    void makeMainWindow();
    bool isKeyWindow() const;
    bool isMainWindow() const;
    // By default a window with a title bar or a resize edge can become key and main.
    virtual bool canBecomeKeyWindow() const;
    virtual bool canBecomeMainWindow() const;
    // Called by the application as the status comes and goes; overrides call these.
    virtual void becomeKeyWindow();
    virtual void resignKeyWindow();
    virtual void becomeMainWindow();
    virtual void resignMainWindow();
    // Whether the window is on the space the user looks at now. Windows start
    // there; a window the user left on another space is set off it.
    bool isOnActiveSpace() const { return m_onActiveSpace; }
    void setOnActiveSpace(bool onActiveSpace) { m_onActiveSpace = onActiveSpace; }

    // Closing. performClose asks the delegate (as the close button does).
    virtual void close();
    void performClose();
    bool isReleasedWhenClosed() const { return m_releasedWhenClosed; }
    void setReleasedWhenClosed(bool flag) { m_releasedWhenClosed = flag; }

    void miniaturize();
    void deminiaturize();
    bool isMiniaturized() const { return m_miniaturized; }

    // The close, minimise and zoom buttons of a titled window's title bar
    // (null for a window without a title bar and for the other kinds). Each
    // is enabled while the style mask allows what it does; its target and
    // action can be replaced like any control's. By default close performs
    // close, minimise miniaturizes, and zoom toggles full screen for a window
    // that can be full-screen primary, else zooms.
    virtual std::shared_ptr<Button> standardWindowButton(WindowButton kind) const;
    // Maximising: between the frame the user gave and the visible frame of
    // the window's screen. Only a titled, resizable window outside full
    // screen can be maximised; a maximised window that is moved or resized
    // no longer counts as maximised, and the next zoom maximises it again.
    void zoom();
    bool isZoomed() const;
    bool isZoomable() const;

    // Full screen: toggling tells "will" at once; the window changes, and the
    // "did" callbacks run, on a later run-loop pass.
    void toggleFullScreen();
    bool isFullScreen() const { return (m_styleMask & WindowStyle::FullScreen) != 0; }
    bool isInFullScreenTransition() const { return m_fullScreenTransition; }

    // Child windows move and order with their parent; the parent keeps them.
    void addChildWindow(const WindowRef& child, WindowOrderingMode place);
    void removeChildWindow(const Window* child);
    std::vector<WindowRef> childWindows() const { return m_childWindows; }
    WindowRef parentWindow() const { return m_parentWindow.lock(); }

    // Sheets: a window attached to the top of this one's content while it runs.
    using SheetHandler = std::function<void(ModalResponse)>;
    void beginSheet(const WindowRef& sheet, SheetHandler completion = nullptr);
    void endSheet(const Window* sheet, ModalResponse returnCode = 0);
    WindowRef attachedSheet() const { return m_attachedSheet; }
    WindowRef sheetParent() const { return m_sheetParent.lock(); }
    bool isSheet() const { return !m_sheetParent.expired(); }

    // The responder that takes key events; the window itself when no other.
    ResponderRef firstResponder() const;
    bool makeFirstResponder(const ResponderRef& responder);
    // Told the new first responder (the window itself when no view has it) each time it
    // changes; observers are not retained and are removed by identity.
    using FirstResponderObserver = std::function<void(const ResponderRef& firstResponder)>;
    void addFirstResponderObserver(const std::shared_ptr<const void>& observer, FirstResponderObserver callback);
    void removeFirstResponderObserver(const void* observer);
    ViewRef initialFirstResponder() const { return m_initialFirstResponder.lock(); }
    void setInitialFirstResponder(const ViewRef& view) { m_initialFirstResponder = view; }

    // The key-view loop. A window that recalculates its loop automatically
    // rebuilds it from the views' places (top to bottom, then left to right)
    // each time the keyboard moves along it; recalculateKeyViewLoop does so now.
    bool autorecalculatesKeyViewLoop() const { return m_autorecalculatesKeyViewLoop; }
    void setAutorecalculatesKeyViewLoop(bool flag) { m_autorecalculatesKeyViewLoop = flag; }
    void recalculateKeyViewLoop();
    // Gives the keyboard to the next (previous) valid key view after the first
    // responder, or to the first (last) of the loop when the first responder
    // is no view; Tab and Shift-Tab call these.
    void selectNextKeyView();
    void selectPreviousKeyView();
    void selectKeyViewFollowingView(const ViewRef& view);
    void selectKeyViewPrecedingView(const ViewRef& view);

    // Content.
    ViewRef contentView() const { return m_hasContentView ? m_contentView : makeDefaultContentView(); }
    void setContentView(const ViewRef& view);
    std::shared_ptr<ViewController> contentViewController() const { return m_contentViewController; }
    void setContentViewController(const std::shared_ptr<ViewController>& controller);

    const std::string& title() const { return m_title; }
    void setTitle(std::string title)
    {
        m_title = std::move(title);
        lookChanged();
    }
    std::shared_ptr<Color> backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::shared_ptr<Color> color)
    {
        m_backgroundColor = std::move(color);
        lookChanged();
    }
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque)
    {
        m_opaque = opaque;
        lookChanged();
    }
    double alphaValue() const { return m_alpha; }
    void setAlphaValue(double alpha) { m_alpha = alpha; }
    bool hasShadow() const { return m_hasShadow; }
    void setHasShadow(bool flag) { m_hasShadow = flag; }
    // Has the shadow follow the present content; the headless window draws
    // none and counts the requests.
    void invalidateShadow() { ++m_shadowInvalidationCount; }
    int shadowInvalidationCount() const { return m_shadowInvalidationCount; }
    bool ignoresMouseEvents() const { return m_ignoresMouseEvents; }
    void setIgnoresMouseEvents(bool flag) { m_ignoresMouseEvents = flag; }
    virtual bool hidesOnDeactivate() const { return m_hidesOnDeactivate; }
    void setHidesOnDeactivate(bool flag) { m_hidesOnDeactivate = flag; }
    bool isMovableByWindowBackground() const { return m_movableByBackground; }
    void setMovableByWindowBackground(bool flag) { m_movableByBackground = flag; }
    bool isMovable() const { return m_movable; }
    void setMovable(bool flag) { m_movable = flag; }
    virtual bool acceptsMouseMovedEvents() const { return m_acceptsMouseMoved; }
    void setAcceptsMouseMovedEvents(bool flag) { m_acceptsMouseMoved = flag; }

    int windowNumber() const { return m_windowNumber; }
    std::shared_ptr<WindowController> windowController() const { return m_windowController.lock(); }
    void setWindowController(const std::shared_ptr<WindowController>& controller);
    std::shared_ptr<WindowDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<WindowDelegate>& delegate) { m_delegate = delegate; }

    // Events: the application hands each event of this window here.
    virtual void sendEvent(const Event& event);
    void keyDown(const Event& event) override;
    ResponderRef nextResponder() const override;

    // The visible, enabled button of the content that Return presses; null when none.
    std::shared_ptr<Button> defaultButton() const;
    // The button taken when no one is there to answer this window (see
    // UserPresence): the default button; a panel may name a safer one.
    virtual std::shared_ptr<Button> unattendedAnswerButton() const { return defaultButton(); }

    // The toolbar shown in a strip under the title bar of a titled window,
    // its items left to right, the selected one marked; a click on an item
    // clicks it in the toolbar. Setting one keeps the content size and the
    // top-left corner: the frame grows (or shrinks) by the strip.
    std::shared_ptr<Toolbar> toolbar() const { return m_toolbar; }
    void setToolbar(std::shared_ptr<Toolbar> toolbar);
    // The strip's view (null without a toolbar strip): where it stands in the
    // window and what it draws.
    ViewRef toolbarStripView() const { return m_toolbarStripView; }
    // Drawing: the views that need display are drawn at the end of each run-loop pass.
    void display();
    void displayIfNeeded();
    bool viewsNeedDisplay() const { return m_viewsNeedDisplay; }
    void setViewsNeedDisplay(bool flag)
    {
        m_viewsNeedDisplay = flag;
        if (flag)
            lookChanged();
    }
    // Counts the changes to how the window looks: a view asking to be drawn,
    // a new size, style, title, background or content view. A picture of the
    // window taken at one count still shows it while the count stays the same.
    uint64_t lookGeneration() const { return m_lookGeneration; }

    // The view's cursor rectangles are discarded and set up again by the view.
    void invalidateCursorRectsForView(View* view);

protected:
    Window(const Rect& contentRect, uint32_t styleMask);

private:
    friend class Application;
    friend class View;
    friend class WindowRenderer;
    using DelegateMethod = void (WindowDelegate::*)(Window&);

    // Tells the delegate, then posts the notification (when named) with the window.
    void tell(DelegateMethod method, const char* notification);
    void applyFrame(const Rect& frame);
    // The frame as constrainFrameRect answers it on the screen the frame is
    // on, else on the window's own screen.
    Rect constrainedFrame(const Rect& frame) const;
    void lookChanged() { ++m_lookGeneration; }
    void layoutContentView();
    void noteScreenChange();
    void finishFullScreenTransition(bool entering);
    void viewWillLeave(const View& view);
    ViewRef makeDefaultContentView() const;
    void sendMouseEvent(const Event& event);
    std::vector<ViewRef> keyViewsInPlaceOrder() const;
    ViewRef firstKeyViewOfLoop(bool last) const;
    void sendToMouseDownView(const Event& event);
    void updateTrackingAreas(const Event& event);
    ViewRef titleBarView() const;
    double toolbarStripHeight() const;
    void layoutToolbarStrip();
    void dropToolbarStrip();

    Rect m_frame;
    uint32_t m_styleMask { 0 };
    int m_level { WindowLevel::Normal };
    uint32_t m_collectionBehavior { WindowCollectionBehavior::Default };
    Size m_minSize;
    Size m_maxSize { 1e9, 1e9 };
    bool m_visible { false };
    bool m_onActiveSpace { true };
    bool m_miniaturized { false };
    bool m_releasedWhenClosed { true };
    bool m_fullScreenTransition { false };
    bool m_closed { false };
    bool m_orderedOutWithParent { false };
    WindowOrderingMode m_childPlace { WindowOrderingMode::Above };
    Rect m_frameBeforeFullScreen;
    std::string m_title;
    std::shared_ptr<Color> m_backgroundColor;
    bool m_opaque { true };
    double m_alpha { 1 };
    bool m_hasShadow { true };
    int m_shadowInvalidationCount { 0 };
    bool m_ignoresMouseEvents { false };
    bool m_hidesOnDeactivate { false };
    bool m_movableByBackground { false };
    bool m_movable { true };
    bool m_acceptsMouseMoved { false };
    bool m_autorecalculatesKeyViewLoop { false };
    bool m_viewsNeedDisplay { false };
    uint64_t m_lookGeneration { 0 };
    // The renderer's last picture of the window, kept while the look stays.
    mutable std::shared_ptr<WindowPicture> m_picture;
    int m_windowNumber { 0 };
    std::weak_ptr<Screen> m_lastScreen;

    mutable ViewRef m_contentView; // made on first use
    mutable ViewRef m_titleBarView; // made on first use, with the standard buttons
    std::optional<Rect> m_frameBeforeZoom;
    mutable bool m_hasContentView { false };
    std::shared_ptr<ViewController> m_contentViewController;
    std::shared_ptr<Toolbar> m_toolbar;
    ViewRef m_toolbarStripView;
    std::weak_ptr<Responder> m_firstResponder; // expired: the window itself
    ObserverList<const ResponderRef&> m_firstResponderObservers;
    std::weak_ptr<View> m_initialFirstResponder;
    std::weak_ptr<View> m_mouseDownView;
    std::vector<WindowRef> m_childWindows;
    std::weak_ptr<Window> m_parentWindow;
    WindowRef m_attachedSheet;
    SheetHandler m_sheetHandler;
    std::weak_ptr<Window> m_sheetParent;
    std::weak_ptr<WindowController> m_windowController;
    std::weak_ptr<WindowDelegate> m_delegate;
};

} // namespace ui
