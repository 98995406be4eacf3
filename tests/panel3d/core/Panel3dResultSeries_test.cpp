// The series the panel method's plots draw, each taken from the record value it stands for: a
// record whose every quantity differs from every other, so that a series read from a wrong
// field or slot shows.

#include "panel3d/core/Panel3dResultSeries.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "panel3d/core/Panel3dEvaluationRecord.h"
#include "panel3d/core/Panel3dModel.h"
#include "tests/panel3d/core/Panel3dTestWings.h"
#include "tests/panel3d/core/Panel3dXfoilRuns.h"

namespace {

using Values = std::vector<double>;

// XFOIL's totals of three points: cW_xf, cWr_xf (friction, CD - CDp) and cWp_xf per point.
const Values kXfoilDrag = {0.0100, 0.0075, 0.0030};
// Each point's friction differs from its total drag, so a series that reads the total where it
// should read friction fails.
const Values kXfoilFriction = {0.0070, 0.0080, 0.0052};
const Values kXfoilPressure = {0.0030, -0.0005, 0.0008};

TEST(Panel3dResultSeries, PolarSeriesReadTheirOwnRecordValues) {
    // A speed polar of three points, so that the point and speed series exist.
    Panel3dEvaluationRecord r = panel3d_test::XfoilRecord(1, 1, 2, 3);
    // Every point array gets values found nowhere else in the record, so an equality check passes
    // only if the series was copied from exactly this field.
    r.pointAlpha = {1.5, 2.5, 3.5};
    r.pointCa = {0.31, 0.42, 0.53};
    r.pointCwi = {0.0041, 0.0062, 0.0093};
    r.pointCfFlatPlate = {0.0051, 0.0052, 0.0054};
    r.pointCfIntegral = {0.0131, 0.0132, 0.0135};
    r.pointPressurePoint = {0.271, 0.262, 0.253};
    r.pointCmy = {-0.08, -0.11, -0.13};
    // Clearing first drops the totals XfoilRecord filled in. The loop then appends one triple per
    // point (drag, friction, pressure), so point 1's friction lands at index 4 and is 0.0080.
    r.xfoilTotals.clear();
    for (size_t p = 0; p < 3; ++p) {
        r.xfoilTotals.insert(r.xfoilTotals.end(),
                             {kXfoilDrag[p], kXfoilFriction[p], kXfoilPressure[p]});
    }
    r.flightSpeedFlatPlate = {20.1, 25.1, 30.1};
    r.flightSpeedIntegral = {20.2, 25.2, 30.2};
    r.flightSpeedInduced = {20.3, 25.3, 30.3};
    r.flightSpeedXfoil = {20.4, 25.4, 30.4};
    r.sinkSpeedFlatPlate = {0.61, 0.71, 0.81};
    r.sinkSpeedIntegral = {0.62, 0.72, 0.82};
    r.sinkSpeedInduced = {0.63, 0.73, 0.83};
    r.sinkSpeedXfoil = {0.64, 0.74, 0.84};
    r.powerFlatPlate = {101, 201, 301};
    r.powerIntegral = {102, 202, 302};
    r.powerInduced = {103, 203, 303};
    r.powerXfoil = {104, 204, 304};
    r.thrustFlatPlate = {11, 21, 31};
    r.thrustIntegral = {12, 22, 32};
    r.thrustInduced = {13, 23, 33};
    r.thrustXfoil = {14, 24, 34};

    // The record sits in the middle slot with null pointers on either side. The expectations hold
    // only if the series come from that record and the null slots add no values.
    const Panel3dPolarSeries s = Panel3dPolarSeriesOf(
        {nullptr, std::make_shared<const Panel3dEvaluationRecord>(r), nullptr});
    EXPECT_EQ(s.alpha, r.pointAlpha);
    EXPECT_EQ(s.ca, r.pointCa);
    EXPECT_EQ(s.cwi, r.pointCwi);
    // The flat-plate and integral friction series appear under the short names cwrEp and cwrInt,
    // and the pressure-point series under ldp.
    EXPECT_EQ(s.cwrEp, r.pointCfFlatPlate);
    EXPECT_EQ(s.cwrInt, r.pointCfIntegral);
    EXPECT_EQ(s.ldp, r.pointPressurePoint);
    // The drag polar's "cWi + cWr_xf" adds XFOIL's friction, not its total drag.
    EXPECT_EQ(s.cwrXfoil, kXfoilFriction);

    // The references point into r, which outlives the loop, so each row pairs a drag model with
    // that model's four record fields without copying them.
    struct Model {
        const char* name;
        Panel3dDragModel model;
        const Values& vh;
        const Values& vv;
        const Values& power;
        const Values& thrust;
    };
    const Model models[] = {
        {"ep", kPanel3dEp, r.flightSpeedFlatPlate, r.sinkSpeedFlatPlate, r.powerFlatPlate,
         r.thrustFlatPlate},
        {"int", kPanel3dInt, r.flightSpeedIntegral, r.sinkSpeedIntegral, r.powerIntegral,
         r.thrustIntegral},
        {"indu", kPanel3dInduced, r.flightSpeedInduced, r.sinkSpeedInduced, r.powerInduced,
         r.thrustInduced},
        {"xf", kPanel3dXfoil, r.flightSpeedXfoil, r.sinkSpeedXfoil, r.powerXfoil, r.thrustXfoil},
    };
    // SCOPED_TRACE adds the model's name to any failure inside this iteration, so a mismatch names
    // the drag model at fault.
    for (const Model& m : models) {
        SCOPED_TRACE(m.name);
        // The speed curves are indexed by the drag-model constant. A curve stored under the wrong
        // constant compares against another model's distinct values and fails.
        const Panel3dSpeedCurve& c = s.speed[m.model];
        EXPECT_EQ(c.vh, m.vh);
        EXPECT_EQ(c.vv, m.vv);
        EXPECT_EQ(c.power, m.power);
        EXPECT_EQ(c.thrust, m.thrust);
    }
}

TEST(Panel3dResultSeries, SpanSeriesReadTheirOwnModelAndRecordValues) {
    // Two panels per half span: four strips, five stations.
    const auto model = panel3d_test::DefaultWing(2, 2);
    // ASSERT stops the test here if the wing has a different strip count, because every later
    // expectation assumes four strips.
    ASSERT_EQ(model->StripCount(), 4);
    // These assignments replace the model's strip values with distinct ones, so the span series
    // must read them from the model and not from the record.
    model->stripLift = {0.21, 0.43, 0.44, 0.22};
    model->stripCirculation = {0.051, 0.093, 0.094, 0.052};
    Panel3dEvaluationRecord r = panel3d_test::XfoilRecord(2, 2, 0, 1);
    // Each section array has four real entries and a fifth slot of 0. The span series are expected
    // to keep only the first four, one per strip.
    r.sectionEta = {0.75, 0.25, -0.25, -0.75, 0};
    r.sectionCwi = {0.0061, 0.0032, 0.0033, 0.0064, 0};
    r.sectionCfFlatPlate = {0.0051, 0.0052, 0.0053, 0.0054, 0};
    r.sectionCfIntegral = {0.031, 0.032, 0.033, 0.034, 0};
    r.sectionCdXfoil = {0.0101, 0.0102, 0.0103, 0.0104, 0};
    r.sectionCdpXfoil = {0.0021, 0.0032, 0.0043, 0.0054, 0};
    r.sectionCdfXfoil.clear();
    // Friction is computed as CD - CDp per section. For example, 0.0101 - 0.0021 gives the 0.0080
    // expected below.
    for (size_t k = 0; k < r.sectionCdXfoil.size(); ++k) {
        r.sectionCdfXfoil.push_back(r.sectionCdXfoil[k] - r.sectionCdpXfoil[k]);
    }

    Panel3dRun run;
    run.model = model;
    run.record = std::make_shared<const Panel3dEvaluationRecord>(r);
    const Panel3dSpanSeries s = Panel3dSpanSeriesOf(run);
    EXPECT_EQ(s.stripLift, model->stripLift);
    EXPECT_EQ(s.stripCirculation, model->stripCirculation);
    EXPECT_EQ(s.eta, Values(r.sectionEta.begin(), r.sectionEta.begin() + 4));
    EXPECT_EQ(s.cwi, Values(r.sectionCwi.begin(), r.sectionCwi.begin() + 4));
    EXPECT_EQ(s.cfEp, Values(r.sectionCfFlatPlate.begin(), r.sectionCfFlatPlate.begin() + 4));
    EXPECT_EQ(s.cfInt, Values(r.sectionCfIntegral.begin(), r.sectionCfIntegral.begin() + 4));
    // "cwr_xf_lokal": XFOIL's friction CD - CDp of each section.
    const Values friction = {0.0080, 0.0070, 0.0060, 0.0050};
    ASSERT_EQ(s.cdfXfoil.size(), 4u);
    // The subtraction is inexact in floating point, so a tight tolerance replaces equality, and
    // the streamed k names the failing section.
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(s.cdfXfoil[k], friction[k], 1e-15) << k;
}

}  // namespace
