// A long seeded storm of launches in the real arena: every launched base element whose first
// contact after the launch is another live base element crafts. A probe on every element counts
// those meetings as the physics delivers them; the crafts are the "Craft" lines of the trace.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_types.hpp"
#include "host/core/component.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/element_controller.hpp"
#include "support/arena_run.hpp"

namespace {

using cauldron::ElementController;

/// What the probes saw in one run.
struct Meetings {
    std::set<std::tuple<long, int, int>> seen;  // (frame, smaller id, larger id) of each contact
    int launchedBaseMeetings = 0;
};
Meetings* current = nullptr;

/// Listed before the element's controller, so it sees each contact before that element's own
/// report. It marks the element in flight from the frame it is launched to its first contact,
/// and counts a contact in which an element in flight meets another base element, both still
/// live, once per contact whichever side the physics delivers first.
class ContactProbe : public host::Component {
  public:
    bool inFlight = false;

    void Update() override {
        // Runs after the touch loop (elements are made after the camera), so a launch in this
        // frame shows here before the next physics step.
        const bool fired = Controller().IsFired();
        if (fired && !wasFired_) {
            inFlight = true;
        }
        wasFired_ = fired;
    }

    void OnCollisionEnter2D(host::Object& other) override {
        const host::Object& self = GetObject();
        const int a = std::min(self.Id(), other.Id());
        const int b = std::max(self.Id(), other.Id());
        if (!current->seen.insert({GetEngine().Frame(), a, b}).second) {
            return;  // the second side of a contact already counted
        }
        const bool ownFlight = std::exchange(inFlight, false);
        ContactProbe* partner = other.GetComponent<ContactProbe>();
        const bool partnerFlight = partner != nullptr && std::exchange(partner->inFlight, false);
        if (partner == nullptr || !(ownFlight || partnerFlight) || self.IsDestroyRequested() ||
            other.IsDestroyRequested()) {
            return;
        }
        if (cauldron::IsBaseKind(Controller().Element()) &&
            cauldron::IsBaseKind(partner->Controller().Element())) {
            ++current->launchedBaseMeetings;
        }
    }

    const ElementController& Controller() const {
        return *GetObject().GetComponent<ElementController>();
    }

    static void Describe(host::TypeDescription<ContactProbe>&) {}

  private:
    bool wasFired_ = false;
};

const host::TypeRegistry& StormTypes() {
    static const host::TypeRegistry types = [] {
        host::TypeRegistry t;
        app::RegisterGameTypes(t);
        t.Add<ContactProbe>("ContactProbe");
        return t;
    }();
    return types;
}

// The real arena with the probe first on the element template and a health no storm reaches.
std::string StormScene() {
    const std::filesystem::path data = CC_DATA_DIR;
    std::ifstream in(data / "scenes" / "arena.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    auto& components = scene["templates"]["Element"]["components"];
    components.insert(components.begin(), nlohmann::json{{"type", "ContactProbe"}});
    for (auto& object : scene["objects"]) {
        for (auto& c : object["components"]) {
            if (c["type"] == "ContainerBalance") {
                c["Health"] = 100000;
            }
        }
    }
    std::filesystem::create_directories(CC_TEST_OUT);
    const std::filesystem::path path = std::filesystem::path(CC_TEST_OUT) / "storm_arena.json";
    std::ofstream(path) << scene.dump(2);
    return path.string();
}

/// Fingers that each take a random element, pull it a random way and let go, over and over.
constexpr int kPlayers = 4;

class Storm {
  public:
    explicit Storm(std::uint32_t seed) : random_(seed) {}

    std::vector<host::Touch> Next(const arena_test::ArenaRun& run) {
        std::vector<host::Touch> touches;
        for (int finger = 0; finger < kPlayers; ++finger) {
            Player& p = players_[static_cast<std::size_t>(finger)];
            if (p.wait > 0) {
                --p.wait;
                if (p.down) {
                    touches.push_back(run.TouchAt(finger, p.at, host::TouchPhase::Stationary));
                }
                continue;
            }
            if (!p.down) {
                const auto& elements = run.Registry().elements;
                if (elements.empty()) {
                    continue;
                }
                const host::Object* e = elements[Below(elements.size())].Get();
                if (e == nullptr) {
                    continue;
                }
                p.at = e->Position();
                p.down = true;
                p.pulled = false;
                p.wait = 3;
                touches.push_back(run.TouchAt(finger, p.at, host::TouchPhase::Began));
            } else if (!p.pulled) {
                const float angle = Share() * 6.2831853f;
                const float length = 0.5f + 2.0f * Share();
                p.at = p.at + host::Vec3{std::cos(angle) * length, std::sin(angle) * length, 0.0f};
                p.pulled = true;
                p.wait = 6;
                touches.push_back(run.TouchAt(finger, p.at, host::TouchPhase::Moved));
            } else {
                p.down = false;
                p.wait = 5 + static_cast<int>(Below(40));
                touches.push_back(run.TouchAt(finger, p.at, host::TouchPhase::Ended));
            }
        }
        return touches;
    }

  private:
    struct Player {
        bool down = false;
        bool pulled = false;
        int wait = 0;
        host::Vec3 at;
    };
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
    float Share() { return static_cast<float>(random_() % 10000u) / 10000.0f; }

    std::mt19937 random_;
    Player players_[kPlayers];
};

TEST(CraftStorm, EveryLaunchedBaseElementThatMeetsAnotherBaseElementCrafts) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        Meetings meetings;
        current = &meetings;
        host::EngineConfig config = test_support::GameConfig(seed);
        config.types = &StormTypes();
        arena_test::ArenaRun run(StormScene(), config);
        Storm storm(seed);
        for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
            run.Step(storm.Next(run));
        }
        current = nullptr;
        const int crafts = run.Count("log", "Craft");
        EXPECT_GE(meetings.launchedBaseMeetings, 80) << "seed " << seed << ": too few to tell";
        EXPECT_EQ(crafts, meetings.launchedBaseMeetings) << "seed " << seed;
    }
}

}  // namespace
