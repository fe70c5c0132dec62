#pragma once
// The rows of the download and upload lists, the lock and service methods
// and the service items.
#include <span>

#include "items/ItemFamilies.h"

namespace dtm {

// The download list and the upload list.
extern const std::span<const MenuRow> kTransferMenus;

// The lock methods of the transfers, the software-lock post-edit pair, the
// data-handling and tag-shadow copies, the unit updates and set_isOnline.
extern const std::span<const MethodRow> kTransferMethods;

// The data-handling copies, the tag shadow, the meta device type, the
// trimmed-value shadow, the service-tool strings and code tables, the online
// flag and the communication settings.
extern const std::span<const VariableRow> kTransferVariables;

// The refresh relations of the data-handling shadow and the unit updates.
extern const std::span<const RefreshRow> kTransferRefreshRelations;

// The memory-module collection.
extern const std::span<const CollectionRow> kTransferCollections;

}  // namespace dtm
