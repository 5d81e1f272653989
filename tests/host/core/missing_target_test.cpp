// Errors about a handle or a manager that is not there name the type that is missing, so the
// scene author knows what to add.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/core/ref.hpp"
#include "host/core/singleton.hpp"
#include "support/engine_harness.hpp"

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

// A manager as the game declares one: its `Instance` and where a scene needs one.
class Keeper : public host::Component {
  public:
    static host::Ref<Keeper> Instance;
    static constexpr std::string_view kNeeded = "put one on the \"Container\" object";
    void Awake() override { host::ClaimSingleton(Instance, *this); }
};
host::Ref<Keeper> Keeper::Instance;

TEST(MissingTarget, ARequiredManagerIsTheLiveOneOrAnErrorThatSaysWhatToAdd) {
    Harness h;
    Keeper::Instance.Reset();
    EXPECT_EQ(NullReferenceMessage([&] { (void)host::Required<Keeper>(); }),
              "no live Keeper: put one on the \"Container\" object");
    // The caller's reason comes first, written only when it is needed.
    int written = 0;
    EXPECT_EQ(NullReferenceMessage([&] {
                  (void)host::Required<Keeper>([&] {
                      ++written;
                      return std::string("the score reads it");
                  });
              }),
              "no live Keeper: the score reads it; put one on the \"Container\" object");

    Keeper& live = h.engine().CreateObject("Manager").AddComponent<Keeper>();
    EXPECT_EQ(&host::Required<Keeper>("unused"), &live);
    EXPECT_EQ(&host::Required<Keeper>([&] {
        ++written;
        return std::string("unused");
    }),
              &live);
    EXPECT_EQ(written, 1);

    h.engine().Destroy(live.GetObject());
    h.Run(1);
    EXPECT_EQ(NullReferenceMessage([&] { (void)host::Required<Keeper>("a reason"); }),
              "no live Keeper: a reason; put one on the \"Container\" object");
}

}  // namespace
