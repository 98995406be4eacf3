#!/usr/bin/env python3
"""Expected values of the vortex-lattice pins (VlmSolverIndependent_test.cpp beside this file).

Written from the method's equations alone, without the program's code: the trapezoid wing with
its cosine-spaced strips and chordwise stations, the NACA camber lines as Birnbaum series, the
normals, the flat wake, the horseshoes closed by the wake filaments, the full system solved by
Gaussian elimination with row pivoting (the program solves the half system where it may and
factors through LAPACK, so the two share no solve), and the loads by the Kutta-Joukowski law.
Vectors are plain tuples; every sum is written out here.

    python3 tests/vlm/core/vlm_expected_values.py

prints, for each wing of the table, the rows to paste into the test's table;

    python3 tests/vlm/core/vlm_expected_values.py --check tests/vlm/core/VlmSolverIndependent_test.cpp

compares them with the test's table and fails when they differ (a test of the suite).
"""

import math
import os
import sys

# The checkout stays clean: no __pycache__ beside the shared module, whoever runs the script.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import expected_table  # noqa: E402

PI = math.pi
WAKE_ELEMENTS = 25  # the interactive route's wake
WAKE_SPANS = 5.0


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    return math.sqrt(dot(a, a))


def between(a, b, t):
    """The point a fraction t of the way from a to b."""
    return add(a, mul(sub(b, a), t))


def birnbaum(camber_percent, position_percent, incidence_deg):
    """A0..A20 of a NACA four-digit camber line at an incidence (1000 samples split at the
    position of maximum camber, rectangle rule, and the closure term of the truncated series)."""
    m = camber_percent / 100
    p = position_percent / 100
    theta_p = math.acos(2 * p - 1)
    samples = []  # (theta, slope, step)
    for k in range(1000):
        if k < 500:
            t = theta_p * (k + 1) / 500
            samples.append((t, m / (1 - p) ** 2 * ((2 * p - 1) - math.cos(t)), theta_p / 500))
        else:
            t = theta_p + (PI - theta_p) * (k - 499) / 500
            samples.append((t, m / p ** 2 * ((2 * p - 1) - math.cos(t)), (PI - theta_p) / 500))
    a = []
    for n in range(21):
        integral = sum(math.cos(n * t) * f * h for t, f, h in samples)
        a.append(-(1 if n == 0 else 2) / PI * integral)
    series = [-sum(a[n] * math.cos(n * t) for n in range(21)) for t, _, _ in samples]
    rise = 0.0
    previous = 1.0  # cos 0, the trailing edge
    for (t, _, _), s in zip(samples, series):
        rise += 0.5 * (math.cos(t) - previous) * s
        previous = math.cos(t)
    a[0] += math.radians(incidence_deg) - rise
    return a


def chord_fractions(nx, k):
    t0 = math.acos((k - 100) / (k + 100))
    t1 = math.acos((100 - k) / (k + 100))
    return [(1 + math.cos(t1 + t0 * m / nx)) * (0.5 + 0.005 * k) for m in range(nx + 1)]


def solve(a, rhs):
    """Gaussian elimination with partial pivoting."""
    n = len(rhs)
    m = [row[:] + [rhs[i]] for i, row in enumerate(a)]
    for col in range(n):
        p = max(range(col, n), key=lambda r: abs(m[r][col]))
        m[col], m[p] = m[p], m[col]
        for r in range(col + 1, n):
            factor = m[r][col] / m[col][col]
            for c in range(col, n + 1):
                m[r][c] -= factor * m[col][c]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        x[r] = (m[r][n] - sum(m[r][c] * x[c] for c in range(r + 1, n))) / m[r][r]
    return x


def segment_velocity(p, p1, p2, cutoff):
    """Biot-Savart velocity of a unit segment p1 -> p2 at p. With `cutoff` a point closer than
    1e-8 to the segment's line gets nothing; without it no such point is met."""
    r0 = sub(p2, p1)
    r1 = sub(p, p1)
    r2 = sub(p, p2)
    if cutoff and norm(cross(sub(p1, p), r0)) / norm(r0) <= 1e-8:
        return (0.0, 0.0, 0.0)
    h = cross(r1, r2)
    k = (dot(r0, r1) / norm(r1) - dot(r0, r2) / norm(r2)) / (4 * PI * dot(h, h))
    return mul(h, k)


def lattice(w):
    """Solves the wing of the table row `w` and returns its loads."""
    b, cr, ct = w["span"], w["root_chord"], w["tip_chord"]
    nx, n = w["nx"], w["per_half"]
    ny = 2 * n
    alpha = math.radians(w["alpha"])
    beta = math.radians(-w["beta"])  # the run keeps the sideslip with its sign reversed
    d = math.radians(w["dihedral"])
    t_sweep = math.tan(math.radians(w["sweep"]))
    t_root = math.tan(math.radians(w["root_incidence"]))
    t_tip = math.tan(math.radians(w["tip_incidence"]))
    v_inf = 1.0
    rho = 1.0
    free = (math.cos(alpha) * math.cos(beta), math.cos(alpha) * math.sin(beta), math.sin(alpha))

    # The right half: root (edge A) turned about its trailing edge, tip (edge B) below its
    # leading edge. Sections as (leading edge, trailing edge).
    root = ((0.0, 0.0, cr * t_root), (cr, 0.0, 0.0))
    tip = ((b / 2 * t_sweep, b / 2, b / 2 * math.tan(d) + cr * t_root),
           (b / 2 * t_sweep + ct, b / 2, b / 2 * math.tan(d) + cr * t_root - ct * t_tip))

    def on_right(eta):
        return (between(root[0], tip[0], eta), between(root[1], tip[1], eta))

    def mirrored(section):
        return tuple((q[0], -q[1], q[2]) for q in section)

    # Strips from the right tip to the left one: (edge A, edge B), edge A at the lower y.
    strips = []
    for i in range(n):
        strips.append((on_right(math.cos(PI / 2 * (i + 1) / n)), on_right(math.cos(PI / 2 * i / n))))
    for j in range(n):
        a_edge, b_edge = strips[n - 1 - j]
        strips.append((mirrored(b_edge), mirrored(a_edge)))

    # Sections of the segments: Birnbaum coefficients at the root and the tip; the right half
    # has the root at edge A, the left half at edge B.
    a_root = birnbaum(w["root_camber"], w["root_position"], w["root_incidence"])
    a_tip = birnbaum(w["tip_camber"], w["tip_position"], w["tip_incidence"])

    fractions = chord_fractions(nx, w["k"])
    glauert = [math.acos(2 * (fractions[i] + 0.25 * (fractions[i + 1] - fractions[i])) - 1)
               for i in range(nx)]

    def inclination(coefficients, i):
        slope = -sum(coefficients[p] * math.cos(p * glauert[i]) for p in range(w["birnbaum"]))
        return PI / 2 + math.atan(slope)

    elements = []
    for j, (edge_a, edge_b) in enumerate(strips):
        mid = tuple(between(edge_a[q], edge_b[q], 0.5) for q in range(2))
        right = j < n
        half_y = b / 2 if right else -b / 2
        dihedral = d if right else -d
        # Edge A and edge B of the segment: root and tip (right), left tip and root (left).
        coeff_a, coeff_b = (a_root, a_tip) if right else (a_tip, a_root)
        y_a, y_b = (0.0, half_y) if right else (half_y, 0.0)

        def at(section, x):
            return between(section[1], section[0], 1 - x)

        for i in range(nx):
            e = {}
            front = [at(s, fractions[i + 1]) for s in (edge_a, mid, edge_b)]
            rear = [at(s, fractions[i]) for s in (edge_a, mid, edge_b)]
            e["frontA"], e["frontMid"], e["frontB"] = front
            e["rearA"], e["rearMid"], e["rearB"] = rear
            e["teA"], e["teB"] = edge_a[1], edge_b[1]
            e["boundA"] = between(e["rearA"], e["frontA"], 0.75)
            e["boundB"] = between(e["rearB"], e["frontB"], 0.75)
            e["boundMid"] = between(e["boundA"], e["boundB"], 0.5)
            e["colloc"] = between(e["rearMid"], e["frontMid"], 0.25)
            e["legMid"] = between(between(e["teA"], e["boundA"], 0.5),
                                  between(e["teB"], e["boundB"], 0.5), 0.5)
            s_a = inclination(coeff_a, i)
            s_b = inclination(coeff_b, i)
            angle = s_b + (s_a - s_b) * (e["colloc"][1] - y_b) / (y_a - y_b)
            e["normal"] = (math.cos(angle), -math.sin(angle) * math.sin(dihedral),
                           math.sin(angle) * math.cos(dihedral))
            e["strip"] = j
            elements.append(e)
    count = len(elements)

    # The flat wake: element lengths growing by a ratio fitted to five spans.
    first = 0.5 * ct
    target = WAKE_SPANS * b
    q = 1.05
    while True:
        total = sum(first * q ** k for k in range(WAKE_ELEMENTS))
        err = (target - total) / target
        q += 0.01 * (1 - total / target)
        if abs(err) < 0.01:
            break
    lengths = [first * q ** k for k in range(WAKE_ELEMENTS)]
    # Filament p starts on the trailing-edge point between strips p - 1 and p.
    starts = [strips[0][1][1]] + [strips[p][0][1] for p in range(ny)]
    filaments = []
    for s in starts:
        points = [s]
        for length in lengths:
            points.append(add(points[-1], mul(free, length)))
        filaments.append(points)

    def filament_velocity(p, f, cutoff):
        u = (0.0, 0.0, 0.0)
        for k in range(WAKE_ELEMENTS):
            u = add(u, segment_velocity(p, filaments[f][k], filaments[f][k + 1], cutoff))
        return u

    def ring(e):
        return [e["teA"], e["boundA"], e["boundB"], e["teB"]]

    # The complete horseshoe of each element at each collocation point: its three pieces on
    # the wing, the wake from its edge-B trailing edge downstream, and the wake coming into its
    # edge-A trailing edge.
    matrix = []
    for em in elements:
        c = em["colloc"]
        row = []
        for en in elements:
            corners = ring(en)
            u = (0.0, 0.0, 0.0)
            for k in range(3):
                u = add(u, segment_velocity(c, corners[k], corners[k + 1], False))
            j = en["strip"]
            u = add(u, filament_velocity(c, j, False))
            u = sub(u, filament_velocity(c, j + 1, False))
            row.append(dot(u, em["normal"]))
        matrix.append(row)
    rhs = [-v_inf * dot(free, e["normal"]) for e in elements]
    gamma = solve(matrix, rhs)

    strip_gamma = [sum(gamma[j * nx + i] for i in range(nx)) for j in range(ny)]
    trailing = [strip_gamma[0]] + [strip_gamma[p] - strip_gamma[p - 1] for p in range(1, ny)]
    trailing.append(-strip_gamma[ny - 1])

    # Plan form: area and the integral of the chord squared of the two trapezoids.
    c_root, c_tip = cr, ct
    area = 2 * 0.5 * (c_root + c_tip) * b / 2
    chord_squares = 2 * (b / 2) * (c_root ** 2 + c_root * c_tip + c_tip ** 2) / 3
    ref_chord = chord_squares / area

    strip_ca = []
    span_y = []
    for j, (edge_a, edge_b) in enumerate(strips):
        chord = 0.5 * ((edge_a[1][0] - edge_a[0][0]) + (edge_b[1][0] - edge_b[0][0]))
        strip_ca.append(2 * strip_gamma[j] / (v_inf * chord))
        span_y.append(elements[j * nx]["colloc"][1])

    dp = []
    for g, e in zip(gamma, elements):
        c = e["colloc"]
        bound = sub(e["boundB"], e["boundA"])

        def station(a, bb):
            t = dot(sub(c, a), bound) / dot(sub(bb, a), bound)
            return between(a, bb, t)

        length = norm(sub(station(e["rearA"], e["rearB"]), station(e["frontA"], e["frontB"])))
        off = sub(c, e["boundA"])
        s = sub(off, mul(bound, dot(off, bound) / dot(bound, bound)))
        dp.append(g * dot(free, mul(s, 1 / norm(s))) / (length * v_inf))

    def velocity(p):
        u = (0.0, 0.0, 0.0)
        for g, e in zip(gamma, elements):
            corners = ring(e)
            for k in range(3):
                u = add(u, mul(segment_velocity(p, corners[k], corners[k + 1], True), g))
        for f in range(ny + 1):
            u = add(u, mul(filament_velocity(p, f, True), trailing[f]))
        return add(u, mul(free, v_inf))

    half = w["beta"] == 0
    force = (0.0, 0.0, 0.0)
    moment = (0.0, 0.0, 0.0)
    factor = 2.0 if half else 1.0
    for g, e in list(zip(gamma, elements))[: count // 2 if half else count]:
        bound_force = mul(cross(velocity(e["boundMid"]), sub(e["boundB"], e["boundA"])), rho * g)
        legs = add(sub(e["boundA"], e["teA"]), sub(e["teB"], e["boundB"]))
        leg_force = mul(cross(velocity(e["legMid"]), legs), rho * g)
        force = add(force, mul(add(bound_force, leg_force), factor))
        moment = add(moment, mul(add(cross(e["boundMid"], bound_force),
                                     cross(e["legMid"], leg_force)), factor))
    if half:
        force = (force[0], 0.0, force[2])
    in_plane = math.cos(beta) * force[0] + math.sin(beta) * force[1]
    lift = math.cos(alpha) * force[2] - math.sin(alpha) * in_plane
    drag = math.cos(alpha) * in_plane + math.sin(alpha) * force[2]
    qs = 0.5 * rho * v_inf ** 2 * area
    ca = lift / qs
    cwi = drag / qs
    return {
        "area": area,
        "ref_chord": ref_chord,
        "ca": ca,
        "cwi": cwi,
        "k": cwi * PI * b * b / (ca * ca * area),
        "cmx": 0.0 if half else moment[0] / (qs * ref_chord),
        "cmy": moment[1] / (qs * ref_chord),
        "cmz": 0.0 if half else moment[2] / (qs * ref_chord),
        "lift_per_span": lift / b,
        "span_y": span_y,
        "strip_gamma": strip_gamma,
        "strip_ca": strip_ca,
        "dp": dp,
    }


# The wings as the geometry and discretisation windows take them: lengths in metres, angles in
# degrees (beta the sideslip as entered), camber and its position in per cent of the chord, the
# chordwise distribution parameter k, the Birnbaum terms used for the normals.
BASE = dict(span=4.0, root_chord=1.0, tip_chord=0.4, sweep=25.0, dihedral=6.0,
            root_incidence=3.0, tip_incidence=-1.0, root_camber=4.0, root_position=40.0,
            tip_camber=2.0, tip_position=30.0, alpha=4.0, beta=0.0, nx=3, per_half=3, k=4,
            birnbaum=21)
WINGS = [
    ("swept, tapered, twisted and cambered", BASE),
    ("the same in sideslip", dict(BASE, beta=5.0, k=30, birnbaum=6)),
    ("flat rectangle of one chordwise element", dict(
        BASE, span=6.0, tip_chord=1.0, sweep=0.0, dihedral=0.0, root_incidence=0.0,
        tip_incidence=0.0, root_camber=0.0, root_position=50.0, tip_camber=0.0,
        tip_position=50.0, nx=1, per_half=4)),
    ("flat rectangle in sideslip", dict(
        BASE, span=8.0, tip_chord=1.0, sweep=0.0, dihedral=0.0, root_incidence=0.0,
        tip_incidence=0.0, root_camber=0.0, root_position=50.0, tip_camber=0.0,
        tip_position=50.0, alpha=5.0, beta=5.0, nx=3, per_half=4)),
]


TOTALS = ("area", "ref_chord", "ca", "cwi", "k", "cmx", "cmy", "cmz", "lift_per_span")
LISTS = ("span_y", "strip_gamma", "strip_ca", "dp")
DIGITS = 13


def expected_rows():
    """Each wing's name and its numbers in the order of the test's table, with their labels."""
    rows = []
    for name, w in WINGS:
        r = lattice(w)
        values = [(key, r[key]) for key in TOTALS]
        for key in LISTS:
            values += [(f"{key} {i}", v) for i, v in enumerate(r[key])]
        rows.append((name, values))
    return rows


def numbers(values):
    return ", ".join(f"{v:.{DIGITS}g}" for v in values)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        sys.exit(expected_table.check(sys.argv[2], "cases[] = {", expected_rows(), DIGITS))
    for name, w in WINGS:
        r = lattice(w)
        print(f"// {name}")
        print(numbers([r[k] for k in TOTALS]))
        for key in LISTS:
            print(f"{key}: {{{numbers(r[key])}}}")
