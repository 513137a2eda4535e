/*
 * Checks the in-process message service: its creation and end, the modules it finds by name and
 * the clients it delivers to. Modules and clients are registered by address and stay owned by the
 * caller. SendMessageToClients calls the clients' OnMessage one after another before it returns,
 * and its result is the number of clients reached.
 */
#include "qorlib/IQorMessageQueueService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/test/PlatformTest.h"
#include "qorlib/CQorMessageQueueModule.h"

namespace Qor {
namespace {

// Records the name of each delivery and the address of the last message. The address serves for
// comparison, since the message belongs to the sender.
class RecordingClient : public IQorMessageQueueClient {
public:
    explicit RecordingClient(std::string name)
        : m_name(std::move(name))
    {
    }
    int OnMessage(const char* name, void*, const QorMQ_Msg* message) override
    {
        // Building a std::string from a null pointer is undefined, so a null name is recorded as a
        // text of its own.
        received.push_back(name ? name : "(null)");
        lastMessage = message;
        // The hook runs in the middle of a delivery, which lets a test change the client list
        // while the service is going through it.
        if (onMessage)
            onMessage();
        return 0;
    }
    const char* GetClientName() override { return m_name.c_str(); }
    void* QueryInterface(const char*) override { return nullptr; }

    std::vector<std::string> received;
    const QorMQ_Msg* lastMessage { nullptr };
    std::function<void()> onMessage;

private:
    std::string m_name;
};

class MessageQueueTest : public base::test::PlatformTest { };

TEST_F(MessageQueueTest, ServiceExistsOnlyBetweenCreateAndDestroy)
{
    // Asking for the service does not create it.
    EXPECT_EQ(QorMQ_GetService(), nullptr);
    auto* service = QorMQ_CreateService();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(QorMQ_GetService(), service);
    EXPECT_EQ(QorMQ_CreateService(), service) << "one service per process";
    // One destroy ends the service although create was called twice, so the calls are not counted
    // and need no matching pairs.
    QorMQ_DestroyService();
    EXPECT_EQ(QorMQ_GetService(), nullptr);
}

TEST_F(MessageQueueTest, ModulesAreFoundByNameAndAnswerInterfacesByClassName)
{
    auto* service = QorMQ_CreateService();
    // The module hands back the pointer it was given, so the address of any object will do as the
    // interface.
    int confApi = 0;
    CQorMessageQueueModule confApp("com.velaus.module.ConfApp");
    confApp.SetInterface("velaus.class.IQorConfMgrAPI", &confApi);
    ASSERT_TRUE(service->RegisterModule(&confApp));

    // This is a different object under a name already taken, so it is the name that has to be
    // unique and not the address.
    CQorMessageQueueModule duplicate("com.velaus.module.ConfApp");
    CQorMessageQueueModule nameless("");
    EXPECT_FALSE(service->RegisterModule(&duplicate));
    EXPECT_FALSE(service->RegisterModule(&nameless));
    EXPECT_FALSE(service->RegisterModule(nullptr));

    auto* found = service->GetModule("com.velaus.module.ConfApp");
    ASSERT_EQ(found, &confApp);
    EXPECT_EQ(found->QueryInterface("velaus.class.IQorConfMgrAPI"), &confApi);
    EXPECT_EQ(found->QueryInterface("velaus.class.iqorconfmgrapi"), nullptr) << "class names match exactly";
    EXPECT_EQ(found->QueryInterface(nullptr), nullptr);
    EXPECT_EQ(service->GetModule("com.velaus.module.PTApp"), nullptr);
    EXPECT_EQ(service->GetModule(nullptr), nullptr);

    // Setting a null pointer takes the interface away. `found` is the registered object itself, so
    // it shows the change without a new lookup.
    confApp.SetInterface("velaus.class.IQorConfMgrAPI", nullptr);
    EXPECT_EQ(found->QueryInterface("velaus.class.IQorConfMgrAPI"), nullptr);
    service->UnregisterModule(&confApp);
    EXPECT_EQ(service->GetModule("com.velaus.module.ConfApp"), nullptr);
}

TEST_F(MessageQueueTest, MessagesReachEveryClientInOrderOfRegistration)
{
    auto* service = QorMQ_CreateService();
    RecordingClient first("first");
    RecordingClient second("second");
    ASSERT_TRUE(service->RegisterClient(&first));
    ASSERT_TRUE(service->RegisterClient(&second));
    // A refused second registration must not add another entry, or the delivery below would reach
    // three clients.
    EXPECT_FALSE(service->RegisterClient(&first));
    std::vector<std::string> order;
    first.onMessage = [&] { order.push_back("first"); };
    second.onMessage = [&] { order.push_back("second"); };

    const QorMQ_Msg message(20005, { 1, 2, 3 });
    EXPECT_EQ(service->SendMessageToClients("com.Vela.app.mainboard.notifyAfterInit", &message), 2);
    EXPECT_EQ(order, (std::vector<std::string> { "first", "second" }));
    // Clients get the sender's own message and not a copy, so the addresses are equal.
    EXPECT_EQ(second.lastMessage, &message);
    EXPECT_EQ(second.received, std::vector<std::string> { "com.Vela.app.mainboard.notifyAfterInit" });
}

TEST_F(MessageQueueTest, AClientUnregisteredDuringDeliveryIsSkipped)
{
    auto* service = QorMQ_CreateService();
    RecordingClient first("first");
    RecordingClient second("second");
    service->RegisterClient(&first);
    service->RegisterClient(&second);
    // The first client is called first and removes the second before its turn. The service
    // therefore has to check that a client is still registered before calling it, and the result
    // counts real deliveries: 1, not 2.
    first.onMessage = [&] { service->UnregisterClient(&second); };
    EXPECT_EQ(service->SendMessageToClients("x", nullptr), 1);
    EXPECT_TRUE(second.received.empty());
}

TEST_F(MessageQueueTest, QueueMessageHoldsItsBytesAndType)
{
    const QorMQ_Msg message(40114, { 9, 8, 7 });
    EXPECT_EQ(message.GetType(), 40114);
    ASSERT_EQ(message.GetDataLength(), 3u);
    EXPECT_EQ(message.GetData()[2], 7);
    const QorMQ_Msg empty(1, {});
    EXPECT_EQ(empty.GetDataLength(), 0u);
    // An empty message has null data, so a reader has to go by the length before touching the
    // bytes.
    EXPECT_EQ(empty.GetData(), nullptr);
}

} // namespace
} // namespace Qor
