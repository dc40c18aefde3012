#!/usr/bin/env python3
"""Expands the image manifest into one line per image and checks it.

    expand_manifest.py MANIFEST OUTPUT.tsv     write the expanded list
    expand_manifest.py --check MANIFEST        only check

The manifest writes runs of names as "a…b" (numbers counting up from a to b) and runs of groups
as "(a1, b1)…(aN, bN)". Every group header states how many names the group holds; the expansion
fails when a group, the whole list or the depth and alpha rules do not add up, so a wrong line
anywhere stops the build.
"""
import re
import sys

TOTAL = 1358
INDEXED = 81                       # depth-8 images
INDEXED_COLOURS = {'sorvik_32_256.png': 253, 'corrand_32_256.png': 255}   # the rest have 256
ALPHA_SUFFIX = 'WithAlpha.png'      # exactly these use their alpha channel

COLUMNS = ['name', 'width', 'height', 'depth', 'colors', 'alpha', 'frames', 'layout',
           'frame_width', 'frame_height', 'kind', 'options', 'state', 'size', 'shows']


class ManifestError(Exception):
    pass


def count_range(first, last, where):
    """Names from first to last that differ only in numbers counting up together by one."""
    a = re.split(r'(\d+)', first)
    b = re.split(r'(\d+)', last)
    if len(a) != len(b):
        raise ManifestError(f'{where}: "{first}…{last}" is not a number range')
    diff = [i for i in range(len(a)) if a[i] != b[i]]
    if not diff or not all(a[i].isdigit() and b[i].isdigit() for i in diff):
        raise ManifestError(f'{where}: "{first}…{last}" must differ in numbers only')
    spans = {int(b[i]) - int(a[i]) for i in diff}
    if len(spans) != 1 or min(spans) <= 0:
        raise ManifestError(f'{where}: the numbers of "{first}…{last}" must count up together')
    names = []
    for step in range(spans.pop() + 1):
        parts = list(a)
        for i in diff:
            width = len(a[i]) if a[i].startswith('0') else 0
            parts[i] = str(int(a[i]) + step).zfill(width)
        names.append(''.join(parts))
    return names


def split_items(text):
    """Splits a names column at the commas that are not inside parentheses."""
    items, depth, cur = [], 0, ''
    for ch in text:
        if ch == '(':
            depth += 1
        elif ch == ')':
            depth -= 1
        if ch == ',' and depth == 0:
            items.append(cur.strip())
            cur = ''
        else:
            cur += ch
    if cur.strip():
        items.append(cur.strip())
    return items


def expand_names(text, where):
    names = []
    for item in split_items(text):
        m = re.fullmatch(r'\((.*)\)…\((.*)\)', item)
        if m:
            firsts = [s.strip() for s in m.group(1).split(',')]
            lasts = [s.strip() for s in m.group(2).split(',')]
            if len(firsts) != len(lasts):
                raise ManifestError(f'{where}: groups of different length in "{item}"')
            runs = [count_range(f, l, where) for f, l in zip(firsts, lasts)]
            for k in range(len(runs[0])):
                names.extend(run[k] for run in runs)
        elif '…' in item:
            first, last = item.split('…')
            names.extend(count_range(first.strip(), last.strip(), where))
        else:
            names.append(item)
    return names


def parse_options(text):
    words = text.split()
    if not words:
        raise ManifestError('no kind')
    kind, options = words[0], {}
    for w in words[1:]:
        if '=' in w:
            k, v = w.split('=', 1)
            options[k] = v
        else:
            options[w] = '1'
    return kind, options


def expand(lines):
    images, groups, group = [], [], None
    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        where = f'line {number}'
        if not line or line.startswith('#'):
            continue
        if line.startswith('@group '):
            title, count = line[len('@group '):].rsplit('|', 1)
            group = [title.strip(), int(count), 0]
            groups.append(group)
            continue
        if group is None:
            raise ManifestError(f'{where}: image line before the first group')
        cols = [c.strip() for c in line.split('|')]
        if len(cols) != 7:
            raise ManifestError(f'{where}: expected 7 columns, found {len(cols)}')
        names_text, frame, layout, depth_text, kind_text, size, shows = cols
        names = expand_names(names_text, where)
        m = re.fullmatch(r'(\d+)x(\d+)', frame)
        if not m:
            raise ManifestError(f'{where}: bad frame size "{frame}"')
        fw, fh = int(m.group(1)), int(m.group(2))
        m = re.fullmatch(r'1|([vh])(\d+)', layout)
        if not m:
            raise ManifestError(f'{where}: bad layout "{layout}"')
        frames = int(m.group(2)) if m.group(1) else 1
        orient = m.group(1) or '-'
        width = fw * frames if orient == 'h' else fw
        height = fh * frames if orient == 'v' else fh
        m = re.fullmatch(r'32(a?)|8:(\d+)', depth_text)
        if not m:
            raise ManifestError(f'{where}: bad depth "{depth_text}"')
        depth = 8 if m.group(2) else 32
        colors = int(m.group(2)) if m.group(2) else 0
        alpha = 1 if m.group(1) else 0
        kind, options = parse_options(kind_text)
        if size not in ('given', 'chosen'):
            raise ManifestError(f'{where}: size must be given or chosen')
        states = options.pop('states', '').split(',') if 'states' in options else None
        if states and len(names) % len(states):
            raise ManifestError(f'{where}: {len(names)} names do not fit states {states}')
        opt_text = ' '.join(k if v == '1' else f'{k}={v}' for k, v in options.items())
        for i, name in enumerate(names):
            state = states[i % len(states)] if states else options.get('state', '')
            images.append({
                'name': name, 'width': width, 'height': height, 'depth': depth,
                'colors': colors, 'alpha': alpha, 'frames': frames, 'layout': orient,
                'frame_width': fw, 'frame_height': fh, 'kind': kind, 'options': opt_text,
                'state': state, 'size': size, 'shows': shows, 'where': where})
        group[2] += len(names)
    check(images, groups)
    return images


def check(images, groups):
    problems = []
    for title, stated, found in groups:
        if stated != found:
            problems.append(f'group "{title}" states {stated} names, lists {found}')
    names = [im['name'] for im in images]
    if len(names) != TOTAL:
        problems.append(f'{len(names)} names, expected {TOTAL}')
    seen = set()
    for im in images:
        n = im['name']
        if n in seen:
            problems.append(f'{n} listed twice')
        seen.add(n)
        if not re.fullmatch(r'[\x21-\x7e]+\.png', n):
            problems.append(f'{n}: not a plain ASCII .png name')
        if im['alpha'] != n.endswith(ALPHA_SUFFIX):
            problems.append(f'{n}: alpha flag must be set exactly on the {ALPHA_SUFFIX} images')
        if im['alpha'] and im['depth'] != 32:
            problems.append(f'{n}: an image with alpha has depth 32')
        if im['depth'] == 8:
            want = INDEXED_COLOURS.get(n, 256)
            if im['colors'] != want:
                problems.append(f'{n}: {im["colors"]} colours, expected {want}')
        elif n in INDEXED_COLOURS:
            problems.append(f'{n}: must be indexed')
        if im['width'] < 1 or im['height'] < 1:
            problems.append(f'{n}: empty image')
    indexed = sum(1 for im in images if im['depth'] == 8)
    if indexed != INDEXED:
        problems.append(f'{indexed} indexed images, expected {INDEXED}')
    if problems:
        raise ManifestError('\n'.join(problems))


def main(argv):
    if len(argv) == 3 and argv[1] == '--check':
        source, output = argv[2], None
    elif len(argv) == 3:
        source, output = argv[1], argv[2]
    else:
        print(__doc__, file=sys.stderr)
        return 2
    with open(source, encoding='utf-8') as f:
        lines = f.read().split('\n')
    try:
        images = expand(lines)
    except ManifestError as e:
        print(f'{source}:\n{e}', file=sys.stderr)
        return 1
    if output:
        text = '\t'.join(COLUMNS) + '\n'
        for im in images:
            text += '\t'.join(str(im[c]) for c in COLUMNS) + '\n'
        with open(output + '.tmp', 'w', encoding='utf-8') as f:
            f.write(text)
        import os
        os.replace(output + '.tmp', output)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
