// The two scales of the reverb parameters: the reverb times by the reverb-time parameter and
// the filter frequencies by the frequency parameters (reverb_utils.h).
#include "reverb_utils.h"

// Seconds: 0.3-5.0 in steps of 0.1 (0-47), 5.5-10 in steps of 0.5 (48-57), 11-20 in steps of 1
// (58-67), then 25 and 30.
const std::array<float, 70> _ReverbTimeTable = {
    0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f,
    1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.1f, 2.2f,
    2.3f, 2.4f, 2.5f, 2.6f, 2.7f, 2.8f, 2.9f, 3.0f, 3.1f, 3.2f,
    3.3f, 3.4f, 3.5f, 3.6f, 3.7f, 3.8f, 3.9f, 4.0f, 4.1f, 4.2f,
    4.3f, 4.4f, 4.5f, 4.6f, 4.7f, 4.8f, 4.9f, 5.0f, 5.5f, 6.0f,
    6.5f, 7.0f, 7.5f, 8.0f, 8.5f, 9.0f, 9.5f, 10.0f, 11.0f, 12.0f,
    13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f, 19.0f, 20.0f, 25.0f, 30.0f,
};

// Hz: 20 Hz to 20 kHz.
const std::array<float, 61> _FilterCutoffTable = {
    20.0f, 22.0f, 25.0f, 28.0f, 32.0f, 36.0f, 40.0f, 45.0f, 50.0f, 56.0f,
    63.0f, 70.0f, 80.0f, 90.0f, 100.0f, 110.0f, 125.0f, 140.0f, 160.0f, 180.0f,
    200.0f, 225.0f, 250.0f, 280.0f, 315.0f, 355.0f, 400.0f, 450.0f, 500.0f, 560.0f,
    630.0f, 700.0f, 800.0f, 900.0f, 1000.0f, 1100.0f, 1200.0f, 1400.0f, 1600.0f, 1800.0f,
    2000.0f, 2200.0f, 2500.0f, 2800.0f, 3200.0f, 3600.0f, 4000.0f, 4500.0f, 5000.0f, 5600.0f,
    6300.0f, 7000.0f, 8000.0f, 9000.0f, 10000.0f, 11000.0f, 12000.0f, 14000.0f, 16000.0f, 18000.0f,
    20000.0f,
};
