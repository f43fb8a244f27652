#pragma once
// What the demo company must hold to be a real start: every account its settings name is in
// its chart, every account root a lookup offers has accounts to offer, every kind has
// attribute values to build stock cards from. The demo build stops on any finding, so a demo
// script that names an account the chart lacks never reaches a user.
#include "platform/Database.h"

#include <QStringList>

namespace talvo {

// One line per finding ("<where>: <what>"), empty when the demo is whole.
QStringList demoEksikleri(DbConnection& db);

} // namespace talvo
