// Linux: ALSA's error handler, and a thread's own nice value.
#include "media/AudioPlatform.h"

#include <alsa/asoundlib.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tuinzin {

namespace {

// Without a sound card ALSA writes a dozen lines of errors while SDL looks for a device; the
// program says nothing about missing sound, so neither does ALSA.
void alsaZwijgt(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void zwijgSysteemGeluid() { snd_lib_error_set_handler(alsaZwijgt); }

void verlaagThreadPrioriteit() {
    // On Linux every thread has a nice value of its own.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
}

std::string_view padLijstScheiding() { return ":;"; }

}  // namespace tuinzin
