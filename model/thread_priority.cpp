#include "model/thread_priority.h"

// The standard library has no thread priorities, so this is the one platform-specific
// place of the model.
#if defined(__linux__)

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zonero {

void LowerCurrentThreadPriority() {
    // SCHED_IDLE needs no privilege; nice 19 for this thread alone where it is refused.
    sched_param param{};
    param.sched_priority = 0;
    if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) != 0) {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
    }
}

#else

void LowerCurrentThreadPriority() {}

#endif

}  // namespace zonero
