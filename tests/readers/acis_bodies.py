"""Prints, for each 3DSOLID of each model space, what ezdxf's ACIS reader makes of its payload.

Usage: acis_bodies.py FILE... One line a solid: "FILE faces=6 closed=True", or "FILE error=..." when it cannot.
"""
import sys

import ezdxf
from ezdxf.acis import api as acis

for path in sys.argv[1:]:
    for solid in ezdxf.readfile(path).modelspace().query("3DSOLID"):
        try:
            faces = 0
            closed = True
            for body in acis.load_dxf(solid):
                for mesh in acis.mesh_from_body(body):
                    faces += len(mesh.faces)
                    closed = closed and mesh.diagnose().is_closed_surface
            print(f"{path} faces={faces} closed={closed}")
        except Exception as error:
            print(f"{path} error={error!r}")
