#include "frontend/button_clicks.hpp"

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/scene/type_registry.hpp"
#include "host/ui/button.hpp"
#include "shared/manager_audio.hpp"

namespace cauldron {

void ButtonClicks::Start() {
    for (host::Object* o : GetEngine().Objects()) {
        if (auto* button = o->GetComponent<host::Button>()) {
            // Looked up per click: the scene's sound manager may be created after this.
            button->onClick.AddListener(*this, [name = clip] {
                if (ManagerAudio* audio = ManagerAudio::Instance.Get()) {
                    audio->PlaySoundEffect(name);
                }
            });
        }
    }
}

void ButtonClicks::Describe(host::TypeDescription<ButtonClicks>& d) {
    d.Field("clip", &ButtonClicks::clip);
}

}  // namespace cauldron
