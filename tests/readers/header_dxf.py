"""Prints header variables of DXF files as ezdxf reads them: a line of JSON for each file.

Usage: header_dxf.py NAME[,NAME...] FILE...: "$EXTMIN,$EXTMAX" gives {"path": ..., "$EXTMIN": [x, y, z], ...}.
A variable that the file lacks is null.
"""
import json
import logging
import sys

import ezdxf

logging.disable()
names = sys.argv[1].split(",")
for path in sys.argv[2:]:
    header = ezdxf.readfile(path).header
    values = {name: (list(header[name]) if name in header else None) for name in names}
    print(json.dumps({"path": path, **values}))
