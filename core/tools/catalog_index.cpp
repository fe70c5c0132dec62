// Writes the item ids of the catalogue in the order of their names, for the
// look-up of item names when the module is compiled (core/ItemIndex.h).
#include <algorithm>
#include <array>
#include <cstdio>

#include "core/Catalog.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    std::array<int32_t, dtm::kItemCount> ids{};
    for (int32_t i = 0; i < dtm::kItemCount; ++i) ids[static_cast<std::size_t>(i)] = i + 1;
    std::sort(ids.begin(), ids.end(),
              [](int32_t a, int32_t b) { return dtm::findItem(a)->name < dtm::findItem(b)->name; });
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs("// Generated from core/catalog_items.inc: item ids in the order of their names.\n", out);
    for (std::size_t i = 0; i < ids.size(); ++i) std::fprintf(out, "%d,%s", ids[i], i % 16 == 15 ? "\n" : " ");
    std::fputs("\n", out);
    return std::fclose(out) == 0 ? 0 : 1;
}
