#!/usr/bin/env python3
"""Writes the kVOR400 templates (connectors plate and both version symbols) and checks them.

    generate.py                       write resources/templates/KVOR400_*.svg
    generate.py --check               only tell whether the committed files are up to date
    generate.py --preview CODE        also compose the plate of CODE into a throw-away SVG
"""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import checks          # noqa: E402
import plate           # noqa: E402
import preview         # noqa: E402
import version_symbol  # noqa: E402
from svgxml import document  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parents[2]
OUTPUT = REPO / "resources" / "templates"


def write(path, root):
    path.write_text(document(root), encoding="utf-8")
    print(f"wrote {path}")


def stale_files(outputs):
    """The files whose content differs from what the generator produces now."""
    return [path for path, root in outputs.items()
            if not path.exists() or path.read_text(encoding="utf-8") != document(root)]


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--output", type=pathlib.Path, default=OUTPUT,
                        help="folder for the templates (default: resources/templates)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when a committed template is out of date")
    parser.add_argument("--preview", metavar="CODE",
                        help="compose the plate of this version code into --preview-file")
    parser.add_argument("--preview-file", type=pathlib.Path,
                        default=pathlib.Path("/tmp/KVOR400_preview.svg"))
    parser.add_argument("--state", action="store_true", help="show the state layer in the preview")
    args = parser.parse_args()

    connectors, drawings = plate.build()
    checks.check_connectors(connectors, drawings)
    symbols = {}
    for style_version in (2, 1):
        root, default_code, groups = version_symbol.build(style_version)
        checks.check_version_symbol(root, style_version, default_code, groups)
        symbols[style_version] = root

    connectors_path = args.output / "KVOR400_CONNECTORS.svg"
    outputs = {connectors_path: connectors}
    for style_version, root in symbols.items():
        outputs[args.output / f"KVOR400_VERSION{style_version}.svg"] = root

    if args.check:
        stale = stale_files(outputs)
        for path in stale:
            print(f"out of date: {path}")
        sys.exit(1 if stale else 0)

    args.output.mkdir(parents=True, exist_ok=True)
    for path, root in outputs.items():
        write(path, root)

    if args.preview:
        preview.write_preview(connectors_path, args.preview, args.state, args.preview_file)
        print(f"preview of {args.preview} in {args.preview_file}")


if __name__ == "__main__":
    main()
