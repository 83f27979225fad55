"""Draws the model space and each layout of a DXF file with ezdxf, as FOLDER/<name>.<layout>.png.

Usage: draw_dxf.py FILE FOLDER [WIDTH HEIGHT [LEFT BOTTOM RIGHT TOP]]: the whole layout, or that box of it.
The model is drawn on black and layouts on white.
"""

import os
import re
import sys

import ezdxf
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
from ezdxf import recover
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.config import Configuration
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.addons.drawing.properties import LayoutProperties

path, folder = sys.argv[1], sys.argv[2]
width, height = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) >= 5 else (1200, 900)
box = [float(side) for side in sys.argv[5:9]] if len(sys.argv) == 9 else None
os.makedirs(folder, exist_ok=True)
with open(path, "rb") as file:
    is_binary = file.read(22) == b"AutoCAD Binary DXF\r\n\x1a\x00"
# The recovering loader reads text files only.
document = ezdxf.readfile(path) if is_binary else recover.readfile(path)[0]
stem = os.path.splitext(os.path.basename(path))[0]
for layout in document.layouts:
    figure = plt.figure(figsize=(width / 100, height / 100), dpi=100)
    axes = figure.add_axes([0, 0, 1, 1])
    properties = LayoutProperties.from_layout(layout)
    properties.set_colors("#000000" if layout.is_modelspace else "#ffffff")
    try:
        Frontend(RenderContext(document), MatplotlibBackend(axes, adjust_figure=False), Configuration.defaults()).draw_layout(
            layout, finalize=True, layout_properties=properties)
    except Exception as error:  # a picture of what was drawn so far still helps
        print(f"warning: {layout.name}: {error}")
    if box:
        axes.set_xlim(box[0], box[2])
        axes.set_ylim(box[1], box[3])
    name = re.sub(r"[^A-Za-z0-9_-]", "_", layout.name)
    target = os.path.join(folder, f"{stem}.{name}.png")
    figure.savefig(target, dpi=100, facecolor=axes.get_facecolor())
    plt.close(figure)
    print(target)
