#pragma once
// CustomMoPubAdapter: the base of the networks whose adapter the mediation SDK must load as a custom adapter;
// their configuration class names go into the bridge's list of custom adapter names.
//
// Thread: the main thread.

#include "monetization/mediation/MoPubAdapter.h"

namespace Modules::MoPub {

class CustomMoPubAdapter : public MoPubAdapter {
public:
    bool IsCustomAdapter() const override { return true; }

protected:
    CustomMoPubAdapter() = default;
};

} // namespace Modules::MoPub
