/*
 * Makes cursor objects and keeps the shared state of which one is current, which are stacked
 * beneath it and whether the cursor is hidden. The instance methods set and push make a cursor
 * current, and pop brings back the one before. Access to the state goes through withState, which
 * holds the lock for the whole change. Hiding has two independent sources, a count and a flag that
 * ends with the next mouse move.
 */
#include "ui/Cursor.h"

#include <mutex>

#include "base/Log.h"
#include "base/Singleton.h"

namespace ui {

namespace {

// The system's cursor state, fresh in each test.
struct CursorState {
    static CursorState* shared()
    {
        static base::Singleton<CursorState> instance([] { return std::make_shared<CursorState>(); });
        return instance.get();
    }

    // Recursive because push calls currentCursor while already holding the lock; a plain mutex
    // would deadlock there.
    std::recursive_mutex mutex;
    // Null until a cursor is set or first asked for.
    CursorRef current;
    std::vector<CursorRef> stack;
    // Hides nest: after two hides and one unhide the count is 1 and the cursor is still hidden.
    int hideCount { 0 };
    bool hiddenUntilMouseMoves { false };
};

// Runs `change` on the state under its lock; a released state reads as empty.
template <class Change>
auto withState(Change change)
{
    using Result = decltype(change(std::declval<CursorState&>()));
    auto* state = CursorState::shared();
    // With no state the change is not run, and the caller gets a null cursor, false or nothing,
    // according to the result type.
    if (!state)
        return Result();
    std::lock_guard lock(state->mutex);
    return change(*state);
}

} // namespace

Cursor::Cursor(Kind kind, ImageRef image, Point hotSpot)
    : m_kind(kind)
    , m_image(std::move(image))
    , m_hotSpot(hotSpot)
{
}

// Built-in kinds carry no image and a zero hot spot, and each call makes a new object.
CursorRef Cursor::cursorOfKind(Kind kind) { return CursorRef(new Cursor(kind, nullptr, {})); }
CursorRef Cursor::arrowCursor() { return cursorOfKind(Kind::Arrow); }
CursorRef Cursor::IBeamCursor() { return cursorOfKind(Kind::IBeam); }
CursorRef Cursor::pointingHandCursor() { return cursorOfKind(Kind::PointingHand); }
CursorRef Cursor::crosshairCursor() { return cursorOfKind(Kind::Crosshair); }
CursorRef Cursor::openHandCursor() { return cursorOfKind(Kind::OpenHand); }
CursorRef Cursor::closedHandCursor() { return cursorOfKind(Kind::ClosedHand); }
CursorRef Cursor::resizeLeftRightCursor() { return cursorOfKind(Kind::ResizeLeftRight); }
CursorRef Cursor::resizeUpDownCursor() { return cursorOfKind(Kind::ResizeUpDown); }
CursorRef Cursor::operationNotAllowedCursor() { return cursorOfKind(Kind::OperationNotAllowed); }

CursorRef Cursor::cursorWithImage(ImageRef image, Point hotSpot)
{
    return CursorRef(new Cursor(Kind::Custom, std::move(image), hotSpot));
}

CursorRef Cursor::currentCursor()
{
    return withState([](CursorState& state) {
        // The arrow is stored, not just returned, so later calls give the same object.
        if (!state.current)
            state.current = arrowCursor();
        return state.current;
    });
}

void Cursor::set()
{
    // The state takes a shared reference, so the cursor lives on while it is current.
    withState([this](CursorState& state) { state.current = self<Cursor>(); });
}

void Cursor::push()
{
    withState([this](CursorState& state) {
        // Going through currentCursor puts the arrow on the stack when nothing was set yet, so pop
        // has a real cursor to restore.
        state.stack.push_back(currentCursor());
        state.current = self<Cursor>();
    });
}

// Popping an empty stack leaves the current cursor, as the platform does.
void Cursor::pop()
{
    withState([](CursorState& state) {
        if (state.stack.empty())
            return;
        state.current = state.stack.back();
        state.stack.pop_back();
    });
}

void Cursor::hide()
{
    withState([](CursorState& state) { ++state.hideCount; });
}

void Cursor::unhide()
{
    withState([](CursorState& state) {
        // The count stays at zero here, since a negative one would swallow the next hide.
        if (state.hideCount == 0)
            base::Log::warning("ui", "Cursor::unhide without a matching hide");
        else
            --state.hideCount;
    });
}

bool Cursor::isHidden()
{
    return withState([](CursorState& state) { return state.hideCount > 0 || state.hiddenUntilMouseMoves; });
}

void Cursor::setHiddenUntilMouseMoves(bool hidden)
{
    withState([hidden](CursorState& state) { state.hiddenUntilMouseMoves = hidden; });
}

bool Cursor::isHiddenUntilMouseMoves()
{
    return withState([](CursorState& state) { return state.hiddenUntilMouseMoves; });
}

// Clears only the flag; a cursor hidden through hide stays hidden.
void Cursor::mouseMoved() { setHiddenUntilMouseMoves(false); }

} // namespace ui
