#!/usr/bin/env python3
"""Checks that every program the tests call comes from a package that
tools/setup.sh installs, so that a tool installed by hand on one machine
cannot hide a missing line from a fresh one.

A program counts as called when a test names it: `command -v NAME`,
`Have("NAME")`, a `for tool in ...` list that is checked, or the first word
of a command in a shell script or of a shell line run from C++ or Python.
Each one found on the PATH is traced to its Debian package (dpkg -S); the
package passes when setup.sh lists it, when a listed package depends on it
(as installed), or when Debian marks it required or important. A program a
test checks for by name but that is not installed at all fails too.
Prints what it checked; exits 1 with a line per fault."""

import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# What the test command runs besides the tests themselves, and the speed
# benchmarks beside djpeg (setup.sh --bench).
SCRIPTS = ["tools/test.sh", "tools/fuzz.sh", "tools/check_format.sh", "tools/build.sh", ".ci/run",
           "bench/tone_speed.sh"]

NAMED = [
    re.compile(r"command -v\s+\"?([A-Za-z][\w.+-]*)"),
    re.compile(r"\bHave\(\"([A-Za-z][\w.+-]*)\"\)"),
    re.compile(r"\bneed\s+([A-Za-z][\w.+-]*)"),
]
HEREDOC = re.compile(r"<<-?\s*['\"]?(\w+)['\"]?")
TOOL_LIST = re.compile(r"for tool in ([^;]+);")
SHELL_COMMAND = re.compile(
    r"(?:^|[|;&(]|\$\(|\b(?:then|do|else|exec|if|while|until|!)\s)\s*([A-Za-z][\w.+-]*)(?=\s|$)"
)
EMBEDDED = re.compile(r"(?:system|RunShell|popen)\(\(?\s*\"([A-Za-z][\w.+-]*)[\s\"]")
PYTHON_RUN = re.compile(r"subprocess\.\w+\(\s*\[\s*\"([A-Za-z][\w.+-]*)\"")
SHELL_WORDS = {
    "if", "then", "else", "elif", "fi", "for", "in", "do", "done", "while", "until", "case",
    "esac", "function", "return", "local", "export", "set", "shift", "exit", "break",
    "continue", "trap", "wait", "cd", "echo", "printf", "read", "eval", "exec", "source",
    "true", "false", "test", "mapfile", "declare", "unset", "kill", "type", "command", "shopt",
    "ulimit", "umask", "let", "pushd", "popd", "readonly", "builtin", "hash", "jobs", "fg", "bg",
    "disown", "getopts", "alias", "select", "time", "coproc", "caller", "enable", "help",
}


def setup_packages():
    out = subprocess.run(["bash", os.path.join(ROOT, "tools/setup.sh"), "--test", "--bench", "--list"],
                         capture_output=True, text=True, check=True).stdout
    return set(out.split())


def source_files():
    found = []
    for folder, _dirs, files in os.walk(os.path.join(ROOT, "tests")):
        if "/data" in folder[len(ROOT):]:
            continue
        found += [os.path.join(folder, f) for f in files]
    return found + [os.path.join(ROOT, s) for s in SCRIPTS]


def called_programs():
    """(name, file, named) for each program a test or script calls."""
    calls = []
    for path in source_files():
        if not os.path.isfile(path):
            continue
        try:
            text = open(path, encoding="utf-8").read()
        except UnicodeDecodeError:
            continue
        shell = path.endswith((".sh", "/run"))
        inline_end = None  # the word that ends a here-document (another language)
        for line in text.splitlines():
            stripped = line.strip()
            if inline_end:
                inline_end = None if stripped == inline_end else inline_end
                continue
            if shell and HEREDOC.search(line):
                inline_end = HEREDOC.search(line).group(1)
            if stripped.startswith(("#", "//")):
                continue
            for pattern in NAMED:
                calls += [(n, path, True) for n in pattern.findall(line)]
            for group in TOOL_LIST.findall(line):
                calls += [(n, path, True) for n in group.split() if re.fullmatch(r"[\w.+-]+", n)]
            for pattern in (EMBEDDED, PYTHON_RUN):
                calls += [(n, path, False) for n in pattern.findall(line)]
            if shell:
                body = re.sub(r"'[^']*'|\"[^\"]*\"", " _quoted_ ", line)
                calls += [(n, path, False) for n in SHELL_COMMAND.findall(body)]
    return [c for c in calls if c[0] not in SHELL_WORDS]


def file_owners(paths):
    """The package that installed each path, from dpkg's file lists (each
    path as found and as resolved, /usr-merged or not)."""
    wanted = {}
    for path in paths:
        for candidate in {path, os.path.realpath(path)}:
            for form in (candidate, candidate.replace("/usr/", "/", 1)):
                wanted[form] = path
    owners = {}
    info = "/var/lib/dpkg/info"
    for name in os.listdir(info):
        if not name.endswith(".list"):
            continue
        with open(os.path.join(info, name), encoding="utf-8", errors="replace") as listing:
            for line in listing:
                path = wanted.get(line.rstrip("\n"))
                if path and path not in owners:
                    owners[path] = name[:-len(".list")].split(":")[0]
    return owners


def installed_packages():
    """Each installed package's fields, read once from dpkg's status file."""
    packages = {}
    for stanza in open("/var/lib/dpkg/status", encoding="utf-8").read().split("\n\n"):
        fields, key = {}, None
        for line in stanza.splitlines():
            if line.startswith((" ", "\t")) and key:
                fields[key] += line
            elif ":" in line:
                key, value = line.split(":", 1)
                fields[key] = value.strip()
        if fields.get("Package") and fields.get("Status", "").endswith(" installed"):
            packages[fields["Package"]] = fields
    return packages


def dependency_closure(packages, installed):
    seen, todo = set(), list(packages)
    while todo:
        package = todo.pop()
        if package in seen or package not in installed:
            continue
        seen.add(package)
        fields = installed[package]
        depends = fields.get("Depends", "") + "," + fields.get("Pre-Depends", "")
        for clause in depends.split(","):
            for choice in clause.split("|"):
                name = choice.strip().split(" ")[0].split(":")[0]
                if name in installed:
                    todo.append(name)
                    break
    return seen


def main():
    if not os.path.exists("/var/lib/dpkg/status"):
        print("SKIP: no Debian package database to check against")
        return 77
    listed = setup_packages()
    installed = installed_packages()
    closure = dependency_closure(listed, installed)
    faults, found = [], {}
    for name, path, named in called_programs():
        if name in found:
            continue
        where = shutil.which(name)
        found[name] = (where, path)
        if where is None and named:
            faults.append(f"{name}: called by {os.path.relpath(path, ROOT)} but not installed")
    outside = {n: w for n, (w, _p) in found.items()
               if w and not os.path.realpath(w).startswith(ROOT)}
    owners = file_owners(outside.values())
    checked = {}
    for name, where in outside.items():
        package = owners.get(where)
        checked[name] = package
        called_by = os.path.relpath(found[name][1], ROOT)
        fields = installed.get(package, {})
        if package is None:
            faults.append(f"{name}: {where} belongs to no package (installed by hand?); "
                          f"called by {called_by}")
        elif package not in closure and fields.get("Priority") not in (
                "required", "important") and fields.get("Essential") != "yes":
            faults.append(f"{name}: its package {package} is not installed by tools/setup.sh "
                          f"--test or --bench; called by {called_by}")
    tools = sorted(n for n, p in checked.items() if p)
    sys.stdout.flush()
    print(f"programs the tests call, each from a package setup.sh installs: {' '.join(tools)}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
