/*
 * Tests an array controller by itself and as the source of a table's rows through the content
 * binding. The fixture puts a one-column table in a scroll view and wraps five Thing objects, "a"
 * to "e", as values. A bound table takes its row count and cell objects from the controller's
 * arranged objects, and reads changed content at the next reload. Unbinding, or losing the
 * controller, hands the rows back to the data source, which has none. The tests read cells through
 * shownAt, which goes by the object a cell was given.
 */
#include <gtest/gtest.h>

#include "ui/ArrayController.h"
#include "ui/ScrollView.h"
#include "ui/TableCellView.h"
#include "ui/TableView.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// A named object, so that identity and equality can be told apart.
class Thing final : public base::Object {
public:
    static std::shared_ptr<Thing> make(std::string name) { return std::shared_ptr<Thing>(new Thing(std::move(name))); }
    std::string name;

private:
    explicit Thing(std::string name) : name(std::move(name)) { }
};

// A delegate whose cells are plain cell views made by the table's maker, and
// a data source that says it has no rows (a bound table does not ask it).
class Cells : public TableViewDataSource, public TableViewDelegate {
public:
    // The key matches the maker registered in SetUp. No object is set here, so whatever shownAt
    // finds in a cell was put there by the table's binding.
    ViewRef viewForTableColumn(TableView& table, TableColumn*, long) override { return table.makeViewWithIdentifier("cell", this); }
};

// A row view the table found under the row-view key.
class MarkedRowView final : public TableRowView {
public:
    static TableRowViewRef make() { return TableRowViewRef(new MarkedRowView()); }

private:
    MarkedRowView() : TableRowView(Rect()) { }
};

class TableViewBindingsTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // At most three rows of 30 points fit into 90, so row 4 lies out of view and tests that
        // ask for it make the table build it on request.
        scroll = ScrollView::create(Rect(0, 0, 200, 90));
        table = TableView::create(Rect(0, 0, 200, 0));
        table->setRowHeight(30);
        table->setIntercellSpacing({ 0, 0 });
        table->addTableColumn(TableColumn::create("name"));
        table->registerViewMaker("cell", [] { return TableCellView::create(Rect(0, 0, 200, 30)); });
        table->setDataSource(cells);
        table->setDelegate(cells);
        scroll->setDocumentView(table);
        for (const char* name : { "a", "b", "c", "d", "e" })
            things.push_back(Thing::make(name));
        // The values share the Thing objects with things instead of holding copies, so identity
        // survives the trip through the controller.
        for (const auto& thing : things)
            content.emplace_back(thing);
    }

    // Asks the table to make the cell if there is none yet, then reads the Thing from its object
    // value. "(none)" covers both a missing cell and a cell whose object is not a Thing.
    std::string shownAt(long row)
    {
        auto* cell = dynamic_cast<TableCellView*>(table->viewAtColumn(0, row, true).get());
        auto thing = cell ? cell->objectValue().objectAs<Thing>() : nullptr;
        return thing ? thing->name : "(none)";
    }

    std::shared_ptr<Cells> cells = std::make_shared<Cells>();
    ScrollViewRef scroll;
    TableViewRef table;
    std::vector<std::shared_ptr<Thing>> things;
    std::vector<base::Value> content;
};

TEST(ArrayControllerTest, ArrangedObjectsAreTheContentAndAreFoundByIdentity)
{
    auto controller = ArrayController::create();
    auto first = Thing::make("same");
    auto second = Thing::make("same");
    controller->setContent({ base::Value(first), base::Value("text"), base::Value(second) });

    EXPECT_EQ(controller->arrangedObjects().size(), 3u);
    // Both Things are named "same", so a search by name would stop at index 0; only identity gives
    // 2. Plain values such as "text" are found by equality.
    EXPECT_EQ(controller->indexOfArrangedObject(base::Value(second)), 2u) << "an object is found by identity, not by its fields";
    EXPECT_EQ(controller->indexOfArrangedObject(base::Value("text")), 1u);
    EXPECT_EQ(controller->indexOfArrangedObject(base::Value(Thing::make("same"))), ArrayController::kNotFound);
    EXPECT_EQ(controller->indexOfArrangedObject(base::Value()), ArrayController::kNotFound);
    controller->setContent({});
    EXPECT_EQ(controller->indexOfArrangedObject(base::Value(first)), ArrayController::kNotFound);
}

// A list handed over as a shared array is held as it is: showing it again
// copies nothing, and no array at all is an empty one.
TEST(ArrayControllerTest, SharedContentIsHeldNotCopied)
{
    auto controller = ArrayController::create();
    auto kept = std::make_shared<const std::vector<base::Value>>(std::vector<base::Value> { base::Value("a"), base::Value("b") });
    controller->setSharedContent(kept);
    // Comparing addresses rather than contents is what shows that the controller holds the very
    // same vector.
    EXPECT_EQ(&controller->arrangedObjects(), kept.get());
    EXPECT_EQ(controller->indexOfArrangedObject(base::Value("b")), 1u);
    controller->setSharedContent(nullptr);
    EXPECT_TRUE(controller->arrangedObjects().empty());
    EXPECT_EQ(kept->size(), 2u) << "the kept list is untouched";
}

TEST_F(TableViewBindingsTest, ABoundTableShowsTheArrangedObjectsInItsCellsAndReportsTheBinding)
{
    auto controller = ArrayController::create();
    controller->setContent(content);
    EXPECT_FALSE(table->infoForBinding(kContentBinding).has_value());

    ASSERT_TRUE(table->bind(kContentBinding, controller, kArrangedObjectsKeyPath));
    EXPECT_EQ(table->numberOfRows(), 5) << "the rows are the arranged objects, not the data source's none";
    EXPECT_EQ(shownAt(0), "a");
    EXPECT_EQ(shownAt(4), "e") << "a row made on request gets its object too";

    auto info = table->infoForBinding(kContentBinding);
    ASSERT_TRUE(info.has_value());
    ASSERT_NE(info->find(kObservedObjectKey), nullptr);
    EXPECT_EQ(info->find(kObservedObjectKey)->objectAs<ArrayController>(), controller);
    EXPECT_EQ(*info->find(kObservedKeyPathKey), base::Value(kArrangedObjectsKeyPath));
    // Asking about a name that was not bound gives nothing, even while another binding is in
    // place.
    EXPECT_FALSE(table->infoForBinding("value").has_value());
}

TEST_F(TableViewBindingsTest, NewContentShowsAtTheNextReloadAndReusedCellsGetTheirNewObject)
{
    auto controller = ArrayController::create();
    controller->setContent(content);
    table->bind(kContentBinding, controller, kArrangedObjectsKeyPath);
    EXPECT_EQ(shownAt(1), "b");

    // Five values reversed give e, d, c, b, a; dropping the last leaves four. Both the count and
    // the objects in rows 0 and 1 therefore differ from what the table showed before.
    std::vector<base::Value> reversed(content.rbegin(), content.rend());
    reversed.pop_back();
    controller->setContent(reversed);
    EXPECT_EQ(table->numberOfRows(), 5) << "the table reads its content when it reloads";
    table->reloadData();
    EXPECT_EQ(table->numberOfRows(), 4);
    // Rows 0 and 1 held "a" and "b". A cell taken from the pool with its old object would still
    // show those.
    EXPECT_EQ(shownAt(0), "e");
    EXPECT_EQ(shownAt(1), "d");
}

TEST_F(TableViewBindingsTest, UnboundOrGoneControllersLeaveTheDataSourceInCharge)
{
    auto controller = ArrayController::create();
    controller->setContent(content);
    // Three ways to be refused: a name the table does not bind, a key path other than the arranged
    // objects, and no controller. None may leave a half-made binding, so the row count stays the
    // data source's 0.
    EXPECT_FALSE(table->bind("value", controller, kArrangedObjectsKeyPath));
    EXPECT_FALSE(table->bind(kContentBinding, controller, "selection"));
    EXPECT_FALSE(table->bind(kContentBinding, nullptr, kArrangedObjectsKeyPath));
    EXPECT_TRUE(log().contains("TableView::bind: no binding"));
    EXPECT_EQ(table->numberOfRows(), 0);

    table->bind(kContentBinding, controller, kArrangedObjectsKeyPath);
    table->unbind(kContentBinding);
    // No reload is needed here: the count must be right straight after unbind, unlike after new
    // content.
    EXPECT_EQ(table->numberOfRows(), 0);
    EXPECT_FALSE(table->infoForBinding(kContentBinding).has_value());

    table->bind(kContentBinding, controller, kArrangedObjectsKeyPath);
    // Drops the last strong reference. The binding must then count as gone rather than keep the
    // controller alive, and the reload falls back to the data source.
    controller.reset();
    EXPECT_FALSE(table->infoForBinding(kContentBinding).has_value()) << "the table does not keep its controller";
    table->reloadData();
    EXPECT_EQ(table->numberOfRows(), 0);
}

TEST_F(TableViewBindingsTest, RowViewsComeFromTheRowViewKeyWhenTheDelegateGivesNone)
{
    int made = 0;
    table->registerViewMaker(kTableViewRowViewKey, [&made] {
        ++made;
        return MarkedRowView::make();
    });
    auto controller = ArrayController::create();
    controller->setContent(content);
    table->bind(kContentBinding, controller, kArrangedObjectsKeyPath);

    // Asking with true makes row views for rows out of view as well, so the whole set of five
    // comes from the registered maker.
    for (long row = 0; row < table->numberOfRows(); ++row)
        EXPECT_NE(dynamic_cast<MarkedRowView*>(table->rowViewAtRow(row, true).get()), nullptr) << row;
    // The reload returns the old row views to the pool. Asking for row 0 again must take one from
    // there, so the maker's count may not rise.
    const int madeBefore = made;
    table->reloadData();
    table->rowViewAtRow(0, true);
    EXPECT_EQ(made, madeBefore) << "row views go back to the pool under the key and are used again";
}

} // namespace
} // namespace ui
