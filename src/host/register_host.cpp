#include "host/register_host.hpp"

#include "host/animator.hpp"
#include "host/audio_source.hpp"
#include "host/button.hpp"
#include "host/camera.hpp"
#include "host/canvas.hpp"
#include "host/collider_2d.hpp"
#include "host/contact_log.hpp"
#include "host/image.hpp"
#include "host/input_field.hpp"
#include "host/line_renderer.hpp"
#include "host/particle_system.hpp"
#include "host/rigid_body_2d.hpp"
#include "host/slider.hpp"
#include "host/sprite_renderer.hpp"
#include "host/text_label.hpp"
#include "host/trail_renderer.hpp"
#include "host/type_registry.hpp"
#include "host/video_player.hpp"

namespace host {

void RegisterHostTypes(TypeRegistry& types) {
    types.AddEnum<RigidBody2D::BodyType>("BodyType",
                                         {{"dynamic", RigidBody2D::BodyType::Dynamic},
                                          {"kinematic", RigidBody2D::BodyType::Kinematic},
                                          {"static", RigidBody2D::BodyType::Static}});
    types.AddEnum<ParticleSystem::StopAction>("StopAction",
                                              {{"none", ParticleSystem::StopAction::None},
                                               {"destroy", ParticleSystem::StopAction::Destroy}});
    types.AddEnum<Image::FillMethod>("FillMethod", {{"none", Image::FillMethod::None},
                                                    {"horizontal", Image::FillMethod::Horizontal},
                                                    {"vertical", Image::FillMethod::Vertical},
                                                    {"radial", Image::FillMethod::Radial}});
    types.AddEnum<TextLabel::Align>("Align", {{"left", TextLabel::Align::Left},
                                              {"center", TextLabel::Align::Center},
                                              {"right", TextLabel::Align::Right}});
    types.AddRecord<AnimatorState>("AnimatorState", [](TypeDescription<AnimatorState>& d) {
        d.Field("name", &AnimatorState::name).Required();
        d.Field("sprite", &AnimatorState::sprite).Required();
    });

    types.Add<RigidBody2D>("RigidBody2D");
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

const TypeRegistry& HostTypes() {
    static const TypeRegistry types = [] {
        TypeRegistry t;
        RegisterHostTypes(t);
        return t;
    }();
    return types;
}

}  // namespace host
