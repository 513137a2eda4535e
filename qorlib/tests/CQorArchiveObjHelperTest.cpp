/*
 * Checks that values archived by field name can be flattened into a message and read back, and
 * that unknown names, wrong kinds and unusable bytes are refused. The fixture registers one
 * package definition with the process-wide service, and a helper built from that package's name
 * writes against it. CQorMessageHelper turns the filled helper into a message, and a second helper
 * built over the message's bytes reads them. The same Archive calls serve both directions, so the
 * constructor decides whether a value is stored or filled in. The last tests address the service
 * itself.
 */
#include "qorlib/CQorArchiveObjHelper.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/test/PlatformTest.h"
#include "qorlib/CQorArchiveServiceImp.h"
#include "qorlib/CQorMessageHelper.h"

namespace Qor {
namespace {

using Archive::CQorArchivePackageTree;
using Archive::CQorArchiveServiceImp;
using Archive::CQorArchiveTreeNode;

class CQorArchiveObjHelperTest : public base::test::PlatformTest {
protected:
    // Registers (once per process) the package "test.archive.sample": an
    // essential signed "Count", an essential text "Name" and an optional
    // unsigned "Flags".
    static void registerSample()
    {
        // A function-local static runs its initialiser once, so the SetUp of later tests reuses
        // the result and adds no second definition under the same name. A failure is remembered
        // too and fails the assertion below in each later test.
        static const bool registered = [] {
            auto tree = std::make_unique<CQorArchivePackageTree>();
            tree->SetName("test.archive.sample");
            auto* root = tree->GetRoot();
            root->SetName("test.archive.sample");
            addField(*root, "Count", true, [](CQorArchiveVarivant& d) { d.SetInt32(0); });
            addField(*root, "Name", true, [](CQorArchiveVarivant& d) { d.SetString(nullptr); });
            addField(*root, "Flags", false, [](CQorArchiveVarivant& d) { d.SetUInt32(0); });
            return CQorArchiveServiceImp::GetImp()->AddPackageDefine(std::move(tree));
        }();
        ASSERT_TRUE(registered);
    }

    // The setter fixes the field's kind and not just its default: SetInt32(0) makes "Count"
    // signed, so a later ArchiveUInt32 on it is refused.
    template <class SetDefault>
    static void addField(CQorArchiveTreeNode& root, const char* name, bool essential, SetDefault setDefault)
    {
        auto node = std::make_unique<CQorArchiveTreeNode>();
        node->SetName(name);
        node->SetAsEssential(essential ? 1 : 0);
        setDefault(node->GetData());
        // The tree owns the node from here on and `node` is null afterwards, so name, essential
        // flag and default have to be set before this step.
        root.AppendChild(std::move(node));
    }

    void SetUp() override
    {
        PlatformTest::SetUp();
        registerSample();
    }
};

TEST_F(CQorArchiveObjHelperTest, WrittenFieldsComeBackByName)
{
    // The fields are written as Name, Count, Flags although the definition lists Count first, so
    // the lookup has to go by name and not by position.
    CQorArchiveObjHelper out("test.archive.sample");
    ASSERT_TRUE(out.IsGood());
    // A negative number and one above INT32_MAX show that the signed and the unsigned path both
    // keep all 32 bits.
    int32_t count = -12;
    CStringT<char> name("Ann");
    uint32_t flags = 0xdeadbeef;
    ASSERT_TRUE(out.ArchiveString("Name", &name));
    ASSERT_TRUE(out.ArchiveInt32("Count", &count));
    ASSERT_TRUE(out.ArchiveUInt32("Flags", &flags));
    const auto message = CQorMessageHelper::FlatternToMsg(&out, 777);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->GetType(), 777);

    // The reader gets a pointer and a length and nothing else, so the package name and the type
    // 777 have to come out of the bytes themselves.
    CQorArchiveObjHelper in(message->GetData(), message->GetDataLength());
    ASSERT_TRUE(in.IsGood());
    EXPECT_EQ(in.GetPackageName(), "test.archive.sample");
    EXPECT_EQ(in.GetType(), 777);
    // The start values differ from the written ones, so a read that returned true without storing
    // anything would be caught.
    int32_t readCount = 0;
    CStringT<char> readName;
    uint32_t readFlags = 0;
    EXPECT_TRUE(in.ArchiveInt32("Count", &readCount));
    EXPECT_TRUE(in.ArchiveString("Name", &readName));
    EXPECT_TRUE(in.ArchiveUInt32("Flags", &readFlags));
    EXPECT_EQ(readCount, -12);
    EXPECT_EQ(readName.str(), "Ann");
    EXPECT_EQ(readFlags, 0xdeadbeef);
}

TEST_F(CQorArchiveObjHelperTest, WritesOutsideTheDefinitionFail)
{
    CQorArchiveObjHelper out("test.archive.sample");
    int32_t number = 1;
    uint32_t unsignedNumber = 1;
    EXPECT_FALSE(out.ArchiveInt32("Unknown", &number)) << "not a field of the definition";
    EXPECT_FALSE(out.ArchiveUInt32("Count", &unsignedNumber)) << "wrong kind";
    // The refused write of the wrong kind just before must not use up the field, so the first
    // correct write still succeeds.
    EXPECT_TRUE(out.ArchiveInt32("Count", &number));
    EXPECT_FALSE(out.ArchiveInt32("Count", &number)) << "written twice";
    EXPECT_FALSE(out.ArchiveInt32(nullptr, &number));
    EXPECT_FALSE(out.ArchiveInt32("Count", nullptr));
    // Essential fields are checked at flattening, when it is known that nothing more will be
    // written; the optional Flags is missing here as well and would not matter.
    EXPECT_FALSE(CQorMessageHelper::FlatternToMsg(&out, 1)) << "the essential Name is missing";
}

TEST_F(CQorArchiveObjHelperTest, AnUnregisteredPackageWritesNothing)
{
    CQorArchiveObjHelper out("test.archive.never-registered");
    EXPECT_FALSE(out.IsGood());
    int32_t number = 1;
    EXPECT_FALSE(out.ArchiveInt32("Count", &number));
    EXPECT_FALSE(CQorMessageHelper::FlatternToMsg(&out, 1));
    EXPECT_FALSE(CQorMessageHelper::FlatternToMsg(nullptr, 1));
}

TEST_F(CQorArchiveObjHelperTest, ReadsOfMissingOrMismatchedFieldsFailAndLeaveTheValue)
{
    CQorArchiveObjHelper out("test.archive.sample");
    int32_t count = 5;
    CStringT<char> name("x");
    out.ArchiveInt32("Count", &count);
    out.ArchiveString("Name", &name);
    const auto message = CQorMessageHelper::FlatternToMsg(&out, 1);
    ASSERT_TRUE(message);

    CQorArchiveObjHelper in(message->GetData(), message->GetDataLength());
    // 99 marks an untouched variable: Count was sent as 5 and the default of Flags is 0, so
    // neither a converted value nor a default could pass for it.
    uint32_t asUnsigned = 99;
    uint32_t flags = 99;
    EXPECT_FALSE(in.ArchiveUInt32("Count", &asUnsigned)) << "stored signed";
    EXPECT_FALSE(in.ArchiveUInt32("Flags", &flags)) << "optional field not sent";
    EXPECT_EQ(asUnsigned, 99u);
    EXPECT_EQ(flags, 99u);
}

TEST_F(CQorArchiveObjHelperTest, UndecodableBytesGiveAnArchiveThatReadsNothing)
{
    const uint8_t garbage[] = { 'Q', 'A', 'R', 'C', 1, 0, 0, 0 };
    CQorArchiveObjHelper in(garbage, sizeof garbage);
    EXPECT_FALSE(in.IsGood());
    int32_t value = 3;
    // The refusal happened in the constructor, so a caller that skips IsGood still gets false here
    // and keeps its own value.
    EXPECT_FALSE(in.ArchiveInt32("Count", &value));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(log().contains("archive rejected"));

    CQorArchiveObjHelper empty(nullptr, 100);
    EXPECT_FALSE(empty.IsGood()) << "a null pointer is read as no bytes, whatever the length";
}

TEST_F(CQorArchiveObjHelperTest, ServiceRegistersTreesWithARootOnly)
{
    auto* service = CQorArchiveServiceImp::GetImp();
    EXPECT_EQ(service, CQorArchiveServiceImp::GetImp());
    // Naming a tree is what gives it a root: registerSample uses GetRoot right after SetName,
    // while this unnamed tree has none and is refused.
    auto nameless = std::make_unique<CQorArchivePackageTree>();
    EXPECT_EQ(nameless->GetRoot(), nullptr);
    EXPECT_FALSE(service->AddPackageDefine(std::move(nameless)));
    EXPECT_FALSE(service->AddPackageDefine0(""));
    EXPECT_FALSE(service->AddPackageDefine0(std::string(2000, 'n').c_str()));
    // Refused definitions must leave no entry behind, not even under the empty name.
    EXPECT_EQ(service->CountPackageDefines(""), 0u);

    ASSERT_TRUE(service->AddPackageDefine0("test.archive.fieldless"));
    // With no essential fields in the definition, a helper nothing was written to can still be
    // flattened.
    CQorArchiveObjHelper out("test.archive.fieldless");
    const auto message = CQorMessageHelper::FlatternToMsg(&out, 40104);
    ASSERT_TRUE(message);
    // Decoding the record directly shows the whole field list, which a helper, asked by name,
    // could not prove empty.
    const auto record = Archive::DecodeArchiveRecord({ message->GetData(), message->GetDataLength() });
    ASSERT_TRUE(record);
    EXPECT_EQ(record->packageName, "test.archive.fieldless");
    EXPECT_EQ(record->type, 40104);
    EXPECT_TRUE(record->fields.empty());
}

TEST_F(CQorArchiveObjHelperTest, ConcurrentRegistrationsAllLand)
{
    std::vector<std::thread> threads;
    // Each thread adds 50 definitions under a name of its own, 400 in all, so a lost update shows
    // as a count below 50. `t` is captured by value because the loop changes it while earlier
    // threads run.
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                CQorArchiveServiceImp::GetImp()->AddPackageDefine0(("test.archive.concurrent." + std::to_string(t)).c_str());
        });
    // Joining first makes the counts final before they are read.
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(CQorArchiveServiceImp::GetImp()->CountPackageDefines("test.archive.concurrent." + std::to_string(t)), 50u);
}

} // namespace
} // namespace Qor
