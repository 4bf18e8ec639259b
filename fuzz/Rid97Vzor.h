// The small store of the older plan layout that the rid97_unit target runs
// on: built once per process by the store fixture builder, its data-folder
// tables kept as bytes so that each input starts from the same store.
#pragma once

#include "tests/fixtures/store/StoreFixture.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace lhp::fuzz {

struct Rid97Vzor {
    fixtures::StoreEnvironment env;
    // The data folder's tables: file name and contents, in catalogue order.
    std::vector<std::pair<QString, QByteArray>> tabulky;
};

const Rid97Vzor& Rid97();

}  // namespace lhp::fuzz
