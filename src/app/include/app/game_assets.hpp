#pragma once
// The game's sprites, sounds and title sequences, as scene files and backends see them.

namespace assets {
class Catalogue;
}

namespace host {
class AssetCatalogue;
}

namespace app {

/// The catalogue itself, for backends that draw and play what it holds; made once.
const assets::Catalogue& GameCatalogue();
/// The catalogue scene files are checked against (the same one).
const host::AssetCatalogue* GameAssets();

}  // namespace app
