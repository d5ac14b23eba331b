#pragma once
// DataSourceHub: the registry of an application's data sources by identifier (compared exactly), at most one per
// identifier, in identifier order. SaveAll, CloseAll and DeleteAll run over every source and never stop at one
// that fails: each failure is collected and, after every source was tried, raised as one AggregateError "One or
// more exceptions occurred in method 'SaveAll'." (or 'CloseAll', 'DeleteAll') holding them in order.
//
// A failure is an error a source raises, and also a save or close that reports false (its reason is in the log):
// an IoError "Data source '{0}' could not be saved." stands for it, so that a failed save is never reported as a
// success. SaveAll saves only the sources that hold a model (an unloaded or deleted source has nothing to save).
// The sources stay registered after CloseAll and DeleteAll. A source's operation must not add sources to the hub
// or remove them while a walk runs.
//
// Thread safety: none; the main thread only.

#include "host/storage/IDataSourceHub.h"

#include <map>
#include <string>

namespace Modules::Zellum::Storage {

class DataSourceHub final : public IDataSourceHub {
public:
    BRINDLE_OBJECT(DataSourceHub)

    int Count() const override { return static_cast<int>(dataSources_.size()); }
    bool IsReadOnly() const override { return false; }
    // ArgumentNullError("source") for none; ArgumentError "An item with the same key has already been added. Key:
    // {0}" for a registered identifier (nothing changes).
    void Add(const Source& source) override;
    bool Contains(const std::string& identifier) const override;
    bool Contains(const Source& source) const override;
    bool Remove(const std::string& identifier) override;
    bool Remove(const Source& source) override;
    void Clear() override { dataSources_.clear(); }
    Source GetDataSource(const std::string& identifier) const override;
    Source Get(const std::string& identifier) const override;
    void CopyTo(std::vector<Source>& array, int arrayIndex) const override;
    std::vector<Source> Sources() const override;

    void SaveAll() override;
    void CloseAll(bool save) override;
    void DeleteAll() override;

private:
    std::map<std::string, Source> dataSources_;
};
BRINDLE_TYPE(DataSourceHub, "Modules.Zellum.Storage", "DataSourceHub", Bases<IDataSourceHub>);

} // namespace Modules::Zellum::Storage
