// The host's lifecycle messages by kind, as the modules decode them and the host builds them.
#include "MainboardMessageCodec.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/test/PlatformTest.h"
#include "qorlib/CQorArchiveServiceImp.h"

namespace {

using Kind = MainboardMessageKind;

// Checks the codec that links the host's lifecycle message names, their kinds and the queue
// messages built for them. The tests go from names to kinds, then from built messages to the
// decoder, then to payloads the decoder must refuse, and last to the definitions left in the
// archive service. Registration flags are process-wide, so the last test expects a count of one
// whether or not an earlier test already registered the kinds.
class MainboardMessageCodecTest : public base::test::PlatformTest { };

// The near misses each differ from a real name in one place: a lower-case v, a trailing space, a
// capital R. Empty and null names must give Unknown too.
TEST_F(MainboardMessageCodecTest, NamesPickTheirKindExactlyAndCaseSensitively)
{
    struct Case {
        const char* name;
        Kind kind;
    };
    const std::vector<Case> cases = {
        { "com.Vela.app.mainboard.notifyClientRegistry", Kind::ClientRegistry },
        { "com.Vela.app.mainboard.notifyClientUnregistry", Kind::ClientUnregistry },
        { "com.Vela.app.mainboard.notifyAfterInit", Kind::AfterInit },
        { "com.Vela.app.mainboard.notifyBeforeTerm", Kind::BeforeTerm },
        { "com.vela.app.mainboard.notifyAfterInit", Kind::Unknown },
        { "com.Vela.app.mainboard.notifyAfterInit ", Kind::Unknown },
        { "com.Vela.app.mainboard.notifyClientUnRegistry", Kind::Unknown },
        { "", Kind::Unknown },
        { nullptr, Kind::Unknown },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MainboardMessageKindOf(c.name), c.kind) << (c.name ? c.name : "(null)");
        // Unknown has no name to map back to, so only real kinds are checked in the reverse
        // direction.
        if (c.kind != Kind::Unknown) {
            EXPECT_STREQ(MainboardMessageName(c.kind), c.name);
        }
    }
    EXPECT_EQ(MainboardMessageName(Kind::Unknown), nullptr);
}

TEST_F(MainboardMessageCodecTest, BuildsEveryKindUnderItsTypeCodeAndDecodesOnlyAPayloadOfThatKind)
{
    struct Case {
        Kind kind;
        int32_t type;
    };
    const std::vector<Case> cases = {
        { Kind::ClientRegistry, 20003 },
        { Kind::ClientUnregistry, 20004 },
        { Kind::AfterInit, 20005 },
        { Kind::BeforeTerm, 20006 },
    };
    for (const auto& c : cases) {
        auto built = BuildMainboardMessage(c.kind, "Host");
        ASSERT_TRUE(built);
        EXPECT_EQ(built->GetType(), c.type);
        // Sixteen pairings, of which only the four with equal kinds may decode. AfterInit and
        // BeforeTerm both carry a single text field AppName, so the fields alone could not tell
        // them apart.
        for (const auto& other : cases)
            EXPECT_EQ(ParseMainboardMessage(other.kind, built.get()), other.kind == c.kind) << c.type << " as " << other.type;
    }
    EXPECT_FALSE(BuildMainboardMessage(Kind::Unknown, "Host"));
}

TEST_F(MainboardMessageCodecTest, RefusesPayloadsThatCannotBeDecoded)
{
    // A payload that would decode as AfterInit, so its refusal below comes from the Unknown kind
    // and not from its bytes.
    auto valid = BuildMainboardMessage(Kind::AfterInit, "Host");
    // Both bad messages carry AfterInit's own type code, which leaves the payload as the reason to
    // refuse them.
    const Qor::QorMQ_Msg garbage(20005, { 0x01, 0x02, 0x03 });
    const Qor::QorMQ_Msg empty(20005, {});
    EXPECT_FALSE(ParseMainboardMessage(Kind::AfterInit, &garbage));
    EXPECT_FALSE(ParseMainboardMessage(Kind::AfterInit, &empty));
    EXPECT_FALSE(ParseMainboardMessage(Kind::AfterInit, nullptr));
    EXPECT_FALSE(ParseMainboardMessage(Kind::Unknown, valid.get()));
}

TEST_F(MainboardMessageCodecTest, RegistersEachKindsDefinitionOnce)
{
    const Qor::QorMQ_Msg garbage(20003, { 0x01 });
    // ClientRegistry is only parsed here, from bytes that do not decode. When this test runs
    // alone, its count of one therefore needs the parsing path to register the definition even if
    // decoding then fails.
    for (int i = 0; i < 3; ++i) {
        ParseMainboardMessage(Kind::ClientRegistry, &garbage);
        ParseMainboardMessage(Kind::ClientUnregistry, nullptr);
        BuildMainboardMessage(Kind::ClientUnregistry, "Host");
    }
    auto* service = Qor::Archive::CQorArchiveServiceImp::GetImp();
    EXPECT_EQ(service->CountPackageDefines(CTNMBMessage_NotifyClientRegistry::kMsgName), 1u);
    EXPECT_EQ(service->CountPackageDefines(CTNMBMessage_NotifyClientUnRegistry::kMsgName), 1u);
}

} // namespace
