#pragma once

#include "engine/core/Object.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine
{

class FieldVisitor;
class JsonFieldReader;

// A data asset: designer-set fields in a file of its own under content/assets, loaded once and shared.
// Code holds assets through Ref<T>, like components.
class Asset : public Object
{
public:
    Asset() = default;
    explicit Asset(std::string name) : Object(std::move(name)) {}

    // Lists the designer-set fields; derived classes call their base's Reflect first.
    virtual void Reflect(FieldVisitor& visitor) { (void)visitor; }
    // Reads the "fields" object of the asset's file. The default reads each member into the field of that
    // name that Reflect lists; an asset whose file has a format of its own reads it here, failing through
    // `reader`'s content errors (which name the file and the asset).
    virtual void ReadFields(const nlohmann::ordered_json& fields, JsonFieldReader& reader);
    // Called by the asset database once the fields are read, to build what they describe.
    virtual void OnLoaded() {}

    // The content path it was loaded from ("" for assets made in code).
    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }

private:
    std::string _path;
};

} // namespace engine
