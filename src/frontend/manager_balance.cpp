/*
 * Carries eight balance numbers between sliders, labels, the balance record and the values kept
 * for the next run. `ShowRecord` moves record values to the sliders, and `Show` turns each slider
 * position into a number, a label text and a kept value. The way back to the record is separate:
 * `CopyToRecord` runs when a match starts, so moving a slider alone does not alter the record.
 * Each of these loops pairs screen row i with record field i, so the order of `kRows` is what
 * holds them together.
 */
#include "frontend/manager_balance.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "host/core/engine.hpp"
#include "host/core/kept_values.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/balance_ranges.hpp"
#include "shared/container_balance.hpp"

namespace cauldron {

host::Ref<ManagerBalance> ManagerBalance::Instance;

std::int32_t ManagerBalance::Truncate(float value) {
    // Outside [-2^31, 2^31) a conversion to int is undefined; both ends are exact floats.
    constexpr float kLimit = 2147483648.0f;
    // NaN has to be caught first: it compares false with both limits and would otherwise reach the
    // cast.
    if (std::isnan(value)) {
        return 0;
    }
    // The largest 32-bit integer, 2147483647, has no exact float, so the test is against 2^31
    // itself: 2147483648.0 gives 2147483647.
    if (value >= kLimit) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -kLimit) {
        return std::numeric_limits<std::int32_t>::min();
    }
    // The cast drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2.
    return static_cast<std::int32_t>(value);
}

void ManagerBalance::Mirror(const host::Slider& slider, std::int32_t& value,
                            host::TextLabel& label) {
    // The label is built from the stored integer rather than the slider's float, so the text and
    // the number cannot differ.
    value = Truncate(slider.Value());
    label.SetText(std::to_string(value));
}

namespace {

/// One control of the screen: its slider, its number and its label, in the record's field
/// order (`ContainerBalance::kField`), so that field i of the record is row i here.
struct Row {
    // These are pointers to members, so the table can be one constant; each use binds them to a
    // screen with `this->*`.
    host::Ref<host::Slider> ManagerBalance::*slider;
    std::int32_t ManagerBalance::*number;
    host::Ref<host::TextLabel> ManagerBalance::*label;
};

// Start counts come before spawn weights here, unlike in the class declaration and in `Describe`.
// Swapping two rows would still compile but would exchange two record fields. Leaving a row out
// would compile too, and its null member pointers would then be dereferenced by the loops.
constexpr std::array<Row, ContainerBalance::kFields> kRows = {{
    {&ManagerBalance::MaxElementSlider, &ManagerBalance::MaxElements,
     &ManagerBalance::MaxElementsText},
    {&ManagerBalance::HealthSlider, &ManagerBalance::Health, &ManagerBalance::HealthText},
    {&ManagerBalance::FireStartRatioSlider, &ManagerBalance::FireStartRatio,
     &ManagerBalance::FireStartText},
    {&ManagerBalance::WaterStartRatioSlider, &ManagerBalance::WaterStartRatio,
     &ManagerBalance::WaterStartText},
    {&ManagerBalance::EarthStartRatioSlider, &ManagerBalance::EarthStartRatio,
     &ManagerBalance::EarthStartText},
    {&ManagerBalance::FireSpawnRatioSlider, &ManagerBalance::FireSpawnRatio,
     &ManagerBalance::FireSpawnText},
    {&ManagerBalance::WaterSpawnRatioSlider, &ManagerBalance::WaterSpawnRatio,
     &ManagerBalance::WaterSpawnText},
    {&ManagerBalance::EarthSpawnRatioSlider, &ManagerBalance::EarthSpawnRatio,
     &ManagerBalance::EarthSpawnText},
}};

}  // namespace

void ManagerBalance::Awake() {
    host::ClaimSingleton(Instance, *this);
}

void ManagerBalance::Start() {
    // Listening from the first frame on: a player's move, a script's and the "Defaults" button
    // all reach a slider as a change.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        (this->*kRows[i].slider)->onValueChanged.AddListener(*this, [this, i](float) { Show(i); });
    }
    // This comes after the subscriptions, so each slider it moves already reports its change to
    // `Show`.
    ShowRecord();
}

void ManagerBalance::ShowRecord() {
    if (ContainerBalance* record = ContainerBalance::Instance.Get()) {
        // The balance chosen in an earlier run, the first time the screen opens in this one.
        record->TakeKeptOnce();
        // A slider that changes here calls `Show` in the middle of the loop. That is harmless to
        // the remaining rows, because `Show` writes this screen's numbers and the kept values,
        // never the record being read.
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            (this->*kRows[i].slider)
                ->SetValue(static_cast<float>(record->*ContainerBalance::kField[i]));
        }
    }
    // Without a record the scene's positions stand. A slider already at the record's value
    // reported no change, so every row is shown once here.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        Show(i);
    }
}

void ManagerBalance::Show(std::size_t row) {
    const Row& r = kRows[row];
    Mirror(*(this->*r.slider), this->*r.number, *(this->*r.label));
    // Kept for the next run; a value that did not change writes nothing.
    host::KeptValues& kept = GetEngine().Kept();
    if (kept.Enabled()) {
        // A double holds every 32-bit integer exactly, so the number is kept without rounding.
        kept.Set(ContainerBalance::KeptKey(row), static_cast<double>(this->*r.number));
    }
}

void ManagerBalance::CopyToRecord() {
    // The record is required here, while `ShowRecord` and `ResetToDefaults` accept a scene without
    // one.
    ContainerBalance& record = host::Required<ContainerBalance>("the balance screen writes to it");
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        record.*ContainerBalance::kField[i] = this->*kRows[i].number;
    }
}

// Without a record there are no defaults to read, so the call does nothing and the sliders stay
// where they are.
void ManagerBalance::ResetToDefaults() {
    ContainerBalance* record = ContainerBalance::Instance.Get();
    if (record == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < ContainerBalance::kFields; ++i) {
        // The record is overwritten before the sliders move, because `ShowRecord` takes its
        // positions from the record.
        record->*ContainerBalance::kField[i] = record->Defaults()[i];
    }
    // `ShowRecord` also asks for the kept balance, which is taken once per run. `Start` has
    // normally used that up already, so the defaults just written stand.
    ShowRecord();
}

// Being static, it also works in a scene that has no balance screen. With a screen but no record,
// `CopyToRecord` throws and the scene is not loaded.
void ManagerBalance::StartMatch(host::Engine& engine) {
    if (ManagerBalance* balance = Instance.Get()) {
        // The numbers must be in the record before the scene load is requested, so that the match
        // starts from them.
        balance->CopyToRecord();
    }
    engine.LoadScene(1);
}

void ManagerBalance::Describe(host::TypeDescription<ManagerBalance>& d) {
    d.Field("MaxElementSlider", &ManagerBalance::MaxElementSlider).Required();
    d.Field("HealthSlider", &ManagerBalance::HealthSlider).Required();
    d.Field("FireSpawnRatioSlider", &ManagerBalance::FireSpawnRatioSlider).Required();
    d.Field("WaterSpawnRatioSlider", &ManagerBalance::WaterSpawnRatioSlider).Required();
    d.Field("EarthSpawnRatioSlider", &ManagerBalance::EarthSpawnRatioSlider).Required();
    d.Field("FireStartRatioSlider", &ManagerBalance::FireStartRatioSlider).Required();
    d.Field("WaterStartRatioSlider", &ManagerBalance::WaterStartRatioSlider).Required();
    d.Field("EarthStartRatioSlider", &ManagerBalance::EarthStartRatioSlider).Required();
    d.Field("MaxElementsText", &ManagerBalance::MaxElementsText).Required();
    d.Field("HealthText", &ManagerBalance::HealthText).Required();
    d.Field("FireSpawnText", &ManagerBalance::FireSpawnText).Required();
    d.Field("WaterSpawnText", &ManagerBalance::WaterSpawnText).Required();
    d.Field("EarthSpawnText", &ManagerBalance::EarthSpawnText).Required();
    d.Field("FireStartText", &ManagerBalance::FireStartText).Required();
    d.Field("WaterStartText", &ManagerBalance::WaterStartText).Required();
    d.Field("EarthStartText", &ManagerBalance::EarthStartText).Required();
    d.Method("ResetToDefaults", &ManagerBalance::ResetToDefaults);
    // The number fields carry ranges and are not marked as required, in contrast to the sliders
    // and labels above.
    balance_range::Within(d.Field("MaxElements", &ManagerBalance::MaxElements),
                          balance_range::kMaxElements);
    balance_range::Within(d.Field("Health", &ManagerBalance::Health), balance_range::kHealth);
    balance_range::Within(d.Field("FireSpawnRatio", &ManagerBalance::FireSpawnRatio),
                          balance_range::kSpawnRatio);
    balance_range::Within(d.Field("WaterSpawnRatio", &ManagerBalance::WaterSpawnRatio),
                          balance_range::kSpawnRatio);
    balance_range::Within(d.Field("EarthSpawnRatio", &ManagerBalance::EarthSpawnRatio),
                          balance_range::kSpawnRatio);
    balance_range::Within(d.Field("FireStartRatio", &ManagerBalance::FireStartRatio),
                          balance_range::kSpawnStart);
    balance_range::Within(d.Field("WaterStartRatio", &ManagerBalance::WaterStartRatio),
                          balance_range::kSpawnStart);
    balance_range::Within(d.Field("EarthStartRatio", &ManagerBalance::EarthStartRatio),
                          balance_range::kSpawnStart);
}

}  // namespace cauldron
