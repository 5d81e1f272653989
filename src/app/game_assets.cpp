#include "app/game_assets.hpp"

namespace app {

// TEMPORARY until the assets catalogue lands: no catalogue means asset names are not checked.
const host::AssetCatalogue* GameAssets() {
    return nullptr;
}

}  // namespace app
