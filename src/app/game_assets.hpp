#pragma once
// The game's sprites, sounds and title sequences, as scene files and backends see them.

namespace host {
class AssetCatalogue;
}

namespace app {

/// The catalogue scene files are checked against, made once on first use.
const host::AssetCatalogue* GameAssets();

}  // namespace app
