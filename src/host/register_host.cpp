/*
 * Fills a type registry with the host's enums, one record and its component types, each under a
 * string name, and keeps one shared registry filled this way. Enums and the record are added
 * before the components, some of which have fields of those types, such as the body type of
 * RigidBody2D. RegisterHostTypes fills a registry the caller owns, while HostTypes builds its own
 * through the same function, so both hold the same host types.
 */
#include "host/register_host.hpp"

#include "host/media/audio_source.hpp"
#include "host/media/video_player.hpp"
#include "host/physics/collider_2d.hpp"
#include "host/physics/contact_log.hpp"
#include "host/physics/rigid_body_2d.hpp"
#include "host/render/animator.hpp"
#include "host/render/camera.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/particle_system.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/render/trail_renderer.hpp"
#include "host/scene/type_registry.hpp"
#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/ui/input_field.hpp"
#include "host/ui/slider.hpp"
#include "host/ui/text_label.hpp"
#include "host/ui/ui_rect.hpp"

namespace host {

// The name tables are static, so they remain valid after the call returns. Each row ties a name to
// one enumerator; an enumerator added to one of these enums needs a row here to have a name.
void RegisterHostTypes(TypeRegistry& types) {
    static constexpr EnumName<RigidBody2D::BodyType> kBodyTypes[] = {
        {"dynamic", RigidBody2D::BodyType::Dynamic},
        {"kinematic", RigidBody2D::BodyType::Kinematic},
        {"static", RigidBody2D::BodyType::Static}};
    static constexpr EnumName<ParticleSystem::StopAction> kStopActions[] = {
        {"none", ParticleSystem::StopAction::None},
        {"destroy", ParticleSystem::StopAction::Destroy}};
    static constexpr EnumName<Image::FillMethod> kFillMethods[] = {
        {"none", Image::FillMethod::None},
        {"horizontal", Image::FillMethod::Horizontal},
        {"vertical", Image::FillMethod::Vertical},
        {"radial", Image::FillMethod::Radial}};
    static constexpr EnumName<AudioBus> kAudioBuses[] = {{"effects", AudioBus::Effects},
                                                         {"music", AudioBus::Music}};
    static constexpr EnumName<TextLabel::Align> kAligns[] = {{"left", TextLabel::Align::Left},
                                                             {"center", TextLabel::Align::Center},
                                                             {"right", TextLabel::Align::Right}};
    types.AddEnum<RigidBody2D::BodyType>("BodyType", kBodyTypes);
    types.AddEnum<ParticleSystem::StopAction>("StopAction", kStopActions);
    types.AddEnum<Image::FillMethod>("FillMethod", kFillMethods);
    types.AddEnum<AudioBus>("AudioBus", kAudioBuses);
    static constexpr EnumName<TextLabel::Facing> kFacings[] = {
        {"up", TextLabel::Facing::Up},
        {"leftEnd", TextLabel::Facing::LeftEnd},
        {"rightEnd", TextLabel::Facing::RightEnd},
        {"bothEnds", TextLabel::Facing::BothEnds}};
    types.AddEnum<TextLabel::Align>("Align", kAligns);
    types.AddEnum<TextLabel::Facing>("Facing", kFacings);
    // The record's description is given inline, and both of its fields are marked as required.
    types.AddRecord<AnimatorState>("AnimatorState", [](TypeDescription<AnimatorState>& d) {
        d.Field("name", &AnimatorState::name).Required();
        d.Field("sprite", &AnimatorState::sprite).Required();
    });

    // The string is independent of the C++ class name: renaming a class does not change the name
    // it is registered under.
    types.Add<RigidBody2D>("RigidBody2D");
    // Only the concrete colliders are registered, not their base Collider2D; circle and box are
    // the two shapes SyncShapes can build.
    types.Add<CircleCollider2D>("CircleCollider2D");
    types.Add<BoxCollider2D>("BoxCollider2D");
    types.Add<ContactLog>("ContactLog");
    types.Add<Camera>("Camera");
    types.Add<SpriteRenderer>("SpriteRenderer");
    types.Add<Animator>("Animator");
    types.Add<LineRenderer>("LineRenderer");
    types.Add<TrailRenderer>("TrailRenderer");
    types.Add<ParticleSystem>("ParticleSystem");
    types.Add<Canvas>("Canvas");
    types.Add<UiRect>("UiRect");
    types.Add<Image>("Image");
    types.Add<TextLabel>("TextLabel");
    types.Add<Button>("Button");
    types.Add<Slider>("Slider");
    types.Add<InputField>("InputField");
    types.Add<AudioSource>("AudioSource");
    types.Add<VideoPlayer>("VideoPlayer");
}

// The registry is built on the first call and shared by later ones; the language guarantees a
// single initialization even when threads arrive together. The lambda allows it to be filled while
// still mutable and then kept const. Code that wants to add types of its own needs a separate
// registry passed to RegisterHostTypes.
const TypeRegistry& HostTypes() {
    static const TypeRegistry types = [] {
        TypeRegistry t;
        RegisterHostTypes(t);
        return t;
    }();
    return types;
}

}  // namespace host
