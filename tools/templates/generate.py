#!/usr/bin/env python3
"""Writes the templates of every family (connector plates and version symbols) and checks them.

    generate.py                       write resources/templates/KVOR*.svg
    generate.py --check               only tell whether the committed files are up to date
    generate.py --preview CODE        also compose the plate of CODE into a throw-away SVG
"""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import kvor100         # noqa: E402
import kvor200         # noqa: E402
import kvor300         # noqa: E402
import kvor400         # noqa: E402
import kvor600         # noqa: E402
from svgxml import document  # noqa: E402

# Each family module offers PREFIX, templates() -> {file name: root} and
# write_preview(template_dir, code, show_state, preview_file).
FAMILIES = [kvor100, kvor200, kvor300, kvor400, kvor600]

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
                        default=pathlib.Path("/tmp/KVOR_preview.svg"))
    parser.add_argument("--state", action="store_true", help="show the state layer in the preview")
    args = parser.parse_args()

    outputs = {}
    for family in FAMILIES:
        for name, root in family.templates().items():
            outputs[args.output / name] = root

    if args.check:
        stale = stale_files(outputs)
        for path in stale:
            print(f"out of date: {path}")
        sys.exit(1 if stale else 0)

    args.output.mkdir(parents=True, exist_ok=True)
    for path, root in outputs.items():
        write(path, root)

    if args.preview:
        family = next((f for f in FAMILIES if args.preview.upper().startswith(f.PREFIX.upper())), None)
        if family is None:
            sys.exit(f"no family has the code {args.preview}")
        family.write_preview(args.output, args.preview, args.state, args.preview_file)
        print(f"preview of {args.preview} in {args.preview_file}")


if __name__ == "__main__":
    main()
