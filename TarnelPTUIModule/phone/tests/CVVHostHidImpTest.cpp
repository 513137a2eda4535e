/*
 * Drives the device host through its interface with simulated HID devices, and checks which
 * control it picks, when it opens and closes a device, and which reports reach it. A test plugs in
 * a device, sets a plugin id to make the host look for a match, and then sends state or presses
 * buttons. The host takes the general control where it can, and the Jabra control for a Jabra
 * without a built-in description; otherwise it stays inactive. The control lasts until the target
 * is next set, even if its device is removed.
 */
#include <string>

#include "phone/tests/DeviceHostTestSupport.h"
#include "phone/vvhost/CHiddeviceControl.h"
#include "phone/vvhost/CJabraControl.h"

namespace ptui::test {
namespace {

using CVVHostHidImpTest = DeviceHostTest;

TEST_F(CVVHostHidImpTest, TheCurrentIdKeepsItsControlUntilTheDeviceIsRemovedThenItIsMadeAgain)
{
    const std::string path = plug(2830, 0x2475);
    m_host->SetTargetPluginID(kPluginC6);
    ASSERT_TRUE(host().isActive());
    IDeviceHidControl* first = host().control();
    // Setting the same id again while the device is present must change nothing: the control is
    // the same object and the device is not opened twice.
    m_host->SetTargetPluginID(kPluginC6);
    EXPECT_EQ(host().control(), first);
    EXPECT_EQ(m_hid->openCount(path), 1);

    unplug(path);
    EXPECT_FALSE(host().isActive());
    EXPECT_EQ(host().control(), first) << "the control stays until the next target";
    unsigned char muted = 7;
    EXPECT_FALSE(m_host->GetCurState(VVState_MicMute, &muted));
    EXPECT_FALSE(m_host->StartSync());
    EXPECT_TRUE(m_callback.events.empty()) << "a removal is no callback";

    const std::string again = plug(2830, 0x2475);
    // The same id now does make a control, because the removal left the host inactive. The device
    // is opened under its new path.
    m_host->SetTargetPluginID(kPluginC6);
    EXPECT_TRUE(host().isActive());
    EXPECT_EQ(m_hid->openCount(again), 1);
    EXPECT_TRUE(m_host->StartSync());
}

TEST_F(CVVHostHidImpTest, AnEmptyIdDropsTheControlAndLeavesTheHostInactive)
{
    const std::string path = plug(2830, 0x2475);
    m_host->SetTargetPluginID(kPluginC6);
    ASSERT_TRUE(m_hid->isOpen(path));
    m_host->SetTargetPluginID("");
    EXPECT_FALSE(m_hid->isOpen(path));
    EXPECT_FALSE(host().isActive());
    EXPECT_EQ(host().control(), nullptr);
    // With no control left, the state has nowhere to go, so the count of reports below stays at
    // one.
    send(VVState_MicMute, 1);
    EXPECT_TRUE(written(path).size() == 1u) << "only the start report was sent";
}

TEST_F(CVVHostHidImpTest, FamiliesWithoutAVendorControlGetOnlyTheGeneralOne)
{
    struct Case {
        const char* plugin;
        uint32_t vendor;
        uint32_t product;
    };
    // Product 0x0042 has no row in the table of built-in descriptions but is still expected to get
    // the general control, so a built-in description is not the only way to it.
    const Case cases[] = { { kPluginC8, 1151, 0xC022 }, { kPluginC9, 2397, 0x0042 }, { kPluginCA, 9588, 0x0901 } };
    for (const auto& c : cases) {
        const std::string path = plug(c.vendor, c.product);
        m_host->SetTargetPluginID(c.plugin);
        EXPECT_TRUE(host().isActive()) << c.plugin;
        EXPECT_TRUE(host().isGeneral()) << c.plugin;
        m_host->SetTargetPluginID("");
        EXPECT_FALSE(m_hid->isOpen(path));
        m_hid->unplug(path);

        // Same vendor and product as before, so only the last argument accounts for the different
        // outcome.
        const std::string unknown = plug(c.vendor, c.product, false);
        m_host->SetTargetPluginID(c.plugin);
        EXPECT_FALSE(host().isActive()) << "no telephony device, and no vendor control to fall back on: " << c.plugin;
        EXPECT_EQ(host().control(), nullptr);
        EXPECT_FALSE(m_hid->isOpen(unknown));
        m_hid->unplug(unknown);
    }
}

TEST_F(CVVHostHidImpTest, DestroyingTheHostStopsTheWriterThreadAndClosesTheDevice)
{
    const std::string path = plug(1151, 0xC022);
    m_host->SetTargetPluginID(kPluginC8);
    // Sent right before the host is destroyed. The writer thread may or may not get to it, so one
    // report or two are both accepted below.
    send(VVState_CallState, 0);
    DestroyVVHost(m_host);
    // A new host takes the place of the old one, so the fixture's pointer does not refer to a
    // destroyed object.
    m_host = CreateVVHost(&m_callback);
    EXPECT_FALSE(m_hid->isOpen(path));
    const auto reports = written(path);
    EXPECT_TRUE(reports.size() == 1u || reports.size() == 2u) << "the start report, and the ring light if it was on its way";
}

TEST_F(CVVHostHidImpTest, AJabraWithABuiltInDescriptionGetsTheGeneralControlAndOneWithoutTheJabraControl)
{
    struct Case {
        uint32_t product;
        bool general;
    };
    // The first two products have built-in descriptions and 0x0001 has none. The two casts below
    // show that exactly one kind of control is in use.
    for (const auto& c : { Case { 0x2475, true }, Case { 0x1016, true }, Case { 0x0001, false } }) {
        const std::string path = plug(2830, c.product);
        m_host->SetTargetPluginID(kPluginC6);
        ASSERT_TRUE(host().isActive()) << c.product;
        EXPECT_EQ(host().isGeneral(), c.general) << c.product;
        EXPECT_EQ(dynamic_cast<CJabraControl*>(host().control()) != nullptr, !c.general) << c.product;
        EXPECT_EQ(dynamic_cast<CHiddeviceControl*>(host().control()) != nullptr, c.general) << c.product;
        m_host->SetTargetPluginID("");
        m_hid->unplug(path);
    }
}

TEST_F(CVVHostHidImpTest, AnInactiveHostAnswersNoStateAndLeavesTheByteAlone)
{
    // The start value 9 is neither 0 nor 1, so a write to the byte would be noticed.
    unsigned char muted = 9;
    EXPECT_FALSE(m_host->GetCurState(VVState_MicMute, &muted));
    EXPECT_EQ(muted, 9);
    m_host->SetTargetPluginID(kPluginC6);
    EXPECT_FALSE(host().isActive()) << "no Jabra is plugged in";
    EXPECT_FALSE(m_host->GetCurState(VVState_MicMute, &muted));
    EXPECT_EQ(muted, 9);
    // These two calls have no result to check; the test only needs them to return while no control
    // exists.
    m_host->SendCommand(VVCommand_Reset, nullptr);
    send(VVState_CallState, 1);
}

TEST_F(CVVHostHidImpTest, AnActiveHostReadsTheControlsMuteState)
{
    plug(2830, 0x2475);
    m_host->SetTargetPluginID(kPluginC6);
    unsigned char muted = 9;
    ASSERT_TRUE(m_host->GetCurState(VVState_MicMute, &muted));
    EXPECT_EQ(muted, 0);
    send(VVState_MicMute, 1);
    // The new value is read back from the control although no button was pressed, so sent state
    // counts as well.
    ASSERT_TRUE(m_host->GetCurState(VVState_MicMute, &muted));
    EXPECT_EQ(muted, 1);
    // The control answers for the microphone only, and a null destination is refused instead of
    // written to.
    EXPECT_FALSE(m_host->GetCurState(VVState_CallState, &muted));
    EXPECT_FALSE(m_host->GetCurState(VVState_MicMute, nullptr));
}

TEST_F(CVVHostHidImpTest, ACallbackMaySendStateFromInsideASinkCall)
{
    const std::string path = plug(2830, 0x0001);
    m_host->SetTargetPluginID(kPluginC6);
    ASSERT_FALSE(host().isGeneral());
    send(VVState_CallState, 0);
    // The handler calls back into the host while the host is still delivering "pickup". A plain
    // lock held across the callback would hang here.
    m_callback.onEvent = [this](const std::string& event) {
        unsigned char inCall = 1;
        if (event == "pickup")
            m_host->SendState(VVState_CallState, &inCall);
    };
    press(path, { 0x02, 0x01, 0x00 });
    EXPECT_EQ(m_callback.events, (std::vector<std::string> { "pickup" }));
    EXPECT_EQ(writtenAfter(path, 2, 3), (std::vector<Bytes> { { 0x02, 0x05, 0x00 }, { 0x02, 0x01, 0x00 }, { 0x02, 0x01, 0x00 } }));
    EXPECT_TRUE(m_callback.nullValues);
}

TEST_F(CVVHostHidImpTest, AnOverlongIdMatchesNoFamilyAndUnknownIdsMakeNoControl)
{
    plug(2830, 0x2475);
    // Starts with a valid id of 32 characters and runs to 332, so a comparison that looked only at
    // the beginning would wrongly match.
    const std::string overlong = std::string(kPluginC6) + std::string(300, ' ');
    for (const std::string& id : { overlong, std::string(256, 'A'), std::string("27e348e34651450bacf17103e68154c6"), std::string("unknown") }) {
        m_host->SetTargetPluginID(id.c_str());
        EXPECT_FALSE(host().isActive()) << id.size();
        EXPECT_EQ(host().control(), nullptr);
    }
    // A null id is handled like an unknown one and leaves the host inactive.
    m_host->SetTargetPluginID(nullptr);
    EXPECT_FALSE(host().isActive());
    // The device has been plugged in all along, so the refusals above came from the ids alone and
    // left nothing behind that blocks a valid one.
    m_host->SetTargetPluginID((std::string(kPluginC6)).c_str());
    EXPECT_TRUE(host().isActive()) << "an id of 32 characters still works";
}

} // namespace
} // namespace ptui::test
