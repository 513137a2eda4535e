/*
 * Checks how a view registers for dragged types and how it behaves as a drop target when nothing
 * is overridden. The first test covers the list of types a view keeps, and the second sends one
 * DraggingInfo through the type check and then the entered, prepare and perform steps.
 */
#include <gtest/gtest.h>

#include "ui/DraggingInfo.h"
#include "ui/Pasteboard.h"
#include "ui/View.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class DragTest : public test::UITest { };

TEST_F(DragTest, RegisteredTypesAreKeptOnceEachUntilUnregistered)
{
    auto view = View::create(Rect(0, 0, 50, 50));
    EXPECT_TRUE(view->registeredDraggedTypes().empty());
    view->registerForDraggedTypes({ kPasteboardTypeString, kPasteboardTypeFileURL });
    // The file URL type overlaps the first call, so this shows that a second call adds to the
    // list, skips the duplicate and keeps first-registration order.
    view->registerForDraggedTypes({ kPasteboardTypeFileURL, kPasteboardTypeRTF });
    EXPECT_EQ(view->registeredDraggedTypes(),
              (std::vector<std::string> { kPasteboardTypeString, kPasteboardTypeFileURL, kPasteboardTypeRTF }));
    view->unregisterDraggedTypes();
    EXPECT_TRUE(view->registeredDraggedTypes().empty());
}

TEST_F(DragTest, AViewAcceptsOnlyItsTypesAndRefusesDropsByDefault)
{
    auto view = View::create(Rect(0, 0, 50, 50));
    view->registerForDraggedTypes({ kPasteboardTypeFileURL });
    Pasteboard pasteboard;
    pasteboard.setString("text");
    DraggingInfo info { &pasteboard, { 10, 10 } };
    EXPECT_FALSE(view->acceptsDraggedTypesOf(info));
    // The info holds a pointer to this pasteboard, so writing to it now turns the same info from
    // refused to accepted.
    pasteboard.writeFilePaths({ tempDir() / "a.txt" });
    EXPECT_TRUE(view->acceptsDraggedTypesOf(info));
    EXPECT_FALSE(view->acceptsDraggedTypesOf(DraggingInfo {})); // no pasteboard

    EXPECT_EQ(view->draggingEntered(info), DragOperation::None);
    EXPECT_TRUE(view->prepareForDragOperation(info));
    // Preparing says yes by default, so it is this step that refuses the drop.
    EXPECT_FALSE(view->performDragOperation(info));
}

} // namespace
} // namespace ui
