"""Prints the names that ezdxf finds in DXF files: a line of JSON for each file.

Usage: names_dxf.py FILE...: {"path": ..., "tables": {"LAYER": [name, ...], ...}, "layers": {layer: linetype},
"blocks": {block: xref path}, "entities": [[type, layer, linetype, style or block], ...]} for model space.
"""
import json
import logging
import sys

import ezdxf

logging.disable()
TABLES = {"LAYER": "layers", "LTYPE": "linetypes", "STYLE": "styles", "VIEW": "views", "UCS": "ucs",
          "DIMSTYLE": "dimstyles", "APPID": "appids"}
for path in sys.argv[1:]:
    document = ezdxf.readfile(path)
    tables = {name: [record.dxf.name for record in getattr(document, table)] for name, table in TABLES.items()}
    layers = {layer.dxf.name: layer.dxf.get("linetype", "") for layer in document.layers}
    blocks = {block.name: block.block.dxf.get("xref_path", "") for block in document.blocks}
    entities = []
    for entity in document.modelspace():
        named = {"TEXT": "style", "INSERT": "name"}.get(entity.dxftype())
        named = entity.dxf.get(named, "") if named else ""
        entities.append([entity.dxftype(), entity.dxf.get("layer", ""), entity.dxf.get("linetype", ""), named])
    print(json.dumps({"path": path, "tables": tables, "layers": layers, "blocks": blocks, "entities": entities}))
