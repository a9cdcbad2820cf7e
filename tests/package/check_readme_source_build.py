#!/usr/bin/env python3
"""Runs the commands of README-hosts.md's "Building the library from its
sources", the shell block after <!-- run from the sources -->, as written,
in a copy of the source tree: the files that git tracks, as the working tree
has them (what a clone gives, with the changes not yet committed). The block
installs under a folder of the machine (its --prefix, /opt/roriravedev), so
it runs in a mount namespace of the test's own where that folder's top
(/opt) is overlaid by a layer in the work folder, which takes what the
install writes; the machine's folder stays as it was. Then:
  - the install holds exactly the library, its header, the CMake and
    pkg-config files in the folders that the build chose, and the README,
    the licence and the examples under share/doc/roriravedev
    (check_install.py's expectations);
  - the library installed is the stripped one of the build tree's shipped/,
    not the build tree's own of bin/, which keeps its symbols.

check_readme_source_build.py --source DIR --work DIR [--git GIT]
    [--unshare UNSHARE] [--mount MOUNT]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

from check_install import install_problems, project_version

README = "README-hosts.md"
MARKER = "<!-- run from the sources -->\n"


def copy_sources(git, source, copy):
    """The files of SOURCE that git tracks, copied into COPY as they stand."""
    listed = subprocess.run([git, "-C", source, "ls-files", "-z"], check=True,
                            capture_output=True).stdout
    for name in filter(None, os.fsdecode(listed).split("\0")):
        path = os.path.join(source, name)
        if not os.path.lexists(path):
            continue  # removed from the working tree, not yet from git
        target = os.path.join(copy, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(path, target, follow_symlinks=False)


def readme_block(copy):
    """The shell block after the README's marker."""
    with open(os.path.join(copy, README), encoding="utf-8") as file:
        text = file.read()
    found = re.search(re.escape(MARKER) + r"```sh\n(.*?)^```$", text, re.M | re.S)
    if not found:
        sys.exit(f"check_readme_source_build: {README} has no shell block after {MARKER.strip()}")
    return found.group(1)


def overlaid_run(args, block, copy, top, layer, log):
    """Runs BLOCK with /bin/sh -e in COPY, in a mount namespace of its own
    where TOP is overlaid by LAYER. Returns the exit status."""
    script = os.path.join(args.work, "block.sh")
    with open(script, "w", encoding="utf-8") as file:
        file.write(block)
    for folder in ("upper", "work"):
        os.makedirs(os.path.join(layer, folder))
    inside = ('set -e\n'
              'test "$(readlink /proc/self/ns/mnt)" != "$1"\n'
              '"$2" -t overlay overlay -o "lowerdir=$3,upperdir=$4/upper,workdir=$4/work" "$3"\n'
              'cd "$5"\n'
              'exec /bin/sh -e -x "$6"\n')
    namespace = [args.unshare, "--mount", "--propagation", "private"]
    if os.geteuid() != 0:
        namespace.insert(2, "--map-root-user")
    environment = dict(os.environ)
    environment.pop("DESTDIR", None)
    result = subprocess.run(
        namespace + ["/bin/sh", "-c", inside, "inside", os.readlink("/proc/self/ns/mnt"),
                     args.mount, top, layer, copy, script],
        stdout=log, stderr=subprocess.STDOUT, env=environment)
    return result.returncode


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--git", default="git")
    parser.add_argument("--unshare", default="unshare")
    parser.add_argument("--mount", default="mount")
    args = parser.parse_args()
    args.work = os.path.abspath(args.work)
    shutil.rmtree(args.work, ignore_errors=True)
    copy = os.path.join(args.work, "sources")
    copy_sources(args.git, os.path.abspath(args.source), copy)

    block = readme_block(copy)
    prefix = re.search(r"^cmake --install (\S+) --prefix (/\S+)$", block, re.M)
    if not prefix:
        sys.exit(f"check_readme_source_build: the block installs with no "
                 f"'cmake --install BUILD --prefix /FOLDER' line:\n{block}")
    build, prefix = os.path.join(copy, prefix.group(1)), prefix.group(2)
    top = "/" + prefix.strip("/").split("/")[0]
    if top == prefix or not os.path.isdir(top):
        sys.exit(f"check_readme_source_build: the block's prefix {prefix} is not in a folder "
                 "of the machine that a layer can cover")
    before = sorted(os.listdir(top))
    layer = os.path.join(args.work, "layer")
    log_path = os.path.join(args.work, "block.log")
    with open(log_path, "w", encoding="utf-8") as log:
        status = overlaid_run(args, block, copy, top, layer, log)
    problems = []
    if status != 0:
        with open(log_path, encoding="utf-8") as log:
            problems.append(f"the block exited with {status}:\n{log.read()}")
    if sorted(os.listdir(top)) != before:
        problems.append(f"the machine's {top} changed: {before} -> {sorted(os.listdir(top))}")

    if not problems:
        # What the install wrote, in the layer.
        root = os.path.join(layer, "upper", os.path.relpath(prefix, top))
        with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as file:
            cache = file.read()
        folders = {name: re.search(rf"^CMAKE_INSTALL_{name}:PATH=(.*)$", cache, re.M).group(1)
                   for name in ("LIBDIR", "INCLUDEDIR")}
        problems += install_problems(root, copy, build, folders["LIBDIR"], folders["INCLUDEDIR"])
        name = f"libroriravedev.so.{project_version(build)}"
        with open(os.path.join(root, folders["LIBDIR"], name), "rb") as file:
            installed = file.read()
        for folder, same in (("shipped", True), ("bin", False)):
            with open(os.path.join(build, folder, name), "rb") as file:
                if (file.read() == installed) != same:
                    problems.append(f"the installed {name} is {'not ' if same else ''}"
                                    f"{folder}/{name} of the build tree")

    for problem in problems:
        print(f"check_readme_source_build: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
