#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>

#include "QorMessageTemplate.h"
#include "QorString.h"
#include "qorlib/CQorArchivePackageTree.h"
#include "qorlib/CQorArchiveServiceImp.h"
#include "qorlib/CQorArchiveTreeNode.h"

// The one-time registration of a message kind's definition with the archive
// service, which output archives are checked against.
namespace Qor::Archive {

// The integer attribute every message definition carries.
inline constexpr int kQorMessagePackageAttribute = 10000;

// A message kind's process-wide registration flag. The first Ensure sets it
// and runs the registration; every later one, on any thread, waits for that
// first one to finish and does nothing. A registration that fails is not
// tried again.
class QorMessageRegistration {
public:
    template <class RegisterFunction>
    void Ensure(RegisterFunction&& registerDefine)
    {
        std::call_once(m_once, [&] {
            m_registered = registerDefine();
            m_flagSet = true;
        });
    }
    bool IsFlagSet() const { return m_flagSet; }
    bool IsRegistered() const { return m_registered; }

private:
    std::once_flag m_once;
    std::atomic<bool> m_flagSet { false };
    std::atomic<bool> m_registered { false };
};

// The flag of message class Message (one per class in the process).
template <class Message>
QorMessageRegistration& MessageRegistration()
{
    static QorMessageRegistration registration;
    return registration;
}

// Registers the definition of `message`'s kind: a kind without fields by its
// name alone; otherwise a package tree named after the message (attribute
// kQorMessagePackageAttribute) whose root holds one essential, single, non-
// container node per field, in order, with the field kind's zero as default.
// Names go in their UTF-8 form. False, and nothing registered, when the tree
// has no root (a name that cannot name a package).
template <class Message>
bool RegisterMessageDefine(const Message& message)
{
    const auto name = message.ArchiveName();
    auto* service = CQorArchiveServiceImp::GetImp();
    if constexpr (Message::kFieldCount == 0) {
        return service->AddPackageDefine0(name.c_str());
    } else {
        auto tree = std::make_unique<CQorArchivePackageTree>();
        tree->SetName(name);
        tree->SetAttribute(kQorMessagePackageAttribute);
        CQorArchiveTreeNode* root = tree->GetRoot();
        if (!root)
            return false;
        root->SetName(name);
        message.VisitFields([root](const CStringT<char>& fieldName, const auto& value) {
            auto node = std::make_unique<CQorArchiveTreeNode>();
            node->SetName(A2Qor<kQorCodePageUTF8, kQorCodePageLocal>(fieldName));
            node->SetAsContainer(0);
            node->SetAsEssential(1);
            node->SetCountAttr(1);
            QorMessageFieldTraits<std::decay_t<decltype(value)>>::SetDefault(node->GetData());
            root->AppendChild(std::move(node));
        });
        return service->AddPackageDefine(std::move(tree));
    }
}

// Registers Message's definition unless its flag is already set. Call it
// before the first BuildMsg or ParseMsg of the class.
template <class Message>
void EnsureMessageDefine()
{
    MessageRegistration<Message>().Ensure([] { return RegisterMessageDefine(Message()); });
}

} // namespace Qor::Archive
