"""Draws scripts with the reference GDI: draw_scripts.c, built with mingw-w64 and run
under Wine. The program and the Wine prefix live in a cache folder
($TINTARO_REMAKE_CACHE, by default ~/.cache/tintaro-fixture-remake) so that only the
first run pays for building and for setting up Wine."""

import os
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, 'draw_scripts.c')
COMPILER = 'x86_64-w64-mingw32-gcc'
PACKAGES = 'wine wine64 gcc-mingw-w64-x86-64'


class ReferenceError(Exception):
    """The reference GDI cannot be built or run; the message says what to do."""


def cache_folder():
    default = os.path.join(os.path.expanduser('~'), '.cache', 'tintaro-fixture-remake')
    folder = os.environ.get('TINTARO_REMAKE_CACHE', default)
    os.makedirs(folder, exist_ok=True)
    return folder


def _program():
    """The built program, rebuilt when its source is newer."""
    for tool in (COMPILER, 'wine'):
        if shutil.which(tool) is None:
            raise ReferenceError('%s is missing: apt-get install %s' % (tool, PACKAGES))
    exe = os.path.join(cache_folder(), 'draw_scripts.exe')
    if not os.path.exists(exe) or os.path.getmtime(exe) < os.path.getmtime(SOURCE):
        build = subprocess.run([COMPILER, '-O2', '-std=c11', '-Wall', '-Wextra', '-Werror', '-o', exe, SOURCE,
                                '-lgdi32', '-lmsimg32'], capture_output=True, text=True)
        if build.returncode != 0:
            raise ReferenceError('building %s failed:\n%s' % (SOURCE, build.stderr))
    return exe


def _wine_environment():
    env = dict(os.environ)
    env['WINEPREFIX'] = os.path.join(cache_folder(), 'wine')
    env['WINEDEBUG'] = '-all'
    env.setdefault('WINEDLLOVERRIDES', 'mscoree,mshtml=')  # no installer dialogs on the first run
    return env


class Drawing:
    """The outcome of one batch: where each drawn picture is, which scripts were
    indeterminate, and the reasons of those that could not be drawn."""

    def __init__(self):
        self.pictures = {}       # script -> PPM path in the batch's folder
        self.indeterminate = []  # scripts whose two drawings differed
        self.failures = []       # "SCRIPT:LINE: reason" lines


def draw(scripts, folder):
    """Draws every script (paths without spaces) into PPMs in `folder`."""
    exe = _program()
    jobs = {}
    for i, script in enumerate(scripts):
        if any(c.isspace() for c in script):
            raise ReferenceError('%s: a script path with spaces cannot be listed' % script)
        jobs[script] = os.path.join(folder, '%05d.ppm' % i)
    with tempfile.NamedTemporaryFile('w', suffix='.txt', dir=folder, delete=False) as listing:
        listing.write(''.join('%s %s\n' % (s, out) for s, out in jobs.items()))
    run = subprocess.run(['wine', exe, listing.name], capture_output=True, text=True, env=_wine_environment())
    result = Drawing()
    result.indeterminate = [l.split(' ', 1)[1] for l in run.stdout.splitlines() if l.startswith('indeterminate ')]
    result.failures = [l for l in run.stderr.splitlines() if ': ' in l and not l.startswith('wine')]
    if run.returncode not in (0, 1):
        raise ReferenceError('the reference GDI stopped (status %d): %s' % (
            run.returncode, (run.stderr.strip().splitlines() or ['no message'])[-1]))
    result.pictures = {s: out for s, out in jobs.items() if os.path.exists(out)}
    return result
