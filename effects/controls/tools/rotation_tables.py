#!/usr/bin/env python3
"""Writes the field rotation's quarter tables (effects/controls/data/rotation_tables.inc).

For each ratio row the quarter ellipse with half-axes (x factor, y factor) runs from the front
point (straight up, 0 degrees) to the side point (90 degrees).
  aTblCLV[row][d]: the polar angle, in whole degrees clockwise from the front, of the point
                   reached after travelling d/90 of the quarter's arc length;
  aTblCAV[row][d]: the arc length from the front to the point at polar angle d, as a fraction of
                   the quarter's arc length times 90, in whole degrees.
Rows 0 and 18 of both tables are the console's own and are written as it stores them; the other
rows are computed here, to the nearest whole degree (row 9, the circle, is the identity).

Run once: python3 effects/controls/tools/rotation_tables.py > effects/controls/data/rotation_tables.inc
"""
import math

FACTORS = [(0.1 * (k + 1), 1.0) for k in range(9)] + [(1.0, 1.0)] + \
          [(1.0, 0.1 * (9 - k)) for k in range(9)]

CONSOLE_CLV = {
    0: [0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6,
        6, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 9, 9, 9, 9, 10, 10, 10, 11, 11, 11, 12, 12, 12, 13, 13,
        14, 14, 15, 15, 16, 16, 17, 17, 18, 19, 20, 20, 21, 22, 23, 25, 26, 27, 29, 30, 32, 34,
        36, 39, 41, 44, 48, 52, 56, 60, 66, 71, 77, 83, 90],
    18: [0, 7, 13, 19, 24, 30, 34, 38, 42, 46, 49, 51, 54, 56, 58, 60, 62, 63, 64, 66, 67, 68, 69,
         70, 71, 71, 72, 73, 73, 74, 75, 75, 76, 76, 77, 77, 77, 78, 78, 79, 79, 79, 80, 80, 80,
         80, 81, 81, 81, 82, 82, 82, 82, 82, 83, 83, 83, 83, 83, 84, 84, 84, 84, 84, 85, 85, 85,
         85, 85, 85, 86, 86, 86, 86, 86, 86, 87, 87, 87, 87, 87, 88, 88, 88, 88, 88, 89, 89, 89,
         90, 90],
}
CONSOLE_CAV = {
    0: [0, 2, 6, 11, 17, 23, 29, 34, 39, 43, 46, 49, 52, 55, 57, 59, 61, 62, 64, 65, 67, 68, 69,
        70, 71, 71, 72, 73, 74, 74, 75, 75, 76, 77, 77, 77, 78, 78, 79, 79, 80, 80, 80, 81, 81,
        81, 81, 82, 82, 82, 83, 83, 83, 83, 84, 84, 84, 84, 84, 85, 85, 85, 85, 85, 86, 86, 86,
        86, 86, 87, 87, 87, 87, 87, 87, 88, 88, 88, 88, 88, 88, 89, 89, 89, 89, 89, 89, 90, 90,
        90, 90],
    18: [0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5,
         5, 5, 6, 6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 9, 9, 9, 9, 10, 10, 10, 11, 11, 12, 12, 13, 13,
         13, 14, 15, 15, 16, 16, 17, 18, 19, 19, 20, 21, 22, 23, 25, 26, 28, 29, 31, 33, 35, 38,
         41, 44, 47, 51, 56, 61, 67, 73, 79, 84, 88, 90],
}

STEPS = 200000


def quarter(a, b):
    """Cumulative arc length over the eccentric angle t in [0, pi/2], point (a sin t, b cos t)."""
    h = (math.pi / 2) / STEPS
    speed = [math.hypot(a * math.cos(i * h), b * math.sin(i * h)) for i in range(STEPS + 1)]
    cum = [0.0]
    for i in range(STEPS):
        cum.append(cum[-1] + 0.5 * h * (speed[i] + speed[i + 1]))
    return h, cum


def arc_at(h, cum, t):
    i = min(int(t / h), STEPS - 1)
    f = t / h - i
    return cum[i] + f * (cum[i + 1] - cum[i])


def t_at_arc(h, cum, s):
    lo, hi = 0, STEPS
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if cum[mid] <= s:
            lo = mid
        else:
            hi = mid
    span = cum[hi] - cum[lo]
    f = (s - cum[lo]) / span if span > 0 else 0.0
    return (lo + f) * h


def nearest(x):
    return int(math.floor(x + 0.5))


def rows():
    clv, cav = [], []
    for row, (a, b) in enumerate(FACTORS):
        h, cum = quarter(a, b)
        total = cum[-1]
        c = []
        for d in range(91):
            t = t_at_arc(h, cum, total * d / 90.0)
            c.append(nearest(math.degrees(math.atan2(a * math.sin(t), b * math.cos(t)))))
        v = []
        for d in range(91):
            phi = math.radians(d)
            t = math.atan2(b * math.sin(phi), a * math.cos(phi))
            v.append(nearest(arc_at(h, cum, t) / total * 90.0))
        clv.append(CONSOLE_CLV.get(row, c))
        cav.append(CONSOLE_CAV.get(row, v))
    return clv, cav


def emit(name, table):
    print(f"// {name}[ratio row][d], d = 0..90.")
    print(f"const unsigned short {name}[19][91] = {{")
    for row, entries in enumerate(table):
        a, b = FACTORS[row]
        print(f"    // row {row}: half-axes ({a:.1f}, {b:.1f})")
        print("    {")
        for k in range(0, 91, 16):
            print("        " + ", ".join(str(e) for e in entries[k:k + 16]) + ",")
        print("    },")
    print("};")


def main():
    clv, cav = rows()
    print("// The field rotation's quarter tables, written by effects/controls/tools/"
          "rotation_tables.py.")
    print("// Rows 0 and 18 are the console's; the others are computed to the nearest whole")
    print("// degree.")
    print("// Included once, by rotation_tables.cpp.")
    print()
    emit("aTblCLV", clv)
    print()
    emit("aTblCAV", cav)


if __name__ == "__main__":
    main()
