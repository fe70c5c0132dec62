// The post-edit method of the physical block's tag description: the edited
// tag is copied into its shadow variable, which the transfer lists carry.
#include "items/standard/StandardTables.h"

namespace dtm {

namespace {

void postEditPaPbTagDesc(MethodRun& run) {
    run.copy(item::phys_tag_desc, item::PaPbTagDesc);
    run.commit();
}

constexpr MethodRow kRows[] = {
    {item::post_edit_PaPbTagDesc, "", 14, eDDAccessOffline, &postEditPaPbTagDesc},
};

}  // namespace

const std::span<const MethodRow> kStandardMethods = kRows;

}  // namespace dtm
