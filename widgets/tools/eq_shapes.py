#!/usr/bin/env python3
"""Writes the EQ curve's response shapes, widgets/data/eq_tbl.cpp and widgets/data/bpf_table.cpp.

Run by hand (python3 widgets/tools/eq_shapes.py widgets/data) when a shape changes; the build
uses the written tables, never this script.

A row holds one band's response in 1/512 of its gain in dB, by column distance d from the band's
frequency (index 127 + d); the console draws 12 columns per octave and designs its shapes at a
reference gain:

- eq_tbl rows 0 to 40, the peaking bands of the first combination rule: 1 + k*BP(s), BP the
  second-order band-pass with Q = 10^(1 - row/20) (10 down to 0.1), at 18 dB, truncated; 512 at
  the centre, symmetric.
- eq_tbl row 41, the low shelf: the second-order shelf (V + sqrt(2V) s + s^2)/(1 + sqrt(2) s + s^2)
  at 18 dB, drawn at 24 columns per octave; row 42 mirrors it (the high shelf).
- eq_tbl row 43, the low-pass: the second-order Butterworth at the band's frequency, in units of
  the 18 dB reference, truncated; a value whose product with the filters' full gain (36 half-dB
  steps, halved) would leave 16 bits keeps the last one that fits. Row 44 mirrors it (high-pass).
- bpf_tbl_0 to bpf_tbl_40, the peaking bands of the second combination rule, which adds the
  bands' amplitudes: 20 log10(1 + k |BP|) relative to its centre, Q and reference gain fitted to
  the console's rows 0 and 20, which are kept exactly (the differences at their known points
  carried over to the rows between and faded out toward row 40), rounded; symmetric, never
  rising away from the centre.
"""
import math
import os
import sys

COLUMNS = 256
CENTRE = 127

# The console's own values at the column distances they are known for.
EQ_KNOWN_D = [64, 32, 16, 8, 4, 2, 1, 0]
EQ_KNOWN = {
    0: [0, 1, 15, 63, 162, 293, 409, 512],
    20: [4, 117, 309, 433, 488, 505, 510, 512],
    40: [188, 472, 506, 510, 511, 511, 511, 512],
}
SHELF_KNOWN_INDEX = [0, 63, 95, 111, 119, 127, 135, 143, 159, 191, 255]
LOW_SHELF_KNOWN = [511, 511, 509, 494, 471, 428, 361, 277, 113, 4, 0]
LOW_PASS_KNOWN = [0, 0, 0, -3, -18, -85, -246, -459, -913, -1798, -1798]
BPF_KNOWN_D = [127, 64, 32, 16, 8, 4, 2, 1, 0]
BPF_KNOWN = {
    0: [0, 2, 13, 36, 78, 149, 259, 383, 512],
    20: [0, 23, 123, 278, 412, 481, 503, 509, 512],
}

REFERENCE_DB = 18.0
# Fitted for the second rule's rows 0 and 20: Q factor on the ladder and reference gain.
BPF_FIT = {0: (0.935, 6.05), 20: (1.015, 8.75)}


def q_of_row(row):
    return 10.0 ** (1.0 - row / 20.0)


def band_pass(x, q):
    """BP(jx) = (jx/Q) / (1 - x^2 + jx/Q) as (real, imaginary)."""
    re, im = 1.0 - x * x, x / q
    den = re * re + im * im
    return im * im / den, im * re / den


def peaking_db(x, q, gain_db):
    k = 10.0 ** (gain_db / 20.0) - 1.0
    a, b = band_pass(x, q)
    return 10.0 * math.log10((1.0 + k * a) ** 2 + (k * b) ** 2)


def amplitude_db(x, q, gain_db):
    k = 10.0 ** (gain_db / 20.0) - 1.0
    a, b = band_pass(x, q)
    return 20.0 * math.log10(1.0 + k * math.hypot(a, b))


def low_shelf_db(x, gain_db):
    v = 10.0 ** (gain_db / 20.0)
    nr, ni = v - x * x, math.sqrt(2.0 * v) * x
    dr, di = 1.0 - x * x, math.sqrt(2.0) * x
    return 10.0 * math.log10((nr * nr + ni * ni) / (dr * dr + di * di))


def low_pass_db(x):
    return -10.0 * math.log10(1.0 + x ** 4)


def trunc(v):
    return int(v)  # toward zero


def eq_peaking_row(row):
    q = q_of_row(row)
    half = [512]
    for d in range(1, COLUMNS - CENTRE + 1):
        half.append(trunc(512.0 * peaking_db(2.0 ** (d / 12.0), q, REFERENCE_DB) / REFERENCE_DB))
    return [half[abs(i - CENTRE)] for i in range(COLUMNS)]


def eq_low_shelf_row():
    return [trunc(512.0 * low_shelf_db(2.0 ** ((i - CENTRE) / 24.0), REFERENCE_DB) / REFERENCE_DB)
            for i in range(COLUMNS)]


def eq_low_pass_row():
    row, last = [], 0
    for i in range(COLUMNS):
        v = trunc(512.0 * low_pass_db(2.0 ** ((i - CENTRE) / 12.0)) / REFERENCE_DB)
        if v * 36 // 2 < -32768:
            v = last
        row.append(v)
        last = v
    return row


def mirrored(row, outside):
    """row reflected about the centre: index 127 + k takes 127 - k; the one index without a
    partner (255) takes outside."""
    return [row[2 * CENTRE - i] if 2 * CENTRE - i >= 0 else outside for i in range(COLUMNS)]


def residual_at(known_d, residuals, d):
    """The difference at distance d, linear in log2(1 + d) between the known distances."""
    pts = sorted(zip(known_d, residuals))
    t = math.log2(1 + d)
    for (d0, e0), (d1, e1) in zip(pts, pts[1:]):
        if d0 <= d <= d1:
            t0, t1 = math.log2(1 + d0), math.log2(1 + d1)
            return e0 + (e1 - e0) * (t - t0) / (t1 - t0)
    return pts[-1][1] if d > pts[-1][0] else pts[0][1]


def bpf_model(row, d):
    if row <= 20:
        f = row / 20.0
        qf = BPF_FIT[0][0] * (1 - f) + BPF_FIT[20][0] * f
        g = BPF_FIT[0][1] * (1 - f) + BPF_FIT[20][1] * f
    else:
        qf, g = BPF_FIT[20]
    q = q_of_row(row) * qf
    return 512.0 * amplitude_db(2.0 ** (d / 12.0), q, g) / amplitude_db(1.0, q, g)


def bpf_rows():
    residual = {}
    for r, known in BPF_KNOWN.items():
        residual[r] = [v - bpf_model(r, d) for d, v in zip(BPF_KNOWN_D, known)]
    rows = []
    for row in range(41):
        if row <= 20:
            f = row / 20.0
            res = [a * (1 - f) + b * f for a, b in zip(residual[0], residual[20])]
        else:
            f = (40 - row) / 20.0
            res = [b * f for b in residual[20]]
        half = [512]
        for d in range(1, COLUMNS - CENTRE + 1):
            v = round(bpf_model(row, d) + residual_at(BPF_KNOWN_D, res, d))
            half.append(max(0, min(v, half[-1])))
        rows.append([half[abs(i - CENTRE)] for i in range(COLUMNS)])
    return rows


def eq_rows():
    rows = [eq_peaking_row(r) for r in range(41)]
    low_shelf = eq_low_shelf_row()
    low_pass = eq_low_pass_row()
    outside_shelf = trunc(512.0 * low_shelf_db(2.0 ** (-128 / 24.0), REFERENCE_DB) / REFERENCE_DB)
    rows += [low_shelf, mirrored(low_shelf, outside_shelf), low_pass, mirrored(low_pass, 0)]
    return rows


def check(eq, bpf):
    for r, known in EQ_KNOWN.items():
        for d, v in zip(EQ_KNOWN_D, known):
            assert eq[r][CENTRE - d] == v == eq[r][CENTRE + d], (r, d, eq[r][CENTRE - d], v)
    for i, v in zip(SHELF_KNOWN_INDEX, LOW_SHELF_KNOWN):
        assert eq[41][i] == v, (41, i, eq[41][i], v)
    for i, v in zip(SHELF_KNOWN_INDEX, LOW_PASS_KNOWN):
        assert eq[43][i] == v, (43, i, eq[43][i], v)
    for r, known in BPF_KNOWN.items():
        for d, v in zip(BPF_KNOWN_D, known):
            assert bpf[r][CENTRE - d] == v, (r, d, bpf[r][CENTRE - d], v)
    for rows in (eq[:41], bpf):
        for row in rows:
            assert row[CENTRE] == 512
            for i in range(CENTRE):
                assert row[i] <= row[i + 1] and row[2 * CENTRE - i] <= row[2 * CENTRE - i - 1]
    for row in eq:
        assert all(-32768 <= v * 36 // 2 <= 32767 for v in row)


def format_row(row, indent):
    lines = []
    for i in range(0, len(row), 12):
        lines.append(indent + ", ".join("%5d" % v for v in row[i:i + 12]) + ",")
    return "\n".join(lines)


def write_eq(path, eq):
    names = ["peaking, Q %.3g" % q_of_row(r) for r in range(41)] + [
        "low shelf", "high shelf", "low-pass", "high-pass"]
    with open(path, "w") as out:
        out.write(
            "// The first combination rule's band shapes of the EQ curve, one row per shape type\n"
            "// (0-40 peaking, Q 10 down to 0.1; 41 low shelf, 42 high shelf, 43 low-pass,\n"
            "// 44 high-pass), 256 values each in 1/512 of the band's gain, the band's own frequency\n"
            "// at index 127. Written by widgets/tools/eq_shapes.py.\n"
            "#include \"eq_shapes.h\"\n\nnamespace widgets::eq {\n\n// clang-format off\n"
            "const std::int16_t eq_tbl[kShapeTypes][kShapeColumns] = {\n")
        for r, row in enumerate(eq):
            out.write("    {  // %d: %s\n%s\n    },\n" % (r, names[r], format_row(row, "        ")))
        out.write("};\n// clang-format on\n\n}  // namespace widgets::eq\n")


def write_bpf(path, bpf):
    with open(path, "w") as out:
        out.write(
            "// The second combination rule's peaking shapes of the EQ curve, shape types 0-40\n"
            "// (Q 10 down to 0.1), 256 values each in 1/512 of the band's gain, the band's own\n"
            "// frequency at index 127. Written by widgets/tools/eq_shapes.py.\n"
            "#include \"eq_shapes.h\"\n\nnamespace widgets::eq {\n\n// clang-format off\n")
        for r, row in enumerate(bpf):
            out.write("const std::int16_t bpf_tbl_%d[kShapeColumns] = {  // Q %.3g\n%s\n};\n"
                      % (r, q_of_row(r), format_row(row, "    ")))
        out.write("// clang-format on\n\nconst std::int16_t* const bpf_table[kPeakingTypes] = {\n")
        for r in range(41):
            out.write("    bpf_tbl_%d,\n" % r)
        out.write("};\n\n}  // namespace widgets::eq\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    eq, bpf = eq_rows(), bpf_rows()
    check(eq, bpf)
    write_eq(os.path.join(folder, "eq_tbl.cpp"), eq)
    write_bpf(os.path.join(folder, "bpf_table.cpp"), bpf)


if __name__ == "__main__":
    main()
