#!/usr/bin/env python3
"""Runs a fault list on several checkouts at once, each with a build of its own.

usage: run_list.py --mutate PATH/mutate.py --folders "memory" [--slots 4] [--work DIR]
                   [--all | --merge-only] [--every N] [--ctest-args ARGS] LIST.tsv [ID ...]

Each slot k is a clone of this repository's HEAD in WORK/mut-src<k> (made, or reset to HEAD)
with a build of tools/mutation in WORK/mut-build<k> holding FOLDERS. The faults of the list are
dealt out to the slots in turn; every slot builds with one job and runs its tests with one job,
so a run takes SLOTS cores. The results of the list (results.tsv beside it) are rewritten in
the order of the list, the newest result of each fault kept. Without IDs and without --all only
the faults that have no result yet are run, so a stopped run goes on where it stopped;
--merge-only takes the results of the slots' last run into the list's results and stops;
--every N runs a sample: every Nth fault of the list (of those that would run), first first;
--ctest-args are handed to ctest for each fault (default "-j 1"; "-j 1 --stop-on-failure" ends a
killed fault's run at the first program that fails).
"""
import argparse, os, subprocess, sys


def sh(*cmd, **kw):
    subprocess.run(cmd, check=True, **kw)


def ids_of(path):
    out = []
    for raw in open(path).read().split('\n'):
        if raw.strip() and not raw.startswith('#'):
            out.append(raw.split('\t')[0])
    return out


def prepare(repo, head, src, build, folders, env):
    if not os.path.isdir(src):
        sh('git', 'clone', '-q', repo, src)
    sh('git', '-C', src, 'fetch', '-q', repo, head)
    sh('git', '-C', src, 'checkout', '-q', '--detach', head)
    sh('git', '-C', src, 'reset', '-q', '--hard', head)
    sh('cmake', '-S', os.path.join(src, 'tools/mutation'), '-B', build, '-G', 'Ninja',
       '-DCMAKE_BUILD_TYPE=Release', '-DMUTATION_FOLDERS=' + folders,
       '-DCMAKE_CXX_COMPILER_LAUNCHER=ccache', '-DCMAKE_C_COMPILER_LAUNCHER=ccache',
       stdout=subprocess.DEVNULL, env=env)
    return subprocess.Popen(['cmake', '--build', build], stdout=subprocess.DEVNULL, env=env)


def read_rows(path):
    rows = {}
    if os.path.exists(path):
        for raw in open(path).read().split('\n'):
            if raw.strip() and not raw.startswith('#'):
                rows[raw.split('\t')[0]] = raw
    return rows


# The list's results with the slots' results over them, in the list's order; a slot's file is
# emptied once it is taken.
def merge(results, order, parts):
    rows = read_rows(results)
    for part in parts:
        rows.update(read_rows(part))
    with open(results, 'w') as f:
        f.write('# id\tfile\tline\toriginal\treplacement\tnote\tresult\tdetail\n')
        for i in order:
            if i in rows:
                f.write(rows[i] + '\n')
    for part in parts:
        if os.path.exists(part):
            open(part, 'w').close()
    counts = {}
    for i in order:
        if i in rows:
            r = rows[i].split('\t')[6]
            counts[r] = counts.get(r, 0) + 1
    print(results, counts, flush=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--mutate', required=True)
    ap.add_argument('--folders', required=True)
    ap.add_argument('--slots', type=int, default=4)
    ap.add_argument('--work', default=os.path.abspath(os.path.join(os.path.dirname(__file__), '../../..')))
    ap.add_argument('--all', action='store_true')
    ap.add_argument('--merge-only', action='store_true')
    ap.add_argument('--every', type=int, default=1)
    ap.add_argument('--ctest-args', default='-j 1')
    ap.add_argument('list')
    ap.add_argument('ids', nargs='*')
    a = ap.parse_args()
    repo = subprocess.run(['git', 'rev-parse', '--show-toplevel'], capture_output=True, text=True,
                          cwd=os.path.dirname(os.path.abspath(__file__)), check=True).stdout.strip()
    head = subprocess.run(['git', '-C', repo, 'rev-parse', 'HEAD'], capture_output=True, text=True,
                          check=True).stdout.strip()
    lst = os.path.abspath(a.list)
    env = dict(os.environ, CMAKE_BUILD_PARALLEL_LEVEL='1')
    slots = list(range(1, a.slots + 1))
    parts = [os.path.join(a.work, f'mut-results{k}.tsv') for k in slots]
    order = ids_of(lst)
    results = os.path.join(os.path.dirname(lst), 'results.tsv')
    merge(results, order, parts)
    if a.merge_only:
        return
    done = set(read_rows(results))
    todo = [i for n, i in enumerate(order) if n % a.every == 0 and
            ((i in a.ids) if a.ids else (a.all or i not in done))]
    dirs = [(os.path.join(a.work, f'mut-src{k}'), os.path.join(a.work, f'mut-build{k}')) for k in slots]
    for p in [prepare(repo, head, s, b, a.folders, env) for s, b in dirs]:
        if p.wait() != 0:
            sys.exit('a slot does not build: fix the tree first')
    procs = []
    for n, (s, b) in enumerate(dirs):
        mine = todo[n::len(dirs)]
        part = parts[n]
        open(part, 'w').close()
        if not mine:
            continue
        procs.append(subprocess.Popen(
            [sys.executable, a.mutate, '--src', s, '--build', b, '--runs',
             os.path.join(a.work, f'mut-runs/slot{slots[n]}'), '--results', part,
             '--ctest-args', a.ctest_args, lst] + mine, env=env))
    for p in procs:
        p.wait()
    merge(results, order, parts)


if __name__ == '__main__':
    main()
