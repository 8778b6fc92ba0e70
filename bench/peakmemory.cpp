/*
 * Peak resident size from getrusage, its kibibytes turned into mebibytes.
 */
#include "peakmemory.h"

#include <sys/resource.h>

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kibibytes
}
