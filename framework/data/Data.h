#pragma once
// The framework's data: stored settings and statistics, the in-house JSON library, serialized values and CSV.
//
// Main types:
//   CustomPrefs                      typed stored settings over Engine::PlayerPrefs, in fixed encodings
//   Modules::General::StatisticsManager  the player's counters and switches (a queued framework service)
//   Vantry::Json, JsonConvert, ...   the in-house JSON library (vantry/Vantry.h)
//   Serialization::...               serialized values and the serializable dictionary (serialization/)
//   CSVReader                        the framework's comma-separated text
//   GUIDMapper, AssetLink, AssetStreaming, PathUtils, BuildInfo, AsyncOperationExtension
//                                    the asset-id map, links to assets by id, streaming files, path texts, build
//                                    facts and completion callbacks of asynchronous work (assets/)
//   TextureManager, ITextureLoader   image files made into textures (textures/)
//
// Threads: CustomPrefs and StatisticsManager on the main thread (the engine's store is a main-thread facility);
// Vantry and CSVReader on any thread, each run on its own; the asset and texture helpers on the main thread
// (PathUtils on any), but for an external texture loader's reports.

#include "framework/data/CSVReader.h"
#include "framework/data/CustomPrefs.h"
#include "framework/data/StatisticsManager.h"
#include "framework/data/assets/AssetLink.h"
#include "framework/data/assets/AssetStreaming.h"
#include "framework/data/assets/AsyncOperationExtension.h"
#include "framework/data/assets/BuildInfo.h"
#include "framework/data/assets/GUIDMapper.h"
#include "framework/data/assets/PathUtils.h"
#include "framework/data/assets/ResourceLinkAttribute.h"
#include "framework/data/serialization/Serialization.h"
#include "framework/data/textures/TextureManager.h"
#include "framework/data/vantry/Vantry.h"
