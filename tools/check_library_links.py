#!/usr/bin/env python3
"""Checks that every library of the project links complete and defines each
function once.

Reads the list CMake writes into the build (library_links.txt): a line a
static library, its archive and then the archives of every library it links,
directly or through others. For each library, with nm:
- every symbol of this project it needs (one some archive of the project
  defines, or one named in the project's namespace) is defined by the library
  itself or by a library it links: a library that counts on a program, or on
  a library it does not link, to define a symbol is incomplete. What no
  archive of the project defines and is outside its namespace comes from the
  toolkit, the C and C++ runtime or the system, which the link brings;
- no symbol is defined in two of its files, where the linker would pick one.
Prints a line a fault and exits 1 when there is any."""

import subprocess
import sys

NAMESPACE = "_ZN8mozaikan"  # the project's namespace, as symbols spell it
GLOBAL_DEFINITIONS = set("TDBRGSVWiu")  # nm's letters for global definitions
WEAK = set("VWiu")  # inline functions and templates, which every user emits


def read_archive(path):
    """The archive's global definitions (symbol -> [(member, letter)]) and the
    symbols its members need."""
    out = subprocess.run(["nm", "-A", "-g", "-P", path], check=True, capture_output=True,
                         text=True).stdout
    defined, needed = {}, set()
    for line in out.splitlines():
        # "lib.a[member.o]: symbol letter value size"
        location, _, rest = line.partition("]: ")
        fields = rest.split()
        if len(fields) < 2:
            continue
        member = location.partition("[")[2]
        symbol, letter = fields[0], fields[1]
        if letter == "U":
            needed.add(symbol)
        elif letter in GLOBAL_DEFINITIONS:
            defined.setdefault(symbol, []).append((member, letter))
    return defined, needed


def main():
    libraries = []
    with open(sys.argv[1], encoding="utf-8") as manifest:
        for line in manifest:
            fields = line.split()
            if fields:
                libraries.append((fields[0], fields[1], fields[2:]))
    archives = {path: read_archive(path) for _, path, _ in libraries}
    owner = {}
    for name, path, _ in libraries:
        for symbol in archives[path][0]:
            owner.setdefault(symbol, set()).add(name)
    faults = []
    for name, path, links in libraries:
        defined, needed = archives[path]
        within = set(defined)
        for link in links:
            within |= set(archives[link][0]) if link in archives else set()
        for symbol in sorted(needed - within):
            if symbol in owner:
                faults.append(f"{name} needs {symbol}, defined by {', '.join(sorted(owner[symbol]))}"
                              " which it does not link")
            elif symbol.startswith(NAMESPACE):
                faults.append(f"{name} needs {symbol}, which no library defines")
        for symbol, places in sorted(defined.items()):
            strong = sorted({member for member, letter in places if letter not in WEAK})
            if len(strong) > 1:
                faults.append(f"{name} defines {symbol} in {' and '.join(strong)}")
    for fault in faults:
        print(fault)
    print(f"{len(libraries)} libraries checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
