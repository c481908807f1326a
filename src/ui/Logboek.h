#pragma once
// The program's trace goes to Qt's logging categories tuinzin.beeld, tuinzin.geluid,
// tuinzin.muziek, tuinzin.bewaren and tuinzin.zinnen, which are quiet by default. Switch them on
// with TUINZIN_LOG=1, or with Qt's own QT_LOGGING_RULES="tuinzin.*=true".

#include <QLoggingCategory>

namespace tuinzin {

Q_DECLARE_LOGGING_CATEGORY(lcBeeld)
Q_DECLARE_LOGGING_CATEGORY(lcGeluid)
Q_DECLARE_LOGGING_CATEGORY(lcMuziek)
Q_DECLARE_LOGGING_CATEGORY(lcBewaren)
Q_DECLARE_LOGGING_CATEGORY(lcZinnen)

// Sends the core's trace to the categories, and honours TUINZIN_LOG. Called once at start.
void startLogboek();

}  // namespace tuinzin
