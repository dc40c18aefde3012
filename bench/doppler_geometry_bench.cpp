// The auto-doppler trajectory's computing half. The field recomputes the whole movement on every
// pointer move of a drag, so the walk of a usual movement (ten seconds either side of the
// transit at 100 km/h, 30 frames per second: 601 positions) must take well under a frame of the
// screen; a long, slow one (ten minutes either side at 3 km/h: 36,001 positions) shows how the
// walk grows with the queue. The polyline at the finest zoom step (1,866 samples) and the pitch
// curve over the usual queue complete a drag's work.
#include "pitch_curve.h"
#include "trajectory_geometry.h"

#include <benchmark/benchmark.h>

namespace {

constexpr long kSecond = 600;  // ticks

atdp::Movement movement(long secondsEitherSide, double kmh) {
  atdp::Movement m;
  m.trajectory = {70, 72, {200, 0}};
  m.speed = kmh;
  m.framesSetting = 0;
  m.transitTime = 700 * kSecond;
  m.startTime = m.transitTime - secondsEitherSide * kSecond;
  m.endTime = m.transitTime + secondsEitherSide * kSecond;
  m.transitPoint = {200, 0};
  return m;
}

void BM_WalkOfAUsualMovement(benchmark::State& state) {
  const atdp::Movement m = movement(10, 100);
  AutoDopplerHelpers::PositionQueue queue;
  for (auto _ : state) {
    benchmark::DoNotOptimize(atdp::calcPoints(m, queue));
  }
  state.counters["positions"] = double(queue.size());
}
BENCHMARK(BM_WalkOfAUsualMovement)->Unit(benchmark::kMicrosecond);

void BM_WalkOfALongSlowMovement(benchmark::State& state) {
  const atdp::Movement m = movement(600, 3);
  AutoDopplerHelpers::PositionQueue queue;
  for (auto _ : state) {
    benchmark::DoNotOptimize(atdp::calcPoints(m, queue));
  }
  state.counters["positions"] = double(queue.size());
}
BENCHMARK(BM_WalkOfALongSlowMovement)->Unit(benchmark::kMillisecond);

void BM_PolylineAtTheFinestZoom(benchmark::State& state) {
  const atdp::Movement m = movement(10, 100);
  atdp::ZoomState zoom;
  atdp::setZoom(zoom, 100);
  AutoDopplerHelpers::PositionQueue queue;
  const atdp::MovementPoints points = atdp::calcPoints(m, queue);
  for (auto _ : state) {
    benchmark::DoNotOptimize(atdp::calcParabolaPos(m.trajectory, zoom, points.start, points.end));
  }
}
BENCHMARK(BM_PolylineAtTheFinestZoom)->Unit(benchmark::kMicrosecond);

void BM_PitchCurveOverAUsualMovement(benchmark::State& state) {
  const atdp::Movement m = movement(10, 100);
  AutoDopplerHelpers::PositionQueue queue;
  (void)atdp::calcPoints(m, queue);
  atdp::PitchInput input;
  input.trajectory = m.trajectory;
  input.speed = m.speed;
  input.startTime = m.startTime;
  input.transitTime = m.transitTime;
  input.endTime = m.endTime;
  for (auto _ : state) {
    benchmark::DoNotOptimize(atdp::calculatePitch(input, queue));
  }
}
BENCHMARK(BM_PitchCurveOverAUsualMovement)->Unit(benchmark::kMicrosecond);

}  // namespace
