/*
 * Checks that a class name comes from the object's dynamic type, so a reference typed as a base
 * still gives the most derived name; the class's own namespaces are dropped, while those inside
 * its template arguments stay.
 */
#include <gtest/gtest.h>

#include "base/Object.h"
#include "base/RuntimeClass.h"

namespace outer::inner {
namespace {

class Plain : public base::Object { };
class Derived : public Plain { };
template <class T>
class Holder : public base::Object { };

} // namespace
} // namespace outer::inner

TEST(RuntimeClassTest, NamesTheMostDerivedClassWithoutItsNamespaces)
{
    using namespace outer::inner;
    Derived derived;
    const base::Object& seen = derived;
    const Plain& plain = derived;
    EXPECT_EQ(base::runtimeClassNameOf(seen), "Derived");
    EXPECT_EQ(base::runtimeClassNameOf(plain), "Derived");
    EXPECT_EQ(base::runtimeClassNameOf(Plain()), "Plain");
    EXPECT_EQ(base::runtimeClassName(typeid(int)), "int");
    EXPECT_EQ(base::runtimeClassNameOf(Holder<outer::inner::Plain>()), "Holder<outer::inner::(anonymous namespace)::Plain>");
}
