"""Runs a list of named checks, each giving a list of failures, and prints one
line per check with its failures under it."""


def run_checks(checks):
    """checks: (title, function giving failures). Returns the exit status."""
    failed = 0
    for title, check in checks:
        failures = check()
        print(f"{'FAIL' if failures else 'ok  '} {title}")
        for failure in failures:
            print(f"     {failure}")
        failed += bool(failures)
    print(f"{len(checks) - failed} passed, {failed} failed")
    return 1 if failed else 0
