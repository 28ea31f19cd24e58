// A page's enhanced metafile as the tests read it: the page is built when it
// is not yet, rendered, handed to a record reader and the metafile freed.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "lmc32.h"

namespace lmc32_test {

template <class Reader>
auto ReadPageMetafile(PgDesc* page, Reader read) -> decltype(read(HENHMETAFILE{})) {
    if (!page->bBuilt) WGUpdatePage(page);
    MetaDesc* meta = WGConvertPageToMeta(page, 2);
    if (!meta) {
        ADD_FAILURE() << "no metafile";
        return {};
    }
    auto records = read(static_cast<HENHMETAFILE>(meta->hMeta));
    WGDeleteMetafile(meta);
    return records;
}

}  // namespace lmc32_test
