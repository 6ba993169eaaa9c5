#!/usr/bin/env python3
"""Reads an .xlsx workbook with openpyxl, another program's reader, and prints what
its first sheet holds as JSON, for the export tests to check: the sheet's size, its
merged ranges, column widths and row heights, and every cell that has a value, a
fill, a border or a comment, with its font, fill, alignment, borders and comment.

Exit 77 when openpyxl is missing (Debian: python3-openpyxl), so the test skips."""

import json
import sys

try:
    import openpyxl
except ImportError:
    sys.exit(77)


def color(c):
    return c.rgb if c is not None and isinstance(c.rgb, str) else None


def side(s):
    return [s.style, color(s.color)] if s is not None and s.style else None


def main(path):
    book = openpyxl.load_workbook(path)
    sheet = book.worksheets[0]
    out = {
        "title": sheet.title,
        "sheets": len(book.worksheets),
        "max_column": sheet.max_column,
        "max_row": sheet.max_row,
        "merged": sorted(str(r) for r in sheet.merged_cells.ranges),
        "columns": {},
        "rows": {},
        "cells": {},
    }
    for letter, dim in sheet.column_dimensions.items():
        # openpyxl groups equal neighbours: report each column of the group.
        for index in range(dim.min or 0, (dim.max or 0) + 1):
            name = openpyxl.utils.get_column_letter(index)
            out["columns"][name] = {"width": dim.width, "hidden": bool(dim.hidden)}
    for index, dim in sheet.row_dimensions.items():
        out["rows"][str(index)] = {"height": dim.ht, "hidden": bool(dim.hidden)}
    for row in sheet.iter_rows():
        for cell in row:
            fill = color(cell.fill.fgColor) if cell.fill.fill_type == "solid" else None
            borders = {k: side(getattr(cell.border, k)) for k in ("left", "right", "top", "bottom")}
            if cell.value is None and cell.comment is None and fill is None and not any(borders.values()):
                continue
            out["cells"][cell.coordinate] = {
                "value": cell.value,
                "type": cell.data_type,
                "number_format": cell.number_format,
                "font": {
                    "name": cell.font.name,
                    "size": cell.font.sz,
                    "bold": bool(cell.font.b),
                    "italic": bool(cell.font.i),
                    "underline": cell.font.u,
                    "strike": bool(cell.font.strike),
                    "color": color(cell.font.color),
                },
                "fill": fill,
                "horizontal": cell.alignment.horizontal,
                "vertical": cell.alignment.vertical,
                "borders": borders,
                "comment": cell.comment.text if cell.comment else None,
            }
    json.dump(out, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
