#pragma once
// The framework's data: stored settings and statistics, the in-house JSON library, serialized values and CSV.
//
// Main types:
//   CustomPrefs                      typed stored settings over Engine::PlayerPrefs, in fixed encodings
//   Modules::General::StatisticsManager  the player's counters and switches (a queued framework service)
//   Vantry::Json, JsonConvert, ...   the in-house JSON library (vantry/Vantry.h)
//   Serialization::...               serialized values and the serializable dictionary (serialization/)
//   CSVReader                        the framework's comma-separated text
//
// Threads: CustomPrefs and StatisticsManager on the main thread (the engine's store is a main-thread facility);
// Vantry and CSVReader on any thread, each run on its own.

#include "framework/data/CSVReader.h"
#include "framework/data/CustomPrefs.h"
#include "framework/data/StatisticsManager.h"
#include "framework/data/serialization/Serialization.h"
#include "framework/data/vantry/Vantry.h"
