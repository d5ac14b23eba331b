#pragma once
// ServiceArray<T>: the array of services that answers a collection request (ServiceCollectionTypes.h), and
// ServiceArrayBuilders, which builds one for an element type known only by its identity.
//
// An array reports the array type of its element as its run-time type ("IocTests.IPlugin[]"). The builder of
// an element type is recorded when C++ code names one of its collection forms; an element type whose forms
// were never named (possible only for requests made up from type identities at run time) gets an array of
// objects that still reports the element's array type.
//
// Thread safety: arrays are immutable; the builders table may be used from any thread.

#include "runtime/Errors.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "runtime/ioc/ServiceCollectionTypes.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace IocCore {

template <class T> class ServiceArray final : public IReadOnlyList<T> {
public:
    ServiceArray(const Runtime::TypeInfo& elementType, std::vector<std::shared_ptr<T>> items)
        : arrayType_(&elementType.MakeArrayType(1)), items_(std::move(items)) {}

    const Runtime::TypeInfo& GetType() const override { return *arrayType_; }

    const std::shared_ptr<T>* begin() const noexcept override { return items_.data(); }
    const std::shared_ptr<T>* end() const noexcept override { return items_.data() + items_.size(); }
    int Count() const noexcept override { return static_cast<int>(items_.size()); }
    const std::shared_ptr<T>& operator[](int index) const override {
        if (index < 0 || index >= Count()) {
            throw Runtime::ArgumentOutOfRangeError("index");
        }
        return items_[static_cast<std::size_t>(index)];
    }

private:
    const Runtime::TypeInfo* arrayType_;
    std::vector<std::shared_ptr<T>> items_;
};

class ServiceArrayBuilders {
public:
    ServiceArrayBuilders() = delete;

    // Builds the array of `elementType` over `items`. When an item is not of the element's C++ type, returns
    // none and sets `mismatch` to its index; the caller reports it.
    static std::shared_ptr<Runtime::Object> Build(const Runtime::TypeInfo& elementType,
                                                  const std::vector<std::shared_ptr<Runtime::Object>>& items,
                                                  std::optional<std::size_t>& mismatch);

    template <class T> static void Register() { Record(Runtime::TypeOf<T>(), &BuildTyped<T>); }

private:
    using Builder = std::shared_ptr<Runtime::Object> (*)(const Runtime::TypeInfo&,
                                                         const std::vector<std::shared_ptr<Runtime::Object>>&,
                                                         std::optional<std::size_t>&);

    // Keeps the first builder recorded for `elementType`.
    static void Record(const Runtime::TypeInfo& elementType, Builder builder);

    template <class T>
    static std::shared_ptr<Runtime::Object> BuildTyped(const Runtime::TypeInfo& elementType,
                                                       const std::vector<std::shared_ptr<Runtime::Object>>& items,
                                                       std::optional<std::size_t>& mismatch) {
        std::vector<std::shared_ptr<T>> typed;
        typed.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::shared_ptr<T> item = std::dynamic_pointer_cast<T>(items[i]);
            // A factory may give none; that is a valid element. Anything else must be a T.
            if (item == nullptr && items[i] != nullptr) {
                mismatch = i;
                return nullptr;
            }
            typed.push_back(std::move(item));
        }
        return std::make_shared<ServiceArray<T>>(elementType, std::move(typed));
    }
};

template <class T> void RegisterServiceArrayBuilder() {
    ServiceArrayBuilders::Register<T>();
}

} // namespace IocCore
