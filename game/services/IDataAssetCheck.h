#pragma once
// IDataAssetCheck: a static data asset that can tell what in its values breaks the rules its readers rely on
// (positive amounts, every zone or mode present, ids that exist, ...). Validate() answers one line of text per
// problem, naming the field, and nothing when the asset is sound; it changes nothing. The content check and the
// shipped-data test run it over every asset that implements it.
//
// Thread: the main thread only (a check may load the assets its record points to).

#include <string>
#include <vector>

namespace Brindle::Data {

class IDataAssetCheck {
public:
    virtual ~IDataAssetCheck() = default;
    virtual std::vector<std::string> Validate() const = 0;

protected:
    IDataAssetCheck() = default;
    IDataAssetCheck(const IDataAssetCheck&) = default;
    IDataAssetCheck& operator=(const IDataAssetCheck&) = default;
};

} // namespace Brindle::Data
