// The bridge between the vintage EQ's effect parameters as the console's memory holds them
// (integers, effect parameters 1-26 of the unit) and the EQ model's parameters (floats, by model
// parameter number): which effect parameter feeds which model parameter, each model parameter's
// range and law, and the four laws themselves.
//
// The laws compute in single precision where the console's editor always did, so that a value
// converted back lands on the same memory step as it always has (some land one step low; callers
// rely on exactly those steps). Pure computation, no locks; any thread.
#pragma once

#include <array>
#include <memory>

// The 137 frequency steps of the EQ's bands, 40 per decade: entry k is 10^(1.2 + k/40) Hz.
extern const std::array<double, 137> eq_freq_tbl;

class VEQParam {
 public:
  enum Kind { kLinear = 0, kLog = 1, kNull = 2, kFreqTable = 3 };

  // One row of paramRanges: the model's range of a parameter and its law.
  struct Range {
    float min;
    float max;
    int kind;
  };

  VEQParam(int memMin, int memMax, float effMin, float effMax)
      : memMin_(memMin), memMax_(memMax), effMin_(effMin), effMax_(effMax) {}
  virtual ~VEQParam() = default;
  VEQParam(const VEQParam&) = delete;
  VEQParam& operator=(const VEQParam&) = delete;

  // Memory value to model value, and back. Neither clamps (a model value past its range gives a
  // memory value past the memory range), except where a range is empty or the law has no value.
  [[nodiscard]] virtual float toEffect(int m) const = 0;
  [[nodiscard]] virtual int toMem(float e) const = 0;

  // A new scaling of the kind (0 linear, 1 logarithmic, 2 unscaled, 3 frequency table); null for
  // any other kind.
  static std::unique_ptr<VEQParam> createParam(int kind, int memMin, int memMax, float effMin,
                                               float effMax);

  [[nodiscard]] int memMin() const { return memMin_; }
  [[nodiscard]] int memMax() const { return memMax_; }
  [[nodiscard]] float effMin() const { return effMin_; }
  [[nodiscard]] float effMax() const { return effMax_; }

 protected:
  int memMin_;
  int memMax_;
  float effMin_;
  float effMax_;
};

class LinearVEQParam final : public VEQParam {
 public:
  using VEQParam::VEQParam;
  // An empty memory range gives the model minimum; an empty model range the memory minimum.
  [[nodiscard]] float toEffect(int m) const override;
  [[nodiscard]] int toMem(float e) const override;
};

class LogVEQParam final : public VEQParam {
 public:
  using VEQParam::VEQParam;
  // An empty range, or a model value or range the logarithm has no value for (not above 0), gives
  // the model minimum or the memory minimum.
  [[nodiscard]] float toEffect(int m) const override;
  [[nodiscard]] int toMem(float e) const override;
};

// The memory value itself (filter types); the ranges are not used.
class NullVEQParam final : public VEQParam {
 public:
  using VEQParam::VEQParam;
  [[nodiscard]] float toEffect(int m) const override;
  [[nodiscard]] int toMem(float e) const override;
};

// The memory value is the step of eq_freq_tbl; a step outside 0-136 (read while the unit held
// another effect) is held at the table's ends. The ranges are not used.
class FreqTblVEQParam final : public VEQParam {
 public:
  using VEQParam::VEQParam;
  [[nodiscard]] float toEffect(int m) const override;
  // The first step whose frequency is at least e; 136 above every step.
  [[nodiscard]] int toMem(float e) const override;
};

// s_indexMap[i]: the model parameter that effect parameter i + 1 (memory parameter i + 16)
// feeds. The unit's 27th effect parameter (the algorithm) feeds none.
extern const std::array<int, 26> s_indexMap;
// By model parameter number 0-36, then an all-zero row.
extern const std::array<VEQParam::Range, 38> paramRanges;

// The model parameter fed by memory parameter i + 16; -1 for i outside 0-25.
[[nodiscard]] int memAPI2Effect(int i);
// The first i (memory parameter i + 16) that feeds model parameter t; -1 when none does.
[[nodiscard]] int effect2MemAPI(int t);
