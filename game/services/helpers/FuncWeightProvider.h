#pragma once
// FuncWeightProvider<T>: the weights come from a function applied to the elements of a list the caller keeps
// alive. The choice asks for each weight twice, so the function must answer the same both times.

#include "game/services/helpers/IWeightProvider.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Gx::HelperClasses::ProbabilityCalc {

template <class T> class FuncWeightProvider final : public IWeightProvider {
public:
    FuncWeightProvider(const std::vector<T>& list, std::function<float(const T&)> weightsFunc)
        : list(list), weightsFunc(std::move(weightsFunc)) {}

    std::int32_t Count() const override { return static_cast<std::int32_t>(list.size()); }
    float GetWeightAtIdx(std::int32_t idx) const override {
        return weightsFunc(list.at(static_cast<std::size_t>(idx)));
    }

private:
    const std::vector<T>& list;
    std::function<float(const T&)> weightsFunc;
};

} // namespace Gx::HelperClasses::ProbabilityCalc
