#!/usr/bin/env python3
"""Expands the element and parameter name lines into the table the module embeds.

    expand_names.py NAMES OUTPUT.cpp IDS_CHECK.cpp    write the table and its check
    expand_names.py --check NAMES                     only expand and check

NAMES is data/element_names.txt (its header says how runs, pair runs, groups and "as" lines are
written). OUTPUT.cpp holds one valentry array per element and the element list in global-index
order; IDS_CHECK.cpp holds compile-time checks that every element name and parameter number
agrees with the console memory's own numbering (memory/element_ids.h, memory/param_ids.h).

The expansion stops with a message naming the line on anything it cannot read: a run whose ends
differ in more than one number or do not count up, a group whose members do not share their
first number, an "as" that names no earlier element, a global index out of order or beyond its
type, a name listed twice.
"""
import re
import sys

TYPE_BASES = [(1, 0), (2, 105), (3, 128), (4, 258), (5, 415)]   # (type, first global index)
NUM_GLOBALS = 416
NAME = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')


class NamesError(Exception):
    pass


def type_of(global_index):
    """(type, type-local number) of a global index."""
    for kind, base in reversed(TYPE_BASES):
        if global_index >= base:
            return kind, global_index - base
    raise NamesError(f'no type holds global {global_index}')


def expand_run(first, last, where):
    """The names from first to last that differ in one number counting up."""
    a = re.split(r'(\d+)', first)
    b = re.split(r'(\d+)', last)
    diff = [i for i in range(len(a)) if i >= len(b) or a[i] != b[i]]
    if len(a) != len(b) or len(diff) != 1 or not a[diff[0]].isdigit():
        raise NamesError(f'{where}: "{first}–{last}" must differ in exactly one number')
    i = diff[0]
    lo, hi = a[i], b[i]

    def with_number(text):
        parts = list(a)
        parts[i] = text
        return ''.join(parts)

    if len(lo) == 4 and len(hi) == 4:
        # Two two-digit numbers: the odd-even pairs 0102, 0304, ...
        lo1, lo2, hi1, hi2 = int(lo[:2]), int(lo[2:]), int(hi[:2]), int(hi[2:])
        if lo1 % 2 != 1 or lo2 != lo1 + 1 or hi2 != hi1 + 1 or hi1 <= lo1 or (hi1 - lo1) % 2:
            raise NamesError(f'{where}: "{first}–{last}" is not a run of odd-even pairs')
        return [with_number(f'{n:02d}{n + 1:02d}') for n in range(lo1, hi1 + 1, 2)]
    if int(hi) <= int(lo) or (lo.startswith('0') and len(lo) > 1):
        raise NamesError(f'{where}: the number of "{first}–{last}" must count up')
    return [with_number(str(n)) for n in range(int(lo), int(hi) + 1)]


def expand_group(members, times, where):
    """The group repeated times times, the first number shared by its members counting up."""
    split = [re.split(r'(\d+)', m, maxsplit=1) for m in members]
    if any(len(s) != 3 for s in split) or len({s[1] for s in split}) != 1:
        raise NamesError(f'{where}: the members of ({", ".join(members)}) share no first number')
    start = int(split[0][1])
    return [f'{s[0]}{start + k}{s[2]}' for k in range(times) for s in split]


def split_items(text, where):
    """Splits a parameter list at the commas outside parentheses (groups do not nest)."""
    if not re.fullmatch(r'[^()]*(\([^()]*\)[^()]*)*', text):
        raise NamesError(f'{where}: unbalanced or nested parentheses')
    return [item.strip() for item in re.split(r',(?![^()]*\))', text)]


def check_name(name, where):
    if not NAME.fullmatch(name):
        raise NamesError(f'{where}: "{name}" is not a name')
    return name


def expand_params(text, where, known):
    m = re.fullmatch(r'as (\S+)', text)
    if m:
        if m.group(1) not in known:
            raise NamesError(f'{where}: "as {m.group(1)}" names no earlier element')
        return list(known[m.group(1)])
    names = []
    for item in split_items(text, where):
        g = re.fullmatch(r'\((.*)\)\s*×\s*(\d+)', item)
        if g:
            members = [check_name(s.strip(), where) for s in g.group(1).split(',')]
            names.extend(expand_group(members, int(g.group(2)), where))
        elif '–' in item:
            first, last = (check_name(s.strip(), where) for s in item.split('–'))
            names.extend(expand_run(first, last, where))
        else:
            names.append(check_name(item, where))
    return names


def expand(lines):
    """[(global, type, local, element name, [parameter names])] in global-index order."""
    elements, known, last = [], {}, -1
    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        where = f'line {number}'
        if not line or line.startswith('#'):
            continue
        m = re.fullmatch(r'(\d+) (\S+): (.+)', line)
        if not m:
            raise NamesError(f'{where}: expected "GLOBAL NAME: PARAMETERS"')
        global_index, name = int(m.group(1)), check_name(m.group(2), where)
        if global_index <= last or global_index >= NUM_GLOBALS:
            raise NamesError(f'{where}: global {global_index} out of order or beyond {NUM_GLOBALS - 1}')
        if name in known:
            raise NamesError(f'{where}: element {name} listed twice')
        params = expand_params(m.group(3), where, known)
        dupes = sorted({p for p in params if params.count(p) > 1})
        if dupes:
            raise NamesError(f'{where}: {name} lists {", ".join(dupes)} twice')
        kind, local = type_of(global_index)
        elements.append((global_index, kind, local, name, params))
        known[name] = params
        last = global_index
    return elements


def table_source(elements, source_name):
    out = [f'// Generated by expand_names.py from {source_name}: edit that file, not this one.',
           '#include "names/name_table.h"', '', 'namespace memapi {', 'namespace {', '']
    for g, kind, local, name, params in elements:
        out.append(f'// {name}')
        out.append(f'const valentry valueMapEntries{g}[] = {{')
        for p, param in enumerate(params):
            out.append(f'    {{"{param}", {local}, {p}, {kind}}},')
        out.append('    {nullptr, 0xFFFF, 0xFFFF, 0xFF},')
        out.append('};')
    out += ['', '}  // namespace', '',
            f'const ElementMapEntry elementMapEntries[kNumNamedElements] = {{']
    for g, _, _, name, _ in elements:
        out.append(f'    {{"{name}", valueMapEntries{g}}},')
    out += ['};', f'static_assert(kNumNamedElements == {len(elements)});', '',
            '}  // namespace memapi', '']
    return '\n'.join(out)


def ids_check_source(elements, source_name):
    """Compile-time checks against the console memory's element and parameter numbering."""
    out = [f'// Generated by expand_names.py from {source_name}: edit that file, not this one.',
           '// Every element name is the memory model\'s element number of that name, and every',
           '// parameter name its parameter number.',
           '#include <memory/element_ids.h>', '#include <memory/param_ids.h>', '',
           'namespace {', '']
    for g, _, _, name, params in elements:
        out.append(f'static_assert(mem::{name} == {g});')
        for p, param in enumerate(params):
            out.append(f'static_assert(mem::{param} == {p}, "{name}");')
    out += ['', '}  // namespace', '']
    return '\n'.join(out)


def main(argv):
    if len(argv) == 3 and argv[1] == '--check':
        source, outputs = argv[2], None
    elif len(argv) == 4:
        source, outputs = argv[1], argv[2:]
    else:
        print(__doc__, file=sys.stderr)
        return 2
    with open(source, encoding='utf-8') as f:
        lines = f.read().splitlines()
    try:
        elements = expand(lines)
    except NamesError as e:
        print(f'{source}: {e}', file=sys.stderr)
        return 1
    if outputs:
        name = 'data/element_names.txt'
        for path, text in zip(outputs, (table_source(elements, name),
                                         ids_check_source(elements, name))):
            with open(path, 'w', encoding='ascii') as f:
                f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
