// The reverb graph's fixed geometry, zoom ranges, colours and preset values (graph_tables.cpp),
// and the table of its ten knobs (knob_table.cpp).
//
// The drawing sits in an oblique box: time runs 280 px to the right along the front bottom edge
// (x 39 to 319), 60 dB of level 84 px up (y 293 to 209), and frequency into the depth along
// (+90, -90) from 20 Hz at the front to 20 kHz at the back, logarithmically.
#pragma once

#include "reverb_utils.h"

#include <QPoint>
#include <QRgb>

#include <array>

// The box's corners: 0-3 the floor (front left, back left, back right, front right), 4-7 the
// same corners at 0 dB.
extern const std::array<QPoint, 8> _defPoints;
// Where the graph sits in its editor; the knobs' drag arithmetic counts from there.
extern const QPoint _theGraphOffset;
// The ms the time axis shows, by zoom index.
extern const std::array<int, 9> _kZoomRange;
// The frequencies of the grid (Hz); entries 2, 5 and 8 are those of bands 0, 1 and 2.
extern const std::array<float, 10> _kFreqData;

inline constexpr QRgb _kEditLineColor = qRgb(204, 255, 0);
inline constexpr QRgb _kReverbTimeCurveColor = qRgb(255, 0, 255);
inline constexpr QRgb _kFilterCurveColor = qRgb(255, 0, 255);
inline constexpr QRgb kDisabledTextColor = qRgb(106, 116, 121);

// The band colours, 11 steps each: L, M, H for bands 0, 1, 2; the line colours outline a band,
// the poly colours fill it (indexed by the diffusion value).
using Gradient = std::array<QRgb, 11>;
extern const Gradient _kHLineColor, _kMLineColor, _kLLineColor;
extern const Gradient _kHPolyColor, _kMPolyColor, _kLPolyColor;

// The default value of each graph parameter id 1-12 (index id - 1), one row per preset
// (CReverbGraph::revType).
using PresetRow = std::array<float, 12>;
extern const std::array<PresetRow, 6> _ProgramDefault;

// One knob: its parameter id, the segment its top-left moves on (a to b), where its value text
// goes (c, relative to the knob, d wide), its image, its graph-scale range and formatter.
struct ReverbKnobSpec {
  long id;
  const char* objectName;
  const char* image;
  QPoint a, b, c;
  int d;
  bool threeFrames;
  float minimum, maximum;
  ReverbTextFormatter formatter;
};
// In creation order, which is the order of their kEffectParam numbers.
extern const std::array<ReverbKnobSpec, 10> kReverbKnobTable;
