#!/usr/bin/env python3
"""Writes SUMMARY.md beside this script: for every fault list under this folder (a faults.tsv at
any depth) the faults in the list, the faults run, the equivalent ones (a note ending in
"| equivalent: ..."), and the kill ratio of the non-equivalent faults in the first run and now,
with the faults still surviving. A list's row is named by the source folder its faults are in."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def rows(path):
    out = {}
    if os.path.exists(path):
        for raw in open(path).read().split('\n'):
            if raw.strip() and not raw.startswith('#'):
                cols = raw.split('\t')
                out[cols[0]] = cols
    return out


def ratio(results, equivalent):
    counted = [r for i, r in results.items() if i not in equivalent and r[6] in ('KILLED', 'SURVIVED')]
    killed = sum(1 for r in counted if r[6] == 'KILLED')
    return killed, len(counted)


# A ratio to one decimal, rounded down, so that a list with faults still open never reads 100 %.
def pct(killed, counted):
    tenths = 1000 * killed // max(counted, 1)
    return f'{tenths // 10}.{tenths % 10} %'


def lists():
    out = []
    for d, _, files in os.walk(HERE):
        if 'faults.tsv' in files:
            out.append(d)
    return out


# The folder of the sources a list's faults are in: the common folder of its files under a src
# folder (a header or two beside them do not widen it), else of all its files.
def source_folder(faults, fallback):
    files = [r[1] for r in faults.values() if len(r) > 1]
    in_src = [f for f in files if '/src/' in '/' + f]
    chosen = in_src or files
    if not chosen:
        return fallback
    common = os.path.commonpath([os.path.dirname(f) for f in chosen])
    return common or fallback


def main():
    lines = ['# Mutation results', '',
             'Written by summary.py from the lists and their results. The kill ratio counts the faults',
             'run that are not equivalent; "first" is the first run, "now" the newest result of each.', '',
             '| folder | in list | run | equivalent | killed first | killed now | ratio first | ratio now |',
             '|---|---|---|---|---|---|---|---|']
    open_faults = []
    table = []
    for d in lists():
        faults = rows(os.path.join(d, 'faults.tsv'))
        if not faults:
            continue
        table.append((source_folder(faults, os.path.relpath(d, HERE)), d, faults))
    for folder, d, faults in sorted(table):
        equivalent = {i for i, r in faults.items() if len(r) > 5 and '| equivalent:' in r[5]}
        first = rows(os.path.join(d, 'first-run.tsv'))
        now = rows(os.path.join(d, 'results.tsv'))
        k1, n1 = ratio(first, equivalent)
        k2, n2 = ratio(now, equivalent)
        run_equivalent = len([i for i in equivalent if i in now])
        lines.append(f'| {folder} | {len(faults)} | {len(now)} | {run_equivalent} | {k1} | {k2} | '
                     f'{pct(k1, n1)} | {pct(k2, n2)} |')
        for i, r in now.items():
            if r[6] == 'SURVIVED' and i not in equivalent:
                open_faults.append(f'- {i} {r[1]}:{r[2]} — {r[5]}')
    lines += ['', '## Survivors without a test yet', ''] + (open_faults or ['(none)'])
    open(os.path.join(HERE, 'SUMMARY.md'), 'w').write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
