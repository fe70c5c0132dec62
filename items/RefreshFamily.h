#pragma once
// Refresh relations: the variables the host reads again (reread) when one of
// the changed variables changes. Names are separated by single blanks; a
// name listed twice is inserted twice.
#include <cstdint>

namespace dtm {

struct RefreshRow {
    int32_t id;
    const char* name;
    const char* reread;
    const char* changed;
};

}  // namespace dtm
