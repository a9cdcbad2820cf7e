"""Writes a package archive (.zip or .tar.gz) again so that its bytes depend
on its entries' names, kinds and contents alone: the entries sorted by name,
each with the same time, owned by user and group 0 without names, mode 0755
for folders and for files that anyone may run, 0644 for other files and
0777 for links; for a .tar.gz, a gzip header with that time and no file
name. cpack leaves the builder's clock, the files' owners and the order of
their install in the archive. Running it on its own output changes nothing.

usage: fixed_archive.py SECONDS ARCHIVE...   (SECONDS: the time, since 1970)
"""

import gzip
import io
import stat
import sys
import tarfile
import time
import zipfile

FOLDER_MODE = 0o755
PROGRAM_MODE = 0o755
FILE_MODE = 0o644
LINK_MODE = 0o777
# zip stores local times from 1980 on; the time given is written as UTC.
EARLIEST_ZIP_TIME = (1980, 1, 1, 0, 0, 0)
ZIP_FROM_UNIX = 3  # the system that made an entry: its mode bits are Unix's
ZIP_FOLDER_FLAG = 0x10  # MS-DOS's folder attribute


def file_mode(mode):
    return PROGRAM_MODE if mode & 0o111 else FILE_MODE


def fixed_zip(path, seconds):
    with zipfile.ZipFile(path) as archive:
        entries = [(info, archive.read(info)) for info in archive.infolist()]
    date_time = max(time.gmtime(seconds)[:6], EARLIEST_ZIP_TIME)
    output = io.BytesIO()
    with zipfile.ZipFile(output, "w") as archive:
        for old, content in sorted(entries, key=lambda entry: entry[0].filename):
            info = zipfile.ZipInfo(old.filename, date_time)
            info.create_system = ZIP_FROM_UNIX
            if old.is_dir():
                info.external_attr = (stat.S_IFDIR | FOLDER_MODE) << 16 | ZIP_FOLDER_FLAG
                info.compress_type = zipfile.ZIP_STORED
            else:
                mode = file_mode(old.external_attr >> 16)
                info.external_attr = (stat.S_IFREG | mode) << 16
                info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, content, compresslevel=9)
    return output.getvalue()


def fixed_tar(path, seconds):
    with tarfile.open(path) as archive:
        entries = [(member, archive.extractfile(member).read() if member.isfile() else None)
                   for member in archive.getmembers()]
    output = io.BytesIO()
    with gzip.GzipFile(filename="", mode="wb", fileobj=output, mtime=seconds) as packed:
        with tarfile.open(fileobj=packed, mode="w", format=tarfile.PAX_FORMAT) as archive:
            for old, content in sorted(entries, key=lambda entry: entry[0].name):
                member = tarfile.TarInfo(old.name)
                member.type = old.type
                member.linkname = old.linkname
                member.mtime = seconds
                member.uid = member.gid = 0
                member.uname = member.gname = ""
                if old.isdir():
                    member.mode = FOLDER_MODE
                elif old.issym():
                    member.mode = LINK_MODE
                elif old.isfile():
                    member.mode = file_mode(old.mode)
                    member.size = len(content)
                else:
                    raise ValueError(f"{path}: {old.name} is neither a file, a folder nor a link")
                archive.addfile(member, io.BytesIO(content) if content is not None else None)
    return output.getvalue()


def main(arguments):
    if len(arguments) < 2 or not arguments[0].isdigit():
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    seconds = int(arguments[0])
    for path in arguments[1:]:
        if path.endswith(".zip"):
            content = fixed_zip(path, seconds)
        elif path.endswith(".tar.gz"):
            content = fixed_tar(path, seconds)
        else:
            print(f"fixed_archive.py: {path} is neither a .zip nor a .tar.gz", file=sys.stderr)
            return 2
        with open(path, "wb") as file:
            file.write(content)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
