/*
 * Registers the lobby item record as a data asset.
 */
#include "game/services/assets/LobbyItemAssetData.h"

#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(Brindle::Data::Lobby::LobbyItemAssetData);
