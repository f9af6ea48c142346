/*
 * Hashes variable records and turns a definition's asset form into the form used for comparing.
 */
#include "framework/variables/VariableRecords.h"

namespace {

template <class... Fields>
size_t HashOf(const Fields&... fields) {
    // Multiplying before each addition makes the order count: field hashes 1 and 2 give 33, but 2
    // and 1 give 63.
    size_t hash = 0;
    ((hash = hash * 31 + std::hash<Fields>()(fields)), ...);
    return hash;
}

}  // namespace

size_t VariableDisk::GetHashCode() const {
    return HashOf(idVariable, variableName, defaultValue, typeData, collectionName, description);
}

namespace Velomark::VeloFramework {

// An unreadable id becomes the empty GUID.
VariableRev::VariableRev(const VariableDisk& disk)
    : NewVariableGenericInfo{disk.collectionName,
                             disk.variableName,
                             disk.defaultValue,
                             disk.description,
                             engine::Guid::Parse(disk.idVariable).value_or(engine::Guid()),
                             disk.typeData} {}

// Records that differ only in default, description or type share a hash; equality still tells them
// apart.
size_t VariableRev::GetHashCode() const { return HashOf(idVariable.ToString(), variableName, collectionName); }

}  // namespace Velomark::VeloFramework
