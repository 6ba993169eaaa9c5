#!/usr/bin/env python3
"""The browser-free help check finds each kind of fault in a small help folder
made for the case, and passes a sound one."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-help-links.py")


def page(body, css="../help.css"):
    link = f'<link rel="stylesheet" href="{css}">' if css else ""
    return f'<!DOCTYPE html><html><head>{link}</head><body><h1 id="top">T</h1>{body}</body></html>'


# A sound help folder: the start page links the other page, which has an image.
SOUND = {
    "help.css": "body { background: url(English/images/bg.png); }",
    "English/OVAbout.htm": page('<a href="Other.htm#part">other</a> <a href="#top">top</a>'),
    "English/Other.htm": page('<p id="part"><img src="images/a.png"></p> <a href="https://example.org/">web</a>'),
    "English/images/a.png": "png",
    "English/images/bg.png": "png",
}

CASES = [
    ("a missing image", {"English/Other.htm": page('<p id="part"><img src="images/b.png"></p>')},
     'English/Other.htm: image "images/b.png" does not exist'),
    ("the stylesheet looked for in the wrong folder", {"English/Other.htm": page('<p id="part"></p>', css="help.css")},
     'English/Other.htm: stylesheet "help.css" does not exist'),
    ("no stylesheet at all", {"English/Other.htm": page('<p id="part"></p>', css=None)},
     "English/Other.htm: does not link the shared stylesheet help.css"),
    ("a link to a missing page", {"English/OVAbout.htm": page('<a href="Other.htm#part">o</a><a href="Gone.htm">g</a>')},
     'English/OVAbout.htm: link "Gone.htm" does not exist'),
    ("an anchor the page lacks", {"English/OVAbout.htm": page('<a href="Other.htm#nowhere">o</a>')},
     'English/OVAbout.htm: link "Other.htm#nowhere" names no element of that page'),
    ("a link out of the help folder", {"English/OVAbout.htm": page('<a href="Other.htm#part">o</a><a href="../../x.htm">x</a>')},
     'English/OVAbout.htm: link "../../x.htm" leads out of the help folder'),
    ("an absolute path", {"English/OVAbout.htm": page('<a href="Other.htm#part">o</a><img src="/usr/share/a.png">')},
     'English/OVAbout.htm: image "/usr/share/a.png" is not relative to the help folder'),
    ("a file: URL", {"English/OVAbout.htm": page('<a href="Other.htm#part">o</a><a href="file:///tmp/a.htm">a</a>')},
     'English/OVAbout.htm: link "file:///tmp/a.htm" is not relative to the help folder'),
    ("a missing picture of the stylesheet", {"help.css": "h1 { background: url('English/images/none.png'); }"},
     'help.css: url() "English/images/none.png" does not exist'),
    ("a page nothing links to", {"English/Lost.htm": page("")}, "English/Lost.htm: no other page links to it"),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        result = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        return result.returncode, result.stdout.splitlines()


class CheckHelpLinks(unittest.TestCase):
    def test_a_sound_folder_passes(self):
        code, lines = run(SOUND)
        self.assertEqual(code, 0, lines)
        self.assertEqual(lines, ["check-help-links: 2 pages, 1 stylesheets, 0 problems"])

    def test_each_fault_is_named(self):
        for name, change, expected in CASES:
            with self.subTest(name):
                code, lines = run({**SOUND, **change})
                self.assertEqual(code, 1, lines)
                self.assertEqual(lines[:-1], [expected])


if __name__ == "__main__":
    unittest.main()
