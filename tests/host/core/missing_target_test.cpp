// Errors about a handle or a manager that is not there name the type that is missing, so the
// scene author knows what to add.

#include <gtest/gtest.h>

#include <string>

#include "host/core/ref.hpp"
#include "host/core/singleton.hpp"
#include "host/engine_harness.hpp"

namespace {

using host_test::Harness;
using host_test::Probe;

// What `f` threw as a NullReferenceError, or "" when it did not throw one.
template <class F>
std::string NullReferenceMessage(F&& f) {
    try {
        f();
    } catch (const host::NullReferenceError& e) {
        return e.what();
    }
    return "";
}

TEST(MissingTarget, AnEmptyOrDeadHandleNamesItsType) {
    Harness h;
    const host::Ref<Probe> never;
    EXPECT_EQ(NullReferenceMessage([&] { (void)never->value; }),
              "a reference is empty or its object was destroyed: no live Probe");

    host::Object& o = h.engine().CreateObject("Gone");
    const host::Ref<host::Object> gone(o);
    h.engine().Destroy(o);
    h.Run(1);
    EXPECT_EQ(NullReferenceMessage([&] { (void)gone->name; }),
              "a reference is empty or its object was destroyed: no live Object");
}

TEST(MissingTarget, ARequiredInstanceIsTheLiveOneOrAnErrorThatSaysWhatToAdd) {
    Harness h;
    host::Ref<Probe> instance;
    EXPECT_EQ(NullReferenceMessage([&] {
                  (void)host::RequiredInstance(instance, "put one on the \"Container\" object");
              }),
              "no live Probe: put one on the \"Container\" object");

    Probe& live = h.AddProbe("Manager");
    instance = host::Ref<Probe>(live);
    EXPECT_EQ(&host::RequiredInstance(instance, "unused"), &live);

    h.engine().Destroy(live.GetObject());
    h.Run(1);
    EXPECT_NE(NullReferenceMessage([&] {
                  (void)host::RequiredInstance(instance, "add one");
              }).find("no live Probe: add one"),
              std::string::npos);
}

}  // namespace
