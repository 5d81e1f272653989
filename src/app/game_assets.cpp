#include "app/game_assets.hpp"

#include "assets/catalogue.hpp"

namespace app {

const assets::Catalogue& GameCatalogue() {
    // Made once: the catalogue holds only names and recipes; pictures and sounds are made when
    // a backend asks for them.
    static const assets::Catalogue catalogue;
    return catalogue;
}

const host::AssetCatalogue* GameAssets() {
    return &GameCatalogue();
}

}  // namespace app
