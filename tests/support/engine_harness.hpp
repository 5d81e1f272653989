#pragma once
// A real engine for engine tests: the host types plus small probe components that write what
// happens to them into the debug log, and a recorder that keeps every log and trace line with
// the frame it came in ("<frame> <text>"), so a test reads the order of events as a list.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"
#include "host/core/singleton.hpp"
#include "host/register_host.hpp"
#include "host/scene/type_registry.hpp"

namespace host_test {

/// Logs its lifecycle as "<object>.<event>"; a test may hang extra work on `Update`.
class Probe : public host::Component {
  public:
    ~Probe() override {
        if (log_ != nullptr) {
            log_->Log(name_ + ".Destroyed");
        }
    }
    void Awake() override {
        log_ = &GetEngine().Log();
        name_ = GetObject().name;
        Say("Awake");
    }
    void Start() override { Say("Start"); }
    void Update() override {
        Say("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnCollisionEnter2D(host::Object& other) override { Say("Contact " + other.name); }

    /// Writes "<object>.<what>" to the engine's log.
    void Say(const std::string& what) const { GetEngine().Log().Log(name_ + "." + what); }

    std::function<void(Probe&)> onUpdate;  ///< extra work in `Update`, set by a test
    int value = 0;                         ///< a plain field for scene files

    static void Describe(host::TypeDescription<Probe>& d) { d.Field("value", &Probe::value); }

  private:
    const host::DebugLog* log_ = nullptr;
    std::string name_;
};

/// Throws from `Update` (and from `Start` when `inStart`), to show that the frame goes on.
class Thrower : public host::Component {
  public:
    void Start() override {
        if (inStart) {
            throw std::runtime_error("broken start");
        }
    }
    void Update() override { throw std::runtime_error("broken update"); }
    bool inStart = false;
    static void Describe(host::TypeDescription<Thrower>& d) {
        d.Field("inStart", &Thrower::inStart);
    }
};

/// A component with one required field and a bindable method, for scene-file errors.
class Needy : public host::Component {
  public:
    float speed = 0.0f;
    host::Ref<host::Object> target;
    host::Ref<Probe> probe;
    host::TemplateRef prefab;
    void Go() {}
    static void Describe(host::TypeDescription<Needy>& d) {
        d.Field("speed", &Needy::speed).Required();
        d.Field("target", &Needy::target);
        d.Field("probe", &Needy::probe);
        d.Field("prefab", &Needy::prefab);
        d.Method("Go", &Needy::Go);
    }
};

/// A scene manager: claims its singleton at creation and then survives scene loads.
class TestManager : public host::Component {
  public:
    static inline host::Ref<TestManager> Instance;
    void Awake() override {
        if (host::ClaimSingleton(Instance, *this)) {
            GetEngine().DontDestroyOnLoad(GetObject());
        }
    }
    static void Describe(host::TypeDescription<TestManager>&) {}
};

/// Host types plus the probes above.
inline const host::TypeRegistry& TestTypes() {
    static const host::TypeRegistry types = [] {
        host::TypeRegistry t;
        host::RegisterHostTypes(t);
        t.Add<Probe>("Probe");
        t.Add<Thrower>("Thrower");
        t.Add<Needy>("Needy");
        t.Add<TestManager>("TestManager");
        return t;
    }();
    return types;
}

/// Folder of the scene fixtures of these tests.
inline std::filesystem::path FixtureDir() {
    return std::filesystem::path(CC_TEST_DATA) / "host";
}

/// An engine with the test types whose log and trace lines are kept in `lines`.
class Harness {
  public:
    explicit Harness(std::vector<std::string> buildList = {}, std::uint64_t seed = 1)
        : engine_(std::make_unique<host::Engine>(Config(std::move(buildList), seed))) {
        engine_->SetTraceSink([this](host::TraceKind kind, std::string_view text) {
            const char* k = kind == host::TraceKind::Log     ? ""
                            : kind == host::TraceKind::Scene ? "scene "
                            : kind == host::TraceKind::Sound ? "sound "
                                                             : "video ";
            lines.push_back(std::to_string(engine_->Frame()) + " " + k + std::string(text));
        });
    }

    ~Harness() { engine_->SetTraceSink({}); }
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    host::Engine& engine() { return *engine_; }
    /// Runs `n` frames with no input.
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            engine_->Step({});
        }
    }
    /// A root object named `name` with a probe on it.
    Probe& AddProbe(const std::string& name) {
        return engine_->CreateObject(name).AddComponent<Probe>();
    }
    /// Lines that contain `text`, in order.
    std::vector<std::string> Matching(const std::string& text) const {
        std::vector<std::string> out;
        for (const auto& l : lines) {
            if (l.find(text) != std::string::npos) {
                out.push_back(l);
            }
        }
        return out;
    }
    /// Lines of frame `frame`, in order.
    std::vector<std::string> InFrame(long frame) const {
        const std::string prefix = std::to_string(frame) + " ";
        std::vector<std::string> out;
        for (const auto& l : lines) {
            if (l.rfind(prefix, 0) == 0) {
                out.push_back(l);
            }
        }
        return out;
    }
    /// Drops the lines seen so far.
    void Clear() { lines.clear(); }

    std::vector<std::string> lines;  ///< declared before the engine: its last lines land here

  private:
    static host::EngineConfig Config(std::vector<std::string> buildList, std::uint64_t seed) {
        host::EngineConfig c;
        c.types = &TestTypes();
        c.buildList = std::move(buildList);
        c.seed = seed;
        return c;
    }
    std::unique_ptr<host::Engine> engine_;
};

}  // namespace host_test
