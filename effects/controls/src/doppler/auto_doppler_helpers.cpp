#include <effectcontrols/auto_doppler_helpers.h>

#include <cmath>
#include <map>

namespace AutoDopplerHelpers {

namespace {

struct UnitQueue {
  PositionQueue positions;
  std::uint64_t revision = 0;
};

// One map for the whole process: every field, pitch graph and editor of a unit shares its queue.
UnitQueue& unitQueue(int unit) {
  static std::map<int, UnitQueue> sspb;
  return sspb[unit];
}

}  // namespace

double round(double x) {
  const double f = std::floor(x);
  return x - f > 0.5 ? std::ceil(x) : f;
}

PositionQueue& getSoundSourcePosBuffer(int unit) { return unitQueue(unit).positions; }

std::uint64_t soundSourcePosRevision(int unit) { return unitQueue(unit).revision; }

void soundSourcePosChanged(int unit) { ++unitQueue(unit).revision; }

}  // namespace AutoDopplerHelpers
