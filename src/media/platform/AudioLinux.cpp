// Linux: ALSA's error handler, a thread's name and own nice value, and glibc's malloc_trim.
#include "media/AudioPlatform.h"

#include <alsa/asoundlib.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tuinzin {

namespace {

// Without a sound card ALSA writes a dozen lines of errors while SDL looks for a device; the
// program says nothing about missing sound, so neither does ALSA.
void alsaZwijgt(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void zwijgSysteemGeluid() { snd_lib_error_set_handler(alsaZwijgt); }

void noemThread(const char* naam) { pthread_setname_np(pthread_self(), naam); }

void verlaagThreadPrioriteit() {
    // On Linux every thread has a nice value of its own.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
}

// glibc keeps freed memory in the arena of the thread that used it; the render's instruments are
// megabytes that should not stay with the process.
void geefGeheugenTerug() { malloc_trim(0); }

std::string_view padLijstScheiding() { return ":;"; }

}  // namespace tuinzin
