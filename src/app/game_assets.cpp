#include "app/game_assets.hpp"

#include "assets/catalogue.hpp"

namespace app {

const host::AssetCatalogue* GameAssets() {
    // Made once: the catalogue holds only names and recipes; pictures and sounds are made when
    // a backend asks for them.
    static const assets::Catalogue catalogue;
    return &catalogue;
}

}  // namespace app
