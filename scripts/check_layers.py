#!/usr/bin/env python3
"""check_layers.py [TOP]: fails when a library source includes a layer above it,
or when a header that only tests include has an ordinary name.

The library calls down only: api -> dispatch -> backend -> os ->
messages/ (the last-error record and its texts, used by every layer) ->
the platform seam (library/os/platform.h and the real platform behind it).
Nothing in library/ may include the program above it (core, shell,
controllers, units, devices) or the emulator in sim/, which only
implements the seam.

Checked are the library's product sources (every .cc that is not a test
or a main) and the library headers they include, followed through;
headers and fixtures that only tests include are not product code, and
their names say so (_fixture.h, _test_support.h).
The types every layer hands through (IDs and ID lists, event records,
firmware images, schedule tables, I/O counters) sit in os/, so that no
include goes up.
"""
import os
import re
import sys

TOP = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                      os.path.join(os.path.dirname(__file__), '..'))

# Lower number = lower layer; a file may include its own layer or lower.
SEAM = {
    'library/os/platform.h': -1,
    'library/os/platform.cc': -1,
    'library/os/linux_platform.h': -1,
    'library/os/linux_platform.cc': -1,
}
LAYERS = {
    'library/messages': 0,
    'library/os': 1,
    'library/backend': 2,
    'library/dispatch': 3,
    'library/api': 4,
}
ABOVE_LIBRARY = ('core/', 'shell/', 'controllers/', 'units/', 'devices/',
                 'sim/')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
TEST_HEADER = ('_fixture.h', '_test_support.h')


def layer_of(path):
    if path in SEAM:
        return SEAM[path]
    for prefix, rank in LAYERS.items():
        if path.startswith(prefix + '/'):
            return rank
    return None


def includes_of(path):
    with open(os.path.join(TOP, path), encoding='utf-8') as source:
        return [m.group(1) for m in map(INCLUDE.match, source) if m]


def library_files(suffix):
    for folder, _, names in os.walk(os.path.join(TOP, 'library')):
        for name in names:
            if name.endswith(suffix):
                yield os.path.relpath(os.path.join(folder, name), TOP)


def product_sources():
    return (path for path in library_files('.cc')
            if not path.endswith(('_test.cc', '_main.cc')))


def main():
    faults = []
    pending = sorted(product_sources())
    seen = set(pending)
    while pending:
        path = pending.pop()
        rank = layer_of(path)
        for target in includes_of(path):
            if target.startswith(ABOVE_LIBRARY):
                faults.append(f'{path}: includes {target} (outside the library)')
                continue
            if not target.startswith('library/'):
                continue
            if (rank is not None and layer_of(target) is not None and
                    layer_of(target) > rank):
                faults.append(f'{path}: includes {target} (a layer above)')
            if target not in seen and os.path.exists(os.path.join(TOP, target)):
                seen.add(target)
                pending.append(target)
    for path in library_files('.h'):
        if path not in seen and not path.endswith(TEST_HEADER):
            faults.append(f'{path}: only tests include it, but its name '
                          'does not say so')
    for fault in sorted(faults):
        print(fault)
    if faults:
        print(f'check_layers: {len(faults)} fault(s)', file=sys.stderr)
        return 1
    print(f'check_layers: {len(seen)} library files call down only')
    return 0


if __name__ == '__main__':
    sys.exit(main())
