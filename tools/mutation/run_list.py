#!/usr/bin/env python3
"""Runs a fault list on several checkouts at once, each with a build of its own.

usage: run_list.py --mutate PATH/mutate.py --folders "memory" [--slots 4] [--work DIR]
                   LIST.tsv [ID ...]

Each slot k is a clone of this repository's HEAD in WORK/mut-src<k> (made, or reset to HEAD)
with a build of tools/mutation in WORK/mut-build<k> holding FOLDERS. The faults of the list are
dealt out to the slots in turn; every slot builds with one job and runs its tests with one job,
so a run takes SLOTS cores. The results of the list (results.tsv beside it) are rewritten in
the order of the list, the newest result of each fault kept.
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


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--mutate', required=True)
    ap.add_argument('--folders', required=True)
    ap.add_argument('--slots', type=int, default=4)
    ap.add_argument('--work', default=os.path.abspath(os.path.join(os.path.dirname(__file__), '../../..')))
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
    dirs = [(os.path.join(a.work, f'mut-src{k}'), os.path.join(a.work, f'mut-build{k}')) for k in slots]
    for p in [prepare(repo, head, s, b, a.folders, env) for s, b in dirs]:
        if p.wait() != 0:
            sys.exit('a slot does not build: fix the tree first')
    order = ids_of(lst)
    todo = [i for i in order if not a.ids or i in a.ids]
    procs, parts = [], []
    for n, (s, b) in enumerate(dirs):
        mine = todo[n::len(dirs)]
        if not mine:
            continue
        part = os.path.join(a.work, f'mut-results{slots[n]}.tsv')
        open(part, 'w').close()
        parts.append(part)
        procs.append(subprocess.Popen(
            [sys.executable, a.mutate, '--src', s, '--build', b, '--runs',
             os.path.join(a.work, f'mut-runs/slot{slots[n]}'), '--results', part,
             '--ctest-args', '-j 1', lst] + mine, env=env))
    for p in procs:
        p.wait()
    results = os.path.join(os.path.dirname(lst), 'results.tsv')
    rows = {}
    if os.path.exists(results):
        for raw in open(results).read().split('\n'):
            if raw.strip() and not raw.startswith('#'):
                rows[raw.split('\t')[0]] = raw
    for part in parts:
        for raw in open(part).read().split('\n'):
            if raw.strip():
                rows[raw.split('\t')[0]] = raw
    with open(results, 'w') as f:
        f.write('# id\tfile\tline\toriginal\treplacement\tnote\tresult\tdetail\n')
        for i in order:
            if i in rows:
                f.write(rows[i] + '\n')
    counts = {}
    for i in order:
        if i in rows:
            r = rows[i].split('\t')[6]
            counts[r] = counts.get(r, 0) + 1
    print(results, counts)


if __name__ == '__main__':
    main()
