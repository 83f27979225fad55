"""Prints the columns of each mtext of the model space that ezdxf finds in a DXF file, one line for each text:
"TYPE COUNT AUTO_HEIGHT WIDTH GUTTER HEIGHTS | LINKED | TEXT", where TYPE is 0 (none), 1 (static) or 2 (dynamic),
HEIGHTS the heights of the columns, LINKED the count of further mtexts that hold columns of the text, and TEXT the
plain text of all its columns, lines joined by "/". A column of an older file is listed only with its first text.
"""
import sys

import ezdxf

for mtext in ezdxf.readfile(sys.argv[1]).modelspace().query("MTEXT"):
    text = "/".join(mtext.all_columns_plain_text(split=True))
    columns = mtext.columns
    if columns is None:
        print(f"0 | 0 | {text}")
        continue
    heights = ",".join(f"{height:g}" for height in columns.heights)
    print(
        f"{int(columns.column_type)} {columns.count} {int(columns.auto_height)} {columns.width:g} "
        f"{columns.gutter_width:g} {heights} | {len(columns.linked_columns)} | {text}"
    )
