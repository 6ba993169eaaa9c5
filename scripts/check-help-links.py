#!/usr/bin/env python3
"""Checks the help pages without a browser: every page links the shared
stylesheet, and every link, image, stylesheet and CSS url() inside the help
folder points at a file that exists (and, for "page.htm#part", at an element
with that id), and every page but the start page is linked from another one. Links leaving the help folder, absolute paths and file: URLs are
errors too: the help is copied beside the program and must work wherever that is.

    check-help-links.py HELP_FOLDER

Prints one line per problem ("page: what") and exits 1 when there is one.
"""
import os
import re
import sys
from html.parser import HTMLParser
from urllib.parse import unquote, urlsplit

REMOTE_SCHEMES = {"http", "https", "mailto"}
STYLESHEET = "help.css"
START_PAGE = "OVAbout.htm"


class Page(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.refs = []  # (what, target)
        self.ids = set()
        self.stylesheets = []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        for key in ("id", "name"):
            if a.get(key):
                self.ids.add(a[key])
        if tag == "link" and "stylesheet" in (a.get("rel") or "").lower().split():
            self.stylesheets.append(a.get("href") or "")
            self.refs.append(("stylesheet", a.get("href") or ""))
        elif tag == "a" and "href" in a:
            self.refs.append(("link", a["href"] or ""))
        elif tag in ("img", "script", "source", "iframe") and "src" in a:
            self.refs.append(("image" if tag == "img" else tag, a["src"] or ""))


def parse(path):
    page = Page()
    with open(path, encoding="utf-8") as f:
        page.feed(f.read())
    return page


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = os.path.realpath(sys.argv[1])
    problems = []
    pages = {}
    styles = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            path = os.path.join(folder, name)
            if name.lower().endswith((".htm", ".html")):
                try:
                    pages[path] = parse(path)
                except (UnicodeDecodeError, OSError) as e:
                    problems.append(f"{os.path.relpath(path, root)}: cannot be read as UTF-8 ({e})")
            elif name.lower().endswith(".css"):
                styles.append(path)
    if not pages:
        problems.append(f"{root}: no help pages")

    def check(source, what, target):
        where = os.path.relpath(source, root)
        if not target.strip():
            problems.append(f"{where}: empty {what} reference")
            return
        parts = urlsplit(target)
        if parts.scheme in REMOTE_SCHEMES:
            return
        if parts.scheme or parts.netloc or target.startswith("/"):
            problems.append(f"{where}: {what} \"{target}\" is not relative to the help folder")
            return
        if not parts.path:  # "#part" within the same page
            file = source
        else:
            file = os.path.realpath(os.path.join(os.path.dirname(source), unquote(parts.path)))
        if os.path.commonpath([root, file]) != root:
            problems.append(f"{where}: {what} \"{target}\" leads out of the help folder")
        elif not os.path.isfile(file):
            problems.append(f"{where}: {what} \"{target}\" does not exist")
        elif parts.fragment and file in pages and unquote(parts.fragment) not in pages[file].ids:
            problems.append(f"{where}: {what} \"{target}\" names no element of that page")

    # Every page but a start page is reached by a link from another page: a page
    # nothing links to is found only through F1.
    linked = set()
    for path, page in pages.items():
        for what, target in page.refs:
            parts = urlsplit(target)
            if what == "link" and not parts.scheme and parts.path:
                linked.add(os.path.realpath(os.path.join(os.path.dirname(path), unquote(parts.path))))
    for path in sorted(pages):
        if os.path.basename(path) != START_PAGE and path not in linked:
            problems.append(f"{os.path.relpath(path, root)}: no other page links to it")

    for path, page in sorted(pages.items()):
        if not any(os.path.basename(urlsplit(s).path) == STYLESHEET for s in page.stylesheets):
            problems.append(f"{os.path.relpath(path, root)}: does not link the shared stylesheet {STYLESHEET}")
        for what, target in page.refs:
            check(path, what, target)
    for path in styles:
        with open(path, encoding="utf-8") as f:
            text = re.sub(r"/\*.*?\*/", "", f.read(), flags=re.S)
        for m in re.finditer(r"url\(\s*(['\"]?)(.*?)\1\s*\)", text):
            if not m.group(2).startswith("data:"):
                check(path, "url()", m.group(2))

    for p in problems:
        print(p)
    print(f"check-help-links: {len(pages)} pages, {len(styles)} stylesheets, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
