#pragma once
// IDataSourceHub: the registry of an application's data sources by identifier (DataSourceHub.h).

#include "host/storage/IDataSource.h"

#include <memory>
#include <string>
#include <vector>

namespace Modules::Zellum::Storage {

class IDataSourceHub : public virtual Runtime::Object {
public:
    using Source = std::shared_ptr<IDataSource<>>;

    virtual bool Contains(const std::string& identifier) const = 0;
    virtual bool Remove(const std::string& identifier) = 0;
    virtual Source GetDataSource(const std::string& identifier) const = 0;
    // The indexer: KeyNotFoundError for an unregistered identifier.
    virtual Source Get(const std::string& identifier) const = 0;
    virtual void SaveAll() = 0;
    virtual void CloseAll(bool save) = 0;
    virtual void DeleteAll() = 0;

    // The collection of sources.
    virtual int Count() const = 0;
    virtual bool IsReadOnly() const = 0;
    virtual void Add(const Source& source) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const Source& source) const = 0;
    virtual void CopyTo(std::vector<Source>& array, int arrayIndex) const = 0;
    virtual bool Remove(const Source& source) = 0;
    // The sources, in enumeration order.
    virtual std::vector<Source> Sources() const = 0;
};
BRINDLE_TYPE(IDataSourceHub, "Modules.Zellum.Storage", "IDataSourceHub", Interface);

} // namespace Modules::Zellum::Storage
