// With VELA_SNAPSHOT_DIR set, the application leaves pictures of its windows.

#include "RenderingTestSupport.h"
#include "base/test/ScopedEnvironment.h"
#include "ui/Color.h"
#include "ui/Image.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

// Runs each test with VELA_SNAPSHOT_DIR naming a folder that does not exist yet, then reads back
// what the application wrote there. A test changes a window, calls advance(0) to end the pass, and
// only then expects a picture, because pictures are taken when a pass ends.
class WindowSnapshotsTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        m_folder = tempDir() / "snapshots";
        m_variable.emplace("VELA_SNAPSHOT_DIR", m_folder.string());
    }
    void TearDown() override
    {
        // Ends the setting while the base fixture is still up; left to the member's destructor it
        // would outlast UITest::TearDown.
        m_variable.reset();
        UITest::TearDown();
    }

    // The files written so far, in order.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        std::error_code error;
        // The error_code overloads turn a missing folder into an empty list instead of an
        // exception, which the tests rely on before the first picture.
        for (fs::directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error))
            names.push_back(it->path().filename().string());
        // A directory is read in no set order. The four-digit number at the start of each name
        // makes sorted order the order of writing.
        std::sort(names.begin(), names.end());
        return names;
    }
    ImageRef picture(const std::string& name) const { return Image::imageWithContentsOfFile(m_folder / name); }

    WindowRef makeTitledWindow(const std::string& title, Size size = { 200, 100 })
    {
        auto window = makeWindow(Rect(100, 100, size.width, size.height), WindowStyle::Titled);
        window->setTitle(title);
        return window;
    }

    fs::path m_folder;

private:
    // Optional because its value, a path under tempDir(), is known only once SetUp runs.
    std::optional<base::test::ScopedEnvironment> m_variable;
};

TEST_F(WindowSnapshotsTest, AWindowOrderedFrontIsPicturedAtItsSize)
{
    auto window = makeTitledWindow("Transcode");
    window->contentView()->addSubview(test::PaintedView::filled(Rect(10, 10, 50, 50), Color::redColor()));
    EXPECT_TRUE(files().empty()) << "a window off screen is not pictured";
    window->orderFront();
    EXPECT_TRUE(files().empty()) << "pictured when the pass ends";
    advance(0);
    ASSERT_EQ(files(), std::vector<std::string> { "0001-Transcode.png" });
    auto image = picture("0001-Transcode.png");
    ASSERT_TRUE(image);
    // The picture takes in the title bar as well as the 200x100 content.
    EXPECT_EQ(image->size(), (Size { 200, 100 + kTitleBarHeight }));
    EXPECT_EQ(test::countPixels(*image->bitmap(), test::isRed), 50 * 50);
}

TEST_F(WindowSnapshotsTest, AResizeAndARedrawThatChangesThePictureAddPictures)
{
    auto window = makeTitledWindow("Progress");
    auto bar = test::PaintedView::filled(Rect(0, 0, 20, 10), Color::redColor());
    window->contentView()->addSubview(bar);
    window->orderFront();
    advance(0);
    EXPECT_EQ(files().size(), 1u) << "the first drawing pass looks as the window did when ordered front";

    window->setContentSize({ 300, 120 });
    advance(0);
    ASSERT_EQ(files().size(), 2u);
    EXPECT_EQ(picture(files()[1])->size(), (Size { 300, 120 + kTitleBarHeight }));

    bar->setFrame(Rect(0, 0, 120, 10));
    bar->setNeedsDisplay(true);
    advance(0);
    ASSERT_EQ(files().size(), 3u);
    EXPECT_EQ(files()[2], "0003-Progress.png");
    EXPECT_EQ(test::countPixels(*picture(files()[2])->bitmap(), test::isRed), 120 * 10);

    window->setFrameOrigin({ 400, 400 });
    advance(0);
    EXPECT_EQ(files().size(), 3u) << "a move changes nothing a person sees in the window";
}

// What the application does to a window in the pass that orders it front or
// resizes it shows in the one picture of that pass, as on a screen: no
// picture of the window as it was before.
TEST_F(WindowSnapshotsTest, AWindowIsPicturedAsThePassThatShowsOrResizesItLeavesIt)
{
    auto window = makeTitledWindow("Sign In");
    auto stale = test::PaintedView::filled(Rect(0, 0, 20, 10), Color::redColor());
    window->contentView()->addSubview(stale);
    window->orderFront();
    // Hidden after orderFront but before the pass ends, so a picture taken at the moment of
    // ordering front would still show its red pixels.
    stale->setHidden(true);
    window->contentView()->addSubview(test::PaintedView::filled(Rect(0, 0, 30, 10), Color::blueColor()));
    advance(0);
    ASSERT_EQ(files(), std::vector<std::string> { "0001-Sign_In.png" });
    EXPECT_EQ(test::countPixels(*picture(files()[0])->bitmap(), test::isRed), 0) << "the view hidden in the pass";

    window->setContentSize({ 300, 120 });
    stale->setHidden(false);
    // The blue view was added later and lies on top, so it covers the first 30 of the 300 columns:
    // 270 * 10 = 2700 red pixels are left.
    stale->setFrame(Rect(0, 0, 300, 10));
    advance(0);
    ASSERT_EQ(files().size(), 2u);
    EXPECT_EQ(test::countPixels(*picture(files()[1])->bitmap(), test::isRed), (300 - 30) * 10)
        << "laid out for the new size (under the blue view's 30)";
}

TEST_F(WindowSnapshotsTest, TitlesBecomeSafeFileNames)
{
    struct Case {
        std::string title;
        std::string file;
    };
    // The number runs on from window to window, whatever the title. A run of other characters
    // becomes one underscore, so ": " gives a single one, and leading dots and slashes are
    // dropped: "../../etc/passwd" becomes "etc_passwd". An empty title falls back to "window", and
    // 100 characters are cut to 60.
    const Case cases[] = {
        { "", "0001-window.png" },
        { "../../etc/passwd", "0002-etc_passwd.png" },
        { "Réunion: 10:30 / Q&A", "0003-R_union_10_30_Q_A.png" },
        { ".hidden", "0004-hidden.png" },
        { std::string(100, 'x'), "0005-" + std::string(60, 'x') + ".png" },
    };
    for (const auto& c : cases) {
        makeTitledWindow(c.title)->orderFront();
        advance(0);
    }
    std::vector<std::string> expected;
    for (const auto& c : cases)
        expected.push_back(c.file);
    EXPECT_EQ(files(), expected);
}

TEST_F(WindowSnapshotsTest, NothingIsWrittenWithoutTheFolderSetting)
{
    // Nested inside the fixture's setting and destroyed at the end of the test body, before
    // TearDown ends the outer one.
    base::test::ScopedEnvironment off("VELA_SNAPSHOT_DIR", nullptr);
    auto window = makeTitledWindow("Transcode");
    window->orderFront();
    window->setContentSize({ 300, 200 });
    advance(0);
    EXPECT_FALSE(fs::exists(m_folder));
}

} // namespace
} // namespace ui
