// Windows: no terminal to keep quiet; a thread priority below normal.
#include "media/AudioPlatform.h"

#include <windows.h>

namespace tuinzin {

void zwijgSysteemGeluid() {}

void noemThread(const char*) {}  // the name would need a wide-character conversion; it is only for tools

void geefGeheugenTerug() {}

void verlaagThreadPrioriteit() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }

// A colon belongs to a drive letter here.
std::string_view padLijstScheiding() { return ";"; }

}  // namespace tuinzin
