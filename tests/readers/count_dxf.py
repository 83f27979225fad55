"""Prints the model-space entities that ezdxf finds in a file, by type: "ARC=3 LINE=7"."""
import sys
from collections import Counter

import ezdxf

counts = Counter(entity.dxftype() for entity in ezdxf.readfile(sys.argv[1]).modelspace())
print(" ".join(f"{name}={count}" for name, count in sorted(counts.items())))
