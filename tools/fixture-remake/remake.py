#!/usr/bin/env python3
"""Remakes the reference pictures under tests/ from their drawing scripts with the
reference GDI (see README.md).

    tools/fixture-remake/remake.py [--check] [--repack] [--sample N [--seed S]] [PATH ...]

PATH is a script or a folder searched for *.gdi (default: tests/). Each NAME.gdi
makes NAME.png or NAME.ppm beside it.
"""

import argparse
import os
import random
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keeps the source folder free of caches

import picture_files  # noqa: E402
import reference_gdi  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def find_scripts(paths):
    scripts = set()
    for path in paths:
        path = os.path.abspath(path)
        if os.path.isfile(path):
            scripts.add(path)
        elif os.path.isdir(path):
            for folder, _, files in os.walk(path):
                scripts.update(os.path.join(folder, f) for f in files if f.endswith('.gdi'))
        else:
            raise SystemExit('%s: no such script or folder' % path)
    return sorted(scripts)


def sample_across_folders(scripts, count, seed):
    """`count` scripts at random: first one from each folder (while the count lasts),
    then the rest from all folders alike."""
    rng = random.Random(seed)
    by_folder = {}
    for s in scripts:
        by_folder.setdefault(os.path.dirname(s), []).append(s)
    chosen = [rng.choice(group) for _, group in sorted(by_folder.items())][:count]
    rest = [s for s in scripts if s not in set(chosen)]
    chosen += rng.sample(rest, min(len(rest), count - len(chosen)))
    return sorted(chosen)


def stored_picture(script):
    """The picture file beside the script, or None."""
    base = script[:-len('.gdi')]
    for ext in ('.png', '.ppm'):
        if os.path.exists(base + ext):
            return base + ext
    return None


def relative(path):
    return os.path.relpath(path, REPO)


class Tally:
    def __init__(self):
        self.same = self.written = self.differ = self.bad = 0


def compare_or_store(script, drawn_ppm, args, tally):
    """Compares one remade picture with the stored one and, unless checking, stores it
    where it differs (or where --repack asks for its smallest form)."""
    width, height, rgb = picture_files.read_picture(drawn_ppm)
    stored = stored_picture(script)
    same = False
    if stored:
        try:
            same = picture_files.read_picture(stored) == (width, height, rgb)
        except picture_files.PictureError as e:
            print('%s: %s' % (relative(stored), e))
    if args.check:
        if same:
            tally.same += 1
        else:
            tally.differ += 1
            print('differs: %s' % relative(stored or script))
        return
    ext, data = picture_files.smallest_encoding(width, height, rgb)
    target = script[:-len('.gdi')] + ext
    if same and (not args.repack or stored == target and os.path.getsize(stored) <= len(data)):
        tally.same += 1
        return
    with open(target, 'wb') as out:
        out.write(data)
    if stored and stored != target:
        os.remove(stored)
    tally.written += 1
    print('%s: %s' % ('repacked' if same else 'written', relative(target)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('paths', nargs='*', metavar='PATH', help='script or folder (default: tests/)')
    parser.add_argument('--check', action='store_true', help='compare with the stored pictures, write nothing')
    parser.add_argument('--repack', action='store_true',
                        help='also rewrite unchanged pictures in their smallest form (PNG or PPM)')
    parser.add_argument('--sample', type=int, metavar='N', help='only N scripts at random, across every folder')
    parser.add_argument('--seed', type=int, default=1, help='seed of --sample (default 1)')
    args = parser.parse_args()

    started = time.monotonic()
    scripts = find_scripts(args.paths or [os.path.join(REPO, 'tests')])
    if args.sample is not None:
        if args.sample < 1:
            raise SystemExit('--sample needs a positive count')
        scripts = sample_across_folders(scripts, args.sample, args.seed)
    if not scripts:
        raise SystemExit('no drawing scripts found')
    tally = Tally()
    with tempfile.TemporaryDirectory(prefix='fixture-remake-') as folder:
        try:
            drawing = reference_gdi.draw(scripts, folder)
        except reference_gdi.ReferenceError as e:
            raise SystemExit(str(e))
        drawn = time.monotonic()
        for line in drawing.failures:
            print(line)
        for script in drawing.indeterminate:
            print('indeterminate, kept out: %s' % relative(script))
        tally.bad = len(scripts) - len(drawing.pictures)
        for script in scripts:
            if script in drawing.pictures:
                compare_or_store(script, drawing.pictures[script], args, tally)
    finished = time.monotonic()
    print('%d scripts: %d same, %d %s, %d not drawn; reference GDI %.1f s, total %.1f s' % (
        len(scripts), tally.same, tally.differ if args.check else tally.written,
        'differ' if args.check else 'written', tally.bad, drawn - started, finished - started))
    return 1 if tally.bad or tally.differ else 0


if __name__ == '__main__':
    sys.exit(main())
