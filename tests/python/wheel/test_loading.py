"""The installed package: its versions, where it takes the library from
(RORIRAVEDEV_LIBRARY, else inside the package, else the system loader),
what it says when none serves, and its script."""
import _ctypes
import importlib.metadata
import os
import shutil
import struct
import sys

import pytest

import roriravedev


def test_versions(version):
    assert roriravedev.__version__ == version
    assert importlib.metadata.version("roriravedev") == version
    assert roriravedev.library_version() == version


def test_the_library_inside_the_package_as_pip_installed_it():
    assert "RORIRAVEDEV_LIBRARY" not in os.environ
    assert sys.prefix != sys.base_prefix, "not in a virtual environment"
    package = os.path.dirname(roriravedev.__file__)
    assert os.path.commonpath([package, sys.prefix]) == sys.prefix
    assert roriravedev._library._name == os.path.join(package, roriravedev.LIBRARY_FILE)  # pylint: disable=protected-access


def test_the_variable_names_the_file_or_its_folder(module_with, stand_in, tmp_path):
    assert module_with(stand_in[0]).library_version() == stand_in[1]
    shutil.copy(stand_in[0], tmp_path / roriravedev.LIBRARY_FILE)
    assert module_with(str(tmp_path)).library_version() == stand_in[1]


def test_the_variable_naming_nothing(module_with, tmp_path):
    missing = tmp_path / "nothing"
    with pytest.raises(OSError, match=f"RORIRAVEDEV_LIBRARY is '{missing}', and there is no "):
        module_with(str(missing))


def test_a_library_without_the_exports(module_with):
    with pytest.raises(OSError, match="has no TranslateNumberToWordsUnicode: this module "
                                      "needs roriravedev 1.2 or later"):
        module_with(_ctypes.__file__)


@pytest.fixture
def module_alone(tmp_path):
    """A copy of the module with no library beside it, and a folder that
    holds the wheel's library with the link that the system loader's
    search wants."""
    alone = tmp_path / "alone"
    alone.mkdir()
    shutil.copy(roriravedev.__file__, alone / "roriravedev.py")
    system = tmp_path / "system"
    system.mkdir()
    shutil.copy(roriravedev._library._name, system / "libroriravedev.so.1")  # pylint: disable=protected-access
    os.symlink("libroriravedev.so.1", system / "libroriravedev.so")
    return alone, system


def test_else_the_system_loader(python, module_alone):
    alone, system = module_alone
    result = python("import roriravedev; print(roriravedev._library._name); "
                    "print(roriravedev.words('1'))", cwd=alone, RORIRAVEDEV_LIBRARY=None,
                    LD_LIBRARY_PATH=str(system), PYTHONPATH=str(alone))
    assert result.returncode == 0, result.stderr
    assert result.stdout == "libroriravedev.so.1\none and xx / 100\n"


def test_none_found(python, module_alone):
    alone, _ = module_alone
    result = python("import roriravedev", RORIRAVEDEV_LIBRARY=None, LD_LIBRARY_PATH=None,
                    PYTHONPATH=str(alone))
    assert result.returncode != 0
    assert (f"roriravedev: no library: RORIRAVEDEV_LIBRARY is not set, there is no "
            f"{alone / roriravedev.LIBRARY_FILE}, and the system loader finds no roriravedev "
            "(ctypes.util.find_library)") in result.stderr


def image(kind, bits):
    """The first bytes of a library file of the kind and width: a Windows
    image's DOS and PE headers, or an ELF identification."""
    if kind == "Windows":
        machine = {32: 0x014C, 64: 0x8664}[bits]
        return b"MZ" + bytes(58) + struct.pack("<I", 64) + b"PE\0\0" + struct.pack("<H", machine)
    return b"\x7fELF" + bytes([bits // 32]) + bytes(59)


# (the file's kind and width, this process's system and width, what the
# module says of the file: "" when it serves).
KINDS = [
    (("Windows", 32), (True, 64), "it is the 32-bit DLL, and this Python is 64-bit: take the "
                                  "DLL of the win64 package (or the win_amd64 wheel)"),
    (("Windows", 64), (True, 32), "it is the 64-bit DLL, and this Python is 32-bit: take the "
                                  "DLL of the win32 package (or the win32 wheel)"),
    (("Windows", 32), (True, 32), ""),
    (("Windows", 64), (False, 64), "it is a Windows DLL of 64 bits, and this is a 64-bit Linux "
                                   "Python"),
    (("ELF", 64), (True, 64), "it is an ELF library of 64 bits, and this is a 64-bit Windows "
                              "Python"),
    (("ELF", 32), (False, 64), "it is an ELF library of 32 bits, and this is a 64-bit Linux "
                               "Python"),
    (("ELF", 64), (False, 64), ""),
]


@pytest.mark.parametrize("made, process, said", KINDS, ids=repr)
def test_a_library_of_another_width_or_system(made, process, said, tmp_path):
    path = tmp_path / "library"
    path.write_bytes(image(*made))
    found = roriravedev._wrong_kind(str(path), *process)  # pylint: disable=protected-access
    assert found.rstrip("; ") == said


def test_loading_a_windows_dll_here(module_with, tmp_path):
    path = tmp_path / "roriravedev.dll"
    path.write_bytes(image("Windows", 32))
    with pytest.raises(OSError, match=f"cannot load {path}: it is a Windows DLL of 32 bits"):
        module_with(str(path))


# (arguments, exit status, standard output, what standard error holds).
SCRIPT_RUNS = [
    (["1234.56"], 0, "one thousand two hundred thirty-four and 56 / 100\n", ""),
    (["1234.56", "7"], 0, "one thousand two hundred thirty-four and 56 / 100\n"
                          "seven and xx / 100\n", ""),
    (["--double", "1.005"], 0, "one and xx / 100\n", ""),
    # Options start with "--": "-5" is an amount, and after "--" so is
    # "--help".
    (["-5"], 0, "negative five and xx / 100\n", ""),
    (["--", "--help"], 2, "", "'--help'"),
    (["1.005"], 2, "", "1.005"),
    (["--double", "1.5x"], 2, "", "1.5x"),
    (["7", "1.005", "8"], 2, "seven and xx / 100\n", "1.005"),
    ([], 2, "", "no amount\nusage: python -m roriravedev"),
    (["--double"], 2, "", "no amount\nusage: python -m roriravedev"),
    (["--places", "2", "1"], 2, "", "unknown option --places\nusage: python -m roriravedev"),
    # --style prints each amount's lines, one output line each; a refusal
    # of the amount, the style or the fit ends the run.
    (["--style", "unit=dollar/dollars;fraction=slash;case=first;width=30,40;fill=*", "1234.56",
      "5"], 0, "One thousand two hundred******\nthirty-four and 56/100 dollars**********\n"
               "Five and xx/100 dollars*******\n****************************************\n",
     ""),
    (["--style", "", "--", "-0"], 2, "", "'-0' with 2 places: amount: a cheque carries no "
                                         "negative amount"),
    (["--style", "fill=*", "5"], 2, "", 'style: "fill" needs "width"'),
    (["--style", "width=12,12", "1", "77777.77"], 2, "one and\nxx / 100\n",
     "fit: \"seventy-seven\" is longer than line 1 (12 characters)"),
    (["--style"], 2, "", "--style needs a STYLE\nusage: python -m roriravedev"),
    (["--double", "--style", "", "1"], 2, "", "--double and --style do not go together"),
]


@pytest.mark.parametrize("arguments, status, output, error", SCRIPT_RUNS, ids=repr)
def test_python_m_roriravedev(python, arguments, status, output, error):
    result = python(["-m", "roriravedev"] + arguments)
    assert (result.returncode, result.stdout) == (status, output), result.stderr
    assert error in result.stderr
    assert bool(result.stderr) == bool(status), result.stderr


def test_python_m_roriravedev_help(python):
    """The usage, on standard output, with the exit statuses that the
    script gives."""
    result = python(["-m", "roriravedev", "--help"])
    assert (result.returncode, result.stderr) == (0, "")
    assert result.stdout == roriravedev.USAGE + "\n"
    assert result.stdout.startswith("usage: python -m roriravedev [--double | --style STYLE] "
                                    "[--version] [--help]")
    assert "Exit status: 0 all spelled, 1 the library could not allocate a sentence,\n2 bad input." \
        in result.stdout


@pytest.mark.parametrize("options, said", [([], "the sentence"),
                                           (["--style", "width=30"], "the cheque's lines")])
def test_python_m_roriravedev_without_memory(python, stand_in, options, said):
    result = python(["-m", "roriravedev"] + options + ["1234.56"], RORIRAVEDEV_LIBRARY=stand_in[0])
    assert (result.returncode, result.stdout) == (1, ""), result.stderr
    assert f"could not allocate {said}" in result.stderr


def test_python_m_roriravedev_version(python, version):
    assert python(["-m", "roriravedev", "--version"]).stdout == version + "\n"


def test_beside_the_module_on_windows_the_own_width_first(tmp_path):
    """Both widths can lie beside one host: the DLL of the process's width
    in x64\\ or x86\\, then one in the folder itself."""
    folder = str(tmp_path)
    beside = roriravedev._beside  # pylint: disable=protected-access
    assert beside(folder, windows=True, bits=64) == [
        os.path.join(folder, "x64", roriravedev.LIBRARY_FILE),
        os.path.join(folder, roriravedev.LIBRARY_FILE)]
    assert beside(folder, windows=True, bits=32) == [
        os.path.join(folder, "x86", roriravedev.LIBRARY_FILE),
        os.path.join(folder, roriravedev.LIBRARY_FILE)]
    assert beside(folder, windows=False) == [os.path.join(folder, roriravedev.LIBRARY_FILE)]
