#pragma once

// The benchmark sections. Each prints a heading and its table of figures.
void benchAscii();      // the rasterizer through ASCII runs of the window
void benchGbk();        // complete GBK runs: time, rate, peak memory
void benchBreakdown();  // where the time of a GBK run goes
void benchUserList();   // loading a large text file into the user list
