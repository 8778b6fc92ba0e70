#pragma once

// The peak resident set size of this process so far (getrusage ru_maxrss), in
// mebibytes: the high-water mark of everything run before, not of one part.
double peakMemoryMiB();
