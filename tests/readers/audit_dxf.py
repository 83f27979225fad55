"""Prints what ezdxf's audit finds in each SAVED file and not in its SOURCE.

Usage: audit_dxf.py SOURCE SAVED [SOURCE SAVED ...], with "-" for no source. Prints nothing when all is well.
"""
import logging
import sys

import ezdxf
from ezdxf import recover


def findings(auditor):
    return {entry.code: entry.message for entry in auditor.errors + auditor.fixes}


logging.disable()
for source, saved in zip(sys.argv[1::2], sys.argv[2::2]):
    try:
        known = {} if source == "-" else findings(ezdxf.readfile(source).audit())
    except Exception:
        known = findings(recover.readfile(source)[1])
    try:
        for code, message in findings(ezdxf.readfile(saved).audit()).items():
            if code not in known:
                print(f"{saved}: {message}")
    except Exception as error:
        print(f"{saved}: {error!r}")
