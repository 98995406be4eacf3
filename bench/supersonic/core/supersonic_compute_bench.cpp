// Response time of the supersonic method: every accepted edit and every step of a drag
// recomputes the whole profile by both theories, so one computation must stay far below a frame,
// and so must the search for where a dragged point stops.

#include <benchmark/benchmark.h>

#include "supersonic/core/SupersonicPlots.h"
#include "supersonic/core/SupersonicSettings.h"

namespace {

// The start profile of the given window; each iteration computes it again, as an edit does.
void ComputeDefault(benchmark::State& state, SupersonicWindow window) {
    SupersonicProfile p = SupersonicStartProfile(window, SupersonicDefaultSettings(window));
    for (auto _ : state) {
        p.Compute();
        benchmark::DoNotOptimize(p.seLift);
    }
}

void BM_SupersonicComputePartsDefault(benchmark::State& state) {
    ComputeDefault(state, SupersonicWindow::Parts);
}
BENCHMARK(BM_SupersonicComputePartsDefault)->Unit(benchmark::kMicrosecond);

void BM_SupersonicComputeContourDefault(benchmark::State& state) {
    ComputeDefault(state, SupersonicWindow::Contour);
}
BENCHMARK(BM_SupersonicComputeContourDefault)->Unit(benchmark::kMicrosecond);

// Where a point dragged past the top of its plot stops: the curve through it rebuilt at each
// halving of the way until it touches the edge. It adds to every such drag step.
void DragPlaceBeyondTheTop(benchmark::State& state, SupersonicWindow window,
                           SupersonicEditPlot plot, SupersonicCurve SupersonicProfile::*part) {
    SupersonicProfile p = SupersonicStartProfile(window, SupersonicDefaultSettings(window));
    const SupersonicHeights shown = SupersonicShownHeights(SupersonicEditPlotFor(plot, p));
    const SupersonicCurve& curve = p.*part;
    const SupersonicPoint start = curve.supportPoints[0];
    for (auto _ : state) {
        const SupersonicPoint place = SupersonicDragPlace(
            curve, 0, {start.x + 0.01, 1.0}, plot == SupersonicEditPlot::Thickness, shown);
        benchmark::DoNotOptimize(place);
    }
}

void BM_SupersonicDragPlaceContour(benchmark::State& state) {
    DragPlaceBeyondTheTop(state, SupersonicWindow::Contour, SupersonicEditPlot::Contour,
                          &SupersonicProfile::part1);
}
BENCHMARK(BM_SupersonicDragPlaceContour)->Unit(benchmark::kMicrosecond);

void BM_SupersonicDragPlaceCamber(benchmark::State& state) {
    DragPlaceBeyondTheTop(state, SupersonicWindow::Parts, SupersonicEditPlot::Camber,
                          &SupersonicProfile::part1);
}
BENCHMARK(BM_SupersonicDragPlaceCamber)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
