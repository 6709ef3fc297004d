// Truncation toward zero of a number that content gives.
#pragma once

// NaN counts as 0 and values beyond int's range stop at its ends, where a
// plain conversion would be undefined.
int TruncateToInt(double v);
