#pragma once

// Fast approximate 1 / sqrt(x): one refinement step with the factor 0.4999.
// Angles computed from it differ slightly from exact ones, and the scene's
// motion was tuned with these values.
float ReciprocalSqrt(float x);
