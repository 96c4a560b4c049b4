/*
 * Supplies the default field reading, which passes the asset itself to the reader.
 */
#include "engine/serialize/Asset.h"

#include "engine/serialize/JsonFieldReader.h"

namespace engine
{

void Asset::ReadFields(const nlohmann::ordered_json& fields, JsonFieldReader& reader)
{
    reader.ReadObject(fields, *this, "");
}

} // namespace engine
