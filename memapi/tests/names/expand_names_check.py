#!/usr/bin/env python3
"""The name expansion refuses every kind of line it cannot expand, and expands the notations.

    expand_names_check.py EXPAND_NAMES.py
"""
import importlib.util
import sys

spec = importlib.util.spec_from_file_location('expand_names', sys.argv[1])
names = importlib.util.module_from_spec(spec)
spec.loader.exec_module(names)

EXPANDS = [
    ('0 kA: kT1–kT3', ['kT1', 'kT2', 'kT3']),
    ('0 kA: kP0102–kP0708', ['kP0102', 'kP0304', 'kP0506', 'kP0708']),
    ('0 kA: kC0_1–kC0_3', ['kC0_1', 'kC0_2', 'kC0_3']),
    ('0 kA: kX, (kS1A12, kS1A34) ×2, kY', ['kX', 'kS1A12', 'kS1A34', 'kS2A12', 'kS2A34', 'kY']),
    ('0 kA: kN0, kN4, kN2', ['kN0', 'kN4', 'kN2']),
]
REFUSED = [
    '0 kA: kT1–kU3',             # ends differ in more than a number
    '0 kA: kT1A1–kT3A3',         # two numbers differ
    '0 kA: kT3–kT1',             # counts down
    '0 kA: kP0102–kP0809',       # not odd-even pairs
    '0 kA: (kA1On, kB2On) ×3',   # members share no first number
    '0 kA: (kA1On, kA1Off ×3',   # unbalanced
    '0 kA: as kB',               # no earlier element of that name
    '0 kA: kX, kX',              # a name twice
    '0 kA: k-X',                 # not a name
    'kA: kX',                    # no global index
    '416 kA: kX',                # beyond the last global
]


def main():
    failures = 0
    for line, want in EXPANDS:
        got = names.expand([line])[0][4]
        if got != want:
            print(f'"{line}" expands to {got}, expected {want}')
            failures += 1
    for line in REFUSED:
        try:
            names.expand([line])
        except names.NamesError:
            continue
        print(f'"{line}" was not refused')
        failures += 1
    for lines in (['1 kA: kX', '0 kB: kY'], ['0 kA: kX', '1 kA: kY']):
        try:
            names.expand(lines)
            print(f'{lines} was not refused')
            failures += 1
        except names.NamesError:
            pass
    if names.expand(['259 kA: kX'])[0][1:3] != (4, 1):
        print('global 259 is not type 4 element 1')
        failures += 1
    print(f'{len(EXPANDS) + len(REFUSED) + 3 - failures} passed, {failures} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
