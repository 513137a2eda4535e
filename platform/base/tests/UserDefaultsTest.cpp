/*
 * Tests a key-value store kept in a JSON file: value types and conversions, registered defaults,
 * damaged or unwritable files, threads, and the moment of writing. A typical test opens a store on
 * the fixture's path, changes it, brings about the write through runPending(), synchronize() or
 * the store's end, and then checks the file itself or a second store opened on the same path. A
 * set can be read back at once but reaches the file later, so the order of change, write and
 * reopening matters. The log and writeStatistics() show how failures and writes were counted.
 */
#include "base/UserDefaults.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "base/Singleton.h"
#include "base/ValueJson.h"
#include "base/test/PlatformTest.h"
#include "base/test/ScopedEnvironment.h"

using base::Array;
using base::Bytes;
using base::Dictionary;
using base::UserDefaults;
using base::Value;
using Type = base::Value::Type;
namespace fs = std::filesystem;

namespace {

class UserDefaultsTest : public base::test::PlatformTest {
protected:
    fs::path storePath() const { return tempDir() / "store" / "defaults.json"; }
    // Each call makes a separate store that starts from the file, so a second one sees changes of
    // the first only once they are written.
    std::shared_ptr<UserDefaults> openStore() { return UserDefaults::create(storePath()); }

    // A file that cannot be opened gives an empty string, so a missing file and an empty one look
    // alike here.
    std::string fileText() const
    {
        std::ifstream in(storePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The folder is made first because an output stream does not create one. The temporary stream
    // closes at the end of its statement, so the text is complete before a store opens the file.
    void writeFileText(const std::string& text)
    {
        fs::create_directories(storePath().parent_path());
        std::ofstream(storePath(), std::ios::binary) << text;
    }

    // The file as the store reads it; fails the test when it is not a valid store.
    Dictionary fileValues() const
    {
        std::string error;
        auto value = base::ValueJson::decode(fileText(), base::ValueJson::Style::Tagged, &error);
        EXPECT_TRUE(value && value->isDictionary()) << error;
        // EXPECT_TRUE does not leave the function, so a bad file still needs an answer; the empty
        // dictionary avoids dereferencing a missing value.
        return value && value->isDictionary() ? *value->dictionary() : Dictionary();
    }

    // Directory order is unspecified, so the result suits comparison with a single name. Such a
    // comparison also shows that no extra file was left beside the store.
    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(storePath().parent_path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Only lines of level Warning count. An empty text is found in every message, so warned("")
    // asks whether there was any warning at all.
    bool warned(std::string_view text)
    {
        for (const auto& line : log().lines())
            if (line.level == base::LogLevel::Warning && line.message.find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(UserDefaultsTest, ValuesComeBackFromTheFileWithTheirTypes)
{
    // The keys are deliberately not in alphabetical order: a store that sorted them would fail the
    // comparison of keys at the end of the test.
    const Dictionary nestedDictionary { { "zeta", 1 }, { "alpha", Array { 1.5, "x" } }, { "mid", Value::nullObject() } };
    struct Case {
        const char* key;
        Value value;
        Type type;
    };
    // The type is the one expected after reading: an int32_t 7 comes back as Int64, the whole
    // number 1.0 must stay a Double, and the largest uint64_t, which does not fit in an int64_t,
    // must stay UInt64.
    const Case cases[] = {
        { "int", Value(int32_t(7)), Type::Int64 },
        { "big", Value(std::numeric_limits<uint64_t>::max()), Type::UInt64 },
        { "double", Value(1.0), Type::Double },
        { "bool", Value(true), Type::Bool },
        { "text", Value("line\nbreak \"quoted\" é"), Type::String },
        { "bytes", Value(Bytes { 0, 255, 10 }), Type::Bytes },
        { "null", Value::nullObject(), Type::NullObject },
        { "array", Value(Array { 1, Array { 2.0, Bytes { 3 } }, nestedDictionary }), Type::Array },
        { "dictionary", Value(nestedDictionary), Type::Dictionary },
    };
    {
        // No pass of the run loop happens in this test. The store goes at the end of this block
        // and writes its changes then, so the block must close before the file is opened again.
        auto store = openStore();
        for (const auto& c : cases)
            store->setObject(c.value, c.key);
    }
    auto reopened = openStore();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Value value = reopened->objectForKey(c.key);
        EXPECT_EQ(value.type(), c.type);
        EXPECT_TRUE(value == c.value) << value.description();
    }
    EXPECT_EQ(reopened->dictionaryRepresentation().keys(),
              (std::vector<std::string> { "int", "big", "double", "bool", "text", "bytes", "null", "array", "dictionary" }));
    EXPECT_EQ(reopened->dictionaryForKey("dictionary")->keys(), nestedDictionary.keys());
    EXPECT_FALSE(warned(""));
}

TEST_F(UserDefaultsTest, TypedSettersStoreTheirKindOfValue)
{
    auto store = openStore();
    store->setInteger(-12, "i");
    store->setBool(true, "b");
    store->setDouble(2.0, "d");
    store->setFloat(0.5f, "f");
    store->setString("text", "s");
    // The first store is still alive, so this pass has to write the file before the second store
    // reads it.
    runLoop().runPending();

    auto reopened = openStore();
    EXPECT_EQ(reopened->objectForKey("i"), Value(int64_t(-12)));
    EXPECT_EQ(reopened->objectForKey("b").type(), Type::Bool);
    EXPECT_EQ(reopened->objectForKey("d").type(), Type::Double);
    EXPECT_EQ(reopened->floatForKey("f"), 0.5f);
    EXPECT_EQ(reopened->stringForKey("s"), "text");
}

TEST_F(UserDefaultsTest, RegisteredDefaultsAnswerOnlyForKeysWithoutAValueAndAreNeverWritten)
{
    auto store = openStore();
    // Setters take the value first and the key second: this stores "own" under the key "kept".
    store->setString("own", "kept");
    store->registerDefaults(Dictionary { { "kept", "registered" }, { "flag", true }, { "name", "" } });
    // A second registration adds to the first: it replaces "flag" with false, while "name" stays
    // registered and is read again once its own value is removed.
    store->registerDefaults(Dictionary { { "flag", false } });
    store->setString("mine", "name");

    EXPECT_EQ(store->stringForKey("kept"), "own");
    EXPECT_FALSE(store->boolForKey("flag"));
    // An absent key reads as false too, so the type is what proves that the registered value was
    // found.
    EXPECT_TRUE(store->objectForKey("flag").type() == Type::Bool);
    EXPECT_EQ(store->stringForKey("name"), "mine");
    store->removeObjectForKey("name");
    EXPECT_EQ(store->stringForKey("name"), "");
    // "kept" has both a value of its own and a registered one, yet is listed once.
    EXPECT_EQ(store->dictionaryRepresentation().keys(), (std::vector<std::string> { "kept", "flag", "name" }));
    ASSERT_TRUE(store->synchronize());

    EXPECT_EQ(fileValues(), (Dictionary { { "kept", "own" } }));
    auto reopened = openStore();
    EXPECT_TRUE(reopened->objectForKey("flag").isNull());
    EXPECT_TRUE(reopened->objectForKey("name").isNull());
}

TEST_F(UserDefaultsTest, RemovingOrSettingNilTakesTheValueOffTheDisk)
{
    auto store = openStore();
    store->setInteger(1, "a");
    store->setInteger(2, "b");
    store->setInteger(3, "c");
    store->removeObjectForKey("a");
    // Value() is nil and takes the key away, unlike Value::nullObject(), which is stored as a
    // value of its own.
    store->setObject(Value(), "b");
    store->removeObjectForKey("never-set");
    runLoop().runPending();

    EXPECT_TRUE(store->objectForKey("a").isNull());
    EXPECT_EQ(fileValues(), (Dictionary { { "c", 3 } }));
    EXPECT_TRUE(openStore()->objectForKey("b").isNull());
}

TEST_F(UserDefaultsTest, TypedGettersConvertAsThePlatform)
{
    struct Case {
        const char* name;
        Value stored;
        int64_t integer;
        bool boolean;
        double number;
        std::optional<std::string> text;
    };
    // Text is read as a number up to the first character that does not fit, so "  -7x" gives -7,
    // and fractions are cut towards zero, so 3.9 gives 3. Words such as "YES" count only for the
    // boolean. A number is true when it is not zero, so 0.5 is true although its integer is 0.
    // 1e300 is held at the largest int64_t, and collections have no text form.
    const Case cases[] = {
        { "numeric text", "12", 12, true, 12.0, "12" },
        { "text", "abc", 0, false, 0.0, "abc" },
        { "spaced signed text", "  -7x", -7, true, -7.0, "  -7x" },
        { "fraction text", "3.9", 3, true, 3.9, "3.9" },
        { "YES", "YES", 0, true, 0.0, "YES" },
        { "no", "no", 0, false, 0.0, "no" },
        { "true", "true", 0, true, 0.0, "true" },
        { "zero text", "0", 0, false, 0.0, "0" },
        { "fraction", 3.9, 3, true, 3.9, "3.9" },
        { "two", 2, 2, true, 2.0, "2" },
        { "half", 0.5, 0, true, 0.5, "0.5" },
        { "yes", true, 1, true, 1.0, "1" },
        { "huge", 1e300, std::numeric_limits<int64_t>::max(), true, 1e300, "1e+300" },
        { "array", Array { 1 }, 0, false, 0.0, std::nullopt },
        { "bytes", Bytes { 1 }, 0, false, 0.0, std::nullopt },
        { "dictionary", Dictionary { { "a", 1 } }, 0, false, 0.0, std::nullopt },
        { "null object", Value::nullObject(), 0, false, 0.0, std::nullopt },
        { "absent", Value(), 0, false, 0.0, std::nullopt },
    };
    auto store = openStore();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case replaces the one before under the same key. The last one sets nil, which
        // removes the key, so the getters then answer for an absent value.
        store->setObject(c.stored, "key");
        EXPECT_EQ(store->integerForKey("key"), c.integer);
        EXPECT_EQ(store->boolForKey("key"), c.boolean);
        EXPECT_DOUBLE_EQ(store->doubleForKey("key"), c.number);
        EXPECT_EQ(store->stringForKey("key"), c.text);
    }
    // 1e300 fits in a double but is far beyond the range of a float, so the narrower getter gives
    // infinity.
    store->setDouble(1e300, "key");
    EXPECT_TRUE(std::isinf(store->floatForKey("key")));
}

TEST_F(UserDefaultsTest, CollectionGettersAnswerOnlyForTheirType)
{
    auto store = openStore();
    store->setObject(Array { 1 }, "array");
    store->setObject(Dictionary { { "a", 1 } }, "dictionary");
    store->setObject(Bytes { 1 }, "bytes");
    // The loop asks each getter for each key, so a wrong type and an absent key are both shown to
    // answer nothing rather than an empty collection.
    for (const char* key : { "array", "dictionary", "bytes", "absent" }) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store->arrayForKey(key).has_value(), std::string(key) == "array");
        EXPECT_EQ(store->dictionaryForKey(key).has_value(), std::string(key) == "dictionary");
        EXPECT_EQ(store->dataForKey(key).has_value(), std::string(key) == "bytes");
    }
    EXPECT_EQ(store->dataForKey("bytes"), (Bytes { 1 }));
}

TEST_F(UserDefaultsTest, ADamagedFileReadsAsEmptyAndStaysUntilTheNextChange)
{
    // The cases fail in different ways: some are not JSON, one is valid JSON but an array instead
    // of a dictionary, and one has a bytes entry whose text cannot be decoded. The explicit length
    // keeps the case with a leading zero byte from ending there.
    const std::string cases[] = {
        "{\"truncated\": [1, 2",
        "[1, 2, 3]",
        "",
        "{\"k\": {\"$bytes\": \"not base64!\"}}",
        std::string("\0\1\2garbage\xff", 12),
        std::string(10000, '{'),
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.substr(0, 30));
        writeFileText(damaged);
        // Without this, the warning of an earlier case would satisfy the check for this one, since
        // the path is the same.
        log().clear();

        auto store = openStore();
        EXPECT_TRUE(store->objectForKey("truncated").isNull());
        EXPECT_TRUE(store->dictionaryRepresentation().empty());
        EXPECT_TRUE(warned(storePath().string()));
        // Registered defaults are not part of the file, so they leave nothing to save:
        // synchronize() succeeds and the damaged bytes stay as they were.
        store->registerDefaults(Dictionary { { "registered", 1 } });
        EXPECT_TRUE(store->synchronize());
        EXPECT_EQ(fileText(), damaged);

        // The first real change replaces the damaged content as a whole, so the file then holds
        // "fresh" and nothing else.
        store->setInteger(5, "fresh");
        runLoop().runPending();
        EXPECT_EQ(fileValues(), (Dictionary { { "fresh", 5 } }));
        EXPECT_EQ(folderEntries(), (std::vector<std::string> { "defaults.json" }));
    }
}

// Each way the file cannot be written: the failure is logged once, the
// changes stay readable and unsaved, and the first chance after the cause is
// gone writes them all.
TEST_F(UserDefaultsTest, AFailedWriteKeepsTheChangesForTheNextChance)
{
    const fs::path folder = storePath().parent_path();
    struct Case {
        const char* name;
        std::function<void()> breakFolder;
        // True for an obstacle that stops every user, such as a folder standing where the file
        // should be.
        bool stopsRoot;
    };
    const Case cases[] = {
        { "a folder in place of the file", [&] { fs::create_directories(storePath()); }, true },
        { "a file in place of the folder", [&] { std::ofstream(folder) << "not a folder"; }, true },
        { "a read-only folder",
          [&] {
              fs::create_directories(folder);
              fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
          },
          false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.stopsRoot && geteuid() == 0)
            continue; // permissions do not stop root from writing
        c.breakFolder();
        auto store = openStore();
        // Cleared after opening, so that only lines logged by the write attempts are counted
        // below.
        log().clear();

        store->setString("value", "key");
        runLoop().runPending();
        EXPECT_TRUE(warned("cannot write " + storePath().string()));
        EXPECT_EQ(store->stringForKey("key"), "value");
        EXPECT_TRUE(store->hasUnsavedChanges());
        // Three attempts fail in all: the pass after the first set, the pass after this one, and
        // synchronize(). The statistics count 3 failures, while the log holds a single line.
        store->setString("other", "second");
        runLoop().runPending();
        EXPECT_FALSE(store->synchronize());
        EXPECT_EQ(log().count("cannot write"), 1u) << "one line per kind of failure";
        EXPECT_EQ(store->writeStatistics().failures, 3u);
        EXPECT_EQ(store->writeStatistics().writes, 0u);

        fs::permissions(folder, fs::perms::owner_all);
        // This takes away the obstacle together with the folder, so synchronizeAll() must make the
        // folder again before it can write both pending values.
        fs::remove_all(folder);
        UserDefaults::synchronizeAll();
        EXPECT_FALSE(store->hasUnsavedChanges());
        EXPECT_EQ(fileValues(), (Dictionary { { "key", "value" }, { "second", "other" } }));
        EXPECT_EQ(folderEntries(), (std::vector<std::string> { "defaults.json" }));
        // The next case puts its own obstacle at this path, and a folder left here would keep it
        // from making a plain file of that name.
        fs::remove_all(folder);
    }
}

TEST_F(UserDefaultsTest, AnUnreadableFileReadsAsEmptyAndIsKept)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root from reading";
    writeFileText(R"({"secret": 1})");
    fs::permissions(storePath(), fs::perms::none);
    auto store = openStore();
    EXPECT_TRUE(store->objectForKey("secret").isNull());
    EXPECT_TRUE(warned(storePath().string()));
    // The permissions must come back before the comparison, because fileText() would otherwise
    // fail to open the file and return nothing.
    fs::permissions(storePath(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fileText(), R"({"secret": 1})");
}

TEST_F(UserDefaultsTest, AValueWithoutFileFormIsKeptInMemoryOnly)
{
    int target = 0;
    auto store = openStore();
    store->setInteger(1, "pointer");
    store->setInteger(2, "other");
    // The pointer takes the place of the 1 set above. The file must leave the key out rather than
    // fall back to that older number.
    store->setObject(Value::pointer(&target), "pointer");
    // One pointer inside the array keeps the whole array out of the file; its storable first
    // element is not written alone.
    store->setObject(Array { 1, Value::pointer(&target) }, "nested");
    runLoop().runPending();

    EXPECT_TRUE(warned("\"pointer\" cannot be stored"));
    EXPECT_TRUE(warned("\"nested\" cannot be stored"));
    EXPECT_EQ(store->objectForKey("pointer").rawPointer(), &target);
    EXPECT_EQ(fileValues(), (Dictionary { { "other", 2 } }));

    // Once the key holds a storable value again, it returns to the file with the next write.
    store->setInteger(3, "pointer");
    runLoop().runPending();
    EXPECT_EQ(fileValues(), (Dictionary { { "other", 2 }, { "pointer", 3 } }));
}

// Keys that differ only in invalid UTF-8 would be written as one key twice:
// a file that loads as empty, losing every setting. They stay in memory, and
// the file keeps everything else, readable.
TEST_F(UserDefaultsTest, KeysThatCannotBeReadBackNeverMakeTheFileUnreadable)
{
    auto store = openStore();
    store->setInteger(1, "kept");
    ASSERT_TRUE(store->synchronize());
    store->setInteger(2, "\xff");
    store->setInteger(3, "\xfe");
    // The same clash one level down: the outer key is valid, but the two inner keys differ only in
    // an invalid byte, so the whole dictionary stays out of the file.
    store->setObject(Dictionary { { "a\xff", 1 }, { "a\xfe", 2 } }, "clashing");
    // Values that can only live in memory do not count as a failed write, so this still answers
    // true.
    EXPECT_TRUE(store->synchronize());

    EXPECT_TRUE(warned("the key is not valid UTF-8"));
    EXPECT_TRUE(warned("\"clashing\" cannot be stored"));
    EXPECT_EQ(store->integerForKey("\xfe"), 3);
    EXPECT_EQ(fileValues(), (Dictionary { { "kept", 1 } }));
    EXPECT_EQ(openStore()->integerForKey("kept"), 1);
}

TEST_F(UserDefaultsTest, ConcurrentSettersAndGettersLoseNothing)
{
    constexpr int kThreads = 8;
    constexpr int kKeysPerThread = 40;
    auto store = openStore();
    std::atomic<int> mismatches { 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int k = 0; k < kKeysPerThread; ++k) {
                std::string key = "t" + std::to_string(t) + "-" + std::to_string(k);
                store->setInteger(t * 1000 + k, key);
                // No two threads set the same key, so each must read back exactly what it stored:
                // thread 3 puts 3007 under "t3-7".
                if (store->integerForKey(key) != t * 1000 + k)
                    ++mismatches;
                // These results are ignored. Reading the whole store, and a key that the first
                // thread sets, makes reads overlap with sets on other threads.
                store->dictionaryRepresentation();
                store->objectForKey("t0-0");
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Sets on other threads queue their write on the main run loop.
    EXPECT_TRUE(store->hasUnsavedChanges());
    runLoop().runPending();
    EXPECT_FALSE(store->hasUnsavedChanges());

    EXPECT_EQ(mismatches.load(), 0);
    auto reopened = openStore();
    // 8 threads with 40 keys each make 320 entries; a lost set would leave fewer.
    EXPECT_EQ(reopened->dictionaryRepresentation().size(), size_t(kThreads * kKeysPerThread));
    for (int t = 0; t < kThreads; ++t)
        for (int k = 0; k < kKeysPerThread; ++k)
            EXPECT_EQ(reopened->integerForKey("t" + std::to_string(t) + "-" + std::to_string(k)), t * 1000 + k);
}

TEST_F(UserDefaultsTest, TheStandardStoreLivesInTheApplicationsConfigurationFolder)
{
    // The identifier becomes the name of the folder, so it is set before the standard store is
    // asked for.
    UserDefaults::setApplicationIdentifier("org.example.Tool");
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults, UserDefaults::standardUserDefaults());
    fs::path folder = tempDir() / "config" / "org.example.Tool";
    EXPECT_EQ(defaults->path(), folder / "defaults.json");

    defaults->setInteger(4, "count");
    runLoop().runPending();
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    // The mask leaves only the permission bits: 0700 lets the owner alone into the folder, and
    // 0600 lets the owner alone read and write the file.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(defaults->path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(UserDefaults::create(defaults->path())->integerForKey("count"), 4);
}

TEST_F(UserDefaultsTest, NamesThatAreNotOneFileNameAreRefused)
{
    // The program's short name stands in while no identifier is set, and a refused name must leave
    // it in force.
    const std::string programName = program_invocation_short_name;
    EXPECT_EQ(UserDefaults::applicationIdentifier(), programName);
    for (const char* name : { "", ".", "..", "a/b", "/etc" }) {
        SCOPED_TRACE(name);
        log().clear();
        UserDefaults::setApplicationIdentifier(name);
        EXPECT_EQ(UserDefaults::applicationIdentifier(), programName);
        EXPECT_EQ(UserDefaults::createForSuite(name), nullptr);
        // One line comes from setApplicationIdentifier() and one from createForSuite(), which is
        // why the log is cleared for each name.
        EXPECT_EQ(log().count("refused"), 2u);
    }
}

TEST_F(UserDefaultsTest, ASuiteKeepsItsOwnValues)
{
    auto suite = UserDefaults::createForSuite("org.example.hotkeys");
    ASSERT_NE(suite, nullptr);
    EXPECT_EQ(suite->path(), tempDir() / "config" / "org.example.hotkeys" / "defaults.json");
    suite->setBool(true, "enabled");
    // The suite has to be in its file before another store for the same name is created below,
    // because the first one is still alive.
    runLoop().runPending();
    EXPECT_FALSE(UserDefaults::standardUserDefaults()->boolForKey("enabled"));
    EXPECT_TRUE(UserDefaults::createForSuite("org.example.hotkeys")->boolForKey("enabled"));
}

TEST_F(UserDefaultsTest, TheConfigurationFolderFallsBackToHome)
{
    base::test::ScopedEnvironment home("HOME", (tempDir() / "home").string());
    // A relative path is not accepted as the configuration folder, so the answer is .config under
    // HOME.
    base::test::ScopedEnvironment config("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(UserDefaults::configurationFolder(), tempDir() / "home" / ".config");
    config.set(std::nullopt);
    EXPECT_EQ(UserDefaults::pathForDomain("app"), tempDir() / "home" / ".config" / "app" / "defaults.json");
}

TEST_F(UserDefaultsTest, ResettingTheStandardStoreKeepsOnlyWhatIsOnDisk)
{
    int target = 0;
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->registerDefaults(Dictionary { { "registered", 1 } });
    defaults->setInteger(2, "stored");
    defaults->setObject(Value::pointer(&target), "memory");

    // No pass has run since the changes, so "stored" survives only if the reset writes before it
    // reads the file again. The pointer has no file form and registered defaults are not written,
    // so both are gone afterwards.
    UserDefaults::resetStandardUserDefaults();

    // The object stays the same, so pointers handed out before the reset remain usable.
    EXPECT_EQ(UserDefaults::standardUserDefaults(), defaults);
    EXPECT_TRUE(defaults->objectForKey("registered").isNull());
    EXPECT_TRUE(defaults->objectForKey("memory").isNull());
    EXPECT_EQ(defaults->integerForKey("stored"), 2);
}

// ---- When the file is written ----

TEST_F(UserDefaultsTest, ASetIsReadAtOnceAndWrittenWhenThePassEnds)
{
    auto store = openStore();
    store->setInteger(1, "a");
    store->setInteger(2, "b");
    store->removeObjectForKey("a");
    EXPECT_EQ(store->integerForKey("b"), 2);
    EXPECT_TRUE(store->objectForKey("a").isNull());
    EXPECT_FALSE(fs::exists(storePath())) << "nothing is written before the pass ends";
    EXPECT_TRUE(store->hasUnsavedChanges());

    runLoop().runPending();
    EXPECT_EQ(fileValues(), (Dictionary { { "b", 2 } }));
    EXPECT_FALSE(store->hasUnsavedChanges());
    runLoop().runPending();
    EXPECT_EQ(store->writeStatistics().writes, 1u) << "a pass with no change writes nothing";

    store->setInteger(3, "b");
    // The write must follow from advance() just as it does from runPending().
    advance(0.1);
    EXPECT_EQ(fileValues(), (Dictionary { { "b", 3 } }));
    EXPECT_EQ(store->writeStatistics().writes, 2u);
}

// A window that saves its frame on every move: 1,000 sets within one pass of
// the run loop, whatever mode it runs in, cost one write when the pass ends.
TEST_F(UserDefaultsTest, ManySetsInOnePassCostOneWrite)
{
    for (const char* mode : { base::kDefaultRunLoopMode, base::kModalPanelRunLoopMode, base::kEventTrackingRunLoopMode,
                              "org.example.PrivateMode" }) {
        SCOPED_TRACE(mode);
        // Each mode starts without a file; otherwise the callback's check that nothing is written
        // yet would find the one from the mode before.
        fs::remove_all(storePath().parent_path());
        auto store = openStore();
        // The sets happen inside a callback run in the given mode, so the write they queue must
        // also be served in that mode, the private one included.
        runLoop().performAfterDelay(
            this, "move", Value(), 0,
            [&] {
                for (int i = 0; i < 1000; ++i)
                    store->setString("{{" + std::to_string(i) + ", 0}, {640, 480}}", "frame");
                EXPECT_FALSE(fs::exists(storePath()));
            },
            { mode });
        runLoop().runPending(mode);
        EXPECT_EQ(store->writeStatistics().writes, 1u);
        // Only the last of the 1000 values, the one with 999, reaches the file.
        EXPECT_EQ(fileValues(), (Dictionary { { "frame", "{{999, 0}, {640, 480}}" } }));
    }
}

TEST_F(UserDefaultsTest, SynchronizeWritesAtOnceAndLeavesThePassNothingToDo)
{
    auto store = openStore();
    store->setInteger(7, "count");
    EXPECT_TRUE(store->synchronize());
    EXPECT_EQ(fileValues(), (Dictionary { { "count", 7 } }));
    // With nothing unsaved, a second call still answers true but does not write, and neither does
    // the pass that follows, so the count stays at 1.
    EXPECT_TRUE(store->synchronize());
    runLoop().runPending();
    EXPECT_EQ(store->writeStatistics().writes, 1u);
}

TEST_F(UserDefaultsTest, SynchronizeAllWritesEveryStoreAlive)
{
    auto suite = UserDefaults::createForSuite("org.example.suite");
    UserDefaults* standard = UserDefaults::standardUserDefaults();
    auto untouched = openStore();
    suite->setInteger(1, "a");
    standard->setInteger(2, "b");

    UserDefaults::synchronizeAll();
    // The files are read through new stores, because the live ones would answer from memory even
    // if nothing had been written.
    EXPECT_EQ(UserDefaults::create(suite->path())->integerForKey("a"), 1);
    EXPECT_EQ(UserDefaults::create(standard->path())->integerForKey("b"), 2);
    EXPECT_EQ(untouched->writeStatistics().writes, 0u);
    EXPECT_FALSE(fs::exists(storePath())) << "a store with nothing unsaved is not written";
}

// A store dropped by its owner, or the standard store released, loses nothing
// to a write that was still queued.
TEST_F(UserDefaultsTest, AStoreThatGoesWritesWhatIsLeft)
{
    // This store is a temporary that goes at the end of the statement, before any pass of the run
    // loop, so the write has to come from its end.
    openStore()->setInteger(1, "dropped");
    EXPECT_EQ(fileValues(), (Dictionary { { "dropped", 1 } }));

    UserDefaults::standardUserDefaults()->setInteger(2, "released");
    // The path is copied now because the store is released by resetAll() below.
    const fs::path standardPath = UserDefaults::standardUserDefaults()->path();
    base::SingletonRegistry::resetAll();
    EXPECT_EQ(UserDefaults::create(standardPath)->integerForKey("released"), 2);
    // Runs whatever is still queued from the stores that are gone; a write left over must cope
    // with its store no longer existing.
    runLoop().runPending();
}

// The child is killed right after synchronize(), before any destructor or
// exit handler could write.
TEST_F(UserDefaultsTest, AValueSetAndSynchronizedSurvivesAKilledProcess)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = openStore();
        store->setString("kept", "survivor");
        store->synchronize();
        ::kill(::getpid(), SIGKILL);
        // Reached only if the signal did not end the child. The parent would then see a normal
        // exit and fail its check for SIGKILL.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(openStore()->stringForKey("survivor"), "kept");
    EXPECT_EQ(folderEntries(), (std::vector<std::string> { "defaults.json" }));
}

TEST_F(UserDefaultsTest, ChangesLeftUnsavedAreWrittenAtExit)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = openStore();
        store->setString("kept", "at exit");
        // std::exit() does not destroy local objects, so the store's destructor does not run here.
        // The value can reach the file only through work done during exit itself.
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(openStore()->stringForKey("at exit"), "kept");
}

} // namespace
