// Windows: no terminal to keep quiet; a thread priority below normal.
#include "media/AudioPlatform.h"

#include <windows.h>

namespace tuinzin {

void zwijgSysteemGeluid() {}

void geefGeheugenTerug() {}

void verlaagThreadPrioriteit() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }

// A colon belongs to a drive letter here.
std::string_view padLijstScheiding() { return ";"; }

}  // namespace tuinzin
