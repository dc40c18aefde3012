/*
 * Supplies the reverb graph's constant data: box corners, time ranges, grid frequencies, band
 * colours and preset values. There is no logic here; readers pick entries by position, so the
 * order of each table matters as much as its numbers. A preset value is found by preset, then by
 * parameter id - 1: preset 2, id 5 gives 50.
 */
#include "graph_tables.h"

// Corner i + 4 lies 84 px straight above corner i. The 280 px width and 90 px depth match
// kEnvelopePoints and kCurvePoints, so they have to change together.
const std::array<QPoint, 8> _defPoints = {{
    {39, 293}, {129, 203}, {409, 203}, {319, 293},  // floor
    {39, 209}, {129, 119}, {409, 119}, {319, 209},  // 0 dB
}};

const QPoint _theGraphOffset(13, 30);

// Must stay ascending, since the zoom search takes the first range that fits: 3100 ms exceeds 95 %
// of 3000 (2850), so index 4 (4000) is picked.
const std::array<int, 9> _kZoomRange = {500, 1000, 2000, 3000, 4000, 5000, 10000, 25000, 50000};

// On the logarithmic 90 px depth each decade takes 30 px, putting 200 Hz 30 px in.
const std::array<float, 10> _kFreqData = {20,   50,   100,  200,   500,
                                          1000, 2000, 5000, 10000, 20000};

// clang-format off
const Gradient _kHLineColor = {
    qRgb(0, 51, 91),   qRgb(0, 71, 107),  qRgb(0, 92, 124),  qRgb(0, 112, 140),
    qRgb(0, 133, 157), qRgb(0, 153, 173), qRgb(0, 173, 189), qRgb(0, 194, 206),
    qRgb(0, 214, 222), qRgb(0, 235, 239), qRgb(0, 204, 255)};
// The last step leaves the even ramp: green drops from 156 to 139 while blue reaches 255.
const Gradient _kMLineColor = {
    qRgb(0, 34, 91),   qRgb(0, 47, 107),  qRgb(0, 61, 124),  qRgb(0, 74, 140),
    qRgb(0, 88, 157),  qRgb(0, 101, 173), qRgb(0, 115, 189), qRgb(0, 129, 206),
    qRgb(0, 142, 222), qRgb(0, 156, 239), qRgb(0, 139, 255)};
const Gradient _kLLineColor = {
    qRgb(0, 0, 91),  qRgb(0, 0, 107), qRgb(0, 0, 124), qRgb(0, 0, 140),
    qRgb(0, 0, 157), qRgb(0, 0, 173), qRgb(0, 0, 189), qRgb(0, 0, 206),
    qRgb(0, 0, 222), qRgb(0, 0, 239), qRgb(0, 0, 255)};
// Step 0 is the same colour in all three fill tables, so at diffusion 0 only the outlines tell the
// bands apart.
const Gradient _kHPolyColor = {
    qRgb(7, 29, 43),   qRgb(7, 40, 57),   qRgb(7, 51, 70),   qRgb(7, 63, 83),
    qRgb(7, 74, 96),   qRgb(6, 85, 110),  qRgb(6, 96, 123),  qRgb(6, 108, 136),
    qRgb(6, 119, 149), qRgb(6, 130, 163), qRgb(6, 141, 176)};
const Gradient _kMPolyColor = {
    qRgb(7, 29, 43),  qRgb(7, 36, 57),  qRgb(7, 43, 70),  qRgb(7, 50, 83),
    qRgb(7, 57, 96),  qRgb(6, 64, 110), qRgb(6, 71, 132), qRgb(6, 78, 136),
    qRgb(6, 85, 149), qRgb(6, 92, 163), qRgb(6, 99, 176)};
// Green falls here as blue rises, unlike in the other two fills.
const Gradient _kLPolyColor = {
    qRgb(7, 29, 43),  qRgb(7, 27, 57),  qRgb(7, 25, 70),  qRgb(7, 23, 83),
    qRgb(7, 21, 96),  qRgb(6, 19, 110), qRgb(6, 18, 123), qRgb(6, 16, 136),
    qRgb(6, 14, 149), qRgb(6, 12, 163), qRgb(6, 10, 176)};

//  ids:  1 rt, 2 diffusion, 3 delay, 4 HPF, 5 LPF, 6 room, 7 hi ratio, 8 lo ratio, 9 decay,
//        10 mix, 11 type, 12 low freq
const std::array<PresetRow, 6> _ProgramDefault = {{
    {26, 10, 200,  0, 43, 30, 8, 12, 51, 127, 0, 32},  // Large_Hall
    {17, 10,  15,  0, 47, 25, 8, 12, 51, 127, 0, 32},  // Medium_Hall
    { 2,  9,   0,  8, 50, 19, 7, 10, 26, 127, 1, 32},  // Warm_Room
    { 7,  8,   0,  0, 52, 23, 8,  9, 47, 127, 1, 32},  // Woody_Room
    {25, 10,   0, 15, 47, 15, 4,  7,  0, 127, 2, 32},  // Plate_1
    {25, 10,   0, 15, 47, 15, 4,  7,  0, 127, 2, 32},  // Plate_2
}};
// clang-format on
