#include "base/UserDefaults.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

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
    std::shared_ptr<UserDefaults> openStore() { return UserDefaults::create(storePath()); }

    std::string fileText() const
    {
        std::ifstream in(storePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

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
        return value && value->isDictionary() ? *value->dictionary() : Dictionary();
    }

    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(storePath().parent_path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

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
    const Dictionary nestedDictionary { { "zeta", 1 }, { "alpha", Array { 1.5, "x" } }, { "mid", Value::nullObject() } };
    struct Case {
        const char* key;
        Value value;
        Type type;
    };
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
    store->setString("own", "kept");
    store->registerDefaults(Dictionary { { "kept", "registered" }, { "flag", true }, { "name", "" } });
    store->registerDefaults(Dictionary { { "flag", false } });
    store->setString("mine", "name");

    EXPECT_EQ(store->stringForKey("kept"), "own");
    EXPECT_FALSE(store->boolForKey("flag"));
    EXPECT_TRUE(store->objectForKey("flag").type() == Type::Bool);
    EXPECT_EQ(store->stringForKey("name"), "mine");
    store->removeObjectForKey("name");
    EXPECT_EQ(store->stringForKey("name"), "");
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
    store->setObject(Value(), "b");
    store->removeObjectForKey("never-set");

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
        store->setObject(c.stored, "key");
        EXPECT_EQ(store->integerForKey("key"), c.integer);
        EXPECT_EQ(store->boolForKey("key"), c.boolean);
        EXPECT_DOUBLE_EQ(store->doubleForKey("key"), c.number);
        EXPECT_EQ(store->stringForKey("key"), c.text);
    }
    store->setDouble(1e300, "key");
    EXPECT_TRUE(std::isinf(store->floatForKey("key")));
}

TEST_F(UserDefaultsTest, CollectionGettersAnswerOnlyForTheirType)
{
    auto store = openStore();
    store->setObject(Array { 1 }, "array");
    store->setObject(Dictionary { { "a", 1 } }, "dictionary");
    store->setObject(Bytes { 1 }, "bytes");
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
        log().clear();

        auto store = openStore();
        EXPECT_TRUE(store->objectForKey("truncated").isNull());
        EXPECT_TRUE(store->dictionaryRepresentation().empty());
        EXPECT_TRUE(warned(storePath().string()));
        store->registerDefaults(Dictionary { { "registered", 1 } });
        EXPECT_TRUE(store->synchronize());
        EXPECT_EQ(fileText(), damaged);

        store->setInteger(5, "fresh");
        EXPECT_EQ(fileValues(), (Dictionary { { "fresh", 5 } }));
        EXPECT_EQ(folderEntries(), (std::vector<std::string> { "defaults.json" }));
    }
}

TEST_F(UserDefaultsTest, AFolderInPlaceOfTheFileLosesNoChange)
{
    fs::create_directories(storePath());
    auto store = openStore();
    EXPECT_TRUE(warned("cannot read " + storePath().string()));

    log().clear();
    store->setString("value", "key");
    EXPECT_TRUE(warned("cannot write " + storePath().string()));
    EXPECT_EQ(store->stringForKey("key"), "value");
    store->setString("other", "second");
    EXPECT_FALSE(store->synchronize());
    EXPECT_EQ(log().count("cannot write"), 1u);

    fs::remove(storePath());
    EXPECT_TRUE(store->synchronize());
    EXPECT_EQ(fileValues(), (Dictionary { { "key", "value" }, { "second", "other" } }));
    EXPECT_EQ(folderEntries(), (std::vector<std::string> { "defaults.json" }));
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
    fs::permissions(storePath(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fileText(), R"({"secret": 1})");
}

TEST_F(UserDefaultsTest, AValueWithoutFileFormIsKeptInMemoryOnly)
{
    int target = 0;
    auto store = openStore();
    store->setInteger(1, "pointer");
    store->setInteger(2, "other");
    store->setObject(Value::pointer(&target), "pointer");
    store->setObject(Array { 1, Value::pointer(&target) }, "nested");

    EXPECT_TRUE(warned("\"pointer\" cannot be stored"));
    EXPECT_TRUE(warned("\"nested\" cannot be stored"));
    EXPECT_EQ(store->objectForKey("pointer").rawPointer(), &target);
    EXPECT_EQ(fileValues(), (Dictionary { { "other", 2 } }));

    store->setInteger(3, "pointer");
    EXPECT_EQ(fileValues(), (Dictionary { { "other", 2 }, { "pointer", 3 } }));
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
                if (store->integerForKey(key) != t * 1000 + k)
                    ++mismatches;
                store->dictionaryRepresentation();
                store->objectForKey("t0-0");
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(mismatches.load(), 0);
    auto reopened = openStore();
    EXPECT_EQ(reopened->dictionaryRepresentation().size(), size_t(kThreads * kKeysPerThread));
    for (int t = 0; t < kThreads; ++t)
        for (int k = 0; k < kKeysPerThread; ++k)
            EXPECT_EQ(reopened->integerForKey("t" + std::to_string(t) + "-" + std::to_string(k)), t * 1000 + k);
}

TEST_F(UserDefaultsTest, TheStandardStoreLivesInTheApplicationsConfigurationFolder)
{
    UserDefaults::setApplicationIdentifier("org.example.Tool");
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults, UserDefaults::standardUserDefaults());
    fs::path folder = tempDir() / "config" / "org.example.Tool";
    EXPECT_EQ(defaults->path(), folder / "defaults.json");

    defaults->setInteger(4, "count");
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(defaults->path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(UserDefaults::create(defaults->path())->integerForKey("count"), 4);
}

TEST_F(UserDefaultsTest, NamesThatAreNotOneFileNameAreRefused)
{
    const std::string programName = program_invocation_short_name;
    EXPECT_EQ(UserDefaults::applicationIdentifier(), programName);
    for (const char* name : { "", ".", "..", "a/b", "/etc" }) {
        SCOPED_TRACE(name);
        log().clear();
        UserDefaults::setApplicationIdentifier(name);
        EXPECT_EQ(UserDefaults::applicationIdentifier(), programName);
        EXPECT_EQ(UserDefaults::createForSuite(name), nullptr);
        EXPECT_EQ(log().count("refused"), 2u);
    }
}

TEST_F(UserDefaultsTest, ASuiteKeepsItsOwnValues)
{
    auto suite = UserDefaults::createForSuite("org.example.hotkeys");
    ASSERT_NE(suite, nullptr);
    EXPECT_EQ(suite->path(), tempDir() / "config" / "org.example.hotkeys" / "defaults.json");
    suite->setBool(true, "enabled");
    EXPECT_FALSE(UserDefaults::standardUserDefaults()->boolForKey("enabled"));
    EXPECT_TRUE(UserDefaults::createForSuite("org.example.hotkeys")->boolForKey("enabled"));
}

TEST_F(UserDefaultsTest, TheConfigurationFolderFallsBackToHome)
{
    base::test::ScopedEnvironment home("HOME", (tempDir() / "home").string());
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

    UserDefaults::resetStandardUserDefaults();

    EXPECT_EQ(UserDefaults::standardUserDefaults(), defaults);
    EXPECT_TRUE(defaults->objectForKey("registered").isNull());
    EXPECT_TRUE(defaults->objectForKey("memory").isNull());
    EXPECT_EQ(defaults->integerForKey("stored"), 2);
}

} // namespace
