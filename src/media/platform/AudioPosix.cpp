// Other POSIX systems: sound libraries that keep quiet by themselves; the process keeps one priority.
#include "media/AudioPlatform.h"

namespace tuinzin {

void zwijgSysteemGeluid() {}

void noemThread(const char*) {}

void geefGeheugenTerug() {}

void verlaagThreadPrioriteit() {}

std::string_view padLijstScheiding() { return ":;"; }

}  // namespace tuinzin
